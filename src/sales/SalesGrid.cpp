/*
 * Turns the settings record into the list of grid columns. The list is first filled in
 * column-number order with designed captions and edit kinds, and only then are decimals and widths
 * changed by indexing it with the same numbers. Hiding a column therefore means a width of 0,
 * never a missing entry. The product name width is worked out separately from pixel figures the
 * caller supplies.
 */
#include "SalesGrid.h"

#include "GridLayout.h"

#include <algorithm>

namespace SalesGrid {

namespace {

using Documents::CellRule;
using Documents::GridColumn;
namespace Layout = Documents::GridLayout;

// The edit kinds of the layout: 0 text, 1 number, 2 list, 3 not editable.
GridColumn salesGridColumn(int number, const QString& caption, int kind, bool right,
                           const char* list = nullptr)
{
    // The order of this table is the meaning of the kind numbers, so the two change together. A
    // kind outside 0 to 3 falls back to 3, which makes the column read-only.
    static const Layout::Entry entries[] = {Layout::Entry::Text, Layout::Entry::Number, Layout::Entry::List,
                                            Layout::Entry::ReadOnly};
    return Layout::column(number, caption, entries[kind >= 0 && kind <= 3 ? kind : 3], right, list);
}

} // namespace

QString discountCaption(int discOption)
{
    switch (discOption) {
    case 1:
        return QStringLiteral("Dis Rate A");
    case 2:
        return QStringLiteral("Dis Rate L");
    case 3:
        return QStringLiteral("Dis Rate Q");
    default:
        return QStringLiteral("Disc Rate ");
    }
}

QList<GridColumn> columns(const Sales::InvoiceSettings& s, bool orderWindow)
{
    const auto P = Layout::padded;
    QList<GridColumn> c;
    // Each append must land at the index equal to its column number, because the lines below
    // address c[kRate] and the like directly. A column inserted or moved here without renumbering
    // the constants would shift every later one.
    c << salesGridColumn(kSerial, QStringLiteral("Sr."), 3, false);
    c.last().rule = CellRule::Serial;
    c << salesGridColumn(kCode, QStringLiteral("Prod.Code"), 0, false);
    c << salesGridColumn(kProduct, P("Product Name", 69), 2, false, "cmbPrd");
    c << salesGridColumn(kStock, QStringLiteral("Bal. Stk."), 3, false);
    c << salesGridColumn(kBatch, P("Batch", 9), 3, false);
    c << salesGridColumn(kQty1, s.strCapQty1, 1, true);
    c << salesGridColumn(kQty, P("Qty", 7), 1, true);
    c << salesGridColumn(kFreeQty, QStringLiteral("Free Qty"), 1, true);
    c << salesGridColumn(kUnit, P("Unit", 7), 2, false, "cmbUnit");
    c << salesGridColumn(kLitres, P("Ltr", 5), 3, true);
    c << salesGridColumn(kRate, P("Rate", 9), 1, true);
    // The sub-dealer rate has no edit kind of its own; it holds a rate, so it takes a figure.
    c << salesGridColumn(kSubRate, P("Sub Rate", 4), 1, true);
    c << salesGridColumn(kMrp, P("MRP", 1), 1, true);
    c << salesGridColumn(kBasicRate, P("Basic Rate", 1), 1, true);
    c << salesGridColumn(kAmount, P("Amount", 11), 1, true);
    c << salesGridColumn(kDiscRate, discountCaption(s.intDiscOption), 1, true);
    c << salesGridColumn(kDiscValue, P("Disc value", 1), 1, true);
    c << salesGridColumn(kExumRate, QStringLiteral("Exum. Rate"), 3, true);
    c << salesGridColumn(kDisc2Rate, QStringLiteral("Disc2 %"), 1, true);
    c << salesGridColumn(kDisc2Value, QStringLiteral("Disc2 Val"), 1, true);
    c << salesGridColumn(kSubTotal, QStringLiteral("SubTot"), 1, true);
    c << salesGridColumn(21, QStringLiteral("Excise %"), 1, true);
    c << salesGridColumn(22, QStringLiteral("Excise Val"), 1, true);
    c << salesGridColumn(23, QStringLiteral("EC %"), 1, true);
    c << salesGridColumn(24, QStringLiteral("EC Val"), 1, true);
    c << salesGridColumn(25, QStringLiteral("HECess %"), 1, true);
    c << salesGridColumn(kHECessValue, QStringLiteral("HECess Val"), 1, true);
    c << salesGridColumn(kAddRate, P("Add%", 7), 1, true);
    c << salesGridColumn(kAddValue, P("Add Val", 8), 1, true);
    c << salesGridColumn(kTaxType, P("Tax", 4), 2, false, "cmbPrdTax");
    c << salesGridColumn(kTaxRate, P("Tax Rate", 3), 1, true);
    c << salesGridColumn(kTaxValue, P("Tax Val", 5), 1, true);
    c << salesGridColumn(kAdminCharge, P("Admin Chrg", 1), 1, true);
    c << salesGridColumn(kTotal, P("Tot Amount", 7), 3, true);
    c << salesGridColumn(kRemarks, P("Remarks", 18), 0, false);
    c << salesGridColumn(kChallanNo, P("DC No", 7), 0, false);
    c << salesGridColumn(kProductId, QStringLiteral("   "), 3, false);
    // Adds the six columns 37 to 42 without captions, which brings the list to kColumnCount
    // entries.
    for (int n = kUnitId; n <= kRateFactor; ++n)
        c << salesGridColumn(n, QString(), 3, false);

    c[kRate].decimals = s.rateDecimals();
    c[kRate].typedDecimals = 6; // the calculation takes the rate as typed
    c[kDiscRate].decimals = 4;

    // Indexes the finished list, so it may run only after the last append. Where two calls name
    // the same column, the later one wins.
    auto width = [&c](int number, int w) { c[number].width = w; };
    // Only the value 2 hides this column; with any other value the designed width stays.
    if (s.intFreeQtyOption == 2)
        width(kFreeQty, 0);
    if (s.intExumRateOption == 2)
        width(kExumRate, 0);
    width(kSubRate, s.intSubDealer == 1 ? Layout::pixels(1200) : 0);
    if (s.intTaxPlace == 1) {
        width(kTaxType, 0);
        width(kTaxRate, 0);
        width(kTaxValue, 0);
    }
    width(kDisc2Rate, s.intShowDisc2 == 1 ? Layout::pixels(1500) : 0);
    width(kDisc2Value, s.intShowDisc2 == 1 ? Layout::pixels(1500) : 0);
    width(kQty1, s.intShowCapQty1 != 0 ? Layout::pixels(1000) : 0);
    width(kMrp, s.intShowMrp == 1 ? Layout::pixels(1500) : 0);
    const bool excise = s.intShowExcise == 1;
    // One width for each of columns 21 to 26, in order: i = 0 gives column 21 its 1000 and i = 5
    // gives column 26 its 1500.
    const int exciseTwips[] = {1000, 1500, 1000, 1500, 1500, 1500};
    for (int i = 0; i < 6; ++i)
        width(kExciseRate + i, excise ? Layout::pixels(exciseTwips[i]) : 0);
    // These columns are 0 wide whatever the settings say, including the captioned batch and
    // subtotal columns; their cells still exist and can be read and written by number.
    for (int n : {kProductId, kUnitId, kBatchId, kBatchBalance, kBatch, kSubTotal, kTaxTypeId, kChallanId,
                  kRateFactor})
        width(n, 0);
    // Layout 1 hides both litres and remarks, 2 hides only litres, 3 hides only remarks, and other
    // values show both.
    if (s.intSalColType == 1 || s.intSalColType == 2)
        width(kLitres, 0);
    if (s.intSalColType == 1 || s.intSalColType == 3)
        width(kRemarks, 0);
    width(kBasicRate, s.intShowBasicRate == 1 ? Layout::pixels(1500) : 0);
    width(kAdminCharge, s.intShowAdminChrg == 1 ? Layout::pixels(1500) : 0);
    if (orderWindow)
        width(kChallanNo, 0);
    return c;
}

int productNameWidth(int designed, int others, int available)
{
    // With 500 designed and 700 taken by the others, 1000 available gives 300, while 800 gives
    // 100, which is raised to 240. The inner minimum keeps the lower bound from passing the upper
    // one, which std::clamp requires: a designed width of 200 makes both bounds 200.
    return std::clamp(available - others, std::min(kMinProductWidth, designed), designed);
}

} // namespace SalesGrid
