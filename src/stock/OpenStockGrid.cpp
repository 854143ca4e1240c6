/*
 * Lays out the opening stock grid, turns what is typed into its cells, and converts between its
 * lines and OpenStockStore::Line. The grid's cell texts are the working state: ids sit in
 * zero-width columns beside the visible ones, and figures are read back from the text each time. A
 * typed code passes checkCode and then fillProduct, which sets the product, unit, rates and tax of
 * the line; enterFigure then keeps TaxRate, TaxVal and Amount in step. An empty Refusal means the
 * entry is accepted. The ids of stored lines that are taken out collect in removedIds, while show
 * and lines carry the remaining ones in and out.
 */
#include "OpenStockGrid.h"

#include "LibFun01Format.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QSqlQuery>

namespace OpenStockGrid {

namespace {

// Pairs a tax name shown in the list with the code kept in the line. The order of the table is the
// order of the list. No entry uses code 0, so taxCode can return 0 for no tax type.
struct OpenStockTax
{
    const char* name;
    int code;
};
constexpr OpenStockTax kOpenStockTaxes[] = {{"VAT", 1}, {"CST", 2},  {"LST", 3},
                                            {"RST", 4}, {"URD", 11}, {"S.T.", 10}};

// Rupees and per cent with two decimals, halves away from zero.
QString opMoney(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

// A figure as typed, without the trailing zeros: 5 -> "5", 2.5 -> "2.5".
QString opPlain(double value)
{
    return QString::number(value, 'g', 15);
}

// Finds a product of the company by code or name, ignoring case and outer spaces; when several
// match, the lowest PrdId wins. The column name is placed into the SQL text itself, so it must be
// a fixed name from the code, never typed input; the typed text is bound as a value and cut to 200
// characters.
std::optional<qint64> opFindProduct(const Context& c, const char* column, const QString& typed)
{
    QSqlQuery q = db::exec(c.masters,
                           QStringLiteral("SELECT PrdId FROM PrdMst WHERE NewId = ? AND UPPER(TRIM(%1)) = ? "
                                          "ORDER BY PrdId")
                               .arg(QLatin1String(column)),
                           {c.companyId, typed.trimmed().toUpper().left(200)});
    if (!q.next() || q.value(0).toLongLong() <= 0)
        return std::nullopt;
    return q.value(0).toLongLong();
}

// Amount := Qty x Rate + TaxVal, with the figures the entry left in force.
void opAmount(Documents::GridRows& rows, int row, double qty, double rate, double taxVal)
{
    rows.setText(row, Amount, opMoney(qty * rate + taxVal));
}

} // namespace

// The order of the list below must agree with the column constants used to address cells (Code,
// Qty, Ref and so on). The four last columns have width 0 and no editor: they carry the ids and
// the tax code of the line. A column added or moved here needs the constants changed with it, and
// gate relies on Qty to Amount standing side by side.
QList<Documents::GridColumn> columns(std::function<QStringList()> productNames,
                                     std::function<QStringList()> unitNames)
{
    using namespace Documents;
    GridColumn sr = column("Sr.", 36, EditorKind::None, CellRule::Serial);
    const ProductColumns product = productColumns({70, 250, 56}, QStringLiteral("cmbUnit"),
                                                  std::move(productNames), std::move(unitNames));
    GridColumn qty = figureColumn("Qty", 70, CellRule::Plain);
    GridColumn rate = figureColumn("Rate", 80, CellRule::Fixed);
    GridColumn tax = column("Tax Type", 64, EditorKind::List);
    tax.objectName = QStringLiteral("cmbPrdTax");
    tax.entries = [] { return taxNames(); };
    GridColumn taxRate = figureColumn("TaxRate", 64, CellRule::Fixed);
    GridColumn taxVal = figureColumn("TaxVal", 80, CellRule::Fixed);
    GridColumn mrp = figureColumn("MRP", 80, CellRule::Fixed);
    GridColumn saleRate = figureColumn("Sale Rate", 80, CellRule::Fixed);
    GridColumn amount = figureColumn("Amount", 90, CellRule::Fixed);
    QList<GridColumn> cols{sr,
                           product.code,
                           product.name,
                           qty,
                           product.unit,
                           rate,
                           tax,
                           taxRate,
                           taxVal,
                           mrp,
                           saleRate,
                           amount,
                           column("PrdId", 0, EditorKind::None),
                           column("UnitId", 0, EditorKind::None),
                           column("OpStkId", 0, EditorKind::None),
                           column("TaxCode", 0, EditorKind::None)};
    // Each column's number is its position, set only after the list is complete so that the two
    // cannot differ.
    for (int i = 0; i < cols.size(); ++i)
        cols[i].number = i;
    return cols;
}

// Builds the code, name and unit columns apart from the rest, with widths and the unit box's
// object name given by the caller, so that another grid can use the same three. Name and unit draw
// their lists from the functions passed in; the code is plain text and is dropped when its box is
// left.
ProductColumns productColumns(ProductWidths widths, const QString& unitBox,
                              std::function<QStringList()> productNames,
                              std::function<QStringList()> unitNames)
{
    using namespace Documents;
    ProductColumns c;
    c.code = column("Prod.Code", widths.code, EditorKind::Text);
    c.code.keepOnLeave = false;
    c.name = column("Prod Name", widths.name, EditorKind::List);
    c.name.objectName = QStringLiteral("cmbPrd");
    c.name.listTyped = true;
    c.name.entries = std::move(productNames);
    c.unit = column("Unit", widths.unit, EditorKind::List);
    c.unit.objectName = unitBox;
    c.unit.listTyped = true;
    c.unit.entries = std::move(unitNames);
    // An emptied unit is taken where it stands; only a unit found moves on.
    c.unit.emptiedKeepsCursor = true;
    return c;
}

Documents::GridColumn figureColumn(const char* caption, int width, Documents::CellRule rule)
{
    Documents::GridColumn c = Documents::column(caption, width, Documents::EditorKind::Amount, rule);
    c.rightAligned = true;
    // A figure is taken on Enter only; leaving its box drops what was typed.
    c.keepOnLeave = false;
    return c;
}

QStringList taxNames()
{
    QStringList names;
    for (const OpenStockTax& t : kOpenStockTaxes)
        names << QString::fromLatin1(t.name);
    return names;
}

// Gives empty text for a code not in the table, which includes 0, so a line without a tax type
// shows a blank cell.
QString taxName(int code)
{
    for (const OpenStockTax& t : kOpenStockTaxes) {
        if (t.code == code)
            return QString::fromLatin1(t.name);
    }
    return {};
}

// Ignores case and outer spaces: " cst " gives 2, and taxName(2) gives back "CST". Empty or
// unknown text gives 0.
int taxCode(const QString& name)
{
    for (const OpenStockTax& t : kOpenStockTaxes) {
        if (name.trimmed().compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return t.code;
    }
    return 0;
}

// The date is taken inside the returned function, so each call asks for the rate of the current
// day, even when the window stays open past midnight. The party is 0: the rate is asked for no
// particular one.
std::function<double(qint64)> purchaseRate()
{
    return [](qint64 prdId) {
        qint64 party = 0;
        return mdlRptFun::GetProductRate(QDate::currentDate(), prdId, party, mdlRptFun::PurchaseRate, 0);
    };
}

// Holds back entry from Qty to Amount, the unit included, until the line has a PrdId. Code and
// name stay open, since they are what sets it.
Documents::Refusal gate(const Documents::GridRows& rows, int row, int col)
{
    if (col >= Qty && col <= Amount && rows.text(row, PrdId).isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please select the product first."),
                                        QStringLiteral("Validation message"));
    return {};
}

std::optional<qint64> productByCode(const Context& c, const QString& typed)
{
    return opFindProduct(c, "PrdCode", typed);
}

std::optional<qint64> productByName(const Context& c, const QString& typed)
{
    return opFindProduct(c, "PrdName", typed);
}

// Applies only when the context asks for one line per product. The line being edited is passed
// over, so typing its own code again is no duplicate; lines without a PrdId are passed over too.
Documents::Refusal duplicate(const Documents::GridRows& rows, int row, qint64 prdId, const Context& c)
{
    if (!c.oneLinePerProduct)
        return {};
    for (int r = 0; r < rows.lineCount(); ++r) {
        if (r != row && !rows.text(r, PrdId).isEmpty() && rows.text(r, PrdId).toLongLong() == prdId)
            return Documents::Refusal::info(QStringLiteral("This product is already selected!"),
                                            QStringLiteral("Validation message"));
    }
    return {};
}

// Fills a line with the product at quantity 1 and returns the row really filled, which differs
// from the one given when a line had to be appended. It makes no duplicate check: callers do that
// first. Ref is left alone, so a stored line that is given another product keeps its id. Example:
// rate 200 and tax rate 5 give TaxVal 10.00 and Amount 210.00.
int fillProduct(Documents::GridRows& rows, int row, qint64 prdId, const QString& name, const Context& c)
{
    // The left join keeps a product whose unit is not in UnitMst: the unit id is still taken, and
    // the unit name stays empty. Both queries run before the first write to the grid, so an
    // exception from either leaves the line as it was.
    QSqlQuery p =
        db::exec(c.masters,
                 QStringLiteral("SELECT PrdMst.PrdCode, PrdMst.PrdName, PrdMst.PrdUnit1Id, UnitMst.UnitSName "
                                "FROM PrdMst LEFT JOIN UnitMst ON UnitMst.UnitId = PrdMst.PrdUnit1Id "
                                "WHERE PrdMst.PrdId = ?"),
                 {prdId});
    const bool found = p.next();
    const qint64 unitId = found ? p.value(2).toLongLong() : 0;
    // A context without a rate function gives rate 0, and tax value and amount then come to 0 as
    // well.
    const double rate = c.rate ? c.rate(prdId) : 0.0;
    // The opening rate row this window writes on every save proposes MRP, sale rate and tax.
    QSqlQuery o =
        db::exec(c.masters,
                 QStringLiteral("SELECT MRP, SalRate, TaxType, TaxRate FROM PrtyWRate WHERE NewId = ? AND "
                                "PrdId = ? AND RateType = '1' AND substr(RateDate, 1, 10) = ? "
                                "ORDER BY PrtyWRateId"),
                 {c.companyId, prdId, c.yearFrom.toString(Qt::ISODate)});
    // Only a rate row dated on the first day of the year counts, and of several the one with the
    // lowest PrtyWRateId. Without one, MRP, sale rate and tax rate become 0.00 and the tax type is
    // emptied, so nothing of an earlier product remains in the line.
    const bool opening = o.next();
    const int code = opening ? o.value(2).toInt() : 0;
    const double taxRate = opening ? o.value(3).toDouble() : 0.0;
    const double taxVal = rate * taxRate / 100.0;

    // The blank row is not yet a line; it has to be appended before cells are written, and all
    // writes below use the new row number.
    if (rows.isBlankRow(row))
        row = rows.appendLine();
    rows.setText(row, PrdId, QString::number(prdId));
    rows.setText(row, Code, found ? p.value(0).toString() : QString());
    // A name passed in stays as it was given; the name from the master is used only when none was.
    rows.setText(row, Name, name.isEmpty() && found ? p.value(1).toString() : name);
    rows.setText(row, UnitId, QString::number(unitId));
    rows.setText(row, Unit, found ? p.value(3).toString() : QString());
    rows.setText(row, Qty, QStringLiteral("1"));
    rows.setText(row, Rate, opMoney(rate));
    rows.setText(row, Mrp, opMoney(opening ? o.value(0).toDouble() : 0.0));
    rows.setText(row, SaleRate, opMoney(opening ? o.value(1).toDouble() : 0.0));
    rows.setText(row, TaxCode, opening ? QString::number(code) : QString());
    rows.setText(row, TaxType, opening ? taxName(code) : QString());
    rows.setText(row, TaxRate, opMoney(taxRate));
    rows.setText(row, TaxVal, opMoney(taxVal));
    rows.setText(row, Amount, opMoney(rate + taxVal));
    return row;
}

// Tests a typed code without changing the grid. Empty text passes, because enterCode takes it as
// the wish to remove the line.
Documents::Refusal checkCode(const Documents::GridRows& rows, int row, const QString& typed, const Context& c)
{
    if (typed.trimmed().isEmpty())
        return {};
    const std::optional<qint64> id = productByCode(c, typed);
    if (!id)
        return Documents::Refusal::info(QStringLiteral("There is no product with this code!"),
                                        QStringLiteral("Validation message"));
    return duplicate(rows, row, *id, c);
}

// An emptied code removes the line. Otherwise the same check as checkCode runs first, and a
// refusal returns before anything in the line is touched.
Documents::Refusal enterCode(Documents::GridRows& rows, int row, const QString& typed, const Context& c,
                             QList<qint64>& removedIds)
{
    if (typed.trimmed().isEmpty()) {
        removeLine(rows, row, removedIds);
        return {};
    }
    const Documents::Refusal r = checkCode(rows, row, typed, c);
    if (r)
        return r;
    // The row is taken back from fillProduct because the line may just have been appended; the
    // typed code must go to that line.
    row = fillProduct(rows, row, *productByCode(c, typed), QString(), c);
    // The code stays as typed.
    rows.setText(row, Code, typed);
    return {};
}

// The two column numbers come from the caller, so a grid with another layout can use this too. An
// emptied unit clears both id and name. An unknown unit is refused and the line keeps its old one.
Documents::Refusal enterUnit(Documents::GridRows& rows, int row, const QString& typed,
                             const QSqlDatabase& masters, int unitCol, int unitIdCol)
{
    if (typed.trimmed().isEmpty()) {
        if (row < rows.lineCount()) {
            rows.setText(row, unitIdCol, QString());
            rows.setText(row, unitCol, QString());
        }
        return {};
    }
    QSqlQuery q = db::exec(
        masters,
        QStringLiteral("SELECT UnitId FROM UnitMst WHERE UPPER(TRIM(UnitSName)) = ? ORDER BY UnitId"),
        {typed.trimmed().toUpper()});
    if (!q.next())
        return Documents::Refusal::info(QStringLiteral("The following Unit not found in master.\r\n") + typed,
                                        QStringLiteral("Informative message"));
    // On the blank row the unit is checked but not stored, as there is no line to hold it. The
    // name is written as typed, the id from the master, so the two cells always change together.
    if (row < rows.lineCount()) {
        rows.setText(row, unitIdCol, q.value(0).toString());
        rows.setText(row, unitCol, typed);
    }
    return {};
}

// Sets name and code together, in the spelling of the table: "vat" becomes "VAT" with code 1. Text
// not in the table empties both. TaxRate, TaxVal and Amount are not touched, since the type alone
// changes no figure.
void enterTaxType(Documents::GridRows& rows, int row, const QString& typed)
{
    if (row >= rows.lineCount())
        return;
    const int code = taxCode(typed);
    rows.setText(row, TaxType, code ? taxName(code) : QString());
    rows.setText(row, TaxCode, code ? QString::number(code) : QString());
}

// Takes one typed figure and works out the figures that depend on it. The other figures are read
// from the cells before any is written, so each formula uses the typed value together with the old
// rest.
void enterFigure(Documents::GridRows& rows, int row, int col, const QString& typed)
{
    if (row >= rows.lineCount())
        return;
    const bool empty = typed.trimmed().isEmpty();
    const double v = Documents::CellText::leadingNumber(typed);
    const double qty = rows.number(row, Qty);
    const double rate = rows.number(row, Rate);
    const double taxRate = rows.number(row, TaxRate);
    switch (col) {
    // With rate 100 and tax rate 5, typing quantity 3 gives TaxVal 15.00 and Amount 315.00.
    case Qty: {
        const double taxVal = rate * v * taxRate / 100.0;
        rows.setText(row, Qty, opPlain(v));
        rows.setText(row, TaxVal, opMoney(taxVal));
        opAmount(rows, row, v, rate, taxVal);
        return;
    }
    case Rate: {
        const double taxVal = qty * v * taxRate / 100.0;
        if (!empty)
            rows.setText(row, Rate, opMoney(v));
        rows.setText(row, TaxVal, opMoney(taxVal));
        opAmount(rows, row, qty, v, taxVal);
        return;
    }
    case TaxRate: {
        const double taxVal = qty * v * rate / 100.0;
        rows.setText(row, TaxRate, opMoney(v));
        rows.setText(row, TaxVal, opMoney(taxVal));
        opAmount(rows, row, qty, rate, taxVal);
        return;
    }
    // Works backwards from tax value to rate: quantity 3 at 100 with a tax value of 10 gives
    // TaxRate 3.33 and Amount 310.00. The rate cell holds the rounded figure, so changing the
    // quantity to 6 afterwards gives TaxVal 19.98, not 20.00.
    case TaxVal:
        rows.setText(row, TaxVal, opMoney(v));
        // Without a value of goods a tax value gives no rate: the rate stays as it was.
        if (qty * rate != 0)
            rows.setText(row, TaxRate, opMoney(v * 100.0 / (qty * rate)));
        opAmount(rows, row, qty, rate, v);
        return;
    // These three are stored as typed and change no other cell; empty text keeps the old figure. A
    // typed Amount stands until an entry of Qty, Rate, TaxRate or TaxVal works it out again.
    case Mrp:
    case SaleRate:
    case Amount:
        if (!empty)
            rows.setText(row, col, opMoney(v));
        return;
    default:
        return;
    }
}

// The id has to be read before the line goes. A line with an id above 0 is noted in removedIds so
// that the caller knows which stored line was dropped; one never stored has no id and leaves no
// trace.
void removeLine(Documents::GridRows& rows, int row, QList<qint64>& removedIds)
{
    if (row >= rows.lineCount())
        return;
    const qint64 id = rows.text(row, Ref).toLongLong();
    if (id > 0)
        removedIds << id;
    rows.removeLine(row);
}

// Replaces all lines of the grid with the given ones. Amount is no field taken from the line but
// worked out again as Qty x Rate + TaxVal.
void show(Documents::GridRows& rows, const QList<OpenStockStore::Line>& lines)
{
    rows.clearLines();
    for (const OpenStockStore::Line& l : lines) {
        // Sized by TaxCode as the highest column number; a column placed after it would need a
        // larger list. The serial cell is left empty here, as its column has the Serial rule.
        QStringList cells(TaxCode + 1);
        cells[Code] = l.code;
        cells[Name] = l.name;
        cells[Qty] = opMoney(l.qty);
        cells[Unit] = l.unit;
        cells[Rate] = opMoney(l.rate);
        cells[TaxType] = taxName(l.taxType);
        cells[TaxRate] = opMoney(l.taxRate);
        cells[TaxVal] = opMoney(l.taxVal);
        cells[Mrp] = opMoney(l.mrp);
        cells[SaleRate] = opMoney(l.salRate);
        cells[Amount] = opMoney(l.qty * l.rate + l.taxVal);
        cells[PrdId] = QString::number(l.prdId);
        cells[UnitId] = QString::number(l.unitId);
        cells[Ref] = QString::number(l.opStkId);
        cells[TaxCode] = QString::number(l.taxType);
        rows.appendLine(cells);
    }
}

// Reads the grid back, one entry for each line in grid order. Empty id cells turn into 0, so a
// line without a stored id comes out with opStkId 0. The tax type is read from the TaxCode cell,
// not from the name shown.
QList<OpenStockStore::Line> lines(const Documents::GridRows& rows)
{
    QList<OpenStockStore::Line> out;
    for (int r = 0; r < rows.lineCount(); ++r) {
        OpenStockStore::Line l;
        l.opStkId = rows.text(r, Ref).toLongLong();
        l.prdId = rows.text(r, PrdId).toLongLong();
        l.code = rows.text(r, Code);
        l.name = rows.text(r, Name);
        l.qty = rows.number(r, Qty);
        l.unitId = rows.text(r, UnitId).toLongLong();
        l.unit = rows.text(r, Unit);
        l.rate = rows.number(r, Rate);
        l.taxType = rows.text(r, TaxCode).toInt();
        l.taxRate = rows.number(r, TaxRate);
        l.taxVal = rows.number(r, TaxVal);
        l.mrp = rows.number(r, Mrp);
        l.salRate = rows.number(r, SaleRate);
        out << l;
    }
    return out;
}

// Adds up the cells as they stand, so an Amount typed by hand counts with its typed value rather
// than with Qty x Rate + TaxVal.
Totals totals(const Documents::GridRows& rows)
{
    Totals t;
    for (int r = 0; r < rows.lineCount(); ++r) {
        t.qty += rows.number(r, Qty);
        t.amount += rows.number(r, Amount);
    }
    return t;
}

} // namespace OpenStockGrid
