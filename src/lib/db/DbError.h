// Errors of the data layer: every failed statement throws one of these, never a plain value.
#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

namespace db {

// The text shown when a save meets a file that another workstation holds.
inline constexpr QLatin1StringView kCollisionMessage = QLatin1StringView(
    "Someone else on network is working on same bill OR same data. Please save this bill after some time.");

class DbError : public std::runtime_error
{
public:
    DbError(const QString& description, int number, const QString& statement,
            const QString& source = QStringLiteral("SQLite"));
    static DbError from(const QSqlError& error, const QString& statement);

    const QString& description() const { return m_description; }
    int number() const { return m_number; } // SQLite result code, or 0 when not from the engine
    const QString& statement() const { return m_statement; }
    const QString& source() const { return m_source; }

    // Set once a box has told the user about this error, so the caller that catches it
    // does not show a second one.
    bool reported() const { return m_reported; }
    void setReported() const { m_reported = true; }

private:
    QString m_description;
    int m_number;
    QString m_statement;
    QString m_source;
    mutable bool m_reported = false;
};

// The file is locked by another connection (another PC, usually): nothing was written and the
// user may save again later.
class CollisionError : public DbError
{
public:
    using DbError::DbError;
};

// True for SQLite's BUSY and LOCKED results, extended codes included.
bool isBusyCode(int number);

} // namespace db
