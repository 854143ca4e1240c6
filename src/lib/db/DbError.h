// Errors of the data layer: every failed statement throws one of these, never a plain value.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class QSqlError;

namespace db {

// The text shown when a save meets a file that another workstation holds.
inline constexpr QLatin1StringView kCollisionMessage = QLatin1StringView(
    "Someone else on network is working on same bill OR same data. Please save this bill after some time.");

// The box a library routine has for its error. The routine does not show it: it may be inside a
// save whose file lock must not wait for a person. The form that catches the error shows it once
// the transaction has rolled back (FormErrors::report, LibErrorBoxes::show).
struct ErrorBox
{
    enum class Icon { Information, Warning, Critical };
    Icon icon = Icon::Critical;
    QString title;
    QString text;
};

class DbError : public std::runtime_error
{
public:
    DbError(const QString& description, int number, const QString& statement,
            const QString& source = QStringLiteral("SQLite"));
    // files: the data files the statement may have touched; a damaged or read-only file's text
    // names them, so the operator knows which file to restore or make writable.
    static DbError from(const QSqlError& error, const QString& statement, const QStringList& files = {});

    const QString& description() const { return m_description; }
    int number() const { return m_number; } // SQLite result code, or 0 when not from the engine
    const QString& statement() const { return m_statement; }
    const QString& source() const { return m_source; }

    // The box of the innermost routine that named the error; a routine further out keeps it.
    const std::optional<ErrorBox>& box() const { return m_box; }
    void attachBox(const ErrorBox& box)
    {
        if (!m_box)
            m_box = box;
    }

private:
    QString m_description;
    int m_number;
    QString m_statement;
    QString m_source;
    std::optional<ErrorBox> m_box;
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

// True for SQLite's CORRUPT and NOTADB results: the file is damaged (truncated, overwritten).
bool isDamagedCode(int number);
// True for SQLite's READONLY results: the file or its folder cannot be written.
bool isReadOnlyCode(int number);

// The errors of a damaged file and of a file made by a newer version of the program, naming the
// file: it is neither opened nor written, and the program goes on with the other files.
DbError damagedFileError(const QString& path, const QString& why);
DbError newerFileError(const QString& path);

// SQLite's SQLITE_READONLY_DBMOVED: a write met a file deleted or replaced since it was opened.
inline constexpr int kMovedFileCode = 1032;
// The error of a save or run whose file was deleted or replaced under it, naming the file (the
// first of files); nothing of it was kept. The work file is made again by then and says so.
DbError movedFileError(const QStringList& files, const QString& statement = QString());

// True when the error is another connection's lock, however it was met (a save, a read, a commit).
bool isCollision(const DbError& error);

} // namespace db
