/*
 * Applies the entry rules of the stock vouchers' grid to its rows, without a window. gate() and
 * entryCheck() decide whether a key or a typed value is accepted, afterEntry() brings the
 * dependent figure into line, and rowCheck() judges a line as a whole. The rows hold text, so
 * figures are parsed from the cells when needed and written back formatted.
 */
#include "StockVoucherGrid.h"

#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QSqlQuery>

namespace StockVoucherGrid {

using namespace StockVoucher;

namespace {

const QString& stockGridTitle()
{
    static const QString title = QStringLiteral("Validation message");
    return title;
}

} // namespace

// The tests rely on the column order: everything from PrdId on is refused silently, and a missing
// product is reported before a missing quantity. Columns before Qty pass, so a product can be
// entered on an empty line.
Documents::Refusal gate(const Documents::GridRows& rows, int row, int col)
{
    if (col >= PrdId)
        return Documents::Refusal::silent();
    if (col >= Qty && rows.number(row, PrdId) <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select the product first."), stockGridTitle());
    if (col >= Unit && rows.number(row, Qty) <= 0)
        return Documents::Refusal::info(QStringLiteral("Please enter Quantity."), stockGridTitle());
    return Documents::Refusal::none();
}

Documents::Refusal entryCheck(int col, const QString& typed)
{
    if (col == Qty && NumberText::leadingNumber(typed) <= 0)
        return Documents::Refusal::silent();
    return Documents::Refusal::none();
}

// Works from the cells, so the entry must already be written to the row. Qty 4 and Rate 2.50 give
// Amount 10.00. Amount 10.00 typed with Qty 3 gives Rate 3.33, and the amount stays as typed.
void afterEntry(Documents::GridRows& rows, int row, int col)
{
    const double qty = rows.number(row, Qty);
    if (col == Qty || col == Rate) {
        rows.setText(row, Amount, LibFun01::FormatNumber(qty * rows.number(row, Rate), 2));
    } else if (col == Amount && qty > 0) {
        rows.setText(row, Rate, LibFun01::FormatNumber(rows.number(row, Amount) / qty, 2));
    }
}

Documents::Refusal rowCheck(const Documents::GridRows& rows, int row)
{
    // A row outside the lines, or one without a product, has nothing to check and passes.
    if (row < 0 || row >= rows.lineCount() || rows.number(row, PrdId) <= 0 || rows.number(row, Qty) > 0)
        return Documents::Refusal::none();
    return Documents::Refusal::info(QStringLiteral("Quantity can not be zero."), stockGridTitle(),
                                    QStringLiteral("Fg"), row, Qty);
}

int fillProduct(Documents::GridRows& rows, int row, qint64 prdId, const QString& typedCode,
                const QString& typedName, const Variant& v, double rate, const QSqlDatabase& masters)
{
    // The LEFT JOIN keeps a product whose first unit is not set or not in the unit master; its
    // unit name then comes back empty.
    QSqlQuery p =
        db::exec(masters,
                 QStringLiteral("SELECT PrdMst.PrdCode, PrdMst.PrdName, PrdMst.PrdUnit1Id, UnitMst.UnitSName "
                                "FROM PrdMst LEFT JOIN UnitMst ON UnitMst.UnitId = PrdMst.PrdUnit1Id "
                                "WHERE PrdMst.PrdId = ?"),
                 {prdId});
    const bool found = p.next();
    // Appending may give another index than the one passed in, so row is replaced and returned;
    // the caller should go on with the returned one.
    if (rows.isBlankRow(row))
        row = rows.appendLine();
    rows.setText(row, PrdId, QString::number(prdId));
    // Typed text wins over the master's. If the product is not found, the typed code and name are
    // kept as they are and the unit cells are emptied.
    rows.setText(row, Code, typedCode.isEmpty() && found ? p.value(0).toString() : typedCode);
    rows.setText(row, Name, typedName.isEmpty() && found ? p.value(1).toString() : typedName);
    rows.setText(row, UnitId, found && p.value(2).toLongLong() > 0 ? p.value(2).toString() : QString());
    rows.setText(row, Unit, found ? p.value(3).toString() : QString());
    rows.setText(row, Qty, figureText(v, 1));
    rows.setText(row, Rate, figureText(v, rate));
    // The quantity is set to 1, so the amount equals the rate: a rate of 12.5 shows as 12.50.
    rows.setText(row, Amount, LibFun01::FormatNumber(rate, 2));
    return row;
}

double proposedRate(const Variant& v, qint64 prdId, const QDate& date)
{
    qint64 party = 0;
    return mdlRptFun::GetProductRate(date, prdId, party, v.rateKind, 0);
}

QList<QStringList> lines(const Documents::GridRows& rows)
{
    QList<QStringList> out = rows.lines();
    // Lines are dropped from the end only. With product ids 5, none, 8 and a blank last row, three
    // lines remain, and the one without a product in the middle is kept.
    while (!out.isEmpty() && NumberText::leadingNumber(out.last().value(PrdId)) <= 0)
        out.removeLast();
    return out;
}

} // namespace StockVoucherGrid
