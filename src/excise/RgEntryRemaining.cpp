/*
 * Works out what an entry can still give to one invoice, and walks an invoice's lines to find the
 * first that asks for more than that.
 */
#include "RgEntryRemaining.h"

#include "RgEntryBalance.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QHash>

namespace RGMods {

double entryRemaining(const QSqlDatabase& cnYear, qint64 prdEntId, const QDate& invoiceDate, qint64 invoiceId)
{
    const double received = GetRGEntryBalance(cnYear, 2, prdEntId, invoiceDate, QStringLiteral("Cl"));
    // No date limit here: with 10 received on 1 May and 6 issued on 20 May, an invoice dated 5 May
    // can take only 4.
    const double issued =
        db::scalar(
            cnYear,
            QStringLiteral(
                "select sum(d.PrdQty) from PrdEntDet d join SP on SP.SPId = d.SpId where d.DocId in (") +
                kRgIssueKinds +
                QStringLiteral(") and d.PrdEntId = ? and d.SpId <> ? and trim(coalesce(SP.UpStk, '')) = '1'"),
            {prdEntId, invoiceId})
            .toDouble();
    return received - issued;
}

int firstOverdrawnLine(const QSqlDatabase& cnYear, const QList<EntryDraw>& draws, const QDate& invoiceDate,
                       qint64 invoiceId)
{
    // Each entry's balance is read once and then drawn down line by line: with 10 held, lines of 6
    // and 5 leave 4 and then -1, so the second is returned.
    QHash<qint64, double> left;
    for (const EntryDraw& d : draws) {
        auto it = left.find(d.prdEntId);
        if (it == left.end())
            it = left.insert(d.prdEntId, entryRemaining(cnYear, d.prdEntId, invoiceDate, invoiceId));
        *it -= d.qty;
        // Quantities to the thousandth: a sum of tenths never reads as a hair below zero.
        if (Rounding::halfAwayFromZero(*it, 3) < 0)
            return d.line;
    }
    return 0;
}

} // namespace RGMods
