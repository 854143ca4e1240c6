// The backup into a chosen folder and the restore from it: every copy checked, failures listed,
// the safety copy first, and nothing replaced unless every file to restore was copied whole.
#include "AppPaths.h"
#include "Backup.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "frmBackUp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// A fixed moment makes the safety folder's name predictable: 5 April 2008 at 14:30:05 becomes
// NewAutoBack-05-Apr-2008-14-30-05.
const QDateTime kAt(QDate(2008, 4, 5), QTime(14, 30, 5));

// The probe's value in a data file (the value a restore must bring back), closed again.
int probe(const QString& path)
{
    // The database handle is a temporary inside the inner block, so it is gone before db::close;
    // Qt complains when a connection is removed while a handle still refers to it.
    int value = 0;
    {
        value = db::scalar(db::open(path), "SELECT Id FROM BackupProbe").toInt();
    }
    db::close(path);
    return value;
}

// Leaves exactly one row however often it is called: 42 followed by 43 leaves just 43. The file is
// closed again, since backups and restores here start with no connection open.
void setProbe(const QString& path, int value)
{
    {
        const QSqlDatabase cn = db::open(path);
        db::exec(cn, "CREATE TABLE IF NOT EXISTS BackupProbe (Id INTEGER)");
        db::exec(cn, "DELETE FROM BackupProbe");
        db::exec(cn, "INSERT INTO BackupProbe VALUES (?)", {value});
    }
    db::close(path);
}

// Replaces the whole content with plain text, so the header every SQLite database begins with is
// gone. The QFile closes on return, which puts the text on disk before the next step reads it.
void damage(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a database file, not at all");
}

// Names of files that staging or an unfinished transaction would leave directly in the folder.
// Subfolders are not searched.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({"*.restoring", "*.new", "*-journal"}, QDir::Files);
}

} // namespace

// The tests follow one number through the year file T1_1.sdb: the value found in the data folder,
// the backup and the safety copy tells which state of the file each of them holds.
class TstBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ShellFixture::start();
        ShellFixture::makeCompany();
        // A restore runs with every connection closed.
        for (QSqlDatabase* cn : {&g().cnSys, &g().cnSet1, &g().cnWork})
            *cn = QSqlDatabase();
        // The global handles were emptied first, so none still refers to a connection when it is
        // closed.
        db::closeAll();
    }
    void cleanup() { ShellFixture::finish(); }

    void backupCopiesEveryFileAndListsFailures();
    void restoreKeepsSafetyCopyFirst();
    void restoreRefusals_data();
    void restoreRefusals();
    void interruptedRestoreLeavesFilesWhole();
    void restoreWindowAsksFirst();
};

// Runs two backups into one folder, the second with a damaged source, to show that one bad file
// neither stops the others nor spoils its own earlier copy.
void TstBackup::backupCopiesEveryFileAndListsFailures()
{
    const QString year = ShellFixture::dataFile("T1_1.sdb");
    setProbe(year, 42);
    QTemporaryDir target;
    // Neither level of this path exists yet, so the backup has to create both.
    const QString folder = AppPaths::join(target.path(), "Backups/Monday");
    Backup::Result r = Backup::backupTo(g().strDataPath, folder);
    QVERIFY2(r.ok(), qPrintable(r.failed.join(u'\n')));
    // List equality covers the order as well as the names.
    QCOMPARE(r.copied, Backup::dataFileNames(g().strDataPath));
    QVERIFY(r.copied.contains("VMSYSDB.MDB"));
    QVERIFY(r.copied.contains("M1.sdb"));
    QCOMPARE(probe(AppPaths::join(folder, "T1_1.sdb")), 42);

    // A second backup replaces the copies; a damaged file is listed and the rest are still copied.
    setProbe(year, 43);
    damage(ShellFixture::dataFile("M1.sdb"));
    r = Backup::backupTo(g().strDataPath, folder);
    QCOMPARE(r.failed.size(), 1);
    QVERIFY(r.failed.first().startsWith("M1.sdb: "));
    // One name fewer than the folder lists: with nine data files, eight are copied.
    QCOMPARE(r.copied.size(), Backup::dataFileNames(g().strDataPath).size() - 1);
    QCOMPARE(probe(AppPaths::join(folder, "T1_1.sdb")), 43);
    // The earlier good copy of the damaged file stays as it was.
    QCOMPARE(db::scalar(db::open(AppPaths::join(folder, "M1.sdb")), "PRAGMA quick_check").toString(), "ok");
    // The check above left the copy of M1.sdb open; it is closed before looking for leftovers.
    db::closeAll();
    QCOMPARE(leftovers(folder), QStringList());
}

