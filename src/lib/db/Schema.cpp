#include "Schema.h"

#include "Connection.h"
#include "DbError.h"
#include "Query.h"
#include "SchemaManifest.h"
#include "SchemaText.h"
#include "Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <algorithm>
#include <span>
#include <sqlite3.h>

namespace db {
namespace {

const QString kSchemaRoot = QStringLiteral(":/schema/");
constexpr int kConstraintCode = 19; // SQLITE_CONSTRAINT, the low byte of the extended codes

// The scripts are built into the program and cannot change while it runs: each is read (and
// unpacked) once per process, however many files are made or upgraded.
QByteArray scriptBytes(const QString& path)
{
    static QMutex lock;
    static QHash<QString, QByteArray> read;
    const QMutexLocker locked(&lock);
    if (const auto it = read.constFind(path); it != read.constEnd())
        return *it;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Schema script %1 cannot be read.").arg(path), 0, QString(),
                      QStringLiteral("Zentavo"));
    return *read.insert(path, f.readAll());
}

QString readScript(const QString& path)
{
    return QString::fromUtf8(scriptBytes(path));
}

QSet<QString> existingColumns(const QSqlDatabase& cn, const QString& table)
{
    QSet<QString> names;
    // PRAGMA arguments cannot be bound; the table name comes from our own schema files.
    QSqlQuery q = exec(cn, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (q.next())
        names.insert(q.value(1).toString().toLower());
    return names;
}

// Unique indexes that stored rows may not allow yet: each is tried on its own, and one that
// meets duplicates is left out (the saves' own checks still refuse new duplicates).
void applyUniqueIndexes(const QSqlDatabase& cn, const QString& script)
{
    for (const QString& statement : splitStatements(readScript(script))) {
        try {
            Transaction attempt(cn);
            exec(cn, statement);
            attempt.commit();
        } catch (const DbError& e) {
            if ((e.number() & 0xff) != kConstraintCode)
                throw;
        }
    }
}

} // namespace

namespace {

// The .sql files of one resource folder in name order (resource paths), listed once per process:
// the scripts are built into the program and cannot change while it runs.
QStringList scriptsIn(const QString& folder)
{
    static QMutex lock;
    static QHash<QString, QStringList> listed;
    const QMutexLocker locked(&lock);
    if (const auto it = listed.constFind(folder); it != listed.constEnd())
        return *it;
    // Walked and sorted by name here: a listing with a name filter and sorting costs ten times as
    // much on the built-in files, at every start.
    QStringList files;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        QString path = it.next();
        if (path.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive))
            files << std::move(path);
    }
    std::sort(files.begin(), files.end());
    return *listed.insert(folder, files);
}

} // namespace

QStringList stepScripts(const QString& kind)
{
    return scriptsIn(kSchemaRoot + kind + QStringLiteral("/steps"));
}

namespace {

// The kind's manifest, read from its scripts when the program was built. A kind without scripts
// (the extra file) declares nothing, and its stamps are those of no scripts.
const SchemaManifest& manifestOf(const QString& kind)
{
    if (const SchemaManifest* manifest = schemaManifest(kind))
        return *manifest;
    static const SchemaManifest none{nullptr,
                                     nullptr,
                                     0,
                                     nullptr,
                                     0,
                                     false,
                                     0,
                                     scriptsStamp({}, {}, false),
                                     scriptsStamp({}, {}, true),
                                     1,
                                     scriptsStamp({}, {}, true)};
    return none;
}

} // namespace

int lastStep(const QString& kind)
{
    return manifestOf(kind).lastStep;
}

