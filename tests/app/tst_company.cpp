// Companies and years without windows: creation as one unit, the default rows, opening a year
// with its fixed rows (by two processes at once, when an older build left it), deletion,
// provisioning and the backup.
#include "AppPaths.h"
#include "Backup.h"
#include "ChangeCounter.h"
#include "CompanyDefaults.h"
#include "CompanyStore.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "OtherPcSave.h"
#include "SaverChild.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "ShortBusyWait.h"
#include "Startup.h"
#include "SubMainZntCor11.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearSession.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/UpgradeCopy.h"
#include "frmLoginCor1.h"
#include "frmSelZntCor1.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace CompanyStore;

namespace {

// Supplies just the name and the city, keyed by column name; whatever else the company row holds
// comes from the creation itself.
CompanyValues named(const QString& name)
{
    return {{QStringLiteral("NewName"), name}, {QStringLiteral("NewCity"), QStringLiteral("Pune")}};
}

// The default period is one full year, 1 April 2024 to 31 March 2025, the longest that validation
// accepts from that start.
Created makeCompany(const QString& name, const QDate& from = QDate(2024, 4, 1),
                    const QDate& to = QDate(2025, 3, 31))
{
    return createCompany(named(name), from, to);
}

// Returns the first value of the query as a number, so it serves for computed values as well as
// for COUNT(*).
int count(const QSqlDatabase& cn, const QString& sql, const db::Params& params = {})
{
    return db::scalar(cn, sql, params).toInt();
}

// Builds the file name from kind and company id and opens it in the data folder. The connection
// stays open after the call; a test that needs the file closed has to close it by its path.
QSqlDatabase companyFile(db::FileKind kind, int companyId)
{
    return db::openDataFile(ShellFixture::dataFile(db::companyFileName(kind, companyId)), kind);
}

// The name under which the parent hands its data folder to the process that runs firstOpenChild.
// In an ordinary run it yields an empty folder, and that test skips itself.
constexpr char kFirstOpenFolder[] = "ZT_FIRST_OPEN";

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a process of chooseTheYear printed: every message shown, and "opened".
QStringList saidBy(QProcess* child)
{
    QStringList said;
    // The test framework writes its own lines to the same output, so just the marked ones are
    // kept: "said: Hello" becomes "Hello", and "opened" stays as it is. Reading empties the
    // process's output, so this is called once per process, after it has ended.
    for (const QByteArray& line : child->readAllStandardOutput().split('\n'))
        if (line.startsWith("said: ") || line == "opened")
            said << QString::fromUtf8(line).remove(QStringLiteral("said: "));
    return said;
}

// Another process of this test program starts as the program does, chooses the company's year
// on the selection window and lets the login window open: it prints every message shown, and
// "opened" when the year was opened.
QStringList startInAnotherProcess(QObject* parent)
{
    // The child runs a single test function of this program on the parent's data folder.
    QProcess* child = SaverChild::start("tst_company", "firstOpenChild", kFirstOpenFolder,
                                        AppPaths::defaultDataFolder(), parent);
    // A child that hangs for 30 seconds is reported as a text in the list, so the caller's
    // comparison fails and shows the reason.
    if (!child->waitForFinished(30000))
        return {QStringLiteral("the other process did not end")};
    // The output has to be taken before the process object is deleted.
    const QStringList said = saidBy(child);
    delete child;
    return said;
}

// A second name, apart from the first, so that a child started for one of the two child tests
// finds no folder for the other.
constexpr char kOlderOpenFolder[] = "ZT_OLDER_OPEN";

// True in a child process of either kind; init and cleanup both ask it.
bool anotherProcess()
{
    return !SaverChild::folder(kFirstOpenFolder).isEmpty() || !SaverChild::folder(kOlderOpenFolder).isEmpty();
}

} // namespace

// Most tests build on makeCompany and then look straight into the files and the global state. The
// lock and upgrade tests also start this program again as separate processes, because a first open
// happens once per process and a race needs two of them.
class TstCompany : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The other processes of firstOpenChild and olderYearOpenChild work in the parent's data
    // folder, as it stands.
    void init()
    {
        if (!anotherProcess())
            ShellFixture::start();
    }
    // Asks the same question as init, so a child does not tear down the folder its parent is still
    // using.
    void cleanup()
    {
        if (!anotherProcess())
            ShellFixture::finish();
    }

    void periodDefaults_data();
    void periodDefaults();
    void latestTo_data();
    void latestTo();
    void validation_data();
    void validation();

    void firstCompany();
    void yearIdsCountOverCompanies();
    void failedCreationLeavesNothing();
    void noTemplatesIsSettingsError();
    void defaultSettingsIdempotent();
    void filesCloseWithNoHandleLeft();

    void openYearEnsuresFixedRows();
    void openYearGivesCarriedStockItsGroups();
    void settingsPadding_data();
    void settingsPadding();
    void openYearMissingCompany();
    void failedOpenForgetsTheCompanyOpenBefore();
    void creationNeverReplacesAFile();
    void yearOfANewerVersionRefusedOnReopen();
    void yearUnderAnExclusiveLock();
    void firstOpenUnderAnExclusiveLock_data();
    void firstOpenUnderAnExclusiveLock();
    void firstOpenChild();
    void twoProcessesOpenAnOlderYear();
    void olderYearOpenChild();
    void emptySystemFileBesideCompaniesIsDamaged();

    void deleteYearAndCompany();
    void deletingOpenYearRefused();

    void provisioning();
    void backup();
};

// The rows lie on both sides of 1 April: 15 March 2025 still belongs to the year begun on 1 April
// 2024, while 1 April 2025 starts the next one.
void TstCompany::periodDefaults_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("March") << QDate(2025, 3, 15) << QDate(2024, 4, 1) << QDate(2025, 3, 31);
    QTest::newRow("1 April") << QDate(2025, 4, 1) << QDate(2025, 4, 1) << QDate(2026, 3, 31);
    QTest::newRow("31 December") << QDate(2024, 12, 31) << QDate(2024, 4, 1) << QDate(2025, 3, 31);
}

// The end is computed from the expected start, not from the calculated one, so a mistake in one
// function does not hide or cause a failure in the other.
void TstCompany::periodDefaults()
{
    QFETCH(QDate, today);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QCOMPARE(defaultPeriodFrom(today), from);
    QCOMPARE(defaultPeriodTo(from), to);
}

