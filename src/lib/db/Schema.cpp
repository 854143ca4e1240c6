#include "Schema.h"

#include "Connection.h"
#include "DbError.h"
#include "Query.h"
#include "Transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QStringTokenizer>
#include <algorithm>
#include <sqlite3.h>

namespace db {
namespace {

const QString kSchemaRoot = QStringLiteral(":/schema/");
constexpr int kConstraintCode = 19; // SQLITE_CONSTRAINT, the low byte of the extended codes

// The scripts are built into the program and cannot change while it runs: each is read (and
// unpacked) once per process, however often the stamps and the checks of the files need it.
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

// The first word of a column definition, up to the first character that is no letter, digit or
// underscore ("PRIMARY" of "PRIMARY KEY (A, B)").
QStringView leadingWord(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && (text[n].isLetterOrNumber() || text[n] == u'_'))
        ++n;
    return text.left(n);
}

// A table constraint (PRIMARY KEY (...), UNIQUE, CHECK, FOREIGN KEY, CONSTRAINT name), not a column.
bool isTableConstraint(QStringView part)
{
    const QStringView word = leadingWord(part);
    for (const char* keyword : {"PRIMARY", "UNIQUE", "CHECK", "FOREIGN", "CONSTRAINT"})
        if (word.compare(QLatin1StringView(keyword), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The text before the first white space (the column's name, as written).
QString firstToken(const QString& part)
{
    for (qsizetype i = 0; i < part.size(); ++i)
        if (part[i].isSpace())
            return part.left(i);
    return part;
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

// Splits a column list at commas outside parentheses and quotes; each part trimmed.
QStringList splitTopLevel(QStringView body)
{
    QStringList parts;
    int depth = 0;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            parts << body.sliced(start, i - start).trimmed().toString();
            start = i + 1;
        }
    }
    const QStringView last = body.sliced(start).trimmed();
    if (!last.isEmpty())
        parts << last.toString();
    return parts;
}

QString unquote(QString name)
{
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'`' || name.front() == u'['))
        name = name.mid(1, name.size() - 2);
    return name;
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

QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString current;
    for (const QStringView line : qTokenize(script, u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u"--"))
            continue;
        current += line;
        current += u'\n';
        if (trimmed.endsWith(u';')) {
            statements << QStringView(current).trimmed().chopped(1).trimmed().toString();
            current.clear();
        }
    }
    if (!QStringView(current).trimmed().isEmpty())
        statements << QStringView(current).trimmed().toString();
    return statements;
}

bool parseCreateTable(const QString& statement, TableDecl* decl)
{
    static const QRegularExpression head(
        QStringLiteral(
            R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?("[^"]+"|`[^`]+`|\[[^\]]+\]|\w+)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(statement);
    if (!m.hasMatch())
        return false;
    const int open = static_cast<int>(m.capturedEnd(0));
    const int close = static_cast<int>(statement.lastIndexOf(u')'));
    if (close < open)
        return false;
    decl->name = unquote(m.captured(1));
    decl->columns.clear();
    decl->columnNames.clear();
    for (const QString& part : splitTopLevel(QStringView(statement).sliced(open, close - open))) {
        if (isTableConstraint(part))
            continue;
        decl->columns << part;
        decl->columnNames << unquote(firstToken(part));
    }
    return true;
}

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

// The number a step's file name starts with ("003-tax-kinds.sql" is step 3).
int schemaStepNumber(const QString& script)
{
    return QFileInfo(script).fileName().section(u'-', 0, 0).toInt();
}

} // namespace

int lastStep(const QString& kind)
{
    const QStringList steps = stepScripts(kind);
    return steps.isEmpty() ? 0 : schemaStepNumber(steps.last());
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

// A stamp of the kind's scripts, kept in the file's user_version when an upgrade has run them:
// statements that bring shipped rows up to date (not declarations) leave nothing the structural
// check can see, so a file is known to have had them only by the stamp of the scripts it ran.
namespace {

// The first 31 bits of a hash of the kind's scripts (with or without the starting rows).
int schemaScriptsHash(const QString& kind, bool withRows)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& script : schemaScripts(kind))
        if (withRows || !script.endsWith(QStringLiteral(".rows.sql")))
            hash.addData(scriptBytes(script)); // the file's own UTF-8, as read
    // A fresh file records the steps as done: a template made before a step was added is stale.
    if (withRows)
        for (const QString& step : stepScripts(kind))
            hash.addData(QFileInfo(step).fileName().toUtf8());
    const QByteArray digest = hash.result();
    const quint32 first = (quint32(quint8(digest[0])) << 24) | (quint32(quint8(digest[1])) << 16) |
                          (quint32(quint8(digest[2])) << 8) | quint32(quint8(digest[3]));
    return int(first & 0x7fffffffU);
}

} // namespace

namespace {

// What the kind's scripts declare, read from the scripts built into the program once per process:
// every open of a file checks it, and the scripts cannot change while the program runs.
// A declared table as SQLite's calls take it: its name and its columns' names in UTF-8.
struct ExpectedTable
{
    QByteArray name;
    QList<QByteArray> columns;
};

struct SchemaExpected
{
    QList<ExpectedTable> tables;
    QStringList indexes;
    bool contentStatements = false; // run by an upgrade; the stamp tells whether it has been
    int lastStep = 0;
};

SchemaExpected readSchemaExpected(const QString& kind)
{
    SchemaExpected expected;
    static const QRegularExpression index(
        QStringLiteral(R"(^\s*CREATE\s+(?:UNIQUE\s+)?INDEX\s+IF\s+NOT\s+EXISTS\s+("[^"]+"|\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& script : schemaScripts(kind)) {
        if (script.endsWith(QStringLiteral(".rows.sql")))
            continue;
        for (const QString& statement : splitStatements(readScript(script))) {
            TableDecl decl;
            if (parseCreateTable(statement, &decl)) {
                ExpectedTable table{decl.name.toUtf8(), {}};
                for (const QString& column : std::as_const(decl.columnNames))
                    table.columns << column.toUtf8();
                expected.tables << table;
                continue;
            }
            const QRegularExpressionMatch m = index.match(statement);
            if (m.hasMatch())
                expected.indexes << unquote(m.captured(1));
            else
                expected.contentStatements = true;
        }
    }
    expected.lastStep = lastStep(kind);
    return expected;
}

// A copy (its lists are shared, not copied): the table may grow meanwhile in another thread.
SchemaExpected schemaExpected(const QString& kind)
{
    static QMutex lock;
    static QHash<QString, SchemaExpected> kinds;
    const QMutexLocker locked(&lock);
    auto it = kinds.find(kind);
    if (it == kinds.end())
        it = kinds.insert(kind, readSchemaExpected(kind));
    return *it;
}

// The hash of the kind's scripts, made once per process for each kind and choice.
int schemaScriptsHashOnce(const QString& kind, bool withRows)
{
    static QMutex lock;
    static QHash<QString, int> hashes;
    const QString key = kind + (withRows ? u'+' : u'-');
    const QMutexLocker locked(&lock);
    auto it = hashes.find(key);
    if (it == hashes.end())
        it = hashes.insert(key, schemaScriptsHash(kind, withRows));
    return *it;
}

} // namespace

int schemaStamp(const QString& kind)
{
    return schemaScriptsHashOnce(kind, false);
}

int freshFileStamp(const QString& kind)
{
    return schemaScriptsHashOnce(kind, true);
}

bool schemaUpToDate(const QSqlDatabase& cn, const QString& kind)
{
    const SchemaExpected expected = schemaExpected(kind);
    if (stepsDone(cn) < expected.lastStep)
        return false;
    // Each column asked of SQLite's own parsed schema, as its name is found in a statement (case
    // ignored): no table read, no row made for a column.
    sqlite3* handle = sqliteHandle(cn);
    if (!handle)
        throw DbError(QStringLiteral("The connection is not an open SQLite file."), 0, QString(),
                      QStringLiteral("Zentavo"));
    for (const ExpectedTable& table : expected.tables) {
        for (const QByteArray& column : table.columns) {
            const int rc =
                sqlite3_table_column_metadata(handle, "main", table.name.constData(), column.constData(),
                                              nullptr, nullptr, nullptr, nullptr, nullptr);
            if (rc == SQLITE_ERROR) // no such table or column
                return false;
            if (rc != SQLITE_OK) // the file could not be read (another PC's lock, damage): as a query's
                raise(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(handle)),
                                QSqlError::StatementError, QString::number(sqlite3_extended_errcode(handle))),
                      QString());
        }
    }
    if (!expected.indexes.isEmpty()) {
        QSet<QString> indexes;
        QSqlQuery names = exec(cn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
        while (names.next())
            indexes.insert(names.value(0).toString());
        for (const QString& index : expected.indexes)
            if (!indexes.contains(index))
                return false;
    }
    return !expected.contentStatements ||
           scalar(cn, QStringLiteral("PRAGMA user_version")).toInt() == schemaStamp(kind);
}

int formatGeneration(const QSqlDatabase& cn)
{
    const int mark = scalar(cn, QStringLiteral("PRAGMA application_id")).toInt();
    return (mark & int(0xffff0000U)) == kApplicationMark ? (mark & 0xffff) : 0;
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
        const int number = schemaStepNumber(step);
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

void applySchema(const QSqlDatabase& cn, const QString& kind, bool created)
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
    Transaction tx(cn);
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
    exec(cn, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationMark | kFormatGeneration));
    tx.commit();
}

} // namespace db
