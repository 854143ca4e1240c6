// A file whose schema is behind the program's is copied aside before the open upgrades it; a file
// already up to date is opened without a copy, and a copy that cannot be kept refuses the upgrade.
// Two processes opening the same older file at once: one upgrades it, after keeping one whole copy.
// The copies of the file that broke off earlier are removed, another file's never; a file at the
// copy's name is taken for the copy only when it is a whole data file of this program.
#include "ChangeCounter.h"
#include "SaverChild.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/UpgradeCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <sqlite3.h>

namespace {

constexpr char kOpenFileVariable[] = "ZENTAVO_UPGRADE_OPEN_FILE";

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

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The older file as it was before its upgrade, in the copy: its shape and its rows, and whole.
void isOlderFilesCopy(const QString& copy)
{
    QCOMPARE(countIn(copy, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'"), 0);
    QCOMPARE(countIn(copy, "SELECT Id FROM OldOnly"), 7);
    {
        const QSqlDatabase cn = db::open(copy);
        QCOMPARE(db::scalar(cn, "PRAGMA integrity_check").toString(), "ok");
    }
    db::close(copy);
}

} // namespace

class TstUpgradeCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void olderFileCopiedBeforeUpgrade();
    void noCopyNoUpgrade();
    void newerVersionWhileWaitingRefused();
    void brokenOffCopiesRemoved();
    void takenNameKeptOnlyWhenWhole_data();
    void takenNameKeptOnlyWhenWhole();
    void twoProcessesUpgradeOnce();
    void openingChild();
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
    QCOMPARE(QDir(db::upgradeCopyFolder(path, QDate::currentDate())).entryList(QDir::Files),
             QStringList{"T1_4.sdb"});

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

void TstUpgradeCopy::newerVersionWhileWaitingRefused()
{
    TestDb t;
    const QString path = olderYearFile(t, "T1_5.sdb");
    // Another PC holds the file's write lock, about to mark it as a newer version's.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const QByteArray mark = QStringLiteral("BEGIN IMMEDIATE; PRAGMA application_id = %1")
                                .arg(db::kApplicationMark | (db::schemaRevision("year") + 1))
                                .toUtf8();
    QCOMPARE(sqlite3_exec(other, mark.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    QThread* commitLater = QThread::create([other] {
        QThread::msleep(300);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    commitLater->start();
    QString refused;
    try {
        db::openDataFile(path, db::FileKind::Year);
    } catch (const db::DbError& e) {
        refused = e.description();
    }
    commitLater->wait();
    delete commitLater;
    sqlite3_close(other);
    QCOMPARE(refused, db::newerFileError(path).description());
    QVERIFY(!db::isOpen(path));
    QCOMPARE(countIn(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'"), 0);
    QVERIFY(!QDir(db::upgradeCopyFolder(path, QDate::currentDate())).exists());
}

// Copies of earlier upgrades killed while they wrote: this file's own go, whatever they hold (cut
// short, or whole when killed just before the rename); another file's, and names of another shape,
// stay. A partial copy under the copy's name and ".new" does not stop the upgrade either.
void TstUpgradeCopy::brokenOffCopiesRemoved()
{
    TestDb t;
    const QString path = olderYearFile(t, "T1_4.sdb");
    const QDir folder(db::upgradeCopyFolder(path, QDate::currentDate()));
    QVERIFY(folder.mkpath("."));
    const QString id1 = "0123456789abcdef0123456789abcdef";
    const QString id2 = "fedcba9876543210fedcba9876543210";
    const QByteArray cut = bytesOf(path).left(3000);
    writeBytes(folder.filePath("T1_4.sdb." + id1 + ".new"), cut);
    writeBytes(folder.filePath("T1_4.sdb." + id1 + ".new-journal"), "journal");
    QVERIFY(QFile::copy(path, folder.filePath("T1_4.sdb." + id2 + ".new")));
    const QStringList others{"T1_4.sdb.new", "T1_4.sdb.bak", "T1_5.sdb." + id1 + ".new",
                             "T1_5.sdb." + id1 + ".new-journal", "XT1_4.sdb." + id2 + ".new"};
    for (const QString& other : others)
        writeBytes(folder.filePath(other), cut);

    try {
        db::openDataFile(path, db::FileKind::Year);
    } catch (const db::DbError& e) {
        QFAIL(qPrintable(e.description()));
    }
    db::close(path);
    QCOMPARE(countIn(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'"), 1);
    QStringList left = others;
    left << "T1_4.sdb";
    left.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), left);
    for (const QString& other : others)
        QCOMPARE(bytesOf(folder.filePath(other)), cut);
    isOlderFilesCopy(folder.filePath("T1_4.sdb"));
}

void TstUpgradeCopy::takenNameKeptOnlyWhenWhole_data()
{
    QTest::addColumn<QString>("found"); // what lies at the copy's name
    QTest::addColumn<bool>("kept");     // taken for the day's copy: no copy beside it
    QTest::newRow("a whole copy of this program's file") << "whole" << true;
    QTest::newRow("a copy cut short to 5,000 bytes") << "cut" << false;
    // Mark and schema whole, one table's page damaged: only SQLite's check of the pages tells it.
    QTest::newRow("a copy with one table page damaged") << "page" << false;
    QTest::newRow("another program's database") << "other" << false;
    QTest::newRow("no database") << "text" << false;
}

// A file at the copy's name is left as it is; unless it is a whole data file of this program, the
// copy is kept beside it under a name of its own.
void TstUpgradeCopy::takenNameKeptOnlyWhenWhole()
{
    QFETCH(QString, found);
    QFETCH(bool, kept);
    TestDb t;
    const QString path = olderYearFile(t, "T1_4.sdb");
    const QDir folder(db::upgradeCopyFolder(path, QDate::currentDate()));
    QVERIFY(folder.mkpath("."));
    const QString name = folder.filePath("T1_4.sdb");
    if (found == "whole" || found == "cut" || found == "page") {
        QVERIFY(QFile::copy(path, name));
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
        if (found == "cut") {
            QVERIFY(QFileInfo(name).size() > 5000);
            QVERIFY(QFile::resize(name, 5000));
        } else if (found == "page") {
            sqlite3* copy = nullptr;
            QCOMPARE(
                sqlite3_open_v2(QFile::encodeName(name).constData(), &copy, SQLITE_OPEN_READONLY, nullptr),
                SQLITE_OK);
            sqlite3_stmt* q = nullptr;
            QCOMPARE(sqlite3_prepare_v2(copy,
                                        "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM "
                                        "sqlite_master WHERE name = 'SP'",
                                        -1, &q, nullptr),
                     SQLITE_OK);
            QCOMPARE(sqlite3_step(q), SQLITE_ROW);
            const qint64 pageSize = sqlite3_column_int64(q, 0), root = sqlite3_column_int64(q, 1);
            sqlite3_finalize(q);
            sqlite3_close(copy);
            QVERIFY(root > 1);
            QFile f(name);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(pageSize * (root - 1)));
            QCOMPARE(f.write(QByteArray(16, '\xff')), qint64(16));
        }
    } else if (found == "other") {
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(name).constData(), &other,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "CREATE TABLE Notes (Txt TEXT); INSERT INTO Notes VALUES ('x')", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
    } else {
        writeBytes(name, "not a data file");
    }
    const QByteArray before = bytesOf(name);

    db::openDataFile(path, db::FileKind::Year);
    db::close(path);
    QCOMPARE(countIn(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'"), 1);
    QCOMPARE(bytesOf(name), before);
    QStringList files = folder.entryList(QDir::Files, QDir::Name);
    QVERIFY(files.removeOne("T1_4.sdb"));
    if (kept) {
        QCOMPARE(files, QStringList());
        return;
    }
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression("^T1_4\\.[0-9a-f]{32}\\.sdb$").match(files[0]).hasMatch(),
             qPrintable(files[0]));
    isOlderFilesCopy(folder.filePath(files[0]));
}

void TstUpgradeCopy::twoProcessesUpgradeOnce()
{
    TestDb t;
    const QString older = olderYearFile(t, "Older.sdb");
    {
        // Of an older revision, and large enough that keeping its copy takes a while.
        const QSqlDatabase cn = db::open(older);
        db::exec(cn, QStringLiteral("PRAGMA application_id = %1").arg(db::kApplicationMark | 5));
        db::exec(cn, "CREATE TABLE OldRows (Id INTEGER PRIMARY KEY, Txt TEXT)");
        db::exec(cn, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                     "INSERT INTO OldRows SELECT i, printf('%0200d', i) FROM n");
    }
    db::close(older);
    const quint32 olderCounter = changeCounter(older);

    for (int round = 1; round <= 6; ++round) {
        const QString folder = t.path(QStringLiteral("round%1").arg(round));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath("T1_4.sdb");
        QVERIFY(QFile::copy(older, path));
        QProcess* first = SaverChild::start("tst_upgradecopy", "openingChild", kOpenFileVariable, path, this);
        QProcess* second =
            SaverChild::start("tst_upgradecopy", "openingChild", kOpenFileVariable, path, this);
        QVERIFY(SaverChild::goTogether({first, second}));
        QStringList said;
        for (QProcess* child : {first, second}) {
            QVERIFY(child->waitForFinished(60000));
            const QStringList lines = QString::fromUtf8(child->readAllStandardOutput()).split('\n');
            const auto ended = std::find_if(lines.cbegin(), lines.cend(),
                                            [](const QString& l) { return l.startsWith("open: "); });
            said << (ended == lines.cend() ? lines.join('\n') : ended->mid(6));
            delete child;
        }
        for (const QString& one : said)
            QVERIFY2(one == "opened" || one == "collision: " + QString(db::kCollisionMessage),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(one)));
        QVERIFY2(said.contains("opened"), qPrintable(said.join(" / ")));

        // Upgraded by one commit of one process, the other writing nothing.
        QCOMPARE(changeCounter(path), olderCounter + 1);
        const QString index = "SELECT COUNT(*) FROM sqlite_master WHERE name = 'SP_LinkId'";
        QCOMPARE(countIn(path, index), 1);
        // One copy kept, whole, as the file was; nothing else left beside it.
        const QDir kept(db::upgradeCopyFolder(path, QDate::currentDate()));
        QCOMPARE(kept.entryList(QDir::Files), QStringList{"T1_4.sdb"});
        const QString copy = kept.filePath("T1_4.sdb");
        {
            const QSqlDatabase cn = db::open(copy);
            QCOMPARE(db::scalar(cn, "PRAGMA integrity_check").toString(), "ok");
            QCOMPARE(db::fileRevision(cn), 5);
        }
        db::close(copy);
        QCOMPARE(countIn(copy, index), 0);
        QCOMPARE(countIn(copy, "SELECT Id FROM OldOnly"), 7);
        QCOMPARE(countIn(copy, "SELECT COUNT(*) FROM OldRows"), 20000);
    }
}

// One of the two processes of twoProcessesUpgradeOnce: opens the file when the parent says "go" and
// says how the open ended ("open: " and how).
void TstUpgradeCopy::openingChild()
{
    const QString path = SaverChild::folder(kOpenFileVariable);
    if (path.isEmpty())
        QSKIP("the child of twoProcessesUpgradeOnce");
    if (!SaverChild::waitForGo())
        QFAIL("no word from the parent");
    try {
        db::openDataFile(path, db::FileKind::Year);
        SaverChild::say("open: opened");
    } catch (const db::CollisionError& e) {
        SaverChild::say(qPrintable("open: collision: " + e.description()));
    } catch (const db::DbError& e) {
        SaverChild::say(qPrintable("open: refused: " + e.description()));
    }
    db::closeAll();
}

ZENTAVO_TEST_MAIN(TstUpgradeCopy)
#include "tst_upgradecopy.moc"
