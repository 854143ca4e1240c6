// Damaged and foreign data files: an empty file or one that is no SQLite file is refused at open
// and left exactly as it was (SQLite would take an empty file for an empty database and the
// schema would fill it); a file made by a newer version of the program is refused; a file
// truncated under an open session says it is damaged while the other files go on working; a
// read-only file says it cannot be written; stale super-journals of killed saves are removed.
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/Schema.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// A copy of a fresh year file under a name this process has not opened yet.
QString dataFilesCopy(TestDb& t, const QString& name)
{
    t.make("Fresh.sdb", db::FileKind::Year);
    db::close(t.path("Fresh.sdb"));
    QFile::remove(t.path(name));
    QFile::copy(t.path("Fresh.sdb"), t.path(name));
    return t.path(name);
}

QByteArray dataFilesBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

} // namespace

class TstDataFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void damagedRefusedAtOpen_data();
    void damagedRefusedAtOpen();
    void newerVersionRefused_data();
    void newerVersionRefused();
    void olderVersionUpgraded();
    void truncatedInASession();
    void readOnlySaysWhy();
    void errorNamesTheFiles_data();
    void errorNamesTheFiles();
    void staleSuperJournals();
};

void TstDataFiles::damagedRefusedAtOpen_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << QByteArray() << "it is empty";
    QTest::newRow("a text file") << QByteArray("Name,Amount\nRavi,100\n")
                                 << "it is not a data file of this program";
    QTest::newRow("a header cut short")
        << QByteArray("SQLite for") << "it is not a data file of this program";
}

void TstDataFiles::damagedRefusedAtOpen()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    TestDb t;
    const QString path = t.path(QStringLiteral("T1_%1.sdb").arg(QTest::currentDataTag()).remove(u' '));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    try {
        db::openDataFile(path, db::FileKind::Year);
        QFAIL("a damaged file was opened");
    } catch (const db::DbError& e) {
        QCOMPARE(e.description(),
                 QStringLiteral("The data file '%1' is damaged: %2. It has not been opened or "
                                "changed. Please restore it from a backup; the other files can "
                                "still be used.")
                     .arg(path, why));
    }
    QVERIFY(!db::isOpen(path));
    QCOMPARE(dataFilesBytes(path), content);
}

// A newer version of the program wrote the file: its mark names a later revision of the kind's
// schema, or it has had a data step this build does not know. Either way its stamp is one this build
// never made, which alone would have it upgraded. It is refused and left as it is, every byte: no
// step run, no stamp or mark written, no copy kept for an upgrade.
void TstDataFiles::newerVersionRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("newer");
    const QList<std::pair<const char*, db::FileKind>> kinds{
        {"system", db::FileKind::System},       {"provision", db::FileKind::Provision},
        {"catalogue", db::FileKind::Catalogue}, {"work", db::FileKind::Work},
        {"masters", db::FileKind::Masters},     {"settings", db::FileKind::Settings},
        {"security", db::FileKind::Security},   {"margins", db::FileKind::Margins},
        {"extra", db::FileKind::Extra},         {"year", db::FileKind::Year}};
    for (const auto& [name, kind] : kinds) {
        const QString schema = db::schemaKind(kind);
        const QString stamp =
            QStringLiteral("PRAGMA user_version = %1").arg(db::schemaStamp(schema) ^ 0x5a5a);
        QTest::addRow("%s, a later revision", name)
            << int(kind)
            << QStringList{stamp, QStringLiteral("PRAGMA application_id = %1")
                                      .arg(db::kApplicationMark | (db::schemaRevision(schema) + 1))};
        QTest::addRow("%s, a later data step", name)
            << int(kind)
            << QStringList{stamp,
                           QStringLiteral("CREATE TABLE IF NOT EXISTS SchemaSteps (Step INTEGER PRIMARY KEY, "
                                          "Name TEXT, DoneOn TEXT)"),
                           QStringLiteral("INSERT INTO SchemaSteps VALUES (%1, 'later', '2027-04-01')")
                               .arg(db::lastStep(schema) + 1)};
    }
}

