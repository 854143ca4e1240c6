// Data files made from the schema, and older files brought up to it.
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/SchemaManifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <thread>

namespace {
QStringList columns(const QSqlDatabase& cn, const QString& table)
{
    QStringList names;
    QSqlQuery q = db::exec(cn, "PRAGMA table_info(" + table + ")");
    while (q.next())
        names << q.value(1).toString();
    return names;
}
} // namespace

// Checks the schema code from both ends: the manifest against the scripts it was made from, and
// real files as openDataFile leaves them. Tests of older files first spoil a file through a plain
// connection of their own, close it, and then open it through the data layer, which has to repair
// it. Tests with another PC hold SQLite's write lock from a second connection. The busy timeout is
// shared by the whole process, so a test that shortens it sets it back at its end.
class TstSchema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseCreateTable();
    void manifestSaysWhatTheScriptsSay_data();
    void manifestSaysWhatTheScriptsSay();
    void systemFileHasItsTables();
    void olderFileGetsMissingTablesAndColumns();
    void startingRowsOnlyWhenCreated();
    void yearFileNamesNeverCollide();
    void missingFileIsAnError();
    void upToDateFileOpensWhileAnotherPcSaves_data();
    void upToDateFileOpensWhileAnotherPcSaves();
    void shippedRowsComeBackOnAnOlderFile();
    void upgradeWaitsForAnotherPcsSave();
    void uniqueNamesWhereTheRowsAllowIt();
};

void TstSchema::parseCreateTable()
{
    // The sample holds what a plain split at commas or brackets would get wrong: a CHECK with
    // nested brackets, and a table-level PRIMARY KEY with a comma inside it.
    db::TableDecl d;
    QVERIFY(db::parseCreateTable(
        "CREATE TABLE SPDet (\n SpDetId INTEGER PRIMARY KEY,\n Rate REAL DEFAULT 0,\n"
        " Nm TEXT COLLATE NOCASE CHECK (length(Nm) < 5),\n PRIMARY KEY (SpDetId, Rate)\n)",
        &d));
    QCOMPARE(d.name, QString("SPDet"));
    // The table's PRIMARY KEY clause is a constraint and must not be listed as a fourth column.
    QCOMPARE(d.columnNames, (QStringList{"SpDetId", "Rate", "Nm"}));
    // The declaration is kept whole, with collation and check, not just the name and type.
    QCOMPARE(d.columns.at(2), QString("Nm TEXT COLLATE NOCASE CHECK (length(Nm) < 5)"));
    QVERIFY(!db::parseCreateTable("CREATE INDEX IF NOT EXISTS X ON T (A)", &d));
}

