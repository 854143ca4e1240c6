/*
 * Treats each grid row as a list of cell texts: figures are read back from the text, worked on and
 * written again in the cell's format. A picked entry goes through takePicked, which hands the
 * arithmetic to ExciseSaleLine, while the lines of a stored invoice go through completeShown. Both
 * leave the purchase id in its cell, and notes depends on that cell to find the supplier and bill,
 * so it has to run after them.
 */
#include "ExciseSaleGrid.h"

#include "ExcisePurchaseRows.h"
#include "ExciseSaleLine.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "RgEntryBalance.h"
#include "RgEntryRemaining.h"
#include "Rounding.h"
#include "db/Query.h"

namespace ExciseSaleGrid {

namespace {

double exciseSaleGridCell(const QStringList& cells, int column)
{
    // value() gives empty text for a column the row does not have, so a short row can be read
    // without going out of range.
    return NumberText::leadingNumber(cells.value(column));
}

QString exciseSaleGridMoney(double v)
{
    return LibFun01::FormatNumber(v, 2);
}

QString exciseSaleGridPlain(double v)
{
    // Used for stock, which keeps up to four places and drops trailing zeros: 12.5000 shows as
    // 12.5.
    return QString::number(Rounding::halfAwayFromZero(v, 4), 'g', 15);
}

} // namespace

Documents::Refusal duplicateRefusal(const QList<QStringList>& lines, int row, qint64 prdId, bool byCode)
{
    for (int r = 0; r < lines.size(); ++r) {
        // The row itself is skipped, so choosing the same product again in its own line is not
        // refused.
        if (r != row && qint64(exciseSaleGridCell(lines[r], kProductId)) == prdId)
            return Documents::Refusal::info(byCode ? QStringLiteral("This product is already selected!")
                                                   : QStringLiteral("This Product is already selected!"),
                                            QStringLiteral("Validation message"));
    }
    return Documents::Refusal::none();
}

QStringList otherEntryNos(const QList<QStringList>& lines, int row)
{
    QStringList out;
    for (int r = 0; r < lines.size(); ++r) {
        // A line that has no entry yet contributes an empty text.
        if (r != row)
            out << lines[r].value(kEntry);
    }
    return out;
}

void takePicked(const ExciseSaleRows::Picked& p, int rateDecimals, QStringList& cells)
{
    // The row must have its full width before cells are assigned by index; cells it already had
    // keep their text.
    cells.resize(kColumns);
    cells[kEntry] = p.entryNo;
    cells[kPage] = p.pageNo;
    cells[kAvailable] = exciseSaleGridPlain(p.available);
    cells[kPurchaseId] = QString::number(p.purchaseId);
    cells[kExRate] = exciseSaleGridMoney(p.exRate);
    cells[kExPerUnit] = exciseSaleGridMoney(p.exPerUnit);
    cells[kCessRate] = exciseSaleGridMoney(p.cessRate);
    // The quantity taken works the value, duty total and cess out at the line's rate.
    Documents::ItemLine line;
    // The rate comes from the grid, so it must be in its cell before the pick for the value to
    // come out right. The duty per unit is the picked figure, not the two-place cell: 1.234 on a
    // quantity of 100 gives 123.40, though the cell shows 1.23.
    line.rate = exciseSaleGridCell(cells, kRate);
    line.exPerUnit = p.exPerUnit;
    line.ecRate = p.cessRate;
    const Documents::LineCalc::Outcome out =
        ExciseSaleLine::enter(Documents::LineCalc::Field::Qty, line, p.qty, rateDecimals);
    cells[kQty] = exciseSaleGridMoney(out.line.qty);
    cells[kAmount] = exciseSaleGridMoney(out.line.amount);
    cells[kExTotal] = exciseSaleGridMoney(out.line.exciseVal);
    cells[kCessVal] = exciseSaleGridMoney(out.line.ecVal);
    cells[kTotal] = exciseSaleGridMoney(out.line.totAmount);
}

void completeShown(const QSqlDatabase& cnYear, const QDate& date, QList<QStringList>& lines)
{
    for (QStringList& cells : lines) {
        cells.resize(kColumns);
        const qint64 entry = ExcisePurchaseRows::findEntry(
            cnYear, qint64(exciseSaleGridCell(cells, kProductId)), cells.value(kEntry), cells.value(kPage));
        // With no entry found for the product, entry number and page, both cells become 0 and
        // notes then shows no supplier for the line.
        if (entry <= 0) {
            cells[kPurchaseId] = QStringLiteral("0");
            cells[kAvailable] = QStringLiteral("0");
            continue;
        }
        const double qty = exciseSaleGridCell(cells, kQty);
        // The stored issue of this line is already taken off what remains, so its quantity is
        // added back: 50 remaining and 20 on the line give 70 available.
        cells[kAvailable] = exciseSaleGridPlain(RGMods::entryRemaining(cnYear, entry, date, 0) + qty);
        // The kinds are joined into the statement because a bound parameter holds one value, not a
        // list. Of several receipts the lowest SpId is taken.
        const qint64 purchase =
            db::scalar(cnYear,
                       QStringLiteral("select SpId from PrdEntDet where PrdEntId = ? and DocId in (") +
                           RGMods::kRgReceiptKinds +
                           QStringLiteral(") order by SpId, SpDetId, PrdEntDetId limit 1"),
                       {entry})
                .toLongLong();
        cells[kPurchaseId] = QString::number(purchase);
    }
}

QStringList notes(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const QList<QStringList>& lines,
                  int current)
{
    QString supplier;
    QString bill;
    // A current row outside the list, such as -1, leaves supplier and bill empty; the totals are
    // still worked out.
    const qint64 purchase =
        current >= 0 && current < lines.size() ? qint64(exciseSaleGridCell(lines[current], kPurchaseId)) : 0;
    if (purchase > 0) {
        QSqlQuery q = db::exec(
            cnYear, QStringLiteral("select Act2Id, BillNo, BillDate from SP where SPId = ?"), {purchase});
        if (q.next()) {
            supplier = db::scalar(cnMaster, QStringLiteral("select ActName from ActMst where ActId = ?"),
                                  {q.value(0).toLongLong()})
                           .toString();
            const QDate billDate = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
            // Either part is enough: a number without a date gives "A12 - ".
            if (!q.value(1).toString().isEmpty() || billDate.isValid())
                bill = q.value(1).toString() + QStringLiteral(" - ") +
                       (billDate.isValid() ? billDate.toString(QStringLiteral("dd-MM-yyyy")) : QString());
        }
    }
    double duty = 0;
    double cess = 0;
    for (const QStringList& cells : lines) {
        duty += exciseSaleGridCell(cells, kExTotal);
        cess += exciseSaleGridCell(cells, kCessVal);
    }
    // Callers depend on this order. The totals add the cell texts, so they match the figures
    // shown.
    return {supplier, bill, exciseSaleGridMoney(duty), exciseSaleGridMoney(cess)};
}

} // namespace ExciseSaleGrid
