// What the account and group windows share: the message that stops a save or a delete, and the
// id rule of the masters whose ids 1 to 30 are the system's own.
#pragma once

#include "Refusal.h"

#include <QSqlDatabase>
#include <QString>

class QWidget;

namespace db {
class DbError;
}

namespace AccountCommon {

// Tells the user that a save or delete failed and nothing was written: the collision message for
// a file another PC holds, else what failed with the error's number and description. Nothing is
// shown for an error a library box has already reported.
void reportError(const db::DbError& e, const QString& what);

// Largest id reserved for the system's own groups and accounts.
constexpr qint64 kLastReservedId = 30;

// The id a new row gets: the largest idColumn of the whole table plus one, and at least 31.
// A database error shows the library box and propagates.
qint64 ProposeId(const QSqlDatabase& cn, const QString& table, const QString& idColumn);

// True when the file holds a table of that name.
bool HasTable(const QSqlDatabase& cn, const QString& table);

} // namespace AccountCommon
