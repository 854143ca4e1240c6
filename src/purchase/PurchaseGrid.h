// The item grid of the purchase window as data: 43 columns with fixed numbers (a column a company
// does not use is 0 wide and keeps its number), their captions, widths and editors, from the
// settings record. Every other part of the purchase window addresses a figure by these numbers.
#pragma once

#include "GridColumn.h"
#include "PurchaseSettings.h"

#include <QList>

namespace PurchaseGrid {

// The columns by number, in order; every number is fixed.
enum Column : int {
    kSerial,
    kCode,
    kProduct,
    kStock,
    kQty4,
    kDocQty,
    kQty, // received quantity, the quantity of every figure
    kFreeQty,
    kShortQty,
    kUnit,
    kRate,
    kAmount,
    kDiscRate,
    kDiscValue,
    kDisc2Rate,
    kDisc2Value,
    kDisc3Rate,
    kDisc3Value,
    kExumRate,
    kSubTotal,
    kExciseRate,
    kExciseValue,
    kEcRate, // education cess
    kEcValue,
    kHECessRate, // higher-education cess
    kHECessValue,
    kTaxType,
    kTaxRate,
    kTaxValue,
    kExtraRate,
    kExtraValue,
    kTotal,
    kLandingCost,
    kSalesRate,
    kMrp,
    kProfit,
    kGrnNo,
    kRemarks,
    kProductId,
    kUnitId,
    kTaxTypeId,
    kBatchId,
    kGrnId,
    kColumnCount
};
static_assert(kExciseRate == 20 && kTaxType == 26 && kRemarks == 37 && kColumnCount == 43);

// Caption of column 12 by the discount option: "Disc % A", "Disc % Q", "" (no line discount),
// else "Disc %".
QString discountCaption(int discOpt);

// The columns of a window with these settings; orderWindow: the purchase order, which has no goods
// received note column.
QList<Documents::GridColumn> columns(const Purchase::PurchaseSettings& settings, bool orderWindow);

} // namespace PurchaseGrid
