// A restore killed (kill -9) at any moment: once the next start has finished what it left, every
// data file is whole and all of them are of one backup, never some restored and some not. Another
// process of this program restores two backups in turn until it is killed at a random moment.
#include "Backup.h"
#include "SaverChild.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr char kRestoreKillFolder[] = "ZT_RESTORE_KILL";
const QStringList kRestoreKillFiles{"M1.sdb", "T1_1.sdb", "X1.sdb"};

// The files of one backup: each holds its generation and enough rows that a copy takes a while.
void restoreKillBackup(const QString& folder, int generation)
{
    QDir().mkpath(folder);
    for (const QString& name : kRestoreKillFiles) {
        const QString path = QDir(folder).filePath(name);
        {
            const QSqlDatabase cn = db::open(path, db::OpenMode::CreateIfMissing);
            db::exec(cn, "CREATE TABLE G (V INTEGER, Pad TEXT)");
            db::exec(cn,
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                     "INSERT INTO G SELECT ?, hex(randomblob(60)) FROM n",
                     {generation});
        }
        db::close(path);
    }
}

// The generation of each file of the folder, -1 for one that is not whole.
QSet<int> restoreKillGenerations(const QString& folder)
{
    QSet<int> seen;
    for (const QString& name : kRestoreKillFiles) {
        const QString path = QDir(folder).filePath(name);
        int generation = -1;
        try {
            const QSqlDatabase cn = db::open(path);
            if (db::scalar(cn, "PRAGMA integrity_check").toString() == "ok" &&
                db::scalar(cn, "SELECT COUNT(DISTINCT V) FROM G").toInt() == 1)
                generation = db::scalar(cn, "SELECT V FROM G LIMIT 1").toInt();
        } catch (const std::exception&) {
        }
        db::close(path);
        seen.insert(generation);
    }
    return seen;
}

} // namespace

class TstRestoreKill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedAmongTheReplacements_data();
    void killedAmongTheReplacements();
    void restoreKilledAnywhere();
    void restoringChild();
};

void TstRestoreKill::killedAmongTheReplacements_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("generation");
    // Killed while staging: nothing was replaced yet, the staged copies are leftovers.
    QTest::newRow("before the list") << false << 1;
    // Killed after the first replacement: the start replaces the other two.
    QTest::newRow("among the replacements") << true << 2;
}

void TstRestoreKill::killedAmongTheReplacements()
{
    QFETCH(bool, listed);
    QFETCH(int, generation);
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    restoreKillBackup(data, 1);
    restoreKillBackup(dir.filePath("two"), 2);
    for (const QString& name : kRestoreKillFiles)
        QVERIFY(
            QFile::copy(QDir(dir.filePath("two")).filePath(name), QDir(data).filePath(name + ".restoring")));
    if (listed) {
        QFile marker(QDir(data).filePath("Restore.pending"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(kRestoreKillFiles.join(u'\n').toUtf8());
        marker.close();
        QFile::remove(QDir(data).filePath("M1.sdb"));
        QVERIFY(QFile::rename(QDir(data).filePath("M1.sdb.restoring"), QDir(data).filePath("M1.sdb")));
    }
    QCOMPARE(Backup::finishInterruptedRestore(data),
             listed ? QStringList({"T1_1.sdb", "X1.sdb"}) : QStringList());
    QCOMPARE(restoreKillGenerations(data), QSet<int>{generation});
    QVERIFY(!QFile::exists(QDir(data).filePath("Restore.pending")));
}

void TstRestoreKill::restoreKilledAnywhere()
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    restoreKillBackup(dir.filePath("one"), 1);
    restoreKillBackup(dir.filePath("two"), 2);
    QDir().mkpath(data);
    for (const QString& name : kRestoreKillFiles)
        QVERIFY(QFile::copy(QDir(dir.filePath("one")).filePath(name), QDir(data).filePath(name)));
    QSet<int> endedOn;
    for (int round = 0; round < 8; ++round) {
        QProcess* child =
            SaverChild::start("tst_restorekill", "restoringChild", kRestoreKillFolder, dir.path(), this);
        QVERIFY(child->waitForStarted());
        QVERIFY(SaverChild::waitForWord(child, "restoring"));
        QThread::msleep(QRandomGenerator::global()->bounded(5, 150));
        child->kill();
        QVERIFY(child->waitForFinished(20000));
        delete child;
        // What the next start does first.
        Backup::finishInterruptedRestore(data);
        QVERIFY(!QFile::exists(QDir(data).filePath("Restore.pending")));
        const QSet<int> generations = restoreKillGenerations(data);
        QStringList seen;
        for (int g : generations)
            seen << QString::number(g);
        QVERIFY2(generations.size() == 1 && !generations.contains(-1),
                 qPrintable(QStringLiteral("round %1: generations %2").arg(round).arg(seen.join(u','))));
        endedOn += generations;
    }
    QVERIFY(!endedOn.isEmpty());
}

// The other process: restores the two backups in turn until it is killed.
void TstRestoreKill::restoringChild()
{
    const QString folder = SaverChild::folder(kRestoreKillFolder);
    if (folder.isEmpty())
        QSKIP("run by restoreKilledAnywhere");
    SaverChild::say("restoring");
    for (int i = 0; i < 400; ++i)
        Backup::restoreFrom(QDir(folder).filePath(i % 2 ? "one" : "two"), QDir(folder).filePath("data"),
                            QDateTime::currentDateTime());
}

ZENTAVO_TEST_MAIN(TstRestoreKill)
#include "tst_restorekill.moc"
