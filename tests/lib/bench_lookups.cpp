// Benchmark: stock and balance look-ups over a year of 100,000 documents. It reports the time of
// one GetProductStock and one GetAccountBalance call (QBENCHMARK), and of one sub group's and one
// main group's stock; it asserts only the figures, never a time.
#include "Globals.h"
#include "LibActBal01.h"
#include "LibRG.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

class BenchLookups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void productStock();
    void groupStock();
    void accountBalance();

private:
    TestDb m_t;
    QSqlDatabase m_cn;
};

void BenchLookups::initTestCase()
{
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    m_cn = m_t.make("T1_2.sdb", db::FileKind::Year);
    const int docs = 100000;
    QList<db::Params> sf1, sf2, file1, file2;
    for (int i = 1; i <= docs; ++i) {
        const QString date = g().dtYearFrom.addDays(i % 365).toString(Qt::ISODate);
        const int kind = i % 2 ? 8 : 7; // purchases and sales alternate
        sf1 << db::Params{i, 1, 2, kind, date};
        // Product p lies in sub group p % 10 and main group p % 2.
        sf2 << db::Params{2 * i - 1, i, i % 1000, 2.0, i % 10, i % 2}
            << db::Params{2 * i, i, (i + 7) % 1000, 1.0, (i + 7) % 10, (i + 7) % 2};
        file1 << db::Params{i, 1, 2, kind, date, i % 500, kind == 7 ? "1" : "2", 100.0};
        file2 << db::Params{i, i, (i + 3) % 500, kind == 7 ? "2" : "1", 100.0};
    }
    db::Transaction tx(m_cn);
    db::execBatch(m_cn, "insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values (?, ?, ?, ?, ?)", sf1);
    db::execBatch(
        m_cn, "insert into SF2 (SF2Id, SF1Id, PrdId, Qty, PrdGrpId, PrdGrpMnId) values (?, ?, ?, ?, ?, ?)",
        sf2);
    db::execBatch(m_cn,
                  "insert into File1 (File1Id, NewId, OldId, DocId, DocDate, ActId, ActEffect, DocAmt) "
                  "values (?, ?, ?, ?, ?, ?, ?, ?)",
                  file1);
    db::execBatch(m_cn, "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, ?, ?, ?)",
                  file2);
    tx.commit();
    db::exec(m_cn, "analyze");
}

void BenchLookups::productStock()
{
    double qty = 0;
    QBENCHMARK
    {
        qty = LibRG::GetProductStock(QDate(2024, 3, 31), QDate(2024, 3, 31), 321, m_cn, "CL", 1, 2);
    }
    // Product 321: 100 purchase lines of 2, and 100 sale lines of 1.
    QCOMPARE(qty, 100.0);
}

void BenchLookups::groupStock()
{
    double group = 0;
    double mainGroup = 0;
    QBENCHMARK
    {
        group = LibRG::GetGroupStock(QDate(2024, 3, 31), QDate(2024, 3, 31), 1, m_cn, "CL", 1, 2);
        mainGroup = LibRG::GetMainGroupStock(QDate(2024, 3, 31), QDate(2024, 3, 31), 1, m_cn, "CL", 1, 2);
    }
    // Every odd product holds 100 (as product 321 above): 100 of them in sub group 1, 500 in main
    // group 1.
    QCOMPARE(group, 10000.0);
    QCOMPARE(mainGroup, 50000.0);
}

void BenchLookups::accountBalance()
{
    double balance = 0;
    QBENCHMARK
    {
        balance = LibActBal01::GetAccountBalance(123, QDate(2024, 3, 31), "CL", m_cn, 1, 2);
    }
    // Account 123: 200 purchases credit it 100 each (File1), and 200 sales credit it 100 each as
    // their other side (File2).
    QCOMPARE(balance, -40000.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchLookups)
#include "bench_lookups.moc"
