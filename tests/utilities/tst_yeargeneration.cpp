// The year's generation: its period, the refusal of a period the company has, the row and file
// it makes, and the overwrite that keeps the year's row; the window's Help.
#include "Globals.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "YearGeneration.h"
#include "db/Query.h"
#include "frmGenYear.h"
#include "frmHelp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using YearGeneration::Direction;

// Runs the year generator and the look-up of the next year against a fresh set of databases per
// test, then checks three things together: the refusal or result returned, the rows of OldMst and
// the files in the fixture's folder. The period tests need no database, as they work on dates
// alone. Slots ending in _data feed their rows to the slot of the same name, which runs once per
// row. The last test drives the window itself rather than the generator.
class TstYearGeneration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void periods_data();
    void periods();
    void nextYearRowAndFile();
    void overlapRefused_data();
    void overlapRefused();
    void overwriteKeepsRowReplacesFile();
    void nextYearLookUp();
    void failedRowLeavesNoFile();
    void helpWindow();
};

void TstYearGeneration::periods_data()
{
    // The direction travels as an int and is cast back in the test, so the enum needs no meta-type
    // of its own.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QDate>("closeOn");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // A null close date asks for the full twelve months: the year ending 31-03-2009 gives
    // 01-04-2009 to 31-03-2010.
    QTest::newRow("next") << int(Direction::Next) << QDate() << QDate(2009, 4, 1) << QDate(2010, 3, 31);
    QTest::newRow("previous") << int(Direction::Previous) << QDate() << QDate(2007, 4, 1)
                              << QDate(2008, 3, 31);
    // The close date moves only the end. The start is still the day after the current year's last.
    QTest::newRow("close on date") << int(Direction::Next) << QDate(2009, 9, 30) << QDate(2009, 4, 1)
                                   << QDate(2009, 9, 30);
}

void TstYearGeneration::periods()
{
    QFETCH(int, direction);
    QFETCH(QDate, closeOn);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const YearGeneration::Period p =
        YearGeneration::newPeriod(Direction(direction), QDate(2008, 4, 1), QDate(2009, 3, 31), closeOn);
    QCOMPARE(p.from, from);
    QCOMPARE(p.to, to);
    // A year closed early is followed by one that starts the next day.
    QCOMPARE(YearGeneration::newPeriod(Direction::Next, QDate(2009, 4, 1), QDate(2009, 9, 30)).from,
             QDate(2009, 10, 1));
}

// With no overlapping year in OldMst, the generation must leave both halves of a year: the row
// that names the file and the file itself.
void TstYearGeneration::nextYearRowAndFile()
{
    TestDb t;
    YearEndFixture f(t);
    YearGeneration::Request r;
    r.period = YearGeneration::newPeriod(Direction::Next, f.open.from, f.open.to);
    const YearGeneration::Result made = YearGeneration::generate(f.open, r, {});
    QCOMPARE(made.refusal, QString());
    QCOMPARE(made.yearId, 8); // one more than the largest id of all companies
    // The row ties the year to company 1, and its DbName carries the new id, which is how the file
    // is found again.
    QCOMPARE(TestData::rowsText(f.open.sys,
                                "select OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1 from OldMst "
                                "where OldId = 8"),
             QString("8|1|2009-04-01|2010-03-31|T1_8.sdb|00"));
    QVERIFY(QFileInfo::exists(QDir(f.folder).filePath("T1_8.sdb")));
    // A .part file still here would mean the new file had not been fully moved to its final name.
    QVERIFY(!QFileInfo::exists(QDir(f.folder).filePath("T1_8.sdb.part")));
}

// Each row is a year that shares days with 01-04-2009 to 31-03-2010 in a different way: equal,
// overlapping its start, containing it, or lying inside it. A check that compared start dates
// alone would pass only the first.
void TstYearGeneration::overlapRefused_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("same start") << QDate(2009, 4, 1) << QDate(2010, 3, 31);
    QTest::newRow("calendar year") << QDate(2009, 1, 1) << QDate(2009, 12, 31);
    QTest::newRow("enclosing") << QDate(2009, 1, 1) << QDate(2010, 6, 30);
    QTest::newRow("enclosed") << QDate(2009, 6, 1) << QDate(2009, 8, 31);
}

