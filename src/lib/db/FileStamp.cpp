#include "FileStamp.h"

#include "Connection.h"
#include "DbError.h"

#include <QVariant>
#include <atomic>
#include <sqlite3.h>

namespace db {

namespace {

std::atomic<qint64> fileStampGeneration{0};

// The first column of a one-row statement; 0 when it fails.
qint64 fileStampValue(sqlite3* handle, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return 0;
    }
    qint64 value = 0;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// Reads (or, the first time, sets) the opening's mark: the temporary schema's user_version, which
// no one else uses and which goes with the connection when it closes. 0 when the statement fails.
qint64 fileStampOpening(sqlite3* handle)
{
    static std::atomic<qint64> lastMark{0};
    const auto run = [handle](const char* sql) { return fileStampValue(handle, sql); };
    qint64 mark = run("PRAGMA temp.user_version");
    if (mark != 0)
        return mark;
    // user_version is a 32-bit number; marks run 1, 2, ... for the connections of this process.
    mark = ++lastMark;
    const QByteArray set = "PRAGMA temp.user_version = " + QByteArray::number(mark);
    run(set.constData());
    // Read back: 0 when the mark could not be kept, and then nothing read is kept either.
    return run("PRAGMA temp.user_version");
}

} // namespace

FileStamp fileStamp(const QSqlDatabase& cn)
{
    sqlite3* handle = sqliteHandle(cn);
    if (!handle)
        throw DbError(QStringLiteral("The connection is not an open SQLite file."), 0, QString());
    FileStamp s;
    s.handle = handle;
    if (!sqlite3_get_autocommit(handle))
        return s; // inside a transaction
    s.opening = fileStampOpening(handle);
    if (s.opening == 0)
        return s;
    // Another connection's commit: the pragma starts a read of the file, which is when SQLite
    // notices one (and moves the file's data version on, which the file control then gives).
    s.otherCommits = fileStampValue(handle, "PRAGMA data_version");
    unsigned int version = 0;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        throw DbError(QStringLiteral("The file's version cannot be read."), 0, QString());
    s.dataVersion = version;
    s.changes = sqlite3_total_changes(handle);
    s.generation = fileStampGeneration.load();
    s.keepable = true;
    return s;
}

void forgetKeptReads()
{
    ++fileStampGeneration;
}

} // namespace db
