#include "Transaction.h"

#include "Connection.h"
#include "DataFiles.h"
#include "DbError.h"
#include "Query.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace db {
namespace {

// An other file of a save, attached to the saving connection.
struct TransactionAttachment
{
    QString file;  // the file's own connection name
    QString alias; // its schema name on the saving connection
};

// Open guards per connection. The program is single-threaded, as the connections are.
QHash<QString, int>& depths()
{
    static QHash<QString, int> d;
    return d;
}

// The attachments of the open transaction of each saving connection.
QHash<QString, QList<TransactionAttachment>>& attachments()
{
    static QHash<QString, QList<TransactionAttachment>> a;
    return a;
}

// Attachments that could not be detached when their transaction ended (a query on them was still
// being read): they stay attached to the saving connection, unused, until a later guard drops them.
QHash<QString, QStringList>& lingering()
{
    static QHash<QString, QStringList> l;
    return l;
}

// Files attached to an open transaction, by their own connection name.
QHash<QString, QString>& filesInSave()
{
    static QHash<QString, QString> f;
    return f;
}

QString savepoint(int level)
{
    return QStringLiteral("zt_sp%1").arg(level);
}

DbError programError(const QString& text)
{
    return DbError(text, 0, QString(), QStringLiteral("Zentavo"));
}

// A busy file while attaching or starting is the other PC's save: the collision, as for BEGIN.
[[noreturn]] void rethrowAsCollision(const DbError& e)
{
    if (isBusyCode(e.number()))
        throw CollisionError(kCollisionMessage, e.number(), e.statement(), e.source());
    throw e;
}

bool tryDetach(const QSqlDatabase& cn, const QString& alias)
{
    QSqlQuery q(cn);
    return q.exec(QStringLiteral("DETACH DATABASE ") + alias);
}

void detachAllOf(const QSqlDatabase& cn)
{
    const QString name = cn.connectionName();
    for (const TransactionAttachment& a : attachments().take(name)) {
        filesInSave().remove(a.file);
        if (!tryDetach(cn, a.alias))
            lingering()[name] << a.alias;
    }
}

} // namespace

