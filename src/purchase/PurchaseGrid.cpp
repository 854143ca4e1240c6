/*
 * Builds the column list of the purchase item grid from the company's settings. Every column is
 * first appended in a fixed order with its caption, entry kind and editor; decimals and visibility
 * are then adjusted on the finished list. A last pass takes the editors away from columns left
 * without width, so it has to follow all the show and hide rules.
 */
#include "PurchaseGrid.h"

#include "GridLayout.h"

namespace PurchaseGrid {

namespace Layout = Documents::GridLayout;
using Layout::Entry;

// Option 1 gives "Disc % A", option 3 gives "Disc % Q", and option 4, under which the discount
// columns are hidden, gives an empty caption. Other values give the plain "Disc %".
QString discountCaption(int discOpt)
{
    if (discOpt == 4)
        return QString();
    const QString on = discOpt == 1 ? QStringLiteral(" A") : discOpt == 3 ? QStringLiteral(" Q") : QString();
    return QStringLiteral("Disc %") + on;
}

// The list is later indexed with the same constants that are passed as column numbers, so the
// append order must follow their values. A column inserted out of turn would shift the decimals
// and rules onto its neighbours.
QList<Documents::GridColumn> columns(const Purchase::PurchaseSettings& s, bool orderWindow)
{
    const auto P = Layout::padded;
    const auto col = Layout::column;
    const QString extra = s.strExtraCap;
    QList<Documents::GridColumn> c;
    c << col(kSerial, QStringLiteral("Sr."), Entry::ReadOnly, false, nullptr);
    c.last().rule = Documents::CellRule::Serial;
    c << col(kCode, QStringLiteral("Prod.Code"), Entry::Text, false, nullptr);
    c << col(kProduct, P("Product Name", 70), Entry::List, false, "cmbPrd");
    c << col(kStock, P("Bal Stk", 2), Entry::ReadOnly, true, nullptr);
    c << col(kQty4, s.strQty4Cap, Entry::Number, true, nullptr);
    c << col(kDocQty, P("Doc Qty", 2), Entry::Number, false, nullptr);
    c << col(kQty, s.intQtyLayout == 2 ? QStringLiteral("Qty") : P("Rec Qty", 6), Entry::Number, true,
             nullptr);
    c << col(kFreeQty, QStringLiteral("Free Qty"), Entry::Number, true, nullptr);
    c << col(kShortQty, QStringLiteral("Short Qty"), Entry::ReadOnly, true, nullptr);
    c << col(kUnit, P("Unit", 6), Entry::List, false, "cmbUnit");
    c << col(kRate, P("Purchase Rate", 2), Entry::Number, true, nullptr);
    c << col(kAmount, P("Amount", 13), Entry::Number, true, nullptr);
    c << col(kDiscRate, discountCaption(s.intDiscOpt), Entry::Number, true, nullptr);
    c << col(kDiscValue, P("Disc value", 1), Entry::Number, true, nullptr);
    c << col(kDisc2Rate, QStringLiteral("Disc2 %"), Entry::Number, true, nullptr);
    c << col(kDisc2Value, QStringLiteral("Disc2 Val"), Entry::Number, true, nullptr);
    c << col(kDisc3Rate, QStringLiteral("Disc3 %"), Entry::Number, true, nullptr);
    c << col(kDisc3Value, QStringLiteral("Disc3 Val"), Entry::Number, true, nullptr);
    c << col(kExumRate, QStringLiteral("Exum. Rate"), Entry::Number, true, nullptr);
    c << col(kSubTotal, QStringLiteral("SubTot"), Entry::Number, true, nullptr);
    // The captions pair with six consecutive column numbers starting at kExciseRate, rate and
    // value by turns, so their order must stay that of the constants.
    const char* duties[] = {"Ex Duty %",    "Ex Duty Val", "Edu Cess %",
                            "Edu Cess Val", "HECess %",    "HECess Val"};
    for (int i = 0; i < 6; ++i)
        c << col(kExciseRate + i, QString::fromLatin1(duties[i]), Entry::Number, true, nullptr);
    c << col(kTaxType, P("Tax", 4), Entry::List, false, "cmbPrdTax");
    c << col(kTaxRate, P("Tax Rate", 3), Entry::Number, true, nullptr);
    c << col(kTaxValue, P("Tax Val", 5), Entry::Number, true, nullptr);
    c << col(kExtraRate, extra, Entry::Number, true, nullptr);
    // The value column shares the caption from the settings with the rate column, set apart only
    // by a leading blank.
    c << col(kExtraValue, QLatin1Char(' ') + extra, Entry::Number, true, nullptr);
    c << col(kTotal, P("Tot Amount", 7), Entry::ReadOnly, true, nullptr);
    // The landing cost has no entry kind of its own: it edits as text.
    c << col(kLandingCost, QStringLiteral("Landing Cost"), Entry::Text, true, nullptr);
    c << col(kSalesRate, P("Sales Rate", 7), Entry::Number, true, nullptr);
    c << col(kMrp, P("MRP", 10), Entry::Number, true, nullptr);
    c << col(kProfit, P("Profit", 5), Entry::ReadOnly, true, nullptr);
    c << col(kGrnNo, P("GRN No", 9), Entry::ReadOnly, false, nullptr);
    c << col(kRemarks, P("Remarks", 18), Entry::Text, false, nullptr);
    // The id columns are appended although they are hidden below, so that their numbers remain
    // valid positions in the list.
    for (int n = kProductId; n <= kGrnId; ++n)
        c << col(n, QStringLiteral("   "), Entry::ReadOnly, false, nullptr);

    c[kRate].decimals = s.rateDecimals();
    // The received quantity keeps the figure typed without fixed decimals ("5.50" -> "5.5"); the
    // first discount rate has four.
    c[kQty].rule = Documents::CellRule::Trimmed;
    c[kQty].decimals = 6;
    c[kDiscRate].decimals = 4;
    Layout::showIf(c, s.intQty4Col != 0, 1000, {kQty4});
    Layout::hideIf(c, s.intQtyLayout == 2, {kDocQty, kShortQty});
    Layout::hideIf(c, s.intFreeQtyOpt == 2, {kFreeQty});
    // Runs before the rule for option 4; the two conditions exclude each other, so the discount
    // rate is not shown and hidden in one pass.
    if (s.intDiscOpt == 1 || s.intDiscOpt == 3)
        Layout::showIf(c, true, 1000, {kDiscRate});
    Layout::hideIf(c, s.intDiscOpt == 4, {kDiscRate, kDiscValue});
    Layout::showIf(c, s.intDisc2Cols != 0, 1500, {kDisc2Rate, kDisc2Value});
    Layout::hideIf(c, s.intExumOpt == 2, {kExumRate});
    Layout::hideIf(c, s.intExciseCols == 0,
                   {kExciseRate, kExciseValue, kEcRate, kEcValue, kHECessRate, kHECessValue});
    Layout::hideIf(c, s.intTaxPlace == 1, {kTaxType, kTaxRate, kTaxValue});
    Layout::showIf(c, s.intExtraRateCol == 1, 1500, {kExtraRate});
    Layout::showIf(c, s.intExtraValCol == 1, 1500, {kExtraValue});
    // Hidden under every setting: the subtotal and the ids stay in the grid as columns but are not
    // shown.
    Layout::hideIf(c, true, {kSubTotal, kProductId, kUnitId, kTaxTypeId, kBatchId, kGrnId});
    Layout::hideIf(c, orderWindow, {kGrnNo});
    // A hidden column takes no editor.
    for (Documents::GridColumn& column : c) {
        // Width 0 is what marks a column as hidden. With intTaxPlace 1, for instance, the tax type
        // column loses its list editor here, so entry cannot land in a cell that is not visible.
        if (column.width == 0) {
            column.editable = false;
            column.editor = Documents::EditorKind::None;
        }
    }
    return c;
}

} // namespace PurchaseGrid