void TstYearGeneration::overlapRefused()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    TestDb t;
    YearEndFixture f(t);
    // The year is entered as a row only, with no file made for it, so the refusal has to come from
    // the dates in OldMst.
    TestData::Masters(f.open.sys)
        .row("OldMst", "OldId", 9,
             {{"NewId", 1},
              {"OldFrDt", from.toString(Qt::ISODate)},
              {"OldToDt", to.toString(Qt::ISODate)},
              {"DbName", "T1_9.sdb"}});
    YearGeneration::Request r;
    r.period = YearGeneration::newPeriod(Direction::Next, f.open.from, f.open.to);
    const YearGeneration::Result made = YearGeneration::generate(f.open, r, {});
    QCOMPARE(made.refusal, QString("Can't generate. Year already generated."));
    // The two years of the fixture and the one entered above; a refused request adds none.
    QCOMPARE(db::scalar(f.open.sys, "select count(*) from OldMst").toInt(), 3);
    // With id 9 taken, the next id would be 10, so this is the file a generation that went ahead
    // would have made.
    QVERIFY(!QFileInfo::exists(QDir(f.folder).filePath("T1_10.sdb")));
    // Overwrite replaces only a year of exactly the period.
    r.overwrite = true;
    // Only the "same start" case begins on 01-04-2009, and it also ends on 31-03-2010, so
    // comparing the start is enough to pick out the one exact match. The other three are still
    // refused.
    QCOMPARE(YearGeneration::generate(f.open, r, {}).refusal.isEmpty(), from == QDate(2009, 4, 1));
}

void TstYearGeneration::overwriteKeepsRowReplacesFile()
{
    TestDb t;
    YearEndFixture f(t);
    YearEnd::NextYear next = f.makeNext();
    // This balance marks the old file: if it can still be read after the overwrite, the file was
    // not replaced.
    TestData::Year(next.cn, 1, next.yearId).openingBalance(100, 500);
    YearGeneration::Request r;
    r.period = {QDate(2009, 4, 1), QDate(2010, 3, 31)};
    r.overwrite = true;
    const YearGeneration::Result made = YearGeneration::generate(f.open, r, {});
    QCOMPARE(made.refusal, QString());
    QCOMPARE(made.yearId, next.yearId);
    // Still three, the third being the row makeNext added: the overwrite reuses that row and its
    // id instead of adding a fourth.
    QCOMPARE(db::scalar(f.open.sys, "select count(*) from OldMst").toInt(), 3);
    // The year is looked up again so that the count below reads the file now in place, not the one
    // opened before the overwrite.
    next = YearEnd::findNextYear(f.open);
    QCOMPARE(db::scalar(next.cn, "select count(*) from OpBal").toInt(), 0);
    // The data replaced is not lost at once: the result names a backup, which must exist on disk.
    QVERIFY(QFileInfo::exists(made.backup));
}

// Walks the look-up through its three answers in turn: no row for the next year, row and file both
// present, and a row whose file is gone. The two failures carry different messages, since only the
// first is cured by generating the year.
void TstYearGeneration::nextYearLookUp()
{
    TestDb t;
    YearEndFixture f(t);
    YearEnd::NextYear next = YearEnd::findNextYear(f.open);
    QCOMPARE(next.problem,
             QString("You had not yet generated next year.\nGo to menu 'Main\\Generate Year' and "
                     "generate next year & proceed"));
    next = f.makeNext();
    QVERIFY(next.found());
    QCOMPARE(next.from, QDate(2009, 4, 1));
    // Copies of a QSqlDatabase share one connection, so the copy held in next is dropped before
    // the connection is closed. The file is deleted last, because Windows refuses to remove a file
    // that is still open.
    next.cn = QSqlDatabase();
    db::close(next.path);
    QVERIFY(QFile::remove(next.path));
    QVERIFY(YearEnd::findNextYear(f.open).problem.startsWith("File Name T1_8.sdb not found."));
}