// The last day allowed is one day short of a full year, with leap days as the hard cases. A start
// on 29 February 2024 ends on 28 February 2025, the same day as a start on 1 March 2024; a start
// on 1 March 2023 reaches 29 February 2024.
void TstCompany::latestTo_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("latest");
    QTest::newRow("1 April") << QDate(2024, 4, 1) << QDate(2025, 3, 31);
    QTest::newRow("1 March of a leap year") << QDate(2024, 3, 1) << QDate(2025, 2, 28);
    QTest::newRow("29 February") << QDate(2024, 2, 29) << QDate(2025, 2, 28);
    QTest::newRow("1 March before a leap year") << QDate(2023, 3, 1) << QDate(2024, 2, 29);
}

void TstCompany::latestTo()
{
    QFETCH(QDate, from);
    QFETCH(QDate, latest);
    QCOMPARE(latestPeriodTo(from), latest);
}

// An empty message means the values are accepted. Both ends are inclusive: 31 March 2025 is
// allowed for a start on 1 April 2024 and 1 April 2025 is a day too many, while a start and end on
// the same day make a valid period of one day.
void TstCompany::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("one year") << "A" << QDate(2024, 4, 1) << QDate(2025, 3, 31) << QString();
    QTest::newRow("a day more") << "A" << QDate(2024, 4, 1) << QDate(2025, 4, 1) << QString(kPeriodTooLong);
    QTest::newRow("blank name") << "   " << QDate(2024, 4, 1) << QDate(2025, 3, 31) << QString(kNameMissing);
    QTest::newRow("ends before it starts")
        << "A" << QDate(2024, 4, 1) << QDate(2024, 3, 31) << QString(kToBeforeFrom);
    QTest::newRow("one day") << "A" << QDate(2024, 4, 1) << QDate(2024, 4, 1) << QString();
}

void TstCompany::validation()
{
    QFETCH(QString, name);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, message);
    QCOMPARE(validateNewCompany(named(name), from, to), message);
}

// Checks everything a creation writes: the ids, the six files, the two rows in the system file,
// and the default rows in the masters and settings files.
void TstCompany::firstCompany()
{
    g().intCompId = 5; // a company open before: creation ends the work on it
    g().intYearId = 9;
    const Created made = makeCompany(QStringLiteral("Shree Traders"));
    // The year file's name is built from both ids, company first: company 1 and year 1 give
    // T1_1.sdb.
    QCOMPARE(made.companyId, 1);
    QCOMPARE(made.yearId, 1);
    QCOMPARE(made.yearFile, QStringLiteral("T1_1.sdb"));
    QCOMPARE(g().intCompId, 0);
    QCOMPARE(g().intYearId, 0);

    // Five files carry the company's id alone; the sixth also carries the year's.
    for (const char* file : {"M1.sdb", "X1.sdb", "S1.sdb", "F1.sdb", "P1.sdb", "T1_1.sdb"})
        QVERIFY2(QFile::exists(ShellFixture::dataFile(QString::fromLatin1(file))), file);
    QSqlQuery q = db::exec(g().cnSys, "SELECT NewName, NewCity, NewRes1, NewRes2, NewCoType FROM NewMst");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Shree Traders"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("Pune"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("001626122111012105101201111112200020000000010101"));
    // The second reserve column is filled with 17 blanks, not left empty.
    QCOMPARE(q.value(3).toString(), QString(17, u' '));
    QCOMPARE(q.value(4).toString(), QString());
    QSqlQuery y = db::exec(g().cnSys, "SELECT OldId, NewId, OldFrDt, OldToDt, DbName FROM OldMst");
    QVERIFY(y.next());
    QCOMPARE(y.value(2).toString(), QStringLiteral("2024-04-01"));
    QCOMPARE(y.value(3).toString(), QStringLiteral("2025-03-31"));
    QCOMPARE(y.value(4).toString(), QStringLiteral("T1_1.sdb"));

    // The masters' template rows carry the company; the settings hold the default rows.
    const QSqlDatabase m = companyFile(db::FileKind::Masters, 1);
    // A lower bound, so the template may gain groups without breaking the test.
    QVERIFY(count(m, "SELECT COUNT(*) FROM ActGrpMst") >= 23);
    QCOMPARE(count(m, "SELECT COUNT(*) FROM ActMst WHERE NewId <> 1"), 0);
    QCOMPARE(count(m, "SELECT COUNT(*) FROM ActGrpMst WHERE NewId <> 1"), 0);
    const QSqlDatabase x = companyFile(db::FileKind::Settings, 1);
    QCOMPARE(count(x, "SELECT COUNT(*) FROM FormDef WHERE NewId = 1 AND OldId = 1"), 11);
    QCOMPARE(db::scalar(x, "SELECT FormName FROM FormDef WHERE MenuName = 'mnuSales1'").toString(),
             QStringLiteral("frmSalBilNew"));
    QCOMPARE(db::scalar(x, "SELECT Ext1 FROM FormDef WHERE MenuName = 'mnuPurch1'").toString(),
             QStringLiteral("112221222221000020020"));
    // Joining with NULL gives NULL in SQL, so this result also proves that neither caption is
    // NULL: the first is a single blank, the second is empty.
    QCOMPARE(
        db::scalar(x, "SELECT CapRmk1 || '|' || CapQty1 FROM FormDef WHERE MenuName = 'mnuDC1'").toString(),
        QStringLiteral(" |"));
    QCOMPARE(count(x, "SELECT COUNT(*) FROM EntFrmDef WHERE NewId = 1"), 3);
    // Folds three flags into one number, one digit each: 100 means DcNo is 1 and the other two are
    // 0. The next check works alike, where 110 means GRNNo and BillNo are 1 and TPTName is 0.
    QCOMPARE(count(x, "SELECT DcNo * 100 + TermsDelevary * 10 + VehNo FROM EntFrmDef WHERE DocId = 7"), 100);
    QCOMPARE(count(x, "SELECT GRNNo * 100 + BillNo * 10 + TPTName FROM EntFrmDef WHERE DocId = 8"), 110);
    QCOMPARE(count(x, "SELECT COUNT(*) FROM PrnFrmt WHERE NewId = 1 AND OldId = 1"), 14);
    QCOMPARE(db::scalar(
                 x, "SELECT FrmtName || '/' || FrmtListId || '/' || FormListId FROM PrnFrmt WHERE DocId = 8")
                 .toString(),
             QStringLiteral("RptQuatationSR.rpt/136/24"));
}

