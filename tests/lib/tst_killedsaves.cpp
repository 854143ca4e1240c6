// Saves that write two files, killed with kill -9 in the middle, as a PC that loses power: each
// save is in both files or in neither, and once the files have been read again (SQLite rolls back
// what a killed save left) the super-journals it left in the folder are removed.
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr char kKilledFolder[] = "ZENTAVO_KILLED_SAVES_DIR";

QSqlDatabase killedOpen(const QString& folder, const QString& name)
{
    return db::open(folder + u'/' + name);
}

QString killedIds(const QSqlDatabase& cn)
{
    QStringList ids;
    QSqlQuery q = db::exec(cn, "select Id from Saved order by Id");
    while (q.next())
        ids << q.value(0).toString();
    return ids.join(u',');
}

} // namespace

class TstKilledSaves : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void twoFileSavesKilled();
    // The saving PC of the test above; skipped when run on its own.
    void twoFileSaverChild();
};

void TstKilledSaves::twoFileSavesKilled()
{
    // The files lie in memory where the system offers it: a killed process leaves what it wrote
    // with the system either way, and the disk's syncs (several a save of two files) would make
    // each save wait on a busy disk.
    const QString base =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/zentavo-killed-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    for (const char* name : {"T1_2.sdb", "M1.sdb"}) {
        const QSqlDatabase cn = db::open(folder + u'/' + QLatin1String(name), db::OpenMode::CreateIfMissing);
        db::exec(cn, "create table Saved (Id INTEGER PRIMARY KEY, Filler TEXT)");
    }
    db::closeAll();
    int superJournalsLeft = 0;
    int lastCount = 0;
    for (int kill = 0; kill < 12; ++kill) {
        const QString started = folder + QStringLiteral("/started");
        QFile::remove(started);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKilledFolder), folder);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"tst_killedsaves", "twoFileSaverChild"});
        // The child marks its first save with a file: it is killed only while it saves.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started) || child.state() == QProcess::NotRunning, 30000);
        QVERIFY2(child.state() == QProcess::Running, child.readAll().left(1500).constData());
        // Killed at a different moment of its run of saves each time (a save takes a few
        // milliseconds: inside the writes, the journals or the commit).
        QThread::msleep(1 + 5 * kill + QRandomGenerator::global()->bounded(5));
        child.kill();
        QVERIFY(child.waitForFinished(20000));
        superJournalsLeft += int(QDir(folder).entryList({"*-mj*"}, QDir::Files).size());

        // Reading both files rolls back the killed save; then both hold the same saves.
        const QSqlDatabase year = killedOpen(folder, "T1_2.sdb");
        const QSqlDatabase master = killedOpen(folder, "M1.sdb");
        const QString ids = killedIds(year);
        QCOMPARE(killedIds(master), ids);
        // Each save wrote four rows into each file: none is there in part.
        QCOMPARE(db::scalar(year, "select count(*) from Saved where Id / 10 in "
                                  "(select Id / 10 from Saved group by Id / 10 having count(*) <> 4)")
                     .toInt(),
                 0);
        const int saved = db::scalar(year, "select count(*) from Saved").toInt();
        QVERIFY(saved >= lastCount);
        lastCount = saved;
        db::removeStaleSuperJournals(folder, 0);
        QCOMPARE(QDir(folder).entryList({"*-mj*"}, QDir::Files), QStringList());
        db::closeAll();
    }
    QVERIFY2(lastCount > 0, "the child never saved");
    qInfo("%d super-journals left by killed saves were removed", superJournalsLeft);
}

void TstKilledSaves::twoFileSaverChild()
{
    const QString folder = qEnvironmentVariable(kKilledFolder);
    if (folder.isEmpty())
        QSKIP("the child of twoFileSavesKilled");
    db::setBusyTimeoutMs(5000);
    const QSqlDatabase year = killedOpen(folder, "T1_2.sdb");
    const QSqlDatabase master = killedOpen(folder, "M1.sdb");
    const QString filler(4000, u'x'); // several pages a save, so that a kill lands inside one
    // Saves until it is killed; a child left behind by a failed test stops on its own.
    QElapsedTimer running;
    running.start();
    for (int n = 0; n < 2000 && running.elapsed() < 30000; ++n) {
        db::Transaction tx(year, {master});
        const qint64 id = db::scalar(year, "select coalesce(max(Id) / 10, 0) + 1 from Saved").toLongLong();
        for (int i = 0; i < 4; ++i) {
            db::exec(year, "insert into Saved (Id, Filler) values (?, ?)", {id * 10 + i, filler});
            db::exec(year, "insert into " + tx.table(master, "Saved") + " (Id, Filler) values (?, ?)",
                     {id * 10 + i, filler});
        }
        tx.commit();
        if (n == 0) {
            QFile started(folder + QStringLiteral("/started"));
            if (!started.open(QIODevice::WriteOnly))
                return;
        }
    }
}

ZENTAVO_TEST_GUILESS_MAIN(TstKilledSaves)
#include "tst_killedsaves.moc"
