// Start-up on an empty data folder, and the main window it shows.
#include "AppPaths.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "Startup.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>

class TstStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("Velmora");
        QCoreApplication::setApplicationName("Zentavo");
        // Start from an empty data folder, whatever an earlier run left there.
        QVERIFY(QDir(AppPaths::defaultDataFolder()).removeRecursively());
    }
    void emptyDataFolderGetsSystemFiles();
    void mainWindow();
    void shippedContent();
    void shippedTemplatesWrittenOnlyWhenTheyDiffer();
};

void TstStartup::emptyDataFolderGetsSystemFiles()
{
    Startup::OpenSystemFiles();
    QVERIFY(QFile::exists(g().strSysDb));
    QVERIFY(QFile::exists(g().strSet1Db));
    QVERIFY(QFile::exists(g().strWorkDb));
    QVERIFY(QFile::exists(g().strSettingsDb));
    for (const char* table : {"NewMst", "OldMst", "VMCompSettings"})
        QVERIFY2(db::exists(g().cnSys, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                            {QString::fromLatin1(table)}),
                 table);
    QVERIFY(db::exists(g().cnSet1, "SELECT 1 FROM sqlite_master WHERE name = 'DocIdDef'"));
    // Opening again, as the next start does, keeps what is there.
    db::exec(g().cnSys, "INSERT INTO NewMst (NewId, NewName) VALUES (1, 'A')");
    db::closeAll();
    Startup::OpenSystemFiles();
    QCOMPARE(db::scalar(g().cnSys, "SELECT NewName FROM NewMst").toString(), QString("A"));
}

void TstStartup::mainWindow()
{
    MDIZntCor1 w;
    QCOMPARE(w.objectName(), QString("MDIZntCor1"));
    QVERIFY(w.mdiArea() != nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void TstStartup::shippedContent()
{
    Startup::OpenSystemFiles();
    Startup::WriteShippedTemplates();
    QVERIFY(Startup::ProvisionFiles());
    const auto count = [](const QSqlDatabase& cn, const char* sql) {
        return db::scalar(cn, QString::fromLatin1(sql)).toInt();
    };
    // The catalogue names every routed entry menu, and the forms and formats the defaults use.
    QCOMPARE(count(g().cnSet1, "SELECT COUNT(*) FROM MenuList WHERE ProdId = 6"), 11);
    QCOMPARE(db::scalar(g().cnSet1, "SELECT FormName FROM FormList WHERE FormListId = 22").toString(),
             QStringLiteral("frmSalBilNew"));
    QCOMPARE(db::scalar(g().cnSet1, "SELECT FrmtName FROM FrmtList WHERE FrmtListId = 95").toString(),
             QStringLiteral("RptSALStdVatPrd.rpt"));
    QCOMPARE(
        count(g().cnSet1, "SELECT COUNT(*) FROM DocIdDef WHERE DocId IN (7, 8, 10, 11, 12, 221, 224, 257)"),
        8);
    // Every template a company is made from is in the program folder.
    for (const char* name :
         {"VMDATM1.MDB", "VMDATS.MDB", "VMDATSEC.MDB", "VMDATFR.MDB", "VMDATP.MDB", "VMDATF.MDB"})
        QVERIFY2(QFile::exists(AppPaths::join(AppPaths::programFolder(), QString::fromLatin1(name))), name);
    const QSqlDatabase m = db::open(AppPaths::join(AppPaths::programFolder(), "VMDATM1.MDB"));
    QCOMPARE(db::scalar(m, "SELECT ActName FROM ActMst WHERE ActId = 1").toString(), QStringLiteral("Cash"));
    QCOMPARE(count(m, "SELECT COUNT(*) FROM ActGrpMst WHERE ActGrpId BETWEEN 1 AND 30"), 30);
    db::closeAll();
}

// A start writes no template that is still the one this build would make: a mark left in one
// survives the next start; a template made from other scripts (another stamp) is made afresh.
void TstStartup::shippedTemplatesWrittenOnlyWhenTheyDiffer()
{
    Startup::OpenSystemFiles();
    Startup::WriteShippedTemplates();
    const QString year = AppPaths::join(AppPaths::programFolder(), "VMDATF.dist");
    const QString masters = AppPaths::join(AppPaths::programFolder(), "VMDATM1.dist");
    db::exec(db::open(year), "CREATE TABLE StartupMark (Id INTEGER)");
    db::exec(db::open(masters), "CREATE TABLE StartupMark (Id INTEGER)");
    db::closeAll();
    QFile other(masters + ".stamp");
    QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
    other.write("7");
    other.close();
    Startup::OpenSystemFiles();
    Startup::WriteShippedTemplates();
    QVERIFY(db::exists(db::open(year), "SELECT 1 FROM sqlite_master WHERE name = 'StartupMark'"));
    QVERIFY(!db::exists(db::open(masters), "SELECT 1 FROM sqlite_master WHERE name = 'StartupMark'"));
    QCOMPARE(db::scalar(db::open(masters), "SELECT COUNT(*) FROM ActGrpMst WHERE ActGrpId BETWEEN 1 AND 30")
                 .toInt(),
             30);
    // A damaged (empty) template is made afresh too.
    db::closeAll();
    QFile empty(year);
    QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    Startup::WriteShippedTemplates();
    QVERIFY(db::exists(db::open(year), "SELECT 1 FROM sqlite_master WHERE name = 'SF2'"));
    db::closeAll();
}

ZENTAVO_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
