// The parties of the tax summary's bills: each account's name and the local and central sales-tax
// numbers of its first ActDet row, read from the masters file in slices of bound ids.
#pragma once

#include <QHash>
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

} // namespace TaxSummaryParties
