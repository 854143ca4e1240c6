#include "KeptStatements.h"

#include "DataFiles.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlResult>
#include <sqlite3.h>
#include <unordered_map>

namespace db {

struct KeptStatement::Kept
{
    explicit Kept(const QSqlDatabase& cn) : q(cn) { q.setForwardOnly(true); }
    QSqlQuery q;
    qsizetype params = -1; // how many values its runs bind; -1 before its first run
    quint64 lastUse = 0;
    bool busy = false;
    bool failed = false;
    bool starred = false; // a "*" kept with its columns named
};

namespace {

// Enough for every statement of the largest save and its bill-wise and stock look-ups; the reports'
// statements, each built for its own run, only pass through.
constexpr std::size_t kKeptPerConnection = 256;

struct KeptOfConnection
{
    std::unordered_map<QString, std::shared_ptr<KeptStatement::Kept>> bySql;
    quint64 clock = 0;
};

void forgetAllKeptStatements();

// By connection name. The program uses its connections from the main thread only. Emptied when the
// application object goes, never by the static destruction at exit: by then Qt's SQL module has
// let go of what a statement needs to be deleted.
std::unordered_map<QString, KeptOfConnection>& keptStatements()
{
    static auto* kept = [] {
        qAddPostRoutine(&forgetAllKeptStatements);
        return new std::unordered_map<QString, KeptOfConnection>();
    }();
    return *kept;
}

void forgetAllKeptStatements()
{
    keptStatements().clear();
}

// Only the data files' own connections (db::open) keep statements: they are the ones whose closing
// lets their statements go.
bool keepsStatements(const QSqlDatabase& cn)
{
    return cn.isOpen() && cn.connectionName().startsWith(QStringLiteral("zt:"));
}

// Qt's driver sizes a run's first row by the column count the statement had before the run; when
// SQLite prepares it again on a changed schema, a "*" may bring more columns than that. Only texts
// whose columns are all named are kept (a count(*) names one).
bool columnsNamed(const QString& sql)
{
    QString text = sql;
    text.remove(QStringLiteral("count(*)"), Qt::CaseInsensitive);
    return !text.contains(u'*');
}

// "select * from T ..." of one table, as the statement kept for it: the table's columns named, in
// their order, so that a schema changed later gives the same columns. Empty for any other text,
// or when the table has no columns (the text then fails as it is).
QString starNamed(const QSqlDatabase& cn, const QString& sql)
{
    static const QRegularExpression star(
        QStringLiteral("^\\s*select\\s+(\\*)\\s+from\\s+(\\w+)(\\s+(where|order|limit)\\b.*)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = star.match(sql);
    if (!m.hasMatch())
        return {};
    QSqlQuery info(cn);
    if (!info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(m.captured(2))))
        return {};
    QStringList columns;
    while (info.next())
        columns << QLatin1Char('"') + info.value(1).toString().replace(u'"', QStringLiteral("\"\"")) +
                       QLatin1Char('"');
    if (columns.isEmpty())
        return {};
    QString named = sql;
    named.replace(m.capturedStart(1), 1, columns.join(QStringLiteral(", ")));
    return named;
}

// How many times SQLite prepared the statement again (its schema changed) since it was prepared.
int preparedAgain(const QSqlQuery& q)
{
    const QSqlResult* result = q.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return 0;
    auto* stmt = *static_cast<sqlite3_stmt* const*>(handle.constData());
    return stmt ? sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
}

// False once the connection under the statement was closed (the driver finalizes its statements
// then): a connection closed and opened again without db::close prepares its statements anew.
bool stillPrepared(const QSqlQuery& q)
{
    const QSqlResult* result = q.result();
    const QVariant handle = result ? result->handle() : QVariant();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0 &&
           *static_cast<void* const*>(handle.constData()) != nullptr;
}

void dropLeastUsed(KeptOfConnection& c)
{
    auto oldest = c.bySql.end();
    for (auto it = c.bySql.begin(); it != c.bySql.end(); ++it) {
        if (!it->second->busy && (oldest == c.bySql.end() || it->second->lastUse < oldest->second->lastUse))
            oldest = it;
    }
    if (oldest != c.bySql.end())
        c.bySql.erase(oldest);
}

} // namespace

KeptStatement::KeptStatement(const QSqlDatabase& cn, const QString& sql) : m_cn(cn), m_sql(sql)
{
    recreateIfMissing(cn);
    if (keepsStatements(cn)) {
        KeptOfConnection& c = keptStatements()[cn.connectionName()];
        auto it = c.bySql.find(sql);
        if (it != c.bySql.end() && !it->second->busy && !stillPrepared(it->second->q)) {
            c.bySql.erase(it);
            it = c.bySql.end();
        }
        if (it == c.bySql.end()) {
            // A "*" of one table is kept with the table's columns named, as they are now.
            const bool named = columnsNamed(sql);
            const QString text = named ? sql : starNamed(cn, sql);
            if (!text.isEmpty()) {
                if (c.bySql.size() >= kKeptPerConnection)
                    dropLeastUsed(c);
                auto made = std::make_shared<Kept>(cn);
                made->starred = !named;
                if (!made->q.prepare(text))
                    raise(cn, made->q.lastError(), sql);
                it = c.bySql.emplace(sql, std::move(made)).first;
            }
        }
        if (it != c.bySql.end() && !it->second->busy) {
            m_kept = it->second;
            m_kept->busy = true;
            m_kept->lastUse = ++c.clock;
            m_query = &m_kept->q;
            return;
        }
    }
    m_q = std::make_unique<QSqlQuery>(cn);
    m_q->setForwardOnly(true);
    if (!m_q->prepare(sql))
        raise(cn, m_q->lastError(), sql);
    m_query = m_q.get();
}

KeptStatement::~KeptStatement()
{
    if (!m_kept)
        return;
    m_kept->q.finish();
    m_kept->busy = false;
    if (!m_kept->failed)
        return;
    // A statement that failed is prepared afresh next time, whatever state the failure left it in.
    const auto c = keptStatements().find(m_cn.connectionName());
    if (c == keptStatements().end())
        return;
    const auto it = c->second.bySql.find(m_sql);
    if (it != c->second.bySql.end() && it->second == m_kept)
        c->second.bySql.erase(it);
}

QSqlQuery& KeptStatement::run(const Params& params)
{
    const auto fresh = [this] {
        m_q = std::make_unique<QSqlQuery>(m_cn);
        m_q->setForwardOnly(true);
        if (!m_q->prepare(m_sql))
            raise(m_cn, m_q->lastError(), m_sql);
        m_query = m_q.get();
    };
    if (m_kept && m_kept->params >= 0 && m_kept->params != params.size()) {
        // Another count of values than its earlier runs bound: a fresh statement says what is wrong.
        m_kept->busy = false;
        m_kept.reset();
        fresh();
    }
    const auto exec = [this, &params]() -> QSqlQuery& {
        QSqlQuery& q = *m_query;
        q.finish();
        for (qsizetype i = 0; i < params.size(); ++i)
            q.bindValue(int(i), params[i]);
        if (!q.exec()) {
            if (m_kept)
                m_kept->failed = true;
            raise(m_cn, q.lastError(), m_sql);
        }
        return q;
    };
    QSqlQuery& q = exec();
    if (!m_kept)
        return q;
    m_kept->params = params.size();
    if (m_kept->starred && preparedAgain(q) > 0) {
        // The table changed since its columns were named: the run reads the columns it has now,
        // and its next keeping names them again.
        m_kept->failed = true;
        q.finish();
        fresh();
        return exec();
    }
    return q;
}

void forgetKeptStatements(const QString& connectionName)
{
    keptStatements().erase(connectionName);
}

int keptStatementCount(const QSqlDatabase& cn)
{
    const auto c = keptStatements().find(cn.connectionName());
    return c == keptStatements().end() ? 0 : int(c->second.bySql.size());
}

} // namespace db