// The manifest the build read from schema/ against the scripts built into the program, read here
// at run time: a stale or misread manifest would check files against the wrong tables or stamps.
void TstSchema::manifestSaysWhatTheScriptsSay_data()
{
    QTest::addColumn<QString>("kind");
    const QStringList kinds = QDir(QStringLiteral(":/schema")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Guards against a resource folder that is missing or half built: without it the loop would
    // add few rows or none, and the test would pass having compared next to nothing.
    QVERIFY(kinds.size() >= 9);
    for (const QString& kind : kinds)
        QTest::newRow(qPrintable(kind)) << kind;
    // This kind has no folder of scripts, so the loop cannot find it; it takes the early return in
    // the test.
    QTest::newRow("extra (no scripts)") << QStringLiteral("extra");
}

void TstSchema::manifestSaysWhatTheScriptsSay()
{
    QFETCH(QString, kind);
    QList<db::ScriptText> scripts;
    // The scripts are read in the order schemaScripts gives, and file name and content both go
    // into the list the stamps are computed from.
    for (const QString& path : db::schemaScripts(kind)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        scripts << db::ScriptText{QFileInfo(path).fileName(), file.readAll()};
    }
    QStringList steps;
    for (const QString& path : db::stepScripts(kind))
        steps << QFileInfo(path).fileName();
    // Two stamps are kept apart: schemaStamp is computed from the scripts alone, freshFileStamp
    // also from the names of the step scripts.
    QCOMPARE(db::schemaStamp(kind), db::scriptsStamp(scripts, {}, false));
    QCOMPARE(db::freshFileStamp(kind), db::scriptsStamp(scripts, steps, true));
    // The last name in the list must carry the highest step number; a kind without steps counts as
    // step 0.
    QCOMPARE(db::lastStep(kind), steps.isEmpty() ? 0 : db::stepNumber(steps.last()));
    // The scripts changed while revisions.txt kept the revision: files of this build and of the one
    // before would then carry one revision, and neither could tell the other's files apart.
    QVERIFY2(db::recordedRevisionStamp(kind) == db::freshFileStamp(kind),
             qPrintable(QStringLiteral(
                            "schema/%1 changed: raise its revision in schema/revisions.txt to \"%1 %2 %3\"")
                            .arg(kind)
                            .arg(db::schemaRevision(kind) + 1)
                            .arg(db::freshFileStamp(kind))));
    // Null for a kind without scripts, so that case has to return before the manifest is used
    // below.
    const db::SchemaManifest* manifest = db::schemaManifest(kind);
    if (scripts.isEmpty()) {
        QVERIFY(!manifest);
        // The stamp of no scripts, as the templates of such a kind already carry it.
        QCOMPARE(db::freshFileStamp(kind), 1513726958);
        return;
    }
    QVERIFY(manifest);
    // Parses the script texts now, independently of the manifest the build wrote, so the
    // comparisons below have two separate sources.
    const db::SchemaDeclared declared = db::declaredBy(scripts);
    QCOMPARE(manifest->contentStatements, declared.contentStatements);
    // The manifest holds plain arrays with counts; they are copied into the same list types that
    // declaredBy returns so that the two can be compared.
    QList<db::DeclaredTable> tables;
    for (int t = 0; t < manifest->tableCount; ++t) {
        const db::ManifestTable& table = manifest->tables[t];
        tables << db::DeclaredTable{table.name, {}};
        for (int c = 0; c < table.columnCount; ++c)
            tables.last().columns << table.columns[c];
    }
    // A failed QCOMPARE leaves the function, so equal sizes here keep the index into
    // declared.tables within range. Tables are compared by position, so their order has to agree
    // too.
    QCOMPARE(tables.size(), declared.tables.size());
    for (int t = 0; t < tables.size(); ++t) {
        QCOMPARE(tables[t].name, declared.tables[t].name);
        QCOMPARE(tables[t].columns, declared.tables[t].columns);
    }
    QStringList indexes;
    for (int i = 0; i < manifest->indexCount; ++i)
        indexes << QString::fromUtf8(manifest->indexes[i]);
    QCOMPARE(indexes, declared.indexes);
}

void TstSchema::systemFileHasItsTables()
{
    TestDb t;
    QSqlDatabase cn = t.make("VMSYSDB.MDB", db::FileKind::System);
    for (const char* table : {"NewMst", "OldMst", "VMCompSettings"})
        QVERIFY2(!columns(cn, table).isEmpty(), table);
    QVERIFY(columns(cn, "OldMst").contains("DbName"));
}

void TstSchema::olderFileGetsMissingTablesAndColumns()
{
    TestDb t;
    // A system file as an older build left it: NewMst without most columns, no OldMst.
    {
        QSqlDatabase old =
            t.plain("VMSYSDB.MDB", {"CREATE TABLE NewMst (NewId INTEGER PRIMARY KEY, NewName TEXT)",
                                    "INSERT INTO NewMst VALUES (1, 'Old Co')"});
        // Closes the connection that wrote the old file, so that the open below is a new one and
        // has to bring the file up to date.
        db::close(t.path("VMSYSDB.MDB"));
    }
    QSqlDatabase cn = db::openDataFile(t.path("VMSYSDB.MDB"), db::FileKind::System);
    // One check for each kind of gap: NewRes2 is a column added to a table that was there, OldToDt
    // belongs to a table that was missing altogether.
    QVERIFY(columns(cn, "NewMst").contains("NewRes2"));
    QVERIFY(columns(cn, "OldMst").contains("OldToDt"));
    // The upgrade has to add to the table in place; dropping and making it again would lose this
    // row.
    QCOMPARE(db::scalar(cn, "SELECT NewName FROM NewMst WHERE NewId = 1").toString(), QString("Old Co"));
    // Applying again changes nothing and fails on nothing.
    const QStringList before = columns(cn, "NewMst");
    db::applySchema(cn, "system", false);
    QCOMPARE(columns(cn, "NewMst"), before);
}

void TstSchema::startingRowsOnlyWhenCreated()
{
    TestDb t;
    QSqlDatabase cn = t.make("VMSYSDB.MDB", db::FileKind::System);
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM VMCompSettings").toInt(), 1);
    // The false says the file is not being created, so the starting row must not be inserted a
    // second time.
    db::applySchema(cn, "system", false);
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM VMCompSettings").toInt(), 1);
}

void TstSchema::yearFileNamesNeverCollide()
{
    QCOMPARE(db::yearFileName(3, 17), QString("T3_17.sdb"));
    // The underscore keeps the two numbers apart: without it company 1 with year 12 and company 11
    // with year 2 would both be T112.
    QVERIFY(db::yearFileName(1, 12) != db::yearFileName(11, 2));
    QCOMPARE(db::companyFileName(db::FileKind::Masters, 3), QString("M3.sdb"));
    QCOMPARE(db::companyFileName(db::FileKind::Extra, 3), QString("P3.sdb"));
}

void TstSchema::missingFileIsAnError()
{
    TestDb t;
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::openDataFile(t.path("M9.sdb"), db::FileKind::Masters));
    // SQLite by default creates a file that it is asked to open and does not find, so the error
    // alone is not enough: no empty M9.sdb may be left behind.
    QVERIFY(!QFile::exists(t.path("M9.sdb")));
}

