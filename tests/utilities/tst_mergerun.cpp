// A merge run: the ticked steps in their order with their log lines (an empty line after the
// masters), a run that stops at its failing step, and the log's header and file.
#include "MergeFixture.h"
#include "MergeMatch.h"
#include "MergeRun.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QFile>
#include <QTest>

// Drives a whole merge run on a pair of masters databases and compares the log lines it returns
// and the rows it leaves. A data table feeds one test with the four combinations of the two ticks;
// another test makes a step fail and checks what stands before and after it. kMergeRunMasters is
// the expected log of a full masters part and serves both, whole or cut short. The last test needs
// no merge: it builds a header from fixed dates and checks the written file byte by byte.
class TstMergeRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tickedSteps_data();
    void tickedSteps();
    void runStopsAtTheFailingStep();
    void logHeaderAndFile();
};

namespace {

MergeMatch::Files mergeRunFiles(TestDb& t)
{
    // Wheat has one rate without a party and one for account 100, which makes the two rates
    // counted later. The apostrophe in the account's name has to come through the merge unchanged.
    MergeMatch::Files f = mergeFixtureFiles(t);
    TestData::Masters(f.source, 9)
        .group(40, QStringLiteral("Debtors North"), QStringLiteral("PRTY"))
        .account(100, QStringLiteral("Ravi's Traders"), 40)
        .productGroup(7, QStringLiteral("Rice Grades"), 0)
        .product(34, QStringLiteral("Wheat"), {{"PrdGrpId", 7}})
        .saleRate(34, "2026-04-01", 20.0)
        .saleRate(34, "2026-05-01", 22.0, 100);
    return f;
}

// The eight lines from main groups to products stand or fall together: when that step fails, a
// single line takes their place. The empty text at the end is the blank line after the masters.
const QStringList kMergeRunMasters{"Account Groups Merged : 1",
                                   "Accounts Merged : 1",
                                   "Terms Merged : 0",
                                   "Units Merged : 0",
                                   "Product Fields Merged : 0",
                                   "Product Main Groups Merged : 0",
                                   "Product Sub Groups Merged : 1",
                                   "Product Part1 Merged : 0",
                                   "Product Part2 Merged : 0",
                                   "Product Part3 Merged : 0",
                                   "Product Part4 Merged : 0",
                                   "Product Part5 Merged : 0",
                                   "Products Merged : 1",
                                   ""};

} // namespace

void TstMergeRun::tickedSteps_data()
{
    QTest::addColumn<bool>("masters");
    QTest::addColumn<bool>("rates");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("added");
    // With nothing ticked there is not even a blank line, as that belongs to the masters part.
    QTest::newRow("nothing") << false << false << QStringList() << "";
    QTest::newRow("masters") << true << false << kMergeRunMasters << "1|Wheat;31|Ravi's Traders";
    // The rate rows that came with the new product carry only its rates: the rate step adds the
    // latest rows in full beside them.
    QTest::newRow("both") << true << true << (kMergeRunMasters + QStringList{"Rates Merged : 2"})
                          << "1|Wheat;31|Ravi's Traders";
    // The rate step alone brings the product and the party it needs.
    QTest::newRow("rates") << false << true << QStringList{"Rates Merged : 2"} << "1|Wheat;31|Ravi's Traders";
}

void TstMergeRun::tickedSteps()
{
    QFETCH(bool, masters);
    QFETCH(bool, rates);
    QFETCH(QStringList, lines);
    QFETCH(QString, added);
    TestDb t;
    const MergeMatch::Files f = mergeRunFiles(t);
    // The open company's products go first, so the list at the end shows just what the run brought
    // and Wheat can take number 1.
    db::exec(f.dest, "DELETE FROM PrdMst");
    const MergeRun::Outcome out = MergeRun::run(f, {masters, rates, {}});
    QVERIFY(!out.failed);
    QCOMPARE(out.lines, lines);
    // Accounts and products are read as one list sorted by number. The limit of 30 leaves out the
    // accounts the company had before, as new ones start at 31 here.
    QCOMPARE(TestData::rowsText(f.dest, "SELECT ActId, ActName FROM ActMst WHERE ActId > 30 UNION ALL "
                                        "SELECT PrdId, PrdName FROM PrdMst ORDER BY 1"),
             added);
}

void TstMergeRun::runStopsAtTheFailingStep()
{
    TestDb t;
    const MergeMatch::Files f = mergeRunFiles(t);
    // The abort comes at the product insert, late in the step. The sub group Wheat needs comes
    // before it, so the group count below shows whether the whole step is undone.
    db::exec(f.dest, "CREATE TRIGGER merge_run_fails BEFORE INSERT ON PrdMst BEGIN "
                     "SELECT RAISE(ABORT, 'disk full'); END");
    const MergeRun::Outcome out = MergeRun::run(f, {true, true, {}});
    QVERIFY(out.failed);
    // The first five lines stay, the product step leaves its one error line, and there the log
    // ends: no blank line, and no line for the rates although they were ticked.
    QCOMPARE(out.lines,
             kMergeRunMasters.mid(0, 5) +
                 QStringList{"(Merging Products) disk full 1811 - nothing of this step was merged"});
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM PrdGrpMst WHERE NewId = 1").toInt(), 0);
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM PrtyWRate").toInt(), 0);
}

void TstMergeRun::logHeaderAndFile()
{
    const MergeRun::Header h{"Shree Traders",
                             QDate(2025, 4, 1),
                             QDate(2026, 3, 31),
                             "Ganesh Agencies",
                             QDate(2026, 4, 1),
                             QDate(2027, 3, 31),
                             QDateTime(QDate(2026, 12, 5), QTime(9, 7))};
    const QStringList lines = MergeRun::headerLines(h) + QStringList{"Rates Merged : 12"};
    TestDb t;
    const QString path = t.path("KMerge.log");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // This text is longer than the new log. If writeLog wrote over it without cutting the file,
    // the old tail would follow the new lines.
    old.write("an earlier run's log, longer than the new one\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // Closed before writeLog opens the same path, so the old bytes are written out and this object
    // can be opened again for reading.
    old.close();
    QString error;
    QVERIFY(MergeRun::writeLog(path, lines, &error));
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The file is read without text mode, so line ends count: lines end in CR LF, but the break
    // inside the source line is a bare LF. Hour 9 and minute 7 get two digits, and the empty line
    // before the rates comes from headerLines.
    QCOMPARE(old.readAll(),
             QByteArray("Import/Merge                Date : 05-Dec-2026  Time : 09:07\r\n"
                        "Merged From (Source) : Shree Traders  \n (From 01-Apr-2025  To 31-Mar-2026)\r\n"
                        "Current Company (Destination) : Ganesh Agencies\r\n"
                        "Current Financial year : From 01-Apr-2026  To 31-Mar-2027\r\n"
                        "\r\n"
                        "Rates Merged : 12\r\n"));
    // writeLog does not create a missing folder; it returns false and fills the error text.
    QVERIFY(!MergeRun::writeLog(t.path("no-such-folder/KMerge.log"), lines, &error));
    QVERIFY(!error.isEmpty());
}

ZENTAVO_TEST_MAIN(TstMergeRun)
#include "tst_mergerun.moc"