void TstDataFiles::newerVersionRefused()
{
    QFETCH(int, kind);
    QFETCH(QStringList, newer);
    TestDb t;
    const QString path = t.path(QStringLiteral("Newer.sdb"));
    t.make(QStringLiteral("Newer.sdb"), db::FileKind(kind));
    db::close(path);
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "newer-writer");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery q(raw);
        for (const QString& statement : newer)
            QVERIFY2(q.exec(statement), qPrintable(statement));
        q.finish();
        raw.close();
    }
    QSqlDatabase::removeDatabase("newer-writer");
    const QByteArray before = dataFilesBytes(path);
    const QStringList filesBefore =
        QDir(t.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    try {
        db::openDataFile(path, db::FileKind(kind));
        QFAIL("a file of a newer version was opened");
    } catch (const db::DbError& e) {
        QCOMPARE(
            e.description(),
            QStringLiteral("The data file '%1' was made by a newer version of the program. This version "
                           "has not opened or changed it; please open it with that version or a later one.")
                .arg(path));
    }
    QVERIFY(!db::isOpen(path));
    QCOMPARE(dataFilesBytes(path), before);
    QCOMPARE(QDir(t.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
}

// A file of an older version (another stamp, an earlier revision) is brought up to date, and then
// carries this build's stamp and revision.
void TstDataFiles::olderVersionUpgraded()
{
    TestDb t;
    const QString path = dataFilesCopy(t, "T1_8.sdb");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "older-writer");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery q(raw);
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(db::schemaStamp("year") ^ 0x5a5a)));
        QVERIFY(q.exec(QStringLiteral("PRAGMA application_id = %1").arg(db::kApplicationMark)));
        q.finish();
        raw.close();
    }
    QSqlDatabase::removeDatabase("older-writer");
    const QSqlDatabase upgraded = db::openDataFile(path, db::FileKind::Year);
    QCOMPARE(db::scalar(upgraded, "PRAGMA user_version").toInt(), db::schemaStamp("year"));
    QCOMPARE(db::fileRevision(upgraded), db::schemaRevision("year"));
}

void TstDataFiles::truncatedInASession()
{
    TestDb t;
    const QString path = dataFilesCopy(t, "T1_7.sdb");
    const QSqlDatabase masters = t.make("M1.sdb", db::FileKind::Masters);
    QSqlDatabase year = db::openDataFile(path, db::FileKind::Year);
    db::exec(year, "BEGIN");
    for (int i = 1; i <= 3000; ++i)
        db::exec(year, "insert into SPDet (SpDetId, SpId, PrdExt3) values (?, 1, ?)",
                 {i, QStringLiteral("A product with a long name %1").arg(i)});
    db::exec(year, "COMMIT");
    const qint64 size = QFileInfo(path).size();
    // Another PC's disk trouble cuts the file short; this program opens its connection again.
    db::close(path);
    QVERIFY(QFile::resize(path, size / 3));
    year = db::open(path);
    try {
        db::scalar(year, "select sum(length(PrdExt3)) from SPDet");
        QFAIL("a truncated file was read");
    } catch (const db::DbError& e) {
        QVERIFY(db::isDamagedCode(e.number()));
        QCOMPARE(e.description(), QStringLiteral("The data file '%1' is damaged (database disk image is "
                                                 "malformed). Please restore it from a backup; the other "
                                                 "files can still be used.")
                                      .arg(QDir::toNativeSeparators(path)));
    }
    QCOMPARE(db::scalar(masters, "select count(*) from sqlite_master where name = 'PrdMst'").toInt(), 1);

    // Rows read through one prepared statement say the same.
    try {
        db::RowReader rows(year, "select PrdExt3 from SPDet order by SpDetId desc");
        while (rows.next()) {
        }
        QFAIL("a truncated file was read");
    } catch (const db::DbError& e) {
        QVERIFY2(e.description().startsWith(
                     QStringLiteral("The data file '%1' is damaged (").arg(QDir::toNativeSeparators(path))),
                 qPrintable(e.description()));
    }

    // A save that takes the damaged file in as its other file names that file.
    try {
        db::Transaction tx(masters, {year});
        QFAIL("a truncated file was attached");
    } catch (const db::DbError& e) {
        QVERIFY(db::isDamagedCode(e.number()));
        QVERIFY2(e.description().startsWith(
                     QStringLiteral("The data file '%1' is damaged (").arg(QDir::toNativeSeparators(path))),
                 qPrintable(e.description()));
    }
    QCOMPARE(db::Transaction::depth(masters), 0);
}

