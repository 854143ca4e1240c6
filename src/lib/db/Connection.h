// Opening data files: one connection per file per process.
//
// Every place that works on a file gets the same QSqlDatabase for it, so a save's transaction
// covers all the statements run on that file, whoever runs them.
#pragma once

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace db {

enum class OpenMode {
    Existing, // the file must exist; a missing file is an error
    CreateIfMissing
};

// The connection to the file at path, opened on first use. Throws DbError when it cannot be opened.
QSqlDatabase open(const QString& path, OpenMode mode = OpenMode::Existing);

// The file behind a connection as a plain path: the data layer names its connections by a URI.
QString filePath(const QSqlDatabase& cn);

// The SQLite handle under an open connection of Qt's SQLite driver, for the calls Qt's driver does
// not offer; nullptr for a closed connection or another driver.
sqlite3* sqliteHandle(const QSqlDatabase& cn);

// True when a connection to that file is open in this process.
bool isOpen(const QString& path);

// Closes the connection to one file (before it is copied, replaced or deleted), or to all.
void close(const QString& path);
void closeAll();

// How long a statement waits for a file another connection has locked before it gives up with
// the collision error. Short, so a save fails fast instead of freezing the window.
void setBusyTimeoutMs(int ms);
int busyTimeoutMs();

} // namespace db
