#include "StatementSteps.h"

#include "db/Connection.h"

#include <sqlite3.h>

namespace {

int statementStepsRan(unsigned type, void* context, void* statement, void*)
{
    if (type != SQLITE_TRACE_PROFILE)
        return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    // Read and cleared, so that a statement kept prepared counts each run on its own.
    const int steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    static_cast<StatementSteps*>(context)->ran(QString::fromUtf8(sqlite3_sql(stmt)), steps);
    return 0;
}

} // namespace

StatementSteps::StatementSteps(const QSqlDatabase& cn) : m_handle(db::sqliteHandle(cn))
{
    Q_ASSERT(m_handle);
    // A statement kept prepared has counted every run since it was last read: start it from now.
    auto* handle = static_cast<sqlite3*>(m_handle);
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(handle, nullptr); stmt;
         stmt = sqlite3_next_stmt(handle, stmt))
        sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    sqlite3_trace_v2(static_cast<sqlite3*>(m_handle), SQLITE_TRACE_PROFILE, &statementStepsRan, this);
}

StatementSteps::~StatementSteps()
{
    sqlite3_trace_v2(static_cast<sqlite3*>(m_handle), 0, nullptr, nullptr);
}

void StatementSteps::ran(const QString& sql, qint64 steps)
{
    qint64& most = m_most[sql];
    most = std::max(most, steps);
    m_total += steps;
}

qint64 StatementSteps::most() const
{
    qint64 most = 0;
    for (const qint64 steps : m_most)
        most = std::max(most, steps);
    return most;
}

QString StatementSteps::busiest() const
{
    QString sql;
    qint64 most = -1;
    for (auto it = m_most.cbegin(); it != m_most.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            sql = it.key();
        }
    }
    return QStringLiteral("%1 steps: %2").arg(most).arg(sql);
}