// Year ids are not counted per company. Company 1 holds years 1 and 2, so the first year of
// company 2 gets id 3 and the file T2_3.sdb.
void TstCompany::yearIdsCountOverCompanies()
{
    makeCompany(QStringLiteral("First"));
    // The first company's next year, as the year generation adds it.
    db::exec(g().cnSys, "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1) "
                        "VALUES (2, 1, '2025-04-01', '2026-03-31', 'T1_2.sdb', '00')");
    const Created second = makeCompany(QStringLiteral("Second"));
    QCOMPARE(second.companyId, 2);
    QCOMPARE(second.yearId, 3);
    QCOMPARE(second.yearFile, QStringLiteral("T2_3.sdb"));
}

void TstCompany::failedCreationLeavesNothing()
{
    // The settings template is gone: the copy of the third file fails after two were made.
    QVERIFY(QFile::remove(AppPaths::join(AppPaths::programFolder(), QStringLiteral("VMDATS.MDB"))));
    // The error must reach the caller, and the checks below then show that the rows and the files
    // already copied were taken back.
    QVERIFY_THROWS_EXCEPTION(db::DbError, makeCompany(QStringLiteral("Broken")));
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM NewMst"), 0);
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM OldMst"), 0);
    for (const char* file : {"M1.sdb", "X1.sdb", "S1.sdb", "F1.sdb", "P1.sdb", "T1_1.sdb"})
        QVERIFY2(!QFile::exists(ShellFixture::dataFile(QString::fromLatin1(file))), file);
    QCOMPARE(g().intCompId, 0);
    // Once the template is back, the same company is made with the same ids.
    QVERIFY(Startup::ProvisionFiles());
    // Id 1 again shows that the failed attempt used up no number and left no file that would block
    // it.
    QCOMPARE(makeCompany(QStringLiteral("Mended")).companyId, 1);
}

// The templates to copy are found through the Files rows with MdlId 12. Without them creation
// raises a settings error, not a database error, and no company row remains.
void TstCompany::noTemplatesIsSettingsError()
{
    const QSqlDatabase provision = db::openDataFile(g().strSettingsDb, db::FileKind::Provision);
    db::exec(provision, "DELETE FROM Files WHERE MdlId = 12");
    QVERIFY_THROWS_EXCEPTION(SettingsError, makeCompany(QStringLiteral("A")));
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM NewMst"), 0);
}

// The defaults are written again over settings a user has changed. The rerouted form survives,
// while changed option strings go back to their default values.
void TstCompany::defaultSettingsIdempotent()
{
    makeCompany(QStringLiteral("A"));
    const QSqlDatabase x = companyFile(db::FileKind::Settings, 1);
    // The user routed the sales menu to another form and changed the challan's options.
    db::exec(x, "UPDATE FormDef SET FormName = 'frmSalesBill', FormListId = 2 WHERE MenuName = 'mnuSales1'");
    db::exec(x, "UPDATE FormDef SET Ext1 = '9' WHERE MenuName = 'mnuDC1'");
    db::exec(g().cnSys, "UPDATE NewMst SET NewRes1 = '1'");
    // Called twice on purpose: the first call may add what is missing, the second must find
    // nothing left to add.
    CompanyDefaults::CreateDefaultFormDefs(1, 1, g().cnSys, x);
    CompanyDefaults::CreateDefaultFormDefs(1, 1, g().cnSys, x);
    // Creation made 11 rows. The rerouted sales row is kept and one row is added, which gives 12;
    // a second addition would give 13.
    QCOMPARE(count(x, "SELECT COUNT(*) FROM FormDef"), 12);
    QCOMPARE(
        count(x, "SELECT COUNT(*) FROM FormDef WHERE MenuName = 'mnuSales1' AND FormName = 'frmSalesBill'"),
        1);
    // The challan's options, set to 9 above, are back at the default, and so is the company's own
    // settings string checked at the end.
    QCOMPARE(db::scalar(x, "SELECT Ext1 FROM FormDef WHERE MenuName = 'mnuDC1'").toString(),
             QStringLiteral("112221222221000020020"));
    QCOMPARE(count(x, "SELECT COUNT(*) FROM EntFrmDef"), 3);
    QCOMPARE(count(x, "SELECT COUNT(*) FROM PrnFrmt"), 14);
    QCOMPARE(db::scalar(g().cnSys, "SELECT NewRes1 FROM NewMst").toString(), kNewRes1Default);
}

// Making a company and closing its year close every file with no handle or query left on it, so
// Qt never warns that a connection is removed while in use.
void TstCompany::filesCloseWithNoHandleLeft()
{
    // Turns a matching Qt warning into a test failure, so it must be set before the first file is
    // opened and closed. It applies to this test function alone.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("removeDatabase")));
    makeCompany(QStringLiteral("A"));
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    QVERIFY(db::isOpen(g().strMasterDb));
    YearSession::closeYear();
    // The path is built afresh because the global one belongs to the open company, which has just
    // been closed.
    QVERIFY(!db::isOpen(ShellFixture::dataFile(QStringLiteral("M1.sdb"))));
}

