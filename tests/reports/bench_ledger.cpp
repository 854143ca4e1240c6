// Benchmark: the ledger of the busiest account of a year of 100,000 documents, against a plain
// SQLite query that sums that account's postings. It prints both times and their ratio; it
// asserts only the figures (the ledger's last balance is the account's closing balance), never a
// time.
#include "LedgerBuild.h"
#include "LibActBal01.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QElapsedTimer>
#include <QTest>

class BenchLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void busiestAccount();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchLedger::initTestCase()
{
    m_files.masters = m_t.make("M1.sdb", db::FileKind::Masters);
    m_files.year = m_t.make("T1_2.sdb", db::FileKind::Year);
    m_files.work = m_t.make("DataWork.mdb", db::FileKind::Work);
    // 100,000 sales: the header debits one of 500 parties (1000..1499), two lines credit Sales
    // (20) and VAT (21). Sales is the busiest account: one posting per document.
    const int docs = 100000;
    const QDate from(2023, 4, 1);
    QList<db::Params> accounts, file1, file2;
    accounts << db::Params{20, "Sales"} << db::Params{21, "VAT Output"};
    for (int p = 1000; p < 1500; ++p)
        accounts << db::Params{p, QStringLiteral("Party %1").arg(p)};
    for (int i = 1; i <= docs; ++i) {
        const QString date = from.addDays(i % 365).toString(Qt::ISODate);
        const double net = 100 + i % 97;
        file1 << db::Params{i, "S/", i, 1, 2, 7, date, 1000 + i % 500, "1", net * 1.125, "Sale"};
        file2 << db::Params{2 * i - 1, i, 20, "2", net} << db::Params{2 * i, i, 21, "2", net * 0.125};
    }
    {
        db::Transaction tx(m_files.masters);
        db::exec(m_files.masters, "delete from ActMst");
        db::exec(m_files.masters,
                 "insert into ActGrpMst (ActGrpId, ActGrpName, NewId) values (101, 'Bench', 1)");
        db::execBatch(m_files.masters,
                      "insert into ActMst (ActId, ActName, ActGrpId, NewId) values (?, ?, 101, 1)", accounts);
        tx.commit();
    }
    db::Transaction tx(m_files.year);
    db::exec(m_files.year,
             "insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (1, 1, 2, 20, -5000)");
    db::execBatch(
        m_files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, ActEffect, "
        "DocAmt, DocRmk) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        file1);
    db::execBatch(m_files.year,
                  "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, ?, ?, ?)",
                  file2);
    tx.commit();
    db::exec(m_files.year, "analyze");
}

void BenchLedger::busiestAccount()
{
    LedgerBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.actId = 20;
    o.companyId = 1;
    o.yearId = 2;

    QElapsedTimer plain;
    plain.start();
    const double sum =
        db::scalar(
            m_files.year,
            "SELECT SUM(CASE WHEN File2.ActEffect = '1' THEN File2.Amt ELSE -File2.Amt END) FROM File1 "
            "JOIN File2 ON File1.File1Id = File2.File1Id WHERE File1.NewId = 1 AND File1.OldId = 2 AND "
            "File2.ActId = 20 AND File1.DocDate >= ? AND File1.DocDate <= ?",
            {o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)})
            .toDouble();
    const qint64 plainMs = plain.elapsed();

    LedgerBuild::Session s;
    QElapsedTimer build;
    build.start();
    const qint64 run = LedgerBuild::build(s, o, m_files);
    const qint64 buildMs = build.elapsed();

    const double last =
        db::scalar(m_files.work, "SELECT BalAmt FROM ActLedg WHERE RunId = ? ORDER BY SrNo DESC LIMIT 1",
                   {run})
            .toDouble();
    const double closing = LibActBal01::GetAccountBalance(20, o.to, "CL", m_files.year, 1, 2);
    QVERIFY(qAbs(last - closing) < 0.005);
    QVERIFY(qAbs(-5000 + sum - closing) < 0.005);
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM ActLedg WHERE RunId = ?", {run}).toInt(), 100001);
    qInfo("ledger of 100,000 postings: build %lld ms, plain sum %lld ms, ratio %.1f", buildMs, plainMs,
          plainMs > 0 ? double(buildMs) / double(plainMs) : 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchLedger)
#include "bench_ledger.moc"
