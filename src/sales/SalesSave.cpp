#include "SalesSave.h"

#include "GridColumn.h"
#include "LeadingNumber.h"
#include "SalesGrid.h"

#include <QRegularExpression>

namespace SalesSave {

double cell(const QStringList& line, int col)
{
    return NumberText::leadingNumber(line.value(col));
}

double stockRate(const QStringList& line)
{
    const double factor = cell(line, SalesGrid::kRateFactor);
    return factor > 0 ? cell(line, SalesGrid::kRate) / factor : cell(line, SalesGrid::kRate);
}

} // namespace SalesSave

namespace SalesSave {

QString narrationWithQuantity(double totalQty, const QString& narration)
{
    // The total is written as the quantity boxes show it, with a blank where a sign would stand.
    const QString total = QString::number(totalQty, 'g', 15);
    return QStringLiteral("Qty: ") + (totalQty >= 0 ? QStringLiteral(" ") : QString()) + total +
           QLatin1Char(' ') + narration;
}

QString narrationOf(const QString& stored)
{
    // The note as this program writes it, or as older saves wrote it on an edit: "(Qty: 12)"
    // padded to 13 characters.
    static const QRegularExpression note(
        QStringLiteral("^(Qty: +-?[0-9.eE+-]+ |\\(Qty: *-?[0-9.eE+-]+\\) *)"));
    const QRegularExpressionMatch m = note.match(stored);
    return m.hasMatch() ? stored.mid(m.capturedLength()) : stored;
}

QString storedNarration(const Sales::InvoiceSettings& settings, const Footer& footer, const Header& header)
{
    return settings.intQtyInNarr == 1 ? narrationWithQuantity(footer.totalQty, header.narration)
                                      : header.narration;
}

} // namespace SalesSave
