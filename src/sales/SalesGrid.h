// The item grid of the sales document window as data: 43 columns with fixed numbers (a column a
// company does not use is 0 wide and keeps its number, so every figure is addressed by the same
// number whatever the settings), their captions, widths and editors, from the settings record.
#pragma once

#include "GridColumn.h"
#include "InvoiceSettings.h"

#include <QList>

namespace SalesGrid {

// Column numbers that the window and the calculation address by name.
inline constexpr int kSerial = 0;
inline constexpr int kCode = 1;
inline constexpr int kProduct = 2;
inline constexpr int kStock = 3;
inline constexpr int kBatch = 4;
inline constexpr int kQty1 = 5;
inline constexpr int kQty = 6;
inline constexpr int kFreeQty = 7;
inline constexpr int kUnit = 8;
inline constexpr int kLitres = 9;
inline constexpr int kRate = 10;
inline constexpr int kSubRate = 11;
inline constexpr int kMrp = 12;
inline constexpr int kBasicRate = 13;
inline constexpr int kAmount = 14;
inline constexpr int kDiscRate = 15;
inline constexpr int kDiscValue = 16;
inline constexpr int kExumRate = 17;
inline constexpr int kDisc2Rate = 18;
inline constexpr int kDisc2Value = 19;
inline constexpr int kSubTotal = 20;
inline constexpr int kExciseRate = 21;
inline constexpr int kExciseValue = 22;
inline constexpr int kEcRate = 23;
inline constexpr int kEcValue = 24;
inline constexpr int kHECessRate = 25;
inline constexpr int kHECessValue = 26;
inline constexpr int kAddRate = 27;
inline constexpr int kAddValue = 28;
inline constexpr int kTaxType = 29;
inline constexpr int kTaxRate = 30;
inline constexpr int kTaxValue = 31;
inline constexpr int kAdminCharge = 32;
inline constexpr int kTotal = 33;
inline constexpr int kRemarks = 34;
inline constexpr int kChallanNo = 35;
inline constexpr int kProductId = 36;
inline constexpr int kUnitId = 37;
inline constexpr int kBatchId = 38;
inline constexpr int kBatchBalance = 39;
inline constexpr int kTaxTypeId = 40;
inline constexpr int kChallanId = 41;
inline constexpr int kRateFactor = 42;
inline constexpr int kColumnCount = 43;
// Carried unseen past the columns by a line loaded from an order: its PrdExt5 as stored, so a
// re-save keeps what follows the tax code.
inline constexpr int kStoredTaxField = kColumnCount;
// The last column the editor visits before it moves to the next row.
inline constexpr int kLastGridCol = kChallanNo;

// The narrowest the product name column gets to bring the columns after it into sight.
inline constexpr int kMinProductWidth = 240;

// The width of the product name column in a grid whose viewport is `available` pixels wide while
// its other shown columns take `others`: as designed when everything fits, else narrower by what
// the rest lacks, down to kMinProductWidth (a designed width below that stays).
int productNameWidth(int designed, int others, int available);

// Caption of column 15 by the discount option: "Dis Rate A", "Dis Rate L", "Dis Rate Q", else
// "Disc Rate " (its blank widens the column, as the designed caption does).
QString discountCaption(int discOption);

// The columns of a window with these settings; orderWindow: the sales order window, which has no
// challan column.
QList<Documents::GridColumn> columns(const Sales::InvoiceSettings& settings, bool orderWindow);

} // namespace SalesGrid
