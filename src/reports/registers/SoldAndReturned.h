// The sales-and-return report's list: how much was sold and returned in a period, for all users
// or one, in eight layouts (per date, per user and date, per bill, per user and bill; each plain
// or split into cash and credit). Counter bills and counter returns carry their amount by tender
// on the header; every other document's amount is its net amount recomputed from its lines.
// Widget-free: the list window shows the rows this builds.
#pragma once

#include "mdlVMWLvwPrnt.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace SoldAndReturned {

struct Query
{
    int layout = 1; // 1 to 8
    QDate from, to;
    int userId = 0; // 0 every user; -1 the superuser; else a UserMst user
    int companyId = 0;
    int yearId = 0;
};

// The layout's columns (caption, width in twips, 1 right-aligned); none outside 1 to 8.
QList<mdlVMWLvwPrnt::ListColumn> columns(int layout);
// The layout's title ("Date wise summary sales and return report", ...); empty outside 1 to 8.
QString title(int layout);
// The period line under the title: every user, or the named one with the dates in the short form
// of the user's locale.
QString periodLine(int userId, const QString& userName, const QDate& from, const QDate& to);
// A user's name as the list shows it: "su" for a negative id, else the users file's name (empty
// when there is none).
QString userName(const QSqlDatabase& users, int userId);

// The rows of the layout, in the list's order, the total rows ("User Total Amount", "Total
// Amount") marked bold. Reads the year file and the users file; the progress counts documents.
QList<mdlVMWLvwPrnt::ListRow> rows(const QSqlDatabase& year, const QSqlDatabase& users, const Query& q,
                                   WorkProgress* progress = nullptr);

} // namespace SoldAndReturned
