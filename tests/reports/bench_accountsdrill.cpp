// Benchmark: the accounts drill-down of the busiest account of the benchmark year (Sales: a posting
// on every document): its twelve months, and the days of its busiest month, against the fastest
// plain SQLite query for the same figures (each period's debits and credits and the balance at its
// end, the opening balance counted), with and without the program's statistics. It prints the
// medians and their ratios (BenchClock); it asserts only the figures (the program's rows are the
// plain query's, the last month's balance the account's closing balance), never a time.
#include "AccountsDrill.h"
#include "BenchClock.h"
#include "BigYear.h"
#include "DrillTexts.h"
#include "Globals.h"
#include "LibActBal01.h"
#include "Rounding.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QLocale>
#include <QTest>

namespace {

// A period's figures as the plain query sums them, before rounding.
struct BenchDrillPeriod
{
    QString key; // the period's first day, "yyyy-MM" of a month or "yyyy-MM-dd" of a day
    double debit = 0;
    double credit = 0;
    double balance = 0;
};

double benchDrillPaisa(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

} // namespace

class BenchAccountsDrill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void monthsAndDays();

private:
    TestDb m_t;
    CompanyFiles m_files;
};

void BenchAccountsDrill::initTestCase()
{
    m_files = BigYear::make(m_t);
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
}

