// What the statement screens list for the rows of a run: each row's two sides with their
// amounts, the gross result between the sections, the net result and the totals. Widget-free.
#pragma once

#include "StatementBuild.h"
#include "StatementText.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace StatementScreen {

enum StatementColumn {
    ColLeft,
    ColLeftAmt,
    ColRight,
    ColRightAmt,
    ColGrpId1,
    ColActId1,
    ColGrpId2,
    ColActId2,
    StatementColumnCount
};

using StatementText::Kind;

QStringList headers(Kind kind);
int widthTwips(int column, Kind kind);

enum class Tint { None, Blue, Red, Magenta };

struct Item
{
    QStringList texts; // four texts, then the four ids ("" on result, total and blank lines)
    QList<int> bold;
    Tint leftTint = Tint::None;  // the left amount
    Tint rightTint = Tint::None; // the right amount
};

QList<Item> items(const QList<StatementBuild::Row>& rows, Kind kind);

// "  Profit & Loss Amount   From dd/MM/yyyy  To dd/MM/yyyy  " or "  Balance Sheet As On dd/MM/yyyy  "
QString heading(Kind kind, const QDate& from, const QDate& to);

// The names a chosen line offers to the drill-down: at most one per side. A line with nothing
// on its first side and something on its second offers an empty first entry.
struct Choice
{
    QString name;
    qint64 id = 0;
    bool group = false; // the accounts of the group; else the months of the account
};
QList<Choice> choices(const QStringList& ids, const QSqlDatabase& masters);

} // namespace StatementScreen
