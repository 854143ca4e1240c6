// What the account and group windows share: the message that stops a save or a delete, and the
// id rule of the masters whose ids 1 to 30 are the system's own.
#pragma once

#include "Msg.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

class QWidget;

namespace db {
class DbError;
}

namespace AccountCommon {

// A refusal: the text and caption of its box, and the control that gets the focus (objectName).
struct Problem
{
    QString text;
    QString title;
    QString focus;
    Msg::Icon icon = Msg::Icon::Information;
};
using MaybeProblem = std::optional<Problem>;

// Shows the problem's box.
void show(const Problem& p);
// Shows the problem's box, then puts the focus on form's control of that name (if it has one).
void show(const Problem& p, QWidget* form);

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
