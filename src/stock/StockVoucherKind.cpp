/*
 * Describes the two stock vouchers as data for the entry engine and the window: a constant table
 * of variants, the grid's column list and a document kind built on both. documentKind wraps the
 * columns in list order and then attaches load, read and write functions to them through the Col
 * enumerators, so the order in columns() and the enum must agree. Those functions capture the
 * variant and the masters connection by value, which lets the finished kind outlive the call that
 * made it.
 */
#include "StockVoucherKind.h"

#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "OpenStockGrid.h"
#include "db/Query.h"

namespace StockVoucher {

namespace {

// variant() picks from this table by position, so the shortage has to stay first and the excess
// second. The last two values of an entry are rateKind and twoDecimals.
const Variant kStockVoucherVariants[] = {
    {kShortage, QLatin1StringView("Shortage of Stock"), QLatin1StringView("FrmShortStk"),
     QLatin1StringView("Are you sure to delete the bill?"), QLatin1StringView("Shortage Of Stock"), 2, true},
    {kExcess, QLatin1StringView("Excess Of Stock"), QLatin1StringView("FrmExcsStk"),
     QLatin1StringView("Are you sure to delete the stock entry?"), QLatin1StringView("Excess Of Stock"), 1,
     false},
};

// Gives the looked-up value as text for a cell. Without a valid masters connection no query is run
// and the cell stays empty; a null result turns into an empty text as well.
QString stockVoucherLookup(const QSqlDatabase& masters, const char* sql, const QVariant& key)
{
    if (!masters.isValid())
        return QString();
    return db::scalar(masters, QLatin1String(sql), {key}).toString();
}

} // namespace

const Variant& variant(int docId)
{
    return docId == kExcess ? kStockVoucherVariants[1] : kStockVoucherVariants[0];
}

QString figureText(const Variant& v, double value)
{
    // Fifteen significant digits hide the noise of a double: 0.1 + 0.2 shows as "0.3" and 1.0 as
    // "1". From 1e15 upwards this format changes to an exponent.
    return v.twoDecimals ? LibFun01::FormatNumber(value, 2) : QString::number(value, 'g', 15);
}

QList<Documents::GridColumn> columns(std::function<QStringList()> productNames,
                                     std::function<QStringList()> unitNames)
{
    using namespace Documents;
    GridColumn sr = column("Sr.", 36, EditorKind::None, CellRule::Serial);
    const OpenStockGrid::ProductColumns product = OpenStockGrid::productColumns(
        {90, 360, 70}, QStringLiteral("CmbUnit"), std::move(productNames), std::move(unitNames));
    // The position of an entry is its Col value, which documentKind and the store's checks use to
    // find a cell. The two columns of width 0 have no editor and carry the keys behind the product
    // and unit texts.
    QList<GridColumn> cols{sr,
                           product.code,
                           product.name,
                           OpenStockGrid::figureColumn("Qty", 90, CellRule::Plain),
                           product.unit,
                           OpenStockGrid::figureColumn("Rate", 100, CellRule::Fixed),
                           OpenStockGrid::figureColumn("Amount", 110, CellRule::Fixed),
                           column("PrdId", 0, EditorKind::None),
                           column("UnitId", 0, EditorKind::None)};
    for (int i = 0; i < cols.size(); ++i)
        cols[i].number = i;
    return cols;
}

Entry::DocumentKind documentKind(const Variant& v, const QSqlDatabase& masters)
{
    Entry::DocumentKind kind;
    kind.docId = v.docId;
    kind.caption = QString(v.caption);
    kind.store.header = QStringLiteral("SF1");
    kind.store.headerKey = QStringLiteral("SF1Id");
    kind.store.lines = QStringLiteral("SF2");
    kind.store.lineKey = QStringLiteral("SF2Id");
    kind.store.lineHeaderKey = QStringLiteral("SF1Id");
    kind.store.prefix = QStringLiteral("DocPrefix");
    // The lines are the stock journal: nothing is posted besides them.
    kind.posting.stock = false;
    kind.posting.accounts = false;
    kind.posting.billWise = false;

    // The name lists are empty functions here, so these columns describe the cells but have
    // nothing to offer an editor. A grid that is edited needs its own call of columns() with real
    // lists.
    const QList<Documents::GridColumn> grid = columns({}, {});
    for (const Documents::GridColumn& g : grid) {
        Entry::ItemColumn c;
        c.grid = g;
        kind.columns << c;
    }
    // Gives a reference into the list, which holds because the list no longer grows after the loop
    // above.
    auto at = [&](Col col) -> Entry::ItemColumn& { return kind.columns[col]; };
    // Code, name and unit are looked up by key whenever a line is loaded, so a product renamed in
    // the masters shows its present name on old vouchers.
    at(Code).load = [masters](const Entry::StoredLine& l) {
        return stockVoucherLookup(masters, "select PrdCode from PrdMst where PrdId = ?", l.value("PrdId"));
    };
    at(Name).load = [masters](const Entry::StoredLine& l) {
        return stockVoucherLookup(masters, "select PrdName from PrdMst where PrdId = ?", l.value("PrdId"));
    };
    at(Unit).load = [masters](const Entry::StoredLine& l) {
        return stockVoucherLookup(masters, "select UnitSName from UnitMst where UnitId = ?",
                                  l.value("UnitId"));
    };
    at(Qty).stored = QStringLiteral("Qty");
    // A stored 3 reads as "3.00" on a shortage and as "3" on an excess.
    at(Qty).read = [v](const QVariant& value) { return figureText(v, value.toDouble()); };
    at(Rate).stored = QStringLiteral("Rate");
    at(Rate).read = [](const QVariant& value) { return LibFun01::FormatNumber(value.toDouble(), 2); };
    at(Amount).derived = true;
    // Worked out again from the stored figures: Qty 2.5 at Rate 40 gives "100.00".
    at(Amount).load = [](const Entry::StoredLine& l) {
        return LibFun01::FormatNumber(l.number(QStringLiteral("Qty")) * l.number(QStringLiteral("Rate")), 2);
    };
    at(PrdId).stored = QStringLiteral("PrdId");
    at(PrdId).read = [](const QVariant& value) { return QString::number(value.toLongLong()); };
    at(UnitId).stored = QStringLiteral("UnitId");
    at(UnitId).read = [](const QVariant& value) { return QString::number(value.toLongLong()); };
    // The hidden keys are numbers when stored (the cell's leading number).
    at(PrdId).write = [](const QStringList& cells) { return QVariant(cells.value(PrdId).toLongLong()); };
    at(UnitId).write = [](const QStringList& cells) { return QVariant(cells.value(UnitId).toLongLong()); };
    // Reads the cell with the same function as StockVoucherStore::check, so the quantity that was
    // checked is the quantity stored.
    at(Qty).write = [](const QStringList& cells) {
        return QVariant(NumberText::leadingNumber(cells.value(Qty)));
    };
    kind.stockColumns = {Sr, PrdId, Qty, UnitId, Rate};
    return kind;
}

} // namespace StockVoucher
