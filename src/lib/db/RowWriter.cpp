#include "RowWriter.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QSqlError>
#include <QStringEncoder>
#include <QVariant>
#include <sqlite3.h>

namespace db {

RowWriter::RowWriter(const QSqlDatabase& cn, const QString& sql) : m_sql(sql)
{
    m_db = sqliteHandle(cn);
    if (!m_db)
        throw DbError(QStringLiteral("The connection is not an open SQLite file."), 0, sql);
    m_files = Transaction::filesOf(cn);
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    m_count = sqlite3_bind_parameter_count(m_stmt);
    m_texts.resize(m_count);
    m_bound.resize(m_count);
}

RowWriter::~RowWriter()
{
    sqlite3_finalize(m_stmt);
}

int RowWriter::position()
{
    if (m_given >= m_count) {
        dropRow();
        throw DbError(QStringLiteral("More values than the statement has places for."), 0, m_sql);
    }
    return ++m_given;
}

RowWriter& RowWriter::operator<<(qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, unboundText(position()), value);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

RowWriter& RowWriter::operator<<(double value)
{
    const int rc = sqlite3_bind_double(m_stmt, unboundText(position()), value);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

RowWriter& RowWriter::operator<<(const QString& value)
{
    const int at = position();
    // A null text is NULL. The text goes in as UTF-8, the files' encoding: Qt's encoder is quicker
    // than SQLite's translation of UTF-16, and the stored text is the same.
    // Each place encodes into a buffer of its own that lives until the row is written, so SQLite
    // reads it in place (SQLITE_STATIC) and no row allocates or copies its texts.
    // A string the program owns (not raw data), shared with the one bound at this place by the
    // last row, is the same text: the binding stays, as sqlite3_reset keeps it, and is not encoded
    // again. The writer keeps its own reference, so the string cannot change or go meanwhile.
    QString& bound = m_bound[at - 1];
    if (!value.isNull() && value.data_ptr().isMutable() && value.constData() == bound.constData() &&
        value.size() == bound.size())
        return *this;
    unboundText(at);
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, at);
    } else {
        QByteArray& buffer = m_texts[at - 1];
        QStringEncoder utf8(QStringConverter::Utf8);
        buffer.resize(utf8.requiredSpace(value.size()));
        const char* end = utf8.appendToBuffer(buffer.data(), value);
        rc = sqlite3_bind_text(m_stmt, at, buffer.constData(), int(end - buffer.constData()), SQLITE_STATIC);
        if (rc == SQLITE_OK && value.data_ptr().isMutable())
            bound = value;
    }
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

RowWriter& RowWriter::operator<<(std::nullptr_t)
{
    const int rc = sqlite3_bind_null(m_stmt, unboundText(position()));
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

void RowWriter::next()
{
    if (m_given != m_count) {
        const QString text = QStringLiteral("A row gave %1 values for %2 places.").arg(m_given).arg(m_count);
        dropRow();
        throw DbError(text, 0, m_sql);
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(rc);
    dropRow();
}

int RowWriter::unboundText(int at)
{
    QString& bound = m_bound[at - 1];
    if (!bound.isNull())
        bound = QString();
    return at;
}

void RowWriter::dropRow()
{
    // Every row binds every place (next() checks), so the last row's values need no clearing.
    sqlite3_reset(m_stmt);
    m_given = 0;
}

void RowWriter::fail(int code)
{
    const int extended = m_db ? sqlite3_extended_errcode(m_db) : code;
    const QString text = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
    if (m_stmt)
        dropRow();
    if (isBusyCode(extended))
        throw CollisionError(text, extended, m_sql);
    throw DbError::from(QSqlError(QString(), text, QSqlError::StatementError, QString::number(extended)),
                        m_sql, m_files);
}

} // namespace db
