// The two lists the sales desk reads by party: the lorry receipts made out to one consignee in a
// period (one row per receipt line), and the shops visited: every account of one group with the
// number of sales bills made out to it in the period (of every salesman or one) and the date of
// the first, closed by the total of bills and the number of accounts with a bill. Widget-free:
// their list windows show the rows.
#pragma once

#include "mdlVMWLvwPrnt.h"

#include <QDate>
#include <QSqlDatabase>

class WorkProgress;

namespace PartyVisitLists {

struct Period
{
    QDate from, to; // both days included
    int companyId = 0;
    int yearId = 0;
};

// Lorry receipts (kind 257) whose consignee is the account.
QList<mdlVMWLvwPrnt::ListColumn> consigneeColumns();
QList<mdlVMWLvwPrnt::ListRow> consigneeRows(const QSqlDatabase& year, qint64 consigneeId, const Period& p,
                                            WorkProgress* progress = nullptr);

// The accounts of the group by name; salesmanId 0 counts the bills of every salesman.
QList<mdlVMWLvwPrnt::ListColumn> shopsColumns();
QList<mdlVMWLvwPrnt::ListRow> shopsRows(const QSqlDatabase& masters, const QSqlDatabase& year, qint64 groupId,
                                        qint64 salesmanId, const Period& p, WorkProgress* progress = nullptr);

} // namespace PartyVisitLists
