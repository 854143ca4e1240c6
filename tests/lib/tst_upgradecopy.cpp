// A file whose schema is behind the program's is copied aside before the open upgrades it; a file
// already up to date is opened without a copy, and a copy that cannot be kept refuses the upgrade.
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/UpgradeCopy.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A year file of an older shape (an index the schema now has is missing, a table it never had
// is there), under a name this process has not opened yet, closed.
QString olderYearFile(TestDb& t, const QString& name)
{
    t.make("Base.sdb", db::FileKind::Year);
    db::close(t.path("Base.sdb"));
    QFile::remove(t.path(name));
    QFile::copy(t.path("Base.sdb"), t.path(name));
    {
        const QSqlDatabase cn = db::open(t.path(name));
        db::exec(cn, "DROP INDEX SP_LinkId");
        db::exec(cn, "CREATE TABLE OldOnly (Id INTEGER)");
        db::exec(cn, "INSERT INTO OldOnly VALUES (7)");
    }
    db::close(t.path(name));
    return t.path(name);
}

int countIn(const QString& path, const QString& sql)
{
    int n = 0;
    {
        n = db::scalar(db::open(path), sql).toInt();
    }
    db::close(path);
    return n;
}

} // namespace

class TstUpgradeCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void olderFileCopiedBeforeUpgrade();
    void noCopyNoUpgrade();
};

void TstUpgradeCopy::olderFileCopiedBeforeUpgrade()
{
    TestDb t;
    const QString path = olderYearFile(t, "T1_4.sdb");
    const QString copy = QDir(db::upgradeCopyFolder(path, QDate::currentDate())).filePath("T1_4.sdb");
    QVERIFY(!QFile::exists(copy));

    db::openDataFile(path, db::FileKind::Year);
    db::close(path);
    QVERIFY(QFile::exists(copy));
    const QString index = "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'";
    QCOMPARE(countIn(copy, index), 0);
    QCOMPARE(countIn(copy, "SELECT Id FROM OldOnly"), 7);
    QCOMPARE(countIn(path, index), 1);
    QVERIFY(!QFile::exists(copy + ".new"));

    // An up-to-date file is opened without a copy.
    QCOMPARE(db::upgradeCopyFolder("/d/M1.sdb", QDate(2008, 4, 5)), "/d/UpgradeBack-05-Apr-2008");
    t.make("T1_6.sdb", db::FileKind::Year);
    QVERIFY(!QFile::exists(QDir(db::upgradeCopyFolder(path, QDate::currentDate())).filePath("T1_6.sdb")));
}

void TstUpgradeCopy::noCopyNoUpgrade()
{
    TestDb t;
    const QString path = olderYearFile(t, "T1_3.sdb");
    // A plain file where the copy's folder should be: the folder cannot be made.
    QFile blocker(db::upgradeCopyFolder(path, QDate::currentDate()));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        db::openDataFile(path, db::FileKind::Year);
        QFAIL("the file was upgraded without a copy");
    } catch (const db::DbError& e) {
        QVERIFY2(
            e.description().startsWith(
                QStringLiteral("The data file '%1' needs an upgrade for this version of the program, but "
                               "no copy of it could be kept first (")
                    .arg(QDir::toNativeSeparators(path))),
            qPrintable(e.description()));
    }
    QVERIFY(!db::isOpen(path));
    QCOMPARE(countIn(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'"), 0);
    blocker.remove();
}

ZENTAVO_TEST_MAIN(TstUpgradeCopy)
#include "tst_upgradecopy.moc"