// Damages fixed rows in the masters in several ways, then opens the year and checks which are put
// back, which are left as the user has them, and that a second opening repeats nothing.
void TstCompany::openYearEnsuresFixedRows()
{
    makeCompany(QStringLiteral("Shree Traders"));
    const QSqlDatabase m = companyFile(db::FileKind::Masters, 1);
    // Fixed rows gone astray: 26 renamed, 12 removed, the salesmen group removed, a product
    // without group and bar-code defaults.
    db::exec(m, "UPDATE ActMst SET ActName = 'Round off', ActGrpId = 3 WHERE ActId = 26");
    db::exec(m, "UPDATE ActMst SET ActName = 'Excise PLA' WHERE ActId = 11");
    db::exec(m, "DELETE FROM ActMst WHERE ActId IN (12, 14)");
    db::exec(m, "DELETE FROM ActGrpMst WHERE ActGrpId = 23");
    db::exec(m, "INSERT INTO PrdMst (PrdId, PrdGrpId, UPC) VALUES (1, 0, '')");
    // Closed here so that opening the year has to open the masters file itself.
    db::close(ShellFixture::dataFile("M1.sdb"));

    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    const Globals& s = g();
    QCOMPARE(s.intCompId, 1);
    QCOMPARE(s.intYearId, 1);
    QCOMPARE(s.dtYearFrom, QDate(2024, 4, 1));
    QCOMPARE(s.strCompName, QStringLiteral("Shree Traders"));
    // The filter takes its values from the globals that opening the year has just set; its third
    // value is the text "1", not a number.
    QCOMPARE(SubMainZntCor11::CompYrFilter().params, (db::Params{1, 1, QString("1")}));
    QCOMPARE(s.strYearDb, ShellFixture::dataFile("T1_1.sdb"));
    QCOMPARE(s.intBillCopies, 1);
    QCOMPARE(s.intTaxPickUp, 1);
    QVERIFY(s.cnYear.isOpen());

    // Reads an account as "name/group/user code". IFNULL is needed because a single NULL would
    // turn the whole joined text into NULL.
    const auto account = [&](int id) {
        return db::scalar(s.cnMaster,
                          "SELECT ActName || '/' || ActGrpId || '/' || IFNULL(ActUsrCode1, '') FROM ActMst "
                          "WHERE ActId = ?",
                          {id})
            .toString();
    };
    QCOMPARE(account(11), QStringLiteral("Excise PLA/8/")); // present, never changed
    QCOMPARE(account(12), QStringLiteral("PLA - Education Cess/8/"));
    QCOMPARE(account(13), QStringLiteral("Opening balance difference/0/"));
    QCOMPARE(account(14), QStringLiteral("Opening Stock Value/0/OPSTK"));
    // Renamed and moved to group 3 above, this account is restored in full, unlike account 11,
    // whose row merely has to exist.
    QCOMPARE(account(26), QStringLiteral("Rounding/8/"));
    QCOMPARE(db::scalar(s.cnMaster,
                        "SELECT ActGrpName || ActGrpType || ActGrpCode FROM ActGrpMst WHERE ActGrpId = 23")
                 .toString(),
             QStringLiteral("SalesmenEMPYSM01"));
    // The product moved from group 0 to group 1 and got 2 as its UPCBar, while its empty UPC
    // stayed empty.
    QCOMPARE(db::scalar(s.cnMaster, "SELECT PrdGrpId || '/' || UPC || '/' || UPCBar FROM PrdMst").toString(),
             QStringLiteral("1//2"));
    QCOMPARE(count(s.cnSet, "SELECT COUNT(*) FROM FormDef2 WHERE FormDef1Id = 1"), 51);
    // OFFSET 47 skips 47 rows, so this is the 48th of the 51 field rows in id order.
    QCOMPARE(
        db::scalar(s.cnSet,
                   "SELECT CtrlName || CtrlName2 || CtrlLblname || Required || CtrlCaption FROM FormDef2 "
                   "WHERE FormDef1Id = 1 ORDER BY FormDef2Id LIMIT 1 OFFSET 47")
            .toString(),
        QStringLiteral("dtpInvtxtTimeInvlblDTInv0Date & time of invoice"));

    // A second choice of the year adds nothing.
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    QCOMPARE(count(s.cnSet, "SELECT COUNT(*) FROM FormDef2"), 51);
    // Five ids and five rows: each fixed account is there once, without duplicates.
    QCOMPARE(count(s.cnMaster, "SELECT COUNT(*) FROM ActMst WHERE ActId IN (11, 12, 13, 14, 26)"), 5);

    YearSession::closeYear();
    QCOMPARE(g().intCompId, 0);
    QVERIFY(!db::isOpen(ShellFixture::dataFile("T1_1.sdb")));
}

// Strings shorter than six characters are filled up with zeros, so "1" becomes "100000" and an
// empty one becomes six zeros; a longer string is left as it is.
void TstCompany::settingsPadding_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("padded");
    QTest::newRow("one") << "1"
                         << "100000";
    QTest::newRow("empty") << ""
                           << "000000";
    QTest::newRow("full") << QString(kNewRes1Default) << QString(kNewRes1Default);
}

void TstCompany::settingsPadding()
{
    QFETCH(QString, stored);
    QFETCH(QString, padded);
    QCOMPARE(YearSession::padSettings(stored), padded);
    // Positions count from 1. In a string of 48 characters position 48 is the last one and holds 1
    // here; in "1" or an empty string it does not exist and reads as 0.
    QCOMPARE(YearSession::positionValue(stored, 48), stored.size() >= 48 ? 1 : 0);
}

// Opening stock an older build carried into the year without its products' groups, the upgrade of
// the year file having left the step that needs the masters due: opening the year stamps it.
void TstCompany::openYearGivesCarriedStockItsGroups()
{
    makeCompany(QStringLiteral("Shree Traders"));
    const QSqlDatabase m = companyFile(db::FileKind::Masters, 1);
    db::exec(m, "INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpName, PrdGrpMnId) VALUES (7, 1, 'Grains', 3)");
    db::exec(m, "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId) VALUES (1, 1, 'Rice', 7)");
    // The masters file is closed, and the year file below as well, so both are opened anew by
    // openYear.
    db::close(ShellFixture::dataFile("M1.sdb"));
    const QSqlDatabase y = db::openDataFile(ShellFixture::dataFile("T1_1.sdb"), db::FileKind::Year);
    // The row names product 1 but gives no group, which is what the due step has to fill in.
    db::exec(y, "INSERT INTO OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, PrdExt5) VALUES "
                "(1, 1, 1, 85, 1, 1, 12, 'Auto')");
    // This row is the marker that the step is still to be done; opening the year looks for it once
    // the masters are at hand.
    db::exec(y, "INSERT INTO MasterStepDue (Name) VALUES ('opening stock groups')");
    db::close(ShellFixture::dataFile("T1_1.sdb"));

    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    const QString rows = "SELECT PrdId, PrdGrpId, PrdGrpMnId FROM OpStk ORDER BY OpStkId";
    // Product 1, its group 7 and that group's main group 3. The last two can only come from the
    // masters file.
    QCOMPARE(TestData::rowsText(g().cnYear, rows), QString("1|7|3"));
    // The marker is removed with the work, so the next opening does not do it again.
    QCOMPARE(count(g().cnYear, "SELECT COUNT(*) FROM MasterStepDue"), 0);
}

