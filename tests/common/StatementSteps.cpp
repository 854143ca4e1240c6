#include "StatementSteps.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace StatementSteps {

namespace {

int statementStepsSeen(void* steps)
{
    ++*static_cast<qint64*>(steps);
    return 0;
}

} // namespace

qint64 count(const QSqlDatabase& cn, const std::function<void()>& fn)
{
    const QVariant handle = cn.driver()->handle();
    sqlite3* db = handle.isValid() ? *static_cast<sqlite3* const*>(handle.data()) : nullptr;
    if (!db)
        return -1;
    qint64 steps = 0;
    struct Counting
    {
        sqlite3* db;
        ~Counting() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
    } counting{db};
    sqlite3_progress_handler(db, 1, statementStepsSeen, &steps);
    fn();
    return steps;
}

} // namespace StatementSteps