void TstDataFiles::errorNamesTheFiles_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::newRow("damaged, no file known")
        << "11" << QStringList{}
        << "The data file is damaged (disk trouble). Please restore it from a backup; the other files can "
           "still be used.";
    QTest::newRow("damaged, its file") << "11" << QStringList{"/data/T1_7.sdb"}
                                       << "The data file '/data/T1_7.sdb' is damaged (disk trouble). Please "
                                          "restore it from a backup; the other files can still be used.";
    QTest::newRow("not a database, a save of two files")
        << "26" << QStringList{"/data/M1.sdb", "/data/T1_7.sdb"}
        << "One of the data files '/data/M1.sdb', '/data/T1_7.sdb' is damaged (disk trouble). Please restore "
           "it from a backup; the other files can still be used.";
    QTest::newRow("read-only, its file")
        << "8" << QStringList{"/data/T1_7.sdb"}
        << "The data file '/data/T1_7.sdb' cannot be written (disk trouble): the file or its folder allows "
           "reading only, or the disk is read-only. Nothing was saved; please have the data folder made "
           "writable.";
    QTest::newRow("another error keeps SQLite's words")
        << "19" << QStringList{"/data/T1_7.sdb"} << "disk trouble";
}

void TstDataFiles::errorNamesTheFiles()
{
    QFETCH(QString, code);
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    const QSqlError error(QString(), "disk trouble", QSqlError::StatementError, code);
    QStringList native;
    for (const QString& f : files)
        native << QDir::fromNativeSeparators(f);
    QString expected = text;
    for (const QString& f : files)
        expected.replace(f, QDir::toNativeSeparators(f));
    QCOMPARE(db::DbError::from(error, "select 1", native).description(), expected);
}

void TstDataFiles::readOnlySaysWhy()
{
    TestDb t;
    const QString path = dataFilesCopy(t, "T1_6.sdb");
    QSqlDatabase ro = QSqlDatabase::addDatabase("QSQLITE", "read-only-share");
    ro.setDatabaseName(path);
    ro.setConnectOptions("QSQLITE_OPEN_READONLY");
    QVERIFY(ro.open());
    try {
        db::exec(ro, "insert into SP (SPId) values (1)");
        QFAIL("a read-only file was written");
    } catch (const db::DbError& e) {
        QCOMPARE(e.number() & 0xff, 8);
        QVERIFY2(
            e.description().startsWith(QStringLiteral("The data file '%1' cannot be written (attempt to "
                                                      "write a readonly database): the file or its folder "
                                                      "allows reading only")
                                           .arg(QDir::toNativeSeparators(path))),
            qPrintable(e.description()));
    }
    ro.close();
    ro = QSqlDatabase();
    QSqlDatabase::removeDatabase("read-only-share");
}

void TstDataFiles::staleSuperJournals()
{
    TestDb t;
    const QString folder = QFileInfo(t.path("x")).absolutePath();
    auto touch = [&](const QString& name) {
        QFile f(t.path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    touch("T1_2.sdb-mj0A1B2C3D");
    touch("T1_2.sdb-mj99887766");
    // A journal still to be rolled back names its super-journal in its last record.
    QFile journal(t.path("M1.sdb-journal"));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray::fromHex("d9d505f920a163d7") + QByteArray(504, '\0') +
                  t.path("T1_2.sdb-mj0A1B2C3D").toUtf8());
    journal.close();
    QCOMPARE(db::removeStaleSuperJournals(folder), QStringList()); // both just written: a commit under way
    QCOMPARE(db::removeStaleSuperJournals(folder, 0), QStringList({"T1_2.sdb-mj99887766"}));
    // Rolled back or finished, the journal's header is zeroed: what its tail names no longer counts.
    QVERIFY(journal.open(QIODevice::ReadWrite));
    journal.write(QByteArray(8, '\0'));
    journal.close();
    QCOMPARE(db::removeStaleSuperJournals(folder, 0), QStringList({"T1_2.sdb-mj0A1B2C3D"}));
    QVERIFY(QDir(folder).entryList({"*-mj*"}, QDir::Files).isEmpty());
}

ZENTAVO_TEST_GUILESS_MAIN(TstDataFiles)
#include "tst_datafiles.moc"