// No company exists here. The missing company is reported as a result, not thrown, and the globals
// stay at zero.
void TstCompany::openYearMissingCompany()
{
    QCOMPARE(YearSession::openYear(7, 1), YearSession::OpenResult::CompanyMissing);
    QCOMPARE(g().intCompId, 0);
    QCOMPARE(g().intYearId, 0);
}

// Opening a second company fails in two ways, by an exception and by a missing year. After either
// one nothing of the first company may remain in the globals, or later work would run against the
// wrong books.
void TstCompany::failedOpenForgetsTheCompanyOpenBefore()
{
    makeCompany(QStringLiteral("Shree Traders"));
    // Year ids run on across companies, so this company's year has id 2, which is why it is opened
    // below as (2, 2).
    makeCompany(QStringLiteral("Broken Books"), QDate(2023, 4, 1), QDate(2024, 3, 31));
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    QCOMPARE(g().strCompName, QStringLiteral("Shree Traders"));
    // The second company's masters file is damaged: its year cannot be opened.
    db::close(ShellFixture::dataFile("M2.sdb"));
    QVERIFY(QFile::remove(ShellFixture::dataFile("M2.sdb")));
    QVERIFY_THROWS_EXCEPTION(db::DbError, YearSession::openYear(2, 2));
    const Globals& s = g();
    QCOMPARE(s.intCompId, 0);
    QCOMPARE(s.intYearId, 0);
    QCOMPARE(s.strCompName, QString());
    QCOMPARE(s.strCompCity, QString());
    QCOMPARE(s.strMasterDb, QString());
    QCOMPARE(s.strYearDb, QString());
    QVERIFY(!s.dtYearFrom.isValid());
    QVERIFY(!s.dtYearTo.isValid());
    QVERIFY(!s.cnMaster.isValid());
    QVERIFY(!s.cnYear.isValid());
    // Opening a year had set this to 1, so zero shows that the company's settings are forgotten
    // too, not just its names and paths.
    QCOMPARE(s.intBillCopies, 0);

    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    // Company 1 exists but has no year 7; this path returns a result where the damaged file threw.
    QCOMPARE(YearSession::openYear(1, 7), YearSession::OpenResult::YearMissing);
    QCOMPARE(g().strCompName, QString());
    QCOMPARE(g().strYearDb, QString());
}

