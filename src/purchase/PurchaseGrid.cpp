#include "PurchaseGrid.h"

#include "GridLayout.h"

namespace PurchaseGrid {

namespace Layout = Documents::GridLayout;
using Layout::Entry;

QString discountCaption(int discOpt)
{
    switch (discOpt) {
    case 1:
        return QStringLiteral("Disc % A");
    case 3:
        return QStringLiteral("Disc % Q");
    case 4:
        return QString();
    default:
        return QStringLiteral("Disc %");
    }
}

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
    const char* duties[] = {"Ex Duty %",    "Ex Duty Val", "Edu Cess %",
                            "Edu Cess Val", "HECess %",    "HECess Val"};
    for (int i = 0; i < 6; ++i)
        c << col(kExciseRate + i, QString::fromLatin1(duties[i]), Entry::Number, true, nullptr);
    c << col(kTaxType, P("Tax", 4), Entry::List, false, "cmbPrdTax");
    c << col(kTaxRate, P("Tax Rate", 3), Entry::Number, true, nullptr);
    c << col(kTaxValue, P("Tax Val", 5), Entry::Number, true, nullptr);
    c << col(kExtraRate, extra, Entry::Number, true, nullptr);
    c << col(kExtraValue, QLatin1Char(' ') + extra, Entry::Number, true, nullptr);
    c << col(kTotal, P("Tot Amount", 7), Entry::ReadOnly, true, nullptr);
    // The landing cost has no entry kind of its own: it edits as text.
    c << col(kLandingCost, QStringLiteral("Landing Cost"), Entry::Text, true, nullptr);
    c << col(kSalesRate, P("Sales Rate", 7), Entry::Number, true, nullptr);
    c << col(kMrp, P("MRP", 10), Entry::Number, true, nullptr);
    c << col(kProfit, P("Profit", 5), Entry::ReadOnly, true, nullptr);
    c << col(kGrnNo, P("GRN No", 9), Entry::ReadOnly, false, nullptr);
    c << col(kRemarks, P("Remarks", 18), Entry::Text, false, nullptr);
    for (int n = kProductId; n <= kGrnId; ++n)
        c << col(n, QStringLiteral("   "), Entry::ReadOnly, false, nullptr);

    c[kRate].decimals = s.rateDecimals();
    auto width = [&c](int number, int w) { c[number].width = w; };
    width(kQty4, s.intQty4Col != 0 ? Layout::pixels(1000) : 0);
    if (s.intQtyLayout == 2) {
        width(kDocQty, 0);
        width(kShortQty, 0);
    }
    if (s.intFreeQtyOpt == 2)
        width(kFreeQty, 0);
    if (s.intDiscOpt == 1 || s.intDiscOpt == 3)
        width(kDiscRate, Layout::pixels(1000));
    if (s.intDiscOpt == 4) {
        width(kDiscRate, 0);
        width(kDiscValue, 0);
    }
    width(kDisc2Rate, s.intDisc2Cols != 0 ? Layout::pixels(1500) : 0);
    width(kDisc2Value, s.intDisc2Cols != 0 ? Layout::pixels(1500) : 0);
    if (s.intExumOpt == 2)
        width(kExumRate, 0);
    if (s.intExciseCols == 0) {
        for (int n = kExciseRate; n <= kHECessValue; ++n)
            width(n, 0);
    }
    if (s.intTaxPlace == 1) {
        width(kTaxType, 0);
        width(kTaxRate, 0);
        width(kTaxValue, 0);
    }
    width(kExtraRate, s.intExtraRateCol == 1 ? Layout::pixels(1500) : 0);
    width(kExtraValue, s.intExtraValCol == 1 ? Layout::pixels(1500) : 0);
    for (int n : {kSubTotal, kProductId, kUnitId, kTaxTypeId, kBatchId, kGrnId})
        width(n, 0);
    if (orderWindow)
        width(kGrnNo, 0);
    // A hidden column takes no editor.
    for (Documents::GridColumn& column : c) {
        if (column.width == 0) {
            column.editable = false;
            column.editor = Documents::EditorKind::None;
        }
    }
    return c;
}

} // namespace PurchaseGrid