// The backup holds 42 and the data folder 43. After the restore the year must read 42 and the
// safety copy 43, which is possible only if that copy was made before the replacement.
void TstBackup::restoreKeepsSafetyCopyFirst()
{
    const QString year = ShellFixture::dataFile("T1_1.sdb");
    setProbe(year, 42);
    QTemporaryDir target;
    QVERIFY(Backup::backupTo(g().strDataPath, target.path()).ok());
    QVERIFY(QFile::remove(AppPaths::join(target.path(), "S1.sdb"))); // no namesake: stays as it is
    setProbe(year, 43);
    setProbe(ShellFixture::dataFile("S1.sdb"), 7);

    Backup::RestoreResult r = Backup::restoreFrom(target.path(), g().strDataPath, kAt);
    QVERIFY2(r.ok(), qPrintable(r.failed.join(u'\n')));
    QCOMPARE(r.safetyFolder, AppPaths::join(g().strDataPath, "NewAutoBack-05-Apr-2008-14-30-05"));
    // Compared with the backup folder's list, not the data folder's, because S1.sdb was taken out
    // of the backup.
    QCOMPARE(r.restored, Backup::dataFileNames(target.path()));
    QCOMPARE(probe(year), 42);
    QCOMPARE(probe(ShellFixture::dataFile("S1.sdb")), 7);
    QCOMPARE(probe(AppPaths::join(r.safetyFolder, "T1_1.sdb")), 43);
    QCOMPARE(leftovers(g().strDataPath), QStringList());

    // A second restore at the same moment keeps the first safety copy and makes another.
    setProbe(year, 44);
    // The same moment gives a folder name that is already taken, so "-2" is added; the first
    // folder keeps 43 and the new one receives 44.
    r = Backup::restoreFrom(target.path(), g().strDataPath, kAt);
    QVERIFY(r.ok());
    QCOMPARE(r.safetyFolder, AppPaths::join(g().strDataPath, "NewAutoBack-05-Apr-2008-14-30-05-2"));
    QCOMPARE(probe(AppPaths::join(r.safetyFolder, "T1_1.sdb")), 44);
    QCOMPARE(probe(AppPaths::join(g().strDataPath, "NewAutoBack-05-Apr-2008-14-30-05/T1_1.sdb")), 43);
    QCOMPARE(probe(year), 42);
}

// The first column picks the fault to set up, the second gives the start of the expected failure.
// An empty second column means the failure starts with the source folder's path.
void TstBackup::restoreRefusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("failure");
    QTest::newRow("damaged file in the backup") << "damaged"
                                                << "M1.sdb: ";
    QTest::newRow("no data files") << "empty"
                                   << "";
    QTest::newRow("file in use on another computer") << "journal"
                                                     << "T1_1.sdb: the file is in use";
    QTest::newRow("the data folder itself") << "self"
                                            << "";
}