namespace {

// A copy of a fresh file under another name: a file this process has not opened yet.
QString copyOfFreshFile(TestDb& t, const QString& name, db::FileKind kind)
{
    // QFile::copy does not replace an existing file, so use each name once within a TestDb.
    db::writeFreshFile(t.path("fresh-" + name), kind);
    QFile::copy(t.path("fresh-" + name), t.path(name));
    return t.path(name);
}

} // namespace

void TstSchema::upToDateFileOpensWhileAnotherPcSaves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // The schema functions name a kind by text where openDataFile takes the enum, so each row
    // carries both.
    QTest::addColumn<QString>("kindName");
    QTest::newRow("masters") << "M1.sdb" << int(db::FileKind::Masters) << "masters";
    // The catalogue's document kinds are shipped rows brought up to date on open, not declarations.
    QTest::newRow("catalogue") << "VMDATSet1.mdb" << int(db::FileKind::Catalogue) << "catalogue";
}

void TstSchema::upToDateFileOpensWhileAnotherPcSaves()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, kindName);
    // The lock below is held by this same thread and cannot end while the open waits, so a short
    // timeout makes an unwanted write fail quickly.
    db::setBusyTimeoutMs(100);
    TestDb t;
    const QString path = copyOfFreshFile(t, name, db::FileKind(kind));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-pc");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery q(other);
        // BEGIN IMMEDIATE takes the write lock but still lets others read. The open can therefore
        // succeed only if it finds the file current without writing to it.
        QVERIFY(q.exec("BEGIN IMMEDIATE"));
        QSqlDatabase cn = db::openDataFile(path, db::FileKind(kind));
        QVERIFY(db::schemaUpToDate(cn, kindName));
        QVERIFY(q.exec("ROLLBACK"));
        other.close();
    }
    // Qt wants every QSqlDatabase and QSqlQuery on a connection gone before the connection is
    // removed, which is why they live in the block above.
    QSqlDatabase::removeDatabase("other-pc");
    db::setBusyTimeoutMs(2000);
}

void TstSchema::shippedRowsComeBackOnAnOlderFile()
{
    TestDb t;
    const QString path = copyOfFreshFile(t, "VMDATSet1.mdb", db::FileKind::Catalogue);
    {
        QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", "older-catalogue");
        older.setDatabaseName(path);
        QVERIFY(older.open());
        QSqlQuery q(older);
        // As a file of a build that named kind 7 otherwise and stamped no scripts.
        QVERIFY(q.exec("UPDATE DocIdDef SET DocName = 'Invoice' WHERE DocId = 7"));
        // The stamp is kept in user_version; at 0 it matches no current scripts, so the open has
        // to apply the catalogue's rows again.
        QVERIFY(q.exec("PRAGMA user_version = 0"));
        older.close();
    }
    QSqlDatabase::removeDatabase("older-catalogue");
    QSqlDatabase cn = db::openDataFile(path, db::FileKind::Catalogue);
    // An existing row with a changed name has to be overwritten; inserting only the missing rows
    // would leave 'Invoice'.
    QCOMPARE(db::scalar(cn, "SELECT DocName FROM DocIdDef WHERE DocId = 7").toString(),
             QString("Sales Invoice"));
    QCOMPARE(db::scalar(cn, "PRAGMA user_version").toInt(), db::schemaStamp("catalogue"));
    QVERIFY(db::schemaUpToDate(cn, "catalogue"));
}

