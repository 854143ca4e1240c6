// The parties of the tax summary's bills: each account's name and the local and central sales-tax
// numbers of its first ActDet row, read from the masters file in slices of bound ids.
#pragma once

#include "TaxBillLines.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

namespace TaxSummaryParties {

struct Party
{
    QString name;
    QString lst; // ActDet.BSTNo
    QString cst; // ActDet.CSTNo
};

// The accounts found among the ids; an id without an ActMst row is left out. Throws db::DbError.
QHash<qint64, Party> read(const QSqlDatabase& masters, const QSet<qint64>& ids);

// A summary's bills as they are read, given back by date and document (as the window lists them),
// each with its party's name and numbers. Bill has `party`, `lstNo` and `cstNo`.
template <typename Bill> class OrderedBills
{
public:
    void add(const TaxBillLines::Header& h, Bill&& b)
    {
        m_partyOf << h.party;
        m_partyIds.insert(h.party);
        m_dates.add(h);
        m_bills << std::move(b);
    }

    // Throws db::DbError.
    QList<Bill> take(const QSqlDatabase& masters)
    {
        const QList<qsizetype> order = m_dates.order();
        QList<Bill> bills = TaxBillLines::inOrder(std::move(m_bills), order);
        const QHash<qint64, Party> parties = read(masters, m_partyIds);
        for (qsizetype i = 0; i < bills.size(); ++i) {
            const Party p = parties.value(m_partyOf.at(order.at(i)));
            bills[i].party = p.name;
            bills[i].lstNo = p.lst;
            bills[i].cstNo = p.cst;
        }
        return bills;
    }

private:
    QList<Bill> m_bills;
    QList<qint64> m_partyOf;
    QSet<qint64> m_partyIds;
    TaxBillLines::DateOrder m_dates;
};

} // namespace TaxSummaryParties
