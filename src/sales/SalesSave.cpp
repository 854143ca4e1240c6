/*
 * Turns the grid's rows of text into typed lines for saving, and adds or strips the quantity note
 * at the start of a narration. narrationWithQuantity and narrationOf are a pair: a change to the
 * note's form in one must be matched in the other, or an edited document would collect a second
 * note.
 */
#include "SalesSave.h"

#include "GridColumn.h"
#include "LeadingNumber.h"
#include "SalesGrid.h"

#include <QRegularExpression>

namespace SalesSave {

double cell(const QStringList& line, int col)
{
    // value() gives an empty string for a column past the row's end, so a short row is read
    // without a range error.
    return NumberText::leadingNumber(line.value(col));
}

double stockRate(const QStringList& line)
{
    // A rate of 120 with factor 12 gives 10; a factor of 0 or less leaves the rate undivided.
    const double factor = cell(line, SalesGrid::kRateFactor);
    return factor > 0 ? cell(line, SalesGrid::kRate) / factor : cell(line, SalesGrid::kRate);
}

QList<Line> readLines(const QList<QStringList>& lines)
{
    QList<Line> out;
    out.reserve(lines.size());
    // Each row gives one line in the same order, with or without a product.
    for (const QStringList& l : lines) {
        Line t;
        t.serial = int(cell(l, SalesGrid::kSerial));
        t.productId = qint64(cell(l, SalesGrid::kProductId));
        t.product = l.value(SalesGrid::kProduct);
        t.unitId = qint64(cell(l, SalesGrid::kUnitId));
        t.qty = cell(l, SalesGrid::kQty);
        t.freeQty = cell(l, SalesGrid::kFreeQty);
        t.stockRate = stockRate(l);
        t.subRate = cell(l, SalesGrid::kSubRate);
        t.mrp = cell(l, SalesGrid::kMrp);
        t.taxRate = cell(l, SalesGrid::kTaxRate);
        t.taxTypeId = int(cell(l, SalesGrid::kTaxTypeId));
        t.discRate = cell(l, SalesGrid::kDiscRate);
        t.disc2Rate = cell(l, SalesGrid::kDisc2Rate);
        t.discValue = cell(l, SalesGrid::kDiscValue);
        t.disc2Value = cell(l, SalesGrid::kDisc2Value);
        t.taxValue = cell(l, SalesGrid::kTaxValue);
        t.exciseValue = cell(l, SalesGrid::kExciseValue);
        t.eduCessValue = cell(l, SalesGrid::kEcValue);
        t.heCessValue = cell(l, SalesGrid::kHECessValue);
        t.batchId = qint64(cell(l, SalesGrid::kBatchId));
        t.exumRate = cell(l, SalesGrid::kExumRate);
        t.challanId = qint64(cell(l, SalesGrid::kChallanId));
        out << t;
    }
    return out;
}

} // namespace SalesSave

namespace SalesSave {

QString narrationWithQuantity(double totalQty, const QString& narration)
{
    // The total is written as the quantity boxes show it, with a blank where a sign would stand.
    const QString total = QString::number(totalQty, 'g', 15);
    // 12 with "by road" becomes "Qty:  12 by road", and -3 gives "Qty: -3 by road".
    return QStringLiteral("Qty: ") + (totalQty >= 0 ? QStringLiteral(" ") : QString()) + total +
           QLatin1Char(' ') + narration;
}

QString narrationOf(const QString& stored)
{
    // The note as this program writes it, or as older saves wrote it on an edit: "(Qty: 12)"
    // padded to 13 characters.
    static const QRegularExpression note(
        QStringLiteral("^(Qty: +-?[0-9.eE+-]+ |\\(Qty: *-?[0-9.eE+-]+\\) *)"));
    // The first form takes just the one blank written after the number, so blanks that begin the
    // operator's own text survive. The exponent signs are allowed because 15-digit formatting
    // writes very large totals as 1e+15.
    const QRegularExpressionMatch m = note.match(stored);
    return m.hasMatch() ? stored.mid(m.capturedLength()) : stored;
}

QString storedNarration(const Sales::InvoiceSettings& settings, const Footer& footer, const Header& header)
{
    return settings.intQtyInNarr == 1 ? narrationWithQuantity(footer.totalQty, header.narration)
                                      : header.narration;
}

} // namespace SalesSave
