// Benchmark: the trading and profit and loss account and the balance sheet of the benchmark year. It prints
// the time of each; it asserts only the figures (the result and the two sides of the balance sheet), never a
// time.
#include "BigYear.h"
#include "LedgerBuild.h"
#include "StatementBuild.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QElapsedTimer>
#include <QTest>

class BenchStatements : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void profitAndLossAndBalanceSheet();

private:
    TestDb m_t;
    StatementBuild::Files m_files;
};

void BenchStatements::initTestCase()
{
    const LedgerBuild::Files f = BigYear::make(m_t);
    m_files = StatementBuild::Files{.year = f.year,
                                    .masters = f.masters,
                                    .work = f.work,
                                    .settings = m_t.make("X1.sdb", db::FileKind::Settings)};
    // Sales in a sales group, VAT among the liabilities, the parties among the debtors.
    db::exec(m_files.masters, "insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpType, NewId) values "
                              "(204, 'Bench Debtors', 'ASST', 1), (206, 'Bench Sales', 'SALE', 1), "
                              "(208, 'Bench Taxes', 'LIAB', 1)");
    db::exec(m_files.masters, "update ActMst set ActGrpId = 206 where ActId = 20");
    db::exec(m_files.masters, "update ActMst set ActGrpId = 208 where ActId between 21 and 25");
    db::exec(m_files.masters, "update ActMst set ActGrpId = 204 where ActId = 10");
    db::exec(m_files.masters, "update ActMst set ActGrpId = 204 where ActId >= 1000");
}

void BenchStatements::profitAndLossAndBalanceSheet()
{
    const StatementBuild::Period year{QDate(2023, 4, 1), QDate(2024, 3, 31), QDate(2023, 4, 1), 1, 2};
    QElapsedTimer pnlTimer;
    pnlTimer.start();
    StatementBuild::Session pnl;
    const QList<StatementBuild::Row> rows = StatementBuild::profitAndLossRows(m_files, year, 0, 0, true);
    StatementBuild::writeRun(pnl, m_files.work, rows);
    const qint64 pnlMs = pnlTimer.elapsed();

    QElapsedTimer bsTimer;
    bsTimer.start();
    StatementBuild::Session bs;
    const StatementBuild::BalanceSheet sheet = StatementBuild::balanceSheet(m_files, year, 0, 0, true);
    StatementBuild::writeRun(bs, m_files.work, sheet.rows);
    const qint64 bsMs = bsTimer.elapsed();

    // The sales are the whole result: their credit, the opening 5000 included.
    const double sales =
        db::scalar(m_files.year, "SELECT SUM(Amt) FROM File2 WHERE ActId = 20").toDouble() + 5000;
    QVERIFY(qAbs(sheet.result - sales) < 0.01);
    QCOMPARE(rows.size(), 2); // the sales group row and its account
    double left = 0, right = 0;
    for (const StatementBuild::Row& r : sheet.rows) {
        left += r.left.counted() ? r.left.value() : 0;
        right += r.right.counted() ? r.right.value() : 0;
    }
    // The sides differ by the large year's one-sided opening of Sales, within half a paisa a row.
    QVERIFY(qAbs(left - right - 5000) <= 0.005 * 507);
    qInfo("statements of 100,000 documents: profit and loss %lld ms, balance sheet %lld ms", pnlMs, bsMs);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchStatements)
#include "bench_statements.moc"
