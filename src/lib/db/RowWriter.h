// Writing many rows with one statement: a report's work rows, tens of thousands in one build.
//
// The statement is prepared once on the connection's own SQLite handle and each row's values are
// bound to its "?" placeholders in order, as db::exec binds them, without the per-row cost of
// QSqlQuery. Values are never put into the SQL text. Works inside the caller's transaction; a
// failing row throws DbError (CollisionError when another connection holds the file).
//
//     db::RowWriter out(work, "INSERT INTO T (RunId, Name, Amt) VALUES (?, ?, ?)");
//     out << runId << name << amount;
//     out.next();
#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class RowWriter
{
public:
    // Prepares the statement; throws DbError when the connection is not SQLite or the text is bad.
    RowWriter(const QSqlDatabase& cn, const QString& sql);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // The next value of the row being written.
    RowWriter& operator<<(qint64 value);
    RowWriter& operator<<(int value) { return *this << qint64(value); }
    RowWriter& operator<<(double value);
    RowWriter& operator<<(const QString& value); // a null QString is stored as NULL
    RowWriter& operator<<(std::nullptr_t);       // NULL

    // Runs the statement with the values given since the last row; throws DbError. A row must
    // give as many values as the statement has placeholders; a row that fails is dropped whole.
    void next();

private:
    int position();
    int unboundText(int at); // the place's binding is about to change; gives `at`
    void dropRow();
    [[noreturn]] void fail(int code);

    sqlite3* m_db = nullptr;
    QStringList m_files; // the connection's files, named when one turns out damaged or read-only
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    int m_count = 0;           // placeholders of the statement
    int m_given = 0;           // values given for the current row
    QList<QByteArray> m_texts; // the current row's texts as UTF-8, one buffer per place
    // The text bound at each place (null when the place holds anything else): a row that gives
    // the same string, shared and not copied, as the row before keeps the binding as it stands.
    QList<QString> m_bound;
};

} // namespace db