int stepsDone(const QSqlDatabase& cn)
{
    if (!exists(cn,
                QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'SchemaSteps'")))
        return 0;
    return scalar(cn, QStringLiteral("SELECT coalesce(max(Step), 0) FROM SchemaSteps")).toInt();
}

int runStepsAgain(const QSqlDatabase& cn, const QString& kind)
{
    int changed = 0;
    for (const QString& step : stepScripts(kind))
        for (const QString& statement : splitStatements(readScript(step)))
            changed += std::max(0, exec(cn, statement).numRowsAffected());
    return changed;
}

QStringList schemaScripts(const QString& kind)
{
    return scriptsIn(kSchemaRoot + kind);
}

// The stamps are kept in a file's user_version when an upgrade has run the scripts: statements
// that bring shipped rows up to date (not declarations) leave nothing the structural check can
// see, so a file is known to have had them only by the stamp of the scripts it ran.
int schemaStamp(const QString& kind)
{
    return manifestOf(kind).stamp;
}

int freshFileStamp(const QString& kind)
{
    return manifestOf(kind).freshStamp;
}

bool schemaUpToDate(const QSqlDatabase& cn, const QString& kind)
{
    const SchemaManifest& expected = manifestOf(kind);
    if (stepsDone(cn) < expected.lastStep)
        return false;
    // Each column asked of SQLite's own parsed schema, as its name is found in a statement (case
    // ignored): no table read, no row made for a column.
    sqlite3* handle = sqliteHandle(cn);
    if (!handle)
        throw DbError(QStringLiteral("The connection is not an open SQLite file."), 0, QString(),
                      QStringLiteral("Zentavo"));
    for (const ManifestTable& table : std::span(expected.tables, expected.tableCount)) {
        for (const char* column : std::span(table.columns, table.columnCount)) {
            const int rc = sqlite3_table_column_metadata(handle, "main", table.name, column, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr);
            if (rc == SQLITE_ERROR) // no such table or column
                return false;
            if (rc != SQLITE_OK) // the file could not be read (another PC's lock, damage): as a query's
                raise(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(handle)),
                                QSqlError::StatementError, QString::number(sqlite3_extended_errcode(handle))),
                      QString());
        }
    }
    if (expected.indexCount > 0) {
        QSet<QString> indexes;
        QSqlQuery names = exec(cn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
        while (names.next())
            indexes.insert(names.value(0).toString());
        for (const char* index : std::span(expected.indexes, expected.indexCount))
            if (!indexes.contains(QString::fromUtf8(index)))
                return false;
    }
    return !expected.contentStatements ||
           scalar(cn, QStringLiteral("PRAGMA user_version")).toInt() == expected.stamp;
}

int schemaRevision(const QString& kind)
{
    return manifestOf(kind).revision;
}

qint64 recordedRevisionStamp(const QString& kind)
{
    return manifestOf(kind).revisionStamp;
}

int fileRevision(const QSqlDatabase& cn)
{
    const int mark = scalar(cn, QStringLiteral("PRAGMA application_id")).toInt();
    return (mark & int(0xffff0000U)) == kApplicationMark ? (mark & 0xffff) : 0;
}

bool madeByNewerVersion(const QSqlDatabase& cn, const QString& kind)
{
    return fileRevision(cn) > schemaRevision(kind) || stepsDone(cn) > lastStep(kind);
}

namespace {

// The data steps the file has not had, each recorded as done; a file just made from this build's
// scripts has them all already. Runs inside the upgrade's transaction.
void applySchemaSteps(const QSqlDatabase& cn, const QString& kind, bool created)
{
    const QStringList steps = stepScripts(kind);
    if (steps.isEmpty())
        return;
    exec(cn, QStringLiteral("CREATE TABLE IF NOT EXISTS SchemaSteps (Step INTEGER PRIMARY KEY, Name TEXT, "
                            "DoneOn TEXT)"));
    const int done = stepsDone(cn);
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (const QString& step : steps) {
        const int number = stepNumber(QFileInfo(step).fileName());
        if (number <= done)
            continue;
        const QString name = QFileInfo(step).completeBaseName();
        if (!created) {
            for (const QString& statement : splitStatements(readScript(step))) {
                try {
                    exec(cn, statement);
                } catch (const DbError& e) {
                    if (isBusyCode(e.number()) || isDamagedCode(e.number()))
                        throw; // another PC's lock, a damaged file: reported as such
                    throw DbError(
                        QStringLiteral("The data file '%1' could not be brought up to this version of the "
                                       "program: its upgrade step '%2' failed (%3). The file has not been "
                                       "changed.")
                            .arg(QDir::toNativeSeparators(filePath(cn)), name, e.description()),
                        e.number(), e.statement(), QStringLiteral("Zentavo"));
                }
            }
        }
        exec(cn, QStringLiteral("INSERT INTO SchemaSteps (Step, Name, DoneOn) VALUES (?, ?, ?)"),
             {number, name, now});
    }
}

} // namespace

void applySchema(const QSqlDatabase& cn, const QString& kind, bool created,
                 const std::function<void()>& beforeUpgrade)
{
    if (!created && schemaUpToDate(cn, kind))
        return;
    const QStringList scripts = schemaScripts(kind);
    // The upgrade waits its turn behind another PC's save instead of failing the open.
    exec(cn, QStringLiteral("PRAGMA busy_timeout = %1").arg(kUpgradeWaitMs));
    struct RestoreWait
    {
        const QSqlDatabase& cn;
        ~RestoreWait()
        {
            QSqlQuery q(cn);
            q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs()));
        }
    } restoreWait{cn};
    // Another PC opening the same file may be upgrading it too: the write lock is taken first and
    // the file looked at again under it, so that only one of them upgrades (the other finds it done)
    // and the copy kept before is of a file no one else is changing.
    Transaction tx(cn);
    if (!created) {
        if (madeByNewerVersion(cn, kind))
            throw newerFileError(filePath(cn));
        if (schemaUpToDate(cn, kind))
            return;
        if (beforeUpgrade)
            beforeUpgrade();
    }
    for (const QString& script : scripts) {
        const bool rows = script.endsWith(QStringLiteral(".rows.sql"));
        if (rows && !created)
            continue;
        if (script.endsWith(QStringLiteral(".unique.sql"))) {
            applyUniqueIndexes(cn, script);
            continue;
        }
        for (const QString& statement : splitStatements(readScript(script))) {
            TableDecl decl;
            if (rows || !parseCreateTable(statement, &decl)) {
                exec(cn, statement);
                continue;
            }
            const QSet<QString> have = existingColumns(cn, decl.name);
            if (have.isEmpty()) {
                exec(cn, statement);
                continue;
            }
            for (int i = 0; i < decl.columns.size(); ++i) {
                if (!have.contains(decl.columnNames[i].toLower()))
                    exec(cn,
                         QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(decl.name, decl.columns[i]));
            }
        }
    }
    applySchemaSteps(cn, kind, created);
    // PRAGMA values cannot be bound; the stamp and the mark are our own numbers.
    exec(cn, QStringLiteral("PRAGMA user_version = %1").arg(schemaStamp(kind)));
    exec(cn, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationMark | schemaRevision(kind)));
    tx.commit();
}

} // namespace db
