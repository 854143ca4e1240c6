// The item grid of the purchase window as data: 43 columns with fixed numbers (a column a company
// does not use is 0 wide and keeps its number), their captions, widths and editors, from the
// settings record. Every other part of the purchase window addresses a figure by these numbers.
#pragma once

#include "GridColumn.h"
#include "PurchaseSettings.h"

#include <QList>

namespace PurchaseGrid {

inline constexpr int kSerial = 0;
inline constexpr int kCode = 1;
inline constexpr int kProduct = 2;
inline constexpr int kStock = 3;
inline constexpr int kQty4 = 4;
inline constexpr int kDocQty = 5;
inline constexpr int kQty = 6; // received quantity, the quantity of every figure
inline constexpr int kFreeQty = 7;
inline constexpr int kShortQty = 8;
inline constexpr int kUnit = 9;
inline constexpr int kRate = 10;
inline constexpr int kAmount = 11;
inline constexpr int kDiscRate = 12;
inline constexpr int kDiscValue = 13;
inline constexpr int kDisc2Rate = 14;
inline constexpr int kDisc2Value = 15;
inline constexpr int kDisc3Rate = 16;
inline constexpr int kDisc3Value = 17;
inline constexpr int kExumRate = 18;
inline constexpr int kSubTotal = 19;
inline constexpr int kExciseRate = 20; // 20 to 25: excise, education cess, higher-education cess
inline constexpr int kHECessValue = 25;
inline constexpr int kTaxType = 26;
inline constexpr int kTaxRate = 27;
inline constexpr int kTaxValue = 28;
inline constexpr int kExtraRate = 29;
inline constexpr int kExtraValue = 30;
inline constexpr int kTotal = 31;
inline constexpr int kLandingCost = 32;
inline constexpr int kSalesRate = 33;
inline constexpr int kMrp = 34;
inline constexpr int kProfit = 35;
inline constexpr int kGrnNo = 36;
inline constexpr int kRemarks = 37;
inline constexpr int kProductId = 38;
inline constexpr int kUnitId = 39;
inline constexpr int kTaxTypeId = 40;
inline constexpr int kBatchId = 41;
inline constexpr int kGrnId = 42;
inline constexpr int kColumnCount = 43;

// Caption of column 12 by the discount option: "Disc % A", "Disc % Q", "" (no line discount),
// else "Disc %".
QString discountCaption(int discOpt);

// The columns of a window with these settings; orderWindow: the purchase order, which has no goods
// received note column.
QList<Documents::GridColumn> columns(const Purchase::PurchaseSettings& settings, bool orderWindow);

} // namespace PurchaseGrid
