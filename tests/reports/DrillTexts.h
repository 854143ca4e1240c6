// The accounts drill-down's summary rows as the window shows them, for tests and the bench to
// compare whole levels at once.
#pragma once

#include "AccountsDrill.h"

#include <QStringList>

// "text|debit|credit|balance" per row.
inline QStringList drillTexts(const QList<AccountsDrill::SummaryRow>& rows)
{
    QStringList list;
    for (const AccountsDrill::SummaryRow& r : rows)
        list << QStringList{r.text, AccountsDrill::amountText(r.debit), AccountsDrill::amountText(r.credit),
                            AccountsDrill::balanceText(r.balance)}
                    .join(u'|');
    return list;
}
