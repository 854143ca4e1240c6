// Benchmark: the ledger of the busiest account of the benchmark year (Sales: a posting on every
// document), against the fastest plain SQLite query that reads the same postings in the ledger's
// order with their running balance; the window's build, which keeps its rows in memory, is the
// program's side. Then the same build under the window's progress box, and the build with its
// rows written to the work table as a template needs them, each against the build alone. It
// prints the medians and their ratios (BenchClock); it asserts only the figures (the ledger's
// last balance is the account's closing balance and the plain query's, and the table holds every
// row), never a time. Last, what the operator waits for after the box: the ledger's and the cash
// book's screen window made and shown with its first lines drawn, each against its build alone.
#include "BenchClock.h"
#include "BigYear.h"
#include "CashBook.h"
#include "CashBookScreen.h"
#include "LedgerBuild.h"
#include "LibActBal01.h"
#include "TestDb.h"
#include "TestMain.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "frmLedger.h"
#include "frmLedgerCash.h"

#include <QAbstractItemView>
#include <QTest>

class BenchLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void busiestAccount();
    void screensOfTheYear();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

// The ledger of the busiest account (Sales) over the benchmark year.
static LedgerBuild::Options benchLedgerOfSales()
{
    LedgerBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.actId = BigYear::kSales;
    o.companyId = 1;
    o.yearId = 2;
    return o;
}

void BenchLedger::initTestCase()
{
    m_files = BigYear::make(m_t);
}

void BenchLedger::busiestAccount()
{
    const LedgerBuild::Options o = benchLedgerOfSales();

    LedgerBuild::Session s;
    LedgerBuild::Rows rows;
    double plainBalance = 0;
    int plainRows = 0;
    // The account's postings with the columns a ledger row shows, in date order, the balance run
    // on: the vouchers it heads (every line) and its lines under other headers.
    const QString cols =
        "SELECT File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, File1.DocId, File1.ActId, "
        "File1.ActEffect, File1.DocAmt, File1.DocRmk, File2.ActId, File2.ActEffect, File2.Amt, File2.DocRmk, "
        "File2.File2Id ";
    const QString where = "WHERE File1.NewId = 1 AND File1.OldId = 2 AND File1.DocDate >= '2023-04-01' AND "
                          "File1.DocDate <= '2024-03-31' AND ";
    const auto plainQuery = [&](const QString& secondHalf) {
        return [&, secondHalf] {
            db::RowReader q(m_files.year, cols + "FROM File1 JOIN File2 ON File1.File1Id = File2.File1Id " +
                                              where + "File1.ActId = 20 UNION ALL " + cols + secondHalf +
                                              where +
                                              "File2.ActId = 20 AND File1.ActId <> 20 ORDER BY 2, 1, 14");
            plainBalance = -5000;
            plainRows = 0;
            while (q.next()) {
                const bool header = q.integer(5) == 20;
                const QString effect = header ? q.text(6) : q.text(10);
                const double amt = header ? q.real(7) : q.real(11);
                plainBalance += effect == QLatin1String("1") ? amt : -amt;
                q.text(2);
                q.text(8);
                q.text(12);
                ++plainRows;
            }
        };
    };
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        BenchClock::compare("ledger of the busiest account", state,
                            [&] { rows = LedgerBuild::rows(s, o, m_files); },
                            {{"join", plainQuery("FROM File2 JOIN File1 ON File1.File1Id = File2.File1Id ")},
                             {"lines by account",
                              plainQuery("FROM File2 CROSS JOIN File1 ON File1.File1Id = File2.File1Id ")}},
                            {m_files.year, m_files.masters, m_files.work});
    });
    const qint64 run = s.tableRunId();
    const double last =
        db::scalar(m_files.work, "SELECT BalAmt FROM ActLedg WHERE RunId = ? ORDER BY SrNo DESC LIMIT 1",
                   {run})
            .toDouble();
    QCOMPARE(rows.last().balAmt, last);
    const double closing = LibActBal01::GetAccountBalance(20, o.to, "CL", m_files.year, 1, 2);
    QVERIFY(qAbs(last - closing) < 0.005);
    QVERIFY(qAbs(plainBalance - closing) < 0.005);
    QCOMPARE(plainRows, BigYear::documents());
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM ActLedg WHERE RunId = ?", {run}).toInt(),
             BigYear::documents() + 1);

    // The window builds under its progress box: the box must cost next to nothing.
    // The three are timed in turn, so the ratios carry no difference of the machine's minutes.
    const QList<BenchClock::Median> m =
        BenchClock::timeInTurn({[&] { LedgerBuild::rows(s, o, m_files); },
                                [&] {
                                    WorkProgressDialog progress("Ledger", "Building the ledger...", false);
                                    LedgerBuild::rows(s, o, m_files, &progress);
                                },
                                [&] { LedgerBuild::build(s, o, m_files); }},
                               {});
    const BenchClock::Median &bare = m.at(0), &boxed = m.at(1), &written = m.at(2);
    qInfo("%s", qPrintable(BenchClock::report("ledger under the progress box", "against the build alone",
                                              boxed, bare)));
    // What a template or the engine's print adds: the rows written to the work table.
    qInfo("%s", qPrintable(BenchClock::report("ledger written to the work table", "against the build alone",
                                              written, bare)));
}

// The screen window made, shown and drawn once; returns the lines its list holds.
static int benchLedgerShow(QWidget* screen)
{
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen))
        return -1;
    QCoreApplication::processEvents();
    const int lines = screen->findChild<QAbstractItemView*>("lvwLedger")->model()->rowCount();
    delete screen;
    return lines;
}

void BenchLedger::screensOfTheYear()
{
    const LedgerBuild::Options o = benchLedgerOfSales();
    LedgerBuild::Session s;
    LedgerBuild::Rows rows;
    int lines = 0;
    const BenchClock::Median built = BenchClock::time([&] { rows = LedgerBuild::rows(s, o, m_files); }, {});
    const BenchClock::Median shown = BenchClock::time(
        [&] { lines = benchLedgerShow(new frmLedger(rows, "  Ledger of Sales", o.to, false)); }, {});
    qInfo("%s", qPrintable(BenchClock::report("ledger shown on its screen", "against the build alone", shown,
                                              built)));
    // The opening row, a row and its narration a document, the period and grand totals.
    QCOMPARE(lines, 1 + 2 * BigYear::documents() + 2);

    const LedgerBuild::Options c =
        CashBook::options(CashBook::Book::Cash, QDate(2023, 4, 1), QDate(2024, 3, 31), BigYear::kCash, 1, 2);
    LedgerBuild::Session cs;
    const BenchClock::Median cashBuilt =
        BenchClock::time([&] { rows = LedgerBuild::rows(cs, c, m_files); }, {});
    const BenchClock::Median cashShown = BenchClock::time(
        [&] {
            lines = benchLedgerShow(new frmLedgerCash(rows, CashBook::Period::Daily, "  Ledger of Cash"));
        },
        {});
    qInfo("%s", qPrintable(BenchClock::report("cash book shown on its screen", "against the build alone",
                                              cashShown, cashBuilt)));
    QVERIFY(lines > rows.size());
}

ZENTAVO_TEST_MAIN(BenchLedger)
#include "bench_ledger.moc"