// Another PC running a newer version marks the year file while this program runs: opening the
// year again refuses it and leaves it as it is, although this process opened the file before.
void TstCompany::yearOfANewerVersionRefusedOnReopen()
{
    makeCompany(QStringLiteral("Shree Traders"));
    // This process opens and closes the year once, so the opening under test is a repeated one.
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    YearSession::closeYear();
    const QString path = ShellFixture::dataFile(QStringLiteral("T1_1.sdb"));
    {
        // A plain Qt connection under its own name plays the other PC, so the program's own
        // opening code is not involved. The block ends its handle before the connection is
        // removed.
        QSqlDatabase newer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer-pc"));
        newer.setDatabaseName(path);
        QVERIFY(newer.open());
        // The application id holds the program's mark combined with the schema revision, so adding
        // one to the revision makes the file look one step newer than this program knows.
        QSqlQuery(newer).exec(
            QStringLiteral("PRAGMA application_id = %1")
                .arg(db::kApplicationMark | (db::schemaRevision(QStringLiteral("year")) + 1)));
        newer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer-pc"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // All bytes are kept, because the refusal has to leave the file untouched, header included.
    const QByteArray before = file.readAll();
    file.close();
    try {
        YearSession::openYear(1, 1);
        QFAIL("a year file of a newer version was opened");
    } catch (const db::DbError& e) {
        QCOMPARE(
            e.description(),
            QStringLiteral("The data file '%1' was made by a newer version of the program. This version "
                           "has not opened or changed it; please open it with that version or a later one.")
                .arg(QFileInfo(path).absoluteFilePath()));
    }
    // The refused file must not stay open either, or it would be in the way of the newer program.
    QVERIFY(!db::isOpen(path));
    QCOMPARE(g().intCompId, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// Another PC holds the year file in the middle of its commit (an exclusive lock, which keeps
// readers out): opening the year tells the collision, and opens once the lock is gone.
void TstCompany::yearUnderAnExclusiveLock()
{
    makeCompany(QStringLiteral("Shree Traders"));
    // Opened and closed once before the lock, so this test covers a reopen;
    // firstOpenUnderAnExclusiveLock covers the first open.
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    YearSession::closeYear();
    const QString path = ShellFixture::dataFile(QStringLiteral("T1_1.sdb"));
    MsgRecorder msgs;
    {
        // Both objects live as long as this block. Once it ends the lock is gone, and the last
        // opening below can succeed.
        const ShortBusyWait wait;
        // The update sets DocNo to its own value, so the other PC holds the lock without changing
        // any data.
        const OtherPcSave otherPc(path, {QStringLiteral("update SP set DocNo = DocNo")}, 600,
                                  QStringLiteral("BEGIN EXCLUSIVE"));
        try {
            YearSession::openYear(1, 1);
            QFAIL("a year under another PC's exclusive lock was opened");
        } catch (const db::DbError& e) {
            // The error goes through the normal reporting, and the user must see the collision
            // message alone, not the general text passed here.
            ShellForms::reportError(e, QStringLiteral("The files of this company cannot be opened."));
        }
    }
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString(db::kCollisionMessage));
    QCOMPARE(g().intCompId, 0);
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
}

// Another PC is in the middle of its commit on one of the company's files (an exclusive lock,
// which keeps readers out) when this program starts: its first open of the company in this
// process tells the collision as a reopen does, writes nothing, and opens once the lock is gone.
void TstCompany::firstOpenUnderAnExclusiveLock_data()
{
    // The files are read at different points of the start, so each row makes the collision appear
    // in another place.
    QTest::addColumn<QString>("file");
    QTest::newRow("system file, read at the start") << QStringLiteral("VMSYSDB.MDB");
    QTest::newRow("work file, read at the start") << QStringLiteral("DataWork.mdb");
    QTest::newRow("year file") << QStringLiteral("T1_1.sdb");
    QTest::newRow("masters file") << QStringLiteral("M1.sdb");
    QTest::newRow("security file, read by the login") << QStringLiteral("S1.sdb");
}

void TstCompany::firstOpenUnderAnExclusiveLock()
{
    QFETCH(QString, file);
    makeCompany(QStringLiteral("Shree Traders"));
    const QString path = ShellFixture::dataFile(file);
    // The globals give up their handles before everything is closed. This process must not hold
    // any of the files itself while the child starts.
    resetGlobals();
    db::closeAll();
    // Read before the lock is taken, for the comparison after the child has ended.
    const QByteArray before = fileBytes(path);
    {
        QSqlDatabase otherPc =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-pc"));
        otherPc.setDatabaseName(path);
        QVERIFY(otherPc.open());
        QSqlQuery lock(otherPc);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // The call returns after the child has ended, or after 30 seconds, so the lock is held
        // during its whole run.
        const QStringList said = startInAnotherProcess(this);
        // The lock is given back before the result is compared, because a failing comparison
        // leaves the function at once. Rolling back writes nothing to the file.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        otherPc.close();
        QCOMPARE(said, QStringList{QString(db::kCollisionMessage)});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-pc"));
    QCOMPARE(fileBytes(path), before);
    // A new process is started for this too, so it is again a first open, now without the lock.
    QCOMPARE(startInAnotherProcess(this), QStringList{QStringLiteral("opened")});
}

namespace {

// The program started in the data folder as a user starts it, the year of company 1 chosen on the
// selection window: prints every message shown, and "opened" when the year was opened.
void chooseTheYear(const QString& folder)
{
    ShellFixture::resetProgram();
    // Makes sure the child works on its parent's folder before it opens anything.
    QCOMPARE(AppPaths::defaultDataFolder(), folder);
    MsgRecorder msgs;
    ShellForms::registerForms();
    // When the start itself is refused, as with a locked system file, no window is made and just
    // the messages are printed.
    if (Startup::OpenAtStart()) {
        MDIZntCor1 window;
        window.load();
        auto* selection = window.findChild<frmSelZntCor1*>();
        QVERIFY(selection);
        QVERIFY(selection->selectKey(QStringLiteral("O1")));
        if (selection->choose() && g().intCompId == 1) {
            // The login window has to be there after the choice, because it reads the security
            // file, one of the files the parent may have locked.
            QVERIFY(window.findChild<frmLoginCor1*>());
            // Printed only when no message was shown, so an opening that also complained is not
            // taken for a plain success.
            if (msgs.count() == 0)
                SaverChild::say("opened");
        }
    }
    // The prefix lets saidBy in the parent tell these lines from the test framework's own output.
    for (const Msg::Shown& shown : msgs.shown())
        SaverChild::say(qPrintable(QStringLiteral("said: ") + shown.text));
}

} // namespace

void TstCompany::firstOpenChild()
{
    const QString folder = SaverChild::folder(kFirstOpenFolder);
    // In an ordinary run of the whole program there is no folder from a parent, and so nothing to
    // do.
    if (folder.isEmpty())
        QSKIP("run by firstOpenUnderAnExclusiveLock");
    const ShortBusyWait wait;
    chooseTheYear(folder);
}

// Two processes open the same old year file at the same moment. The upgrade and the stamping of
// groups must each happen once, and one copy of the old file must be kept.
void TstCompany::twoProcessesOpenAnOlderYear()
{
    makeCompany(QStringLiteral("Shree Traders"));
    // The year as an older build carried it: of an older revision, an index missing, and 2,000
    // opening stock rows without their products' groups (Grains, under main group 3).
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) ";
    {
        const QSqlDatabase m = companyFile(db::FileKind::Masters, 1);
        db::exec(
            m, "INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpName, PrdGrpMnId) VALUES (7, 1, 'Grains', 3)");
        db::exec(m, numbers + "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId) "
                              "SELECT i, 1, 'Product ' || i, 7 FROM n");
        const QSqlDatabase y = db::open(ShellFixture::dataFile("T1_1.sdb"));
        // Stock row i belongs to product i, and the group columns are left out so that they keep
        // their default, checked as 0 in the kept copy below.
        db::exec(y, numbers + "INSERT INTO OpStk (NewId, OldId, DocId, SrNo, PrdId, Qty) "
                              "SELECT 1, 1, 85, i, i, 1 FROM n");
        db::exec(y, "INSERT INTO MasterStepDue (Name) VALUES ('opening stock groups')");
        db::exec(y, "DROP INDEX SP_LinkId");
        // Marks the file as being of revision 5, with the program's mark left in place so it is
        // still recognised as its own.
        db::exec(y, QStringLiteral("PRAGMA application_id = %1").arg(db::kApplicationMark | 5));
    }
    const QString path = ShellFixture::dataFile("T1_1.sdb");
    const QString older = ShellFixture::dataFile("older.sdb");
    resetGlobals();
    db::closeAll();
    // The old year is set aside once, after everything is closed, and put back for each round.
    QVERIFY(QFile::copy(path, older));
    const QDir kept(db::upgradeCopyFolder(path, QDate::currentDate()));

    // The race can end differently each time, so it is run three times from the same starting
    // file.
    for (int round = 1; round <= 3; ++round) {
        db::closeAll();
        // On the first round the folder may not exist yet; Qt counts that as success.
        QVERIFY(QDir(kept).removeRecursively());
        QFile::remove(path);
        QVERIFY(QFile::copy(older, path));
        // Read from the freshly copied file before either child starts, as the base for counting
        // their commits.
        const quint32 before = changeCounter(path);
        const QString folder = AppPaths::defaultDataFolder();
        QProcess* first =
            SaverChild::start("tst_company", "olderYearOpenChild", kOlderOpenFolder, folder, this);
        QProcess* second =
            SaverChild::start("tst_company", "olderYearOpenChild", kOlderOpenFolder, folder, this);
        // Both children wait for this word, so the time each needs to start does not decide who
        // comes first.
        QVERIFY(SaverChild::goTogether({first, second}));
        QList<QStringList> said;
        for (QProcess* child : {first, second}) {
            QVERIFY(child->waitForFinished(60000));
            said << saidBy(child);
            delete child;
        }
        // Each opened the year, or the second was told of the other PC's work; never refused otherwise.
        for (const QStringList& one : said)
            QVERIFY2(one == QStringList{"opened"} || one == QStringList{QString(db::kCollisionMessage)},
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(one.join(" / "))));
        // At least one of the two must get through; two collision messages would mean that nobody
        // did the work.
        QVERIFY(said.contains(QStringList{"opened"}));

        // Upgraded by one commit and its opening stock given its groups by another, both of one process.
        QCOMPARE(changeCounter(path), before + 2);
        {
            const QSqlDatabase y = db::open(path);
            QCOMPARE(db::fileRevision(y), db::schemaRevision("year"));
            QCOMPARE(count(y, "SELECT COUNT(*) FROM OpStk WHERE PrdGrpId = 7 AND PrdGrpMnId = 3"), 2000);
            QCOMPARE(count(y, "SELECT COUNT(*) FROM MasterStepDue"), 0);
        }
        // Closed so that the next round can remove the file and copy the old one back.
        db::close(path);
        // One copy kept, whole, as the year was.
        QCOMPARE(kept.entryList(QDir::Files), QStringList{"T1_1.sdb"});
        const QString copy = kept.filePath("T1_1.sdb");
        {
            const QSqlDatabase c = db::open(copy);
            QCOMPARE(db::scalar(c, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            // Revision 5, the missing index and 2,000 rows without a group together show that the
            // copy was taken before any step of the upgrade.
            QCOMPARE(db::fileRevision(c), 5);
            QCOMPARE(count(c, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'"), 0);
            QCOMPARE(count(c, "SELECT COUNT(*) FROM OpStk WHERE PrdGrpId = 0"), 2000);
        }
        db::close(copy);
    }
}

// One of the two processes of twoProcessesOpenAnOlderYear: chooses the year when the parent says "go".
void TstCompany::olderYearOpenChild()
{
    const QString folder = SaverChild::folder(kOlderOpenFolder);
    if (folder.isEmpty())
        QSKIP("run by twoProcessesOpenAnOlderYear");
    // Waiting here holds the process just before its start, until the parent has both children
    // ready.
    if (!SaverChild::waitForGo())
        QFAIL("no word from the parent");
    chooseTheYear(folder);
}

// A year file left at the name of the next year (a year deleted by hand, a restored folder).
void TstCompany::creationNeverReplacesAFile()
{
    // The stray file holds plain text, so any attempt to replace or open it as a year would show
    // in the final comparison.
    QFile stray(ShellFixture::dataFile("T1_1.sdb"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write("books of another company");
    stray.close();
    const Created made = makeCompany(QStringLiteral("Shree Traders"));
    QCOMPARE(made.companyId, 1);
    // The company still gets id 1, since its own files are free; only the year id moves on from 1
    // to 2.
    QCOMPARE(made.yearFile, QStringLiteral("T1_2.sdb"));
    QVERIFY(stray.open(QIODevice::ReadOnly));
    QCOMPARE(stray.readAll(), QByteArray("books of another company"));
}

// A system file made afresh would know nothing of the companies whose files lie beside it, so an
// empty or missing one is refused here, and made new only when no company files exist.
void TstCompany::emptySystemFileBesideCompaniesIsDamaged()
{
    makeCompany(QStringLiteral("Shree Traders"));
    const QString sys = g().strSysDb;
    // Everything is closed before the file is cut to zero bytes, so no open connection still works
    // on the old content.
    db::closeAll();
    QFile empty(sys);
    QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    const qint64 masters = QFileInfo(ShellFixture::dataFile("M1.sdb")).size();
    try {
        Startup::OpenSystemFiles();
        QFAIL("an empty system file beside company files must be refused");
    } catch (const db::DbError& e) {
        QVERIFY(e.description().contains("is empty or missing, but this data folder holds company files"));
    }
    // The refusal must leave the file at zero bytes, without writing new tables into it.
    QCOMPARE(QFileInfo(sys).size(), 0);
    QCOMPARE(QFileInfo(ShellFixture::dataFile("M1.sdb")).size(), masters);
    QVERIFY(QFile::remove(sys));
    // A missing file is refused like an empty one, and the attempt must not create it.
    QVERIFY_THROWS_EXCEPTION(db::DbError, Startup::OpenSystemFiles());
    QVERIFY(!QFile::exists(sys));

    // Without company files an empty system file is made afresh, with its starting rows.
    for (const char* file : {"M1.sdb", "X1.sdb", "S1.sdb", "F1.sdb", "P1.sdb", "T1_1.sdb"})
        QVERIFY(QFile::remove(ShellFixture::dataFile(QString::fromLatin1(file))));
    // The same QFile object is opened again; as the file was removed above, this creates it empty.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    Startup::OpenSystemFiles();
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM VMCompSettings"), 1);
}

// Goes from a year without a file to a whole company, then checks how the next company's ids are
// chosen.
void TstCompany::deleteYearAndCompany()
{
    makeCompany(QStringLiteral("A"));
    makeCompany(QStringLiteral("B"));
    db::exec(g().cnSys, "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) "
                        "VALUES (3, 1, '2025-04-01', '2026-03-31', 'T1_3.sdb')"); // its file is missing
    // The returned list is empty although T1_3.sdb was never there: a year whose file is missing
    // can still be removed.
    QCOMPARE(deleteYear(1, 3), QStringList());
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM OldMst WHERE NewId = 1"), 1);

    QCOMPARE(deleteYear(1, 1), QStringList());
    QVERIFY(!QFile::exists(ShellFixture::dataFile("T1_1.sdb")));
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM NewMst WHERE NewId = 1"), 1); // a company without years

    QCOMPARE(deleteCompany(2), QStringList());
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM NewMst WHERE NewId = 2"), 0);
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM OldMst WHERE NewId = 2"), 0);
    QVERIFY(!QFile::exists(ShellFixture::dataFile("T2_2.sdb")));
    QVERIFY(QFile::exists(ShellFixture::dataFile("M2.sdb"))); // the company files stay

    // The deleted company's files stay untouched: the next company takes an id whose files are free.
    const qint64 oldSize = QFileInfo(ShellFixture::dataFile("M2.sdb")).size();
    const QDateTime oldTime = QFileInfo(ShellFixture::dataFile("M2.sdb")).lastModified();
    const Created c = makeCompany(QStringLiteral("C"));
    // Id 2 has no row any more, but M2.sdb still exists, so the company gets 3. Its year gets 1,
    // because by now every year row has been deleted and T3_1.sdb is free.
    QCOMPARE(c.companyId, 3);
    QCOMPARE(c.yearFile, QStringLiteral("T3_1.sdb"));
    QCOMPARE(QFileInfo(ShellFixture::dataFile("M2.sdb")).size(), oldSize);
    QCOMPARE(QFileInfo(ShellFixture::dataFile("M2.sdb")).lastModified(), oldTime);
}

// Both deletions are refused while the year is open, and neither may remove the row or the file
// before failing.
void TstCompany::deletingOpenYearRefused()
{
    makeCompany(QStringLiteral("A"));
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    QVERIFY_THROWS_EXCEPTION(db::DbError, deleteYear(1, 1));
    QVERIFY_THROWS_EXCEPTION(db::DbError, deleteCompany(1));
    QCOMPARE(count(g().cnSys, "SELECT COUNT(*) FROM OldMst"), 1);
    QVERIFY(QFile::exists(ShellFixture::dataFile("T1_1.sdb")));
}

void TstCompany::provisioning()
{
    const QString folder = AppPaths::programFolder();
    const QSqlDatabase provision = db::openDataFile(g().strSettingsDb, db::FileKind::Provision);
    // A customised working template is never replaced by the shipped one.
    const QString working = AppPaths::join(folder, "VMDATM1.MDB");
    // QFile::copy does not overwrite an existing file, so the old working template has to go
    // first.
    QFile::remove(working);
    QVERIFY(QFile::copy(AppPaths::join(folder, "VMDATF.dist"), working));
    // The other template stands in for a customised one; if provisioning replaced it, the size
    // would be expected to change.
    const qint64 size = QFileInfo(working).size();
    QFile extra(AppPaths::join(folder, "extra.src"));
    QVERIFY(extra.open(QIODevice::WriteOnly));
    extra.write("x");
    extra.close();
    // Both rows use the same source and differ in Ext1 alone: the row with 1 is skipped, the row
    // with 0 is copied.
    db::exec(provision,
             "INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES "
             "(16, '1', 'extra.src', 'skipped.txt', '1'), (16, '1', 'extra.src', 'copied.txt', '0')");
    QVERIFY(Startup::ProvisionFiles());
    QCOMPARE(QFileInfo(working).size(), size);
    QVERIFY(!QFile::exists(AppPaths::join(folder, "skipped.txt")));
    QVERIFY(QFile::exists(AppPaths::join(folder, "copied.txt")));

    db::exec(provision, "DELETE FROM Files WHERE MdlId = 16");
    // Without any row for MdlId 16 there is nothing to provision from, and the call reports
    // failure.
    QVERIFY(!Startup::ProvisionFiles());
}

// Makes four backups under one date. The year stays open throughout, and the probe value shows
// which backup the copy of the year file comes from.
void TstCompany::backup()
{
    QCOMPARE(Backup::folderName(QDate(2008, 4, 5)), QStringLiteral("AutoBack-05-Apr-2008"));
    makeCompany(QStringLiteral("A"));
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    // Written through the open year connection, so the backup has to copy a file that is in use.
    db::exec(g().cnYear, "CREATE TABLE IF NOT EXISTS BackupProbe (Id INTEGER)");
    db::exec(g().cnYear, "INSERT INTO BackupProbe VALUES (42)");

    const QString parent = AppPaths::programFolder();
    Backup::Result r = Backup::backupDataFiles(g().strDataPath, parent, QDate(2008, 4, 5));
    QVERIFY2(r.ok(), qPrintable(r.failed.join(u'\n')));
    QCOMPARE(r.folder, AppPaths::join(parent, "AutoBack-05-Apr-2008"));
    for (const char* file : {"VMSYSDB.MDB", "VMDATSet1.mdb", "DataWork.mdb", "M1.sdb", "X1.sdb", "S1.sdb",
                             "F1.sdb", "P1.sdb", "T1_1.sdb"})
        QVERIFY2(r.copied.contains(QString::fromLatin1(file)), file);
    const QString copy = AppPaths::join(r.folder, "T1_1.sdb");
    QCOMPARE(db::scalar(db::open(copy), "SELECT Id FROM BackupProbe").toInt(), 42);
    // The copy is closed after each look at it, so the next backup can replace it.
    db::close(copy);

    // A second backup the same day replaces the copies.
    db::exec(g().cnYear, "UPDATE BackupProbe SET Id = 43");
    r = Backup::backupDataFiles(g().strDataPath, parent, QDate(2008, 4, 5));
    QVERIFY(r.ok());
    QCOMPARE(db::scalar(db::open(copy), "SELECT Id FROM BackupProbe").toInt(), 43);
    db::close(copy);

    // A file that cannot be copied (damaged, locked) fails the backup; that day's earlier copies stay,
    // its own among them.
    const QString extra = ShellFixture::dataFile("Z9.sdb");
    // A valid extra database with an empty table; the backup picks it up as one more data file.
    db::exec(db::open(extra, db::OpenMode::CreateIfMissing), "CREATE TABLE Kept (Id INTEGER)");
    db::close(extra);
    // This backup succeeds with the extra file whole, and so becomes the earlier set that the
    // failing one must not disturb.
    QVERIFY(Backup::backupDataFiles(g().strDataPath, parent, QDate(2008, 4, 5)).ok());
    db::exec(g().cnYear, "UPDATE BackupProbe SET Id = 44");
    QFile damaged(extra);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a database file, not at all");
    damaged.close();
    r = Backup::backupDataFiles(g().strDataPath, parent, QDate(2008, 4, 5));
    QVERIFY(!r.ok());
    QVERIFY(r.failed.first().startsWith("Z9.sdb: "));
    // The year already holds 44, yet the copy still reads 43: one failing file keeps the whole new
    // set from replacing the old, unlike Backup::backupTo, which replaces the copies that succeed.
    QCOMPARE(db::scalar(db::open(copy), "SELECT Id FROM BackupProbe").toInt(), 43);
    QVERIFY(QFile::exists(AppPaths::join(r.folder, "M1.sdb")));
    // A count of 0 needs the table to exist, so the earlier copy of the damaged file is still a
    // readable database.
    QCOMPARE(db::scalar(db::open(AppPaths::join(r.folder, "Z9.sdb")), "SELECT COUNT(*) FROM Kept").toInt(),
             0);
    db::close(AppPaths::join(r.folder, "Z9.sdb"));
    // The folder with ".new" added to its name must not be left behind after a failure.
    QVERIFY(!QFile::exists(r.folder + ".new"));
    db::close(copy);
}

ZENTAVO_TEST_MAIN(TstCompany)
#include "tst_company.moc"
