/*
 * Reads a query's rows straight from a SQLite statement. The constructor prepares it and binds the
 * values, next() steps it, and the column methods read whatever row it stands on, so they are
 * meaningful only after next() has returned true. Errors reported by SQLite go through fail(),
 * which throws. The statement belongs to the connection's handle, so the reader must be gone
 * before the connection closes.
 */
#include "RowReader.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QDate>
#include <QSqlError>
#include <QVariant>
#include <sqlite3.h>

namespace db {

RowReader::RowReader(const QSqlDatabase& cn, const QString& sql, const Params& params) : m_sql(sql)
{
    m_db = sqliteHandle(cn);
    if (!m_db)
        throw DbError(QStringLiteral("The connection is not an open SQLite file."), 0, sql);
    m_files = Transaction::filesOf(cn);
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr);
    // SQLite leaves m_stmt null when preparing fails, so there is nothing to finalize on this way
    // out.
    if (rc != SQLITE_OK)
        fail(rc);
    // The destructor does not run for a constructor that throws: a statement left prepared would
    // keep the connection from closing.
    try {
        bind(params);
    } catch (...) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw;
    }
}

void RowReader::bind(const Params& params)
{
    int rc = SQLITE_OK;
    // SQLite reads an unbound place as NULL without an error, so two values for three places would
    // quietly give wrong rows.
    if (params.size() != sqlite3_bind_parameter_count(m_stmt))
        throw DbError(QStringLiteral("%1 values for %2 places.")
                          .arg(params.size())
                          .arg(sqlite3_bind_parameter_count(m_stmt)),
                      0, m_sql);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int at = i + 1;
        // Null is tested before the type: a typed null, such as an Int without a value, is bound
        // as NULL and not as 0.
        switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
        case QMetaType::UnknownType:
            rc = sqlite3_bind_null(m_stmt, at);
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_stmt, at, v.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, at, v.toDouble());
            break;
        case QMetaType::QString:
        case QMetaType::QDate: {
            const QString s =
                v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
            // The length is in bytes, two per UTF-16 unit: a date such as "2024-03-05" has 10
            // units and passes 20. SQLITE_TRANSIENT makes SQLite copy the text, as s ends with
            // this case.
            rc = sqlite3_bind_text16(m_stmt, at, s.utf16(), int(s.size()) * 2, SQLITE_TRANSIENT);
            break;
        }
        default:
            throw DbError(
                QStringLiteral("A value of kind %1 cannot be bound.").arg(QString::fromLatin1(v.typeName())),
                0, m_sql);
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

RowReader::~RowReader()
{
    sqlite3_finalize(m_stmt);
}

// Stop at the first false: SQLite restarts a finished statement when it is stepped again, which
// would give the first row once more.
bool RowReader::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

qint64 RowReader::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double RowReader::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString RowReader::text(int column) const
{
    // As stored (the files are UTF-8): Qt's decoder is quicker than SQLite's translation to UTF-16.
    const unsigned char* data = sqlite3_column_text(m_stmt, column);
    // Asked after sqlite3_column_text, which may convert the value: the count is then that of the
    // UTF-8 text.
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    if (!data || bytes == 0)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(data), bytes);
}

QString RowReader::storedText(int column) const
{
    // NULL must be sorted out first, because text() returns a null QString for NULL and '' alike;
    // a null result further down can then only mean ''.
    if (isNull(column))
        return {};
    QString t = text(column);
    if (t.isNull())
        t = QStringLiteral("");
    return t;
}

std::string_view RowReader::utf8(int column) const
{
    const unsigned char* data = sqlite3_column_text(m_stmt, column);
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    if (!data || bytes == 0)
        return {};
    return {reinterpret_cast<const char*>(data), size_t(bytes)};
}

bool RowReader::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

RowReader::Stored RowReader::stored(int column) const
{
    // Ask for the kind before reading the column as text: SQLite leaves the type undefined once a
    // value has been converted.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return Stored::Integer;
    case SQLITE_FLOAT:
        return Stored::Real;
    case SQLITE_TEXT:
        return Stored::Text;
    case SQLITE_BLOB:
        return Stored::Blob;
    default:
        return Stored::Null;
    }
}

void RowReader::fail(int code)
{
    // Code and message are read before the reset below, since they describe the handle's latest
    // call. The reset ends the statement's read, so a caller that catches the error does not keep
    // the file locked through it.
    const int extended = m_db ? sqlite3_extended_errcode(m_db) : code;
    const QString text = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
    if (m_stmt)
        sqlite3_reset(m_stmt);
    if (isBusyCode(extended))
        throw CollisionError(text, extended, m_sql);
    throw DbError::from(QSqlError(QString(), text, QSqlError::StatementError, QString::number(extended)),
                        m_sql, m_files);
}

} // namespace db