void BenchAccountsDrill::monthsAndDays()
{
    const AccountsDrill::Scope scope{m_files.year,      m_files.masters,   1, 2,
                                     QDate(2023, 4, 1), QDate(2024, 3, 31)};
    // The busiest month of Sales (the first of the busiest, as a shop would pick it).
    const QString busiest =
        db::scalar(
            m_files.year,
            "SELECT substr(File1.DocDate, 1, 7) FROM File2 JOIN File1 ON File1.File1Id = File2.File1Id "
            "WHERE File2.ActId = 20 GROUP BY 1 ORDER BY COUNT(*) DESC, 1 LIMIT 1")
            .toString();
    const QDate monthStart = QDate::fromString(busiest + "-01", Qt::ISODate);
    QVERIFY(monthStart.isValid());
    const QString monthFrom = monthStart.toString(Qt::ISODate);
    const QString monthEnd = monthStart.addMonths(1).toString(Qt::ISODate);

    // The plain side: the opening balance by side, then the account's postings (the vouchers it
    // heads and its lines under other headers) summed by side per period in one read, the balance
    // run on from the opening in the periods' order. `key` names the period of a posting's date.
    QList<BenchDrillPeriod> plain;
    const auto plainQuery = [&](const QString& lines, const QString& keyOf, const QString& upTo,
                                bool halves) {
        return [&, lines, keyOf, upTo, halves] {
            plain.clear();
            db::RowReader op(
                m_files.year,
                "SELECT SUM(CASE WHEN OpAmt >= 0 THEN OpAmt END), -SUM(CASE WHEN OpAmt < 0 THEN "
                "OpAmt END), SUM(OpAmt) FROM OpBal WHERE ActId = 20 AND NewId = 1 AND OldId = 2");
            op.next();
            const double openDebit = op.real(0);
            const double openCredit = op.real(1);
            double balance = op.real(2);
            const QString bound = upTo.isEmpty() ? QString() : " AND File1.DocDate < '" + upTo + "'";
            const QString headers =
                "FROM File1 WHERE File1.ActId = 20 AND File1.NewId = 1 AND File1.OldId = 2" + bound;
            const QString accountLines = "FROM " + lines +
                                         " ON File1.File1Id = File2.File1Id WHERE File2.ActId = 20 AND "
                                         "File1.NewId = 1 AND File1.OldId = 2" +
                                         bound;
            const auto sides = [](const QString& table, const QString& amount) -> QString {
                return "SUM(CASE " + table + ".ActEffect WHEN '1' THEN " + amount + " END) AS dr, SUM(CASE " +
                       table + ".ActEffect WHEN '2' THEN " + amount + " END) AS cr";
            };
            const QString key = keyOf.arg("File1.DocDate");
            // Either every posting grouped once, or each half grouped and the halves added.
            QString sql;
            if (halves)
                sql = "SELECT k, SUM(dr), SUM(cr) FROM (SELECT " + key + " AS k, " +
                      sides("File1", "File1.DocAmt") + " " + headers + " GROUP BY k UNION ALL SELECT " + key +
                      ", " + sides("File2", "File2.Amt") + " " + accountLines +
                      " GROUP BY 1) GROUP BY k ORDER BY k";
            else
                sql = "SELECT " + keyOf.arg("d") +
                      " AS k, SUM(CASE e WHEN '1' THEN a END), SUM(CASE e WHEN '2' THEN a END) FROM (SELECT "
                      "File1.DocDate AS d, File1.ActEffect AS e, File1.DocAmt AS a " +
                      headers + " UNION ALL SELECT File1.DocDate, File2.ActEffect, File2.Amt " +
                      accountLines + ") GROUP BY k ORDER BY k";
            db::RowReader q(m_files.year, sql);
            bool first = true;
            while (q.next()) {
                BenchDrillPeriod p{q.text(0), q.real(1), q.real(2)};
                if (first) {
                    p.debit += openDebit;
                    p.credit += openCredit;
                    first = false;
                }
                balance += q.real(1) - q.real(2);
                p.balance = balance;
                plain << p;
            }
        };
    };
    const QString byIndex = "File2 CROSS JOIN File1";
    const QString scanned = "File2 NOT INDEXED CROSS JOIN File1";
    const QString month = "substr(%1, 1, 7)";
    // The days before the month are one period: its balance is where the month's days start.
    const QString day = "CASE WHEN %1 < '" + monthFrom + "' THEN '' ELSE %1 END";

    QList<AccountsDrill::SummaryRow> months;
    QList<AccountsDrill::SummaryRow> days;
    QStringList plainMonths;
    QStringList plainDays;
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        BenchClock::compare("drill-down: months of the busiest account", state,
                            [&] { months = AccountsDrill::months(scope, BigYear::kSales); },
                            {{"lines by account", plainQuery(byIndex, month, {}, false)},
                             {"lines scanned", plainQuery(scanned, month, {}, false)},
                             {"halves grouped, lines by account", plainQuery(byIndex, month, {}, true)}},
                            {m_files.year, m_files.masters, m_files.work});
        plainMonths.clear();
        for (const BenchDrillPeriod& p : std::as_const(plain))
            plainMonths << QStringList{QLocale::c().standaloneMonthName(
                                           QDate::fromString(p.key + "-01", Qt::ISODate).month()),
                                       AccountsDrill::amountText(benchDrillPaisa(p.debit)),
                                       AccountsDrill::amountText(benchDrillPaisa(p.credit)),
                                       AccountsDrill::balanceText(benchDrillPaisa(p.balance))}
                               .join(u'|');
        BenchClock::compare("drill-down: days of its busiest month", state,
                            [&] {
                                days = AccountsDrill::days(scope, BigYear::kSales, monthStart.month(),
                                                           monthStart.year());
                            },
                            {{"lines by account", plainQuery(byIndex, day, monthEnd, false)},
                             {"lines scanned", plainQuery(scanned, day, monthEnd, false)},
                             {"halves grouped, lines by account", plainQuery(byIndex, day, monthEnd, true)}},
                            {m_files.year, m_files.masters, m_files.work});
        plainDays.clear();
        for (const BenchDrillPeriod& p : std::as_const(plain)) {
            if (p.key.isEmpty())
                continue;
            plainDays << QStringList{QDate::fromString(p.key, Qt::ISODate).toString("dd-MMM-yyyy"),
                                     AccountsDrill::amountText(benchDrillPaisa(p.debit)),
                                     AccountsDrill::amountText(benchDrillPaisa(p.credit)),
                                     AccountsDrill::balanceText(benchDrillPaisa(p.balance))}
                             .join(u'|');
        }
        QCOMPARE(drillTexts(months), plainMonths);
        QCOMPARE(drillTexts(days), plainDays);
    });
    // Every month of the year has sales; the busiest month has a sale every day.
    QCOMPARE(plainMonths.size(), 12);
    QCOMPARE(plainDays.size(), monthStart.daysInMonth());
    const double closing =
        LibActBal01::GetAccountBalance(BigYear::kSales, QDate(2024, 3, 31), "CL", m_files.year, 1, 2);
    QCOMPARE(months.last().balance, benchDrillPaisa(closing));
}

ZENTAVO_TEST_GUILESS_MAIN(BenchAccountsDrill)
#include "bench_accountsdrill.moc"