void TstYearGeneration::failedRowLeavesNoFile()
{
    TestDb t;
    YearEndFixture f(t);
    // Makes the insert of the year's row fail, so the generation breaks off partway. It is created
    // after the fixture, whose own two rows must go in first.
    db::exec(f.open.sys,
             "create trigger RefuseYear before insert on OldMst begin select raise(abort, 'refused'); end");
    // A file left under the new name by hand, which the user chose to replace.
    QFile leftover(QDir(f.folder).filePath("T1_8.sdb"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("kept");
    // Closed so that the bytes are on disk and no handle holds the file while the generation works
    // on that name.
    leftover.close();
    YearGeneration::Request r;
    r.period = YearGeneration::newPeriod(Direction::Next, f.open.from, f.open.to);
    QVERIFY_THROWS_EXCEPTION(std::exception, YearGeneration::generate(f.open, r, [] { return false; }));
    QCOMPARE(db::scalar(f.open.sys, "select count(*) from OldMst").toInt(), 2);
    QVERIFY(leftover.open(QIODevice::ReadOnly));
    QCOMPARE(leftover.readAll(), QByteArray("kept"));
    // The pattern also catches names that merely begin with T1_8, such as a .part file or a copy
    // set aside, so the file left by hand must be the only one.
    QCOMPARE(QDir(f.folder).entryList({"T1_8*"}), QStringList{"T1_8.sdb"});
}

// The class above already declares helpWindow, so its body may follow this macro. The moc include
// stays last because the class is defined in this source file.
ZENTAVO_TEST_MAIN(TstYearGeneration)
void TstYearGeneration::helpWindow()
{
    g().dtYearFrom = QDate(2008, 4, 1);
    g().dtYearTo = QDate(2009, 3, 31);
    frmGenYear w;
    w.show();
    QCOMPARE(w.CmdHelp->text(), QString("&Help"));
    w.CmdHelp->click();
    w.CmdHelp->click(); // brings the open one up
    const QList<frmHelp*> open = w.findChildren<frmHelp*>();
    // Checked before first() is called, which must not be used on an empty list; a failed QCOMPARE
    // leaves the test here.
    QCOMPARE(open.size(), 1);
    frmHelp* help = open.first();
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QString("Help of Generate Year"));
    QCOMPARE(help->cmdOk->text(), QString("&Ok"));
    // The text is compared line by line, leading spaces and blank lines included, so any change to
    // the label's wording must be made here too. Splitting it lets a failure point at the line
    // that differs.
    QCOMPARE(
        help->lblHelp->text().split('\n'),
        QStringList({" Thid Module Generates either Next or Previous financial year.",
                     " 1.Can generate Next Financial Year.", " 2.Can generate Previuos Financial Year.",
                     " 3.You can carry current year Closing Balance as Opening balance of next year.",
                     " 4.You can carry current year Closing Stock as Opening Stock of next year.", "",
                     "'Generate Next Financial Year' option will generate next financial year.",
                     "'Generate Previous Financial Year' option will generate previous financial year.",
                     "If overwrite existing option is not checked and year is already generated then "
                     "message of 'Year already generated' will be displayed.",
                     "otherwise selected option year will be generated.",
                     "if Overwrite existing is checked and year is already generated then existing data "
                     "for new year will be lost if exist.",
                     "", "Carry Balances/Stock is enabled only for 'Generate Next Financial Year' option",
                     "Carry Account Balances: Closing account balance of current year is carried as "
                     "opening account balance of next financial year.",
                     "Carry Product Stock : Closing product stock of current year is carried as opening "
                     "product stock of next financial year."}));
    // Enter presses Ok, which closes it for good; the window stays.
    QTest::keyClick(help->cmdOk, Qt::Key_Return);
    // A deferred delete waits for the event loop, which this test never returns to, so it is
    // carried out here. After it, help and the list in open point to a deleted window, hence the
    // fresh search below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.findChildren<frmHelp*>().isEmpty());
    QVERIFY(w.isVisible());
}

#include "tst_yeargeneration.moc"
