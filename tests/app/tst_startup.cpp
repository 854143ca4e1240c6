// Start-up on an empty data folder, and the main window it shows.
#include "AppPaths.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "Startup.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QtTest>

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

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