void TstSchema::upgradeWaitsForAnotherPcsSave()
{
    // The wait of 100 ms is shorter than the 400 ms the other PC holds its lock, so the ordinary
    // busy timeout alone would give up and fail the open.
    db::setBusyTimeoutMs(100);
    TestDb t;
    const QString path = copyOfFreshFile(t, "M1.sdb", db::FileKind::Masters);
    {
        QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", "older-build");
        older.setDatabaseName(path);
        QVERIFY(older.open());
        QSqlQuery q(older);
        QVERIFY(q.exec("DROP TABLE PrdMst")); // as a file of an older build
        older.close();
    }
    QSqlDatabase::removeDatabase("older-build");

    // Another PC saves for a moment; the upgrade waits for it instead of failing the open.
    std::atomic<bool> locked{false};
    // The connection is made, used and removed inside the thread, because Qt allows a database
    // connection to be used only in the thread that created it.
    std::thread otherPc([&] {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-pc-thread");
            other.setDatabaseName(path);
            other.open();
            QSqlQuery q(other);
            q.exec("BEGIN IMMEDIATE");
            // Set only after BEGIN IMMEDIATE, so that the main thread starts its open while the
            // lock is held and not before.
            locked = true;
            QThread::msleep(400);
            q.exec("ROLLBACK");
            other.close();
        }
        QSqlDatabase::removeDatabase("other-pc-thread");
    });
    while (!locked)
        QThread::msleep(5);
    QSqlDatabase cn = db::openDataFile(path, db::FileKind::Masters);
    // Joined before the checks: a failed QVERIFY returns at once, and destroying a std::thread
    // that is still joinable ends the program.
    otherPc.join();
    QVERIFY(db::schemaUpToDate(cn, "masters"));
    // Whatever longer wait the upgrade needed must not stay on the connection; later statements
    // get the configured 100 ms again.
    QCOMPARE(db::scalar(cn, "PRAGMA busy_timeout").toInt(), 100);
    db::setBusyTimeoutMs(2000);
}

void TstSchema::uniqueNamesWhereTheRowsAllowIt()
{
    TestDb t;
    const auto hasIndex = [](const QSqlDatabase& cn, const QString& name) {
        return db::exists(cn, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", {name});
    };
    QSqlDatabase fresh = t.make("M1.sdb", db::FileKind::Masters);
    for (const char* index : {"ActMstUniqueName", "ActGrpMstUniqueName", "PrdMstUniqueName",
                              "PrdGrpMstUniqueName", "PrdGrpMnUniqueName"})
        QVERIFY2(hasIndex(fresh, index), index);
    // The unique name ignores case and outer blanks, so ' SOAP ' in the same company is refused,
    // while company 2 may have its own 'Soap' because NewId is part of the rule.
    db::exec(fresh, "INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (900, 1, 'Soap')");
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, db::exec(fresh, "INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (901, 1, ' SOAP ')"));
    db::exec(fresh, "INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (902, 2, 'Soap')"); // another company

    // An older file with two products of one name opens; that index waits, the others are made.
    const QString path = copyOfFreshFile(t, "M2.sdb", db::FileKind::Masters);
    {
        QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", "older-build");
        older.setDatabaseName(path);
        QVERIFY(older.open());
        QSqlQuery q(older);
        // Has to go before the two rows are inserted, or the index would refuse 'soap ' beside
        // 'Soap'.
        QVERIFY(q.exec("DROP INDEX PrdMstUniqueName"));
        // Dropped as the counterpart: no account names clash here, so the open must make this
        // index again even though the one on PrdMst cannot be made.
        QVERIFY(q.exec("DROP INDEX ActMstUniqueName"));
        QVERIFY(q.exec("INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (1, 1, 'Soap'), (2, 1, 'soap ')"));
        older.close();
    }
    QSqlDatabase::removeDatabase("older-build");
    QSqlDatabase cn = db::openDataFile(path, db::FileKind::Masters);
    QVERIFY(!hasIndex(cn, "PrdMstUniqueName"));
    QVERIFY(hasIndex(cn, "ActMstUniqueName"));
    // Both products are still there: the open neither merges nor deletes rows to make the index
    // possible.
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM PrdMst WHERE NewId = 1").toInt(), 2);
}

ZENTAVO_TEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