// Nothing is restored: every data file as it was, no safety folder, nothing left behind.
void TstBackup::restoreRefusals()
{
    QFETCH(QString, fault);
    QFETCH(QString, failure);
    const QString year = ShellFixture::dataFile("T1_1.sdb");
    setProbe(year, 42);
    QTemporaryDir target;
    // The backup is made whole first, so the fault added below is the one reason for a refusal.
    QVERIFY(Backup::backupTo(g().strDataPath, target.path()).ok());
    setProbe(year, 43);
    QString source = target.path();
    if (fault == "damaged")
        damage(AppPaths::join(source, "M1.sdb"));
    if (fault == "empty")
        source = AppPaths::join(source, "empty"), QDir().mkpath(source);
    if (fault == "journal") {
        // An empty journal beside the year file is enough to count as in use; the file stays on
        // disk after this object closes it.
        QFile journal(year + "-journal");
        QVERIFY(journal.open(QIODevice::WriteOnly));
    }
    if (fault == "self")
        source = g().strDataPath;

    const Backup::RestoreResult r = Backup::restoreFrom(source, g().strDataPath, kAt);
    QVERIFY(!r.ok());
    QCOMPARE(r.restored, QStringList());
    QCOMPARE(r.failed.size(), 1);
    QVERIFY2(r.failed.first().startsWith(failure.isEmpty() ? source : failure), qPrintable(r.failed.first()));
    // This journal belongs to the test. It must go before the year file is opened again and before
    // the leftover check, which lists journals too.
    QFile::remove(year + "-journal");
    QCOMPARE(probe(year), 43);
    QCOMPARE(QDir(g().strDataPath).entryList({"NewAutoBack-*"}, QDir::Dirs), QStringList());
    QCOMPARE(leftovers(g().strDataPath), QStringList());
}

// A run killed after staging a copy and before its rename leaves the staged file beside a whole
// target; the target opens as it was and the next restore replaces the leftover.
void TstBackup::interruptedRestoreLeavesFilesWhole()
{
    const QString year = ShellFixture::dataFile("T1_1.sdb");
    setProbe(year, 42);
    QTemporaryDir target;
    QVERIFY(Backup::backupTo(g().strDataPath, target.path()).ok());
    setProbe(year, 43);
    // The leftover has the name a restore uses for staging: the target's own name with
    // ".restoring" added.
    QFile half(year + ".restoring");
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.write("SQLite format 3\0 and then nothing");
    half.close();
    QCOMPARE(probe(year), 43);
    // A staged file listed as data would be backed up and restored like a real one.
    QCOMPARE(Backup::dataFileNames(g().strDataPath).contains("T1_1.sdb.restoring"), false);

    QVERIFY(Backup::restoreFrom(target.path(), g().strDataPath, kAt).ok());
    QCOMPARE(probe(year), 42);
    QCOMPARE(leftovers(g().strDataPath), QStringList());
}

// Calls run three times on one window: without a folder, with the answer No, and with the answer
// Yes.
void TstBackup::restoreWindowAsksFirst()
{
    const QString year = ShellFixture::dataFile("T1_1.sdb");
    setProbe(year, 42);
    QTemporaryDir target;
    QVERIFY(Backup::backupTo(g().strDataPath, target.path()).ok());
    setProbe(year, 43);
    // The setup closed everything; the window has to meet an open company, as in real use.
    ShellFixture::openSystemFiles();
    ShellFixture::openCompany();

    MsgRecorder msgs;
    frmBackUp window(frmBackUp::Mode::Restore);
    // The window lives on the stack and is read after it closes, so Qt must not delete it on
    // closing.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QCOMPARE(window.windowTitle(), "Restore Data");
    window.run();
    QCOMPARE(msgs.last().text, "Please select the folder to restore data from.");

    window.txtFolder->setText(target.path());
    msgs.queueAnswer(Msg::Answer::No);
    window.run();
    // Reading through the year's global connection also shows that answering No did not close it.
    QCOMPARE(db::scalar(g().cnYear, "SELECT Id FROM BackupProbe").toInt(), 43);
    QVERIFY(g().intCompId > 0);
    QCOMPARE(QDir(g().strDataPath).entryList({"NewAutoBack-*"}, QDir::Dirs), QStringList());

    msgs.queueAnswer(Msg::Answer::Yes);
    window.run();
    QCOMPARE(msgs.last().text, "Completed restoring of data");
    // The restore ends the work on the company but leaves the system file open again.
    QCOMPARE(g().intCompId, 0);
    QVERIFY(g().cnSys.isOpen());
    QCOMPARE(probe(year), 42);
    // The window takes the real time, so the folder is counted and not compared by name.
    QCOMPARE(QDir(g().strDataPath).entryList({"NewAutoBack-*"}, QDir::Dirs).size(), 1);
    QVERIFY(window.txtReport->toPlainText().contains("    T1_1.sdb\n"));
    QVERIFY(!window.isVisible());
}

ZENTAVO_TEST_MAIN(TstBackup)
#include "tst_backup.moc"
