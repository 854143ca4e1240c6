// Benchmark: the trial balance of the benchmark year (ten posting lines a document), against the
// fastest plain SQLite query for the same balances, with and without the program's statistics.
// It prints the medians and their ratios (BenchClock); it asserts only the figures (the run
// balances, an account's row is its closing balance and the plain query's), never a time.
#include "BenchClock.h"
#include "BigYear.h"
#include "LedgerBuild.h"
#include "LibActBal01.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QHash>
#include <QTest>

class BenchTrial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void trialBalance();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchTrial::initTestCase()
{
    m_files = BigYear::make(m_t);
    QCOMPARE(db::scalar(m_files.year, "SELECT COUNT(*) FROM File2").toInt(), 10 * BigYear::documents());
}

void BenchTrial::trialBalance()
{
    const QDate asOn(2024, 3, 31);
    TrialBuild::Session s;
    qint64 run = 0;
    QHash<qint64, double> plain;
    // The lines with their voucher's date and the headers' own postings, summed by account.
    const auto plainQuery = [&](const QString& lines) {
        return [this, &plain, lines] {
            plain.clear();
            db::RowReader q(
                m_files.year,
                "SELECT ActId, SUM(CASE ActEffect WHEN '1' THEN DocAmt ELSE -DocAmt END) FROM File1 "
                "WHERE NewId = 1 AND OldId = 2 AND DocDate < '2024-04-01' GROUP BY ActId");
            while (q.next())
                plain[q.integer(0)] += q.real(1);
            db::RowReader l(m_files.year, lines);
            while (l.next())
                plain[l.integer(0)] += l.real(1);
        };
    };
    const QString sum =
        "SELECT File2.ActId, SUM(CASE File2.ActEffect WHEN '1' THEN File2.Amt ELSE -File2.Amt END) ";
    const QString where =
        " WHERE File1.NewId = 1 AND File1.OldId = 2 AND File1.DocDate < '2024-04-01' GROUP BY "
        "File2.ActId";
    const QList<BenchClock::Plain> plains{
        {"join", plainQuery(sum + "FROM File2 JOIN File1 ON File1.File1Id = File2.File1Id" + where)},
        {"lines scanned",
         plainQuery(sum + "FROM File2 CROSS JOIN File1 ON File1.File1Id = File2.File1Id" + where)}};
    QList<TrialBuild::Row> held;
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        // The window's build: the rows with their names, held for a template.
        BenchClock::compare("trial balance", state,
                            [&] { held = TrialBuild::trialBalanceRows(s, m_files, asOn, 1, 2); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
        // The build that writes its rows at once (every build before they were held).
        BenchClock::compare("trial balance written to the work table", state,
                            [&] { run = TrialBuild::buildTrialBalance(s, m_files, asOn, 1, 2); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
    });
    QCOMPARE(plain.size(), 507);
    QCOMPARE(held.size(), 507);
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM TBStd WHERE RunId = ?", {run}).toInt(), 507);
    // Debits equal credits but for the year's one-sided opening (Sales, 5000 Cr), within half a
    // paisa a row: the year's amounts carry a third decimal and each row is rounded to the paisa.
    const double debit =
        db::scalar(m_files.work, "SELECT SUM(Amt) FROM TBStd WHERE RunId = ? AND Amt > 0", {run}).toDouble();
    const double credit =
        db::scalar(m_files.work, "SELECT -SUM(Amt) FROM TBStd WHERE RunId = ? AND Amt < 0", {run}).toDouble();
    QVERIFY(qAbs(credit - debit - 5000) <= 0.005 * 507);
    db::RowReader rows(m_files.work, "SELECT ActId, Amt FROM TBStd WHERE RunId = ?", {run});
    while (rows.next()) {
        // Half a paisa is the most rounding takes off or adds: a sum ending in exactly five tenths
        // of a paisa (184,349.375 at 400,000 documents) rounds to 184,349.38.
        const double opening = rows.integer(0) == BigYear::kSales ? -5000 : 0;
        QVERIFY2(qAbs(rows.real(1) - opening - plain.value(rows.integer(0))) <= 0.005 + 1e-6,
                 qPrintable(QString::number(rows.integer(0))));
    }
    const double party =
        db::scalar(m_files.work, "SELECT Amt FROM TBStd WHERE RunId = ? AND ActId = 1234", {run}).toDouble();
    QVERIFY(qAbs(party - LibActBal01::GetAccountBalance(1234, asOn, "CL", m_files.year, 1, 2)) < 0.005);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchTrial)
#include "bench_trial.moc"