Transaction::Transaction(const QSqlDatabase& cn, const QList<QSqlDatabase>& otherFiles) : m_cn(cn)
{
    const QString name = cn.connectionName();
    m_level = depth(cn) + 1;
    if (m_level == 1) {
        recreateIfMissing(cn);
        for (const QSqlDatabase& other : otherFiles)
            recreateIfMissing(other);
        if (filesInSave().contains(name))
            throw programError(QStringLiteral("The file is being saved together with another file."));
        attachAll(otherFiles);
        try {
            run(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (const DbError&) {
            detachAllOf(cn);
            throw;
        }
    } else {
        for (const QSqlDatabase& other : otherFiles) {
            if (schema(other).isEmpty())
                throw programError(QStringLiteral("A save cannot add a file once it has started."));
        }
        run(QStringLiteral("SAVEPOINT ") + savepoint(m_level));
    }
    depths()[name] = m_level;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (const DbError&) {
        // Nothing more can be done in a destructor; SQLite drops an open transaction when the
        // connection closes, so no half-written work survives.
    }
}

void Transaction::attachAll(const QList<QSqlDatabase>& otherFiles)
{
    const QString name = m_cn.connectionName();
    const QStringList stale = lingering().take(name);
    QStringList stillStale;
    for (const QString& alias : stale)
        if (!tryDetach(m_cn, alias))
            stillStale << alias;
    if (!stillStale.isEmpty())
        lingering()[name] = stillStale;

    int next = 1;
    for (const QSqlDatabase& other : otherFiles) {
        const QString file = other.connectionName();
        if (file == name || !schema(other).isEmpty())
            continue;
        if (depth(other) > 0 || filesInSave().contains(file)) {
            detachAllOf(m_cn);
            throw programError(QStringLiteral("A file of the save is in a transaction of its own."));
        }
        QString alias;
        do
            alias = QStringLiteral("zt_file%1").arg(next++);
        while (stillStale.contains(alias));
        const QString path = filePath(other);
        if (!QFileInfo::exists(path)) { // ATTACH would create it
            detachAllOf(m_cn);
            throw DbError(QStringLiteral("Could not find file '%1'.").arg(path), 14, QString(),
                          QStringLiteral("Zentavo"));
        }
        // ATTACH reads the other file's schema: a damaged file fails here, and is named.
        const QString attach = QStringLiteral("ATTACH DATABASE ? AS ") + alias;
        QSqlQuery q(m_cn);
        if (!q.prepare(attach) || (q.addBindValue(path), !q.exec())) {
            const DbError e = DbError::from(q.lastError(), attach, {path});
            detachAllOf(m_cn);
            rethrowAsCollision(e);
        }
        attachments()[name] << TransactionAttachment{file, alias};
        filesInSave().insert(file, name);
    }
}

void Transaction::run(const QString& sql)
{
    QSqlQuery q(m_cn);
    if (q.exec(sql))
        return;
    rethrowAsCollision(DbError::from(q.lastError(), sql, filesOf(m_cn)));
}

QStringList Transaction::filesOf(const QSqlDatabase& cn)
{
    QStringList files{filePath(cn)};
    for (const TransactionAttachment& a : attachments().value(cn.connectionName()))
        files << filePath(QSqlDatabase::database(a.file, false));
    files.removeAll(QString());
    return files;
}

void Transaction::finish()
{
    m_done = true;
    depths()[m_cn.connectionName()] = m_level - 1;
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_level == 1) {
        try {
            // A file deleted under the transaction takes the commit without error, into a file
            // nobody will read again: what was written is refused, as lost, instead.
            refuseMovedFiles();
            run(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            // A commit refused while readers hold the file leaves nothing written.
            try {
                rollback();
            } catch (const DbError&) {
                // SQLite has already ended the transaction itself.
            }
            throw;
        }
        finish();
        detachAllOf(m_cn);
    } else {
        run(QStringLiteral("RELEASE ") + savepoint(m_level));
        finish();
    }
}

void Transaction::refuseMovedFiles() const
{
    QStringList schemas{QStringLiteral("main")};
    for (const TransactionAttachment& a : attachments().value(m_cn.connectionName()))
        schemas << a.alias;
    const QStringList files = filesOf(m_cn);
    for (int i = 0; i < schemas.size(); ++i)
        if (openFileHasMoved(m_cn, schemas[i]))
            throw movedFileError(i < files.size() ? files.mid(i, 1) : files, QStringLiteral("COMMIT"));
}

void Transaction::rollback()
{
    if (m_done)
        return;
    finish();
    if (m_level == 1) {
        try {
            run(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
            detachAllOf(m_cn);
            throw;
        }
        detachAllOf(m_cn);
        // A work file deleted under the transaction is made again now, as the error of the run says.
        try {
            recreateIfMissing(m_cn);
        } catch (const DbError&) {
            // the next statement on the connection tries again
        }
    } else {
        run(QStringLiteral("ROLLBACK TO ") + savepoint(m_level));
        run(QStringLiteral("RELEASE ") + savepoint(m_level));
    }
}

QString Transaction::schema(const QSqlDatabase& file) const
{
    if (file.connectionName() == m_cn.connectionName())
        return QStringLiteral("main");
    for (const TransactionAttachment& a : attachments().value(m_cn.connectionName()))
        if (a.file == file.connectionName())
            return a.alias;
    return QString();
}

QString Transaction::table(const QSqlDatabase& file, const QString& table) const
{
    const QString s = schema(file);
    if (s.isEmpty())
        throw programError(QStringLiteral("The file was not named when the save started."));
    return s + QStringLiteral(".\"") + table + u'"';
}

bool Transaction::hasTable(const QSqlDatabase& file, const QString& table) const
{
    const QString s = schema(file);
    if (s.isEmpty())
        throw programError(QStringLiteral("The file was not named when the save started."));
    return exists(m_cn,
                  QStringLiteral("SELECT 1 FROM ") + s +
                      QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                  {table});
}

int Transaction::depth(const QSqlDatabase& cn)
{
    return depths().value(cn.connectionName(), 0);
}

} // namespace db
