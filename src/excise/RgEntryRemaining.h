// What an RG23D entry still holds for an excise invoice: its receipts dated on or before the
// invoice's date less its issues of any date in the year, the invoice's own issues left out (a
// re-save gives them back), so that an invoice dated back can never draw an entry below zero.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace RGMods {

// invoiceId: the invoice being saved again (its issues left out); 0 a new one.
double entryRemaining(const QSqlDatabase& cnYear, qint64 prdEntId, const QDate& invoiceDate,
                      qint64 invoiceId);

// One line's draw on an entry, in the invoice's line order.
struct EntryDraw
{
    int line = 0; // the line's number as the grid shows it
    qint64 prdEntId = 0;
    double qty = 0;
};

// The first line that would take its entry below zero, counting the invoice's earlier lines on the
// same entry; 0 when every line fits.
int firstOverdrawnLine(const QSqlDatabase& cnYear, const QList<EntryDraw>& draws, const QDate& invoiceDate,
                       qint64 invoiceId);

} // namespace RGMods
