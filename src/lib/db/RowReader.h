// Reading many rows of one query: a report's journal, tens of thousands of rows in one build.
//
// The query is prepared on the connection's own SQLite handle, its "?" placeholders bound in order
// as db::exec binds them, and each row's columns are read as the types the caller asks for,
// without building a QVariant for every column as QSqlQuery does. Values are never put into the
// SQL text. A failing step throws DbError (CollisionError when another connection holds the file).
//
//     db::RowReader q(year, "SELECT File1Id, DocDate, Amt FROM ... WHERE ActId = ?", {actId});
//     while (q.next())
//         use(q.integer(0), q.text(1), q.real(2));
#pragma once

#include "Query.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class RowReader
{
public:
    // Prepares and binds; throws DbError when the connection is not SQLite, the text is bad or a
    // value is of a kind the binder does not know.
    RowReader(const QSqlDatabase& cn, const QString& sql, const Params& params = {});
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Steps to the next row; false after the last one.
    bool next();

    // Columns of the current row, from 0, converted as SQLite converts them (NULL reads as 0 or
    // an empty text).
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;
    // How SQLite holds the column's value in this row, for a caller that keeps each value as the
    // kind it is stored as (a stored '' is a Text, not a Null).
    enum class Stored { Null, Integer, Real, Text, Blob };
    Stored stored(int column) const;
    // The text as QSqlQuery gives it: null for NULL, an empty (not null) text for a stored ''.
    // For rows that write the text on unchanged, so that '' stays '' and NULL stays NULL.
    QString storedText(int column) const;
    // The column's stored UTF-8 bytes, without a copy: valid until the next step. For a build that
    // compares or keeps a text only now and then (an effect flag, a date already parsed, a
    // narration most rows share), so that not every row pays for a QString.
    std::string_view utf8(int column) const;

private:
    void bind(const Params& params);
    [[noreturn]] void fail(int code);

    sqlite3* m_db = nullptr;
    QStringList m_files; // the connection's files, named when one turns out damaged or read-only
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

} // namespace db
