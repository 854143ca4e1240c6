// The purchase grid's columns as the lines table stores them and reads them back: each grid column's
// stored SPDet column, the constants every line stores, and the cell each stored figure shows again
// under the window's settings (a column the settings hide shows "0" or "0.00", its stored value
// kept). The grid's second discount lies in Disc3Rate/Disc3Val, its third in DiscRate3/DiscVal3,
// and Disc2Rate/Disc2Val hold the line's tax: readers of SPDet rely on this placement.
#pragma once

#include "DocumentKind.h"
#include "PurchaseSettings.h"

namespace PurchaseColumns {

// Sets the stored column and the load rule of each of the kind's columns and its fixed stored
// columns (Qty2, SubRate 0; RgPgNo, PrdExt3 ""). The batch code (RetlCode), the excise duty per
// unit (ExPUnit), the register entry (RgEntNo) and the tax class (PrdExt5) need the header or the
// settings and are added by lineRow.
void addStored(Entry::DocumentKind& kind, const Purchase::PurchaseSettings& settings);

// A cell's figure: its leading number (an empty cell is 0).
double cell(const QStringList& cells, int column);

// The stored row of one line: the kind's columns, then RetlCode (the batch code when the line has
// an exempted rate, else ""), RgEntNo "", ExPUnit (excise value per received unit, 0 without a
// received quantity) and PrdExt5 (tax in the footer: ""; per product: the tax class of column 40).
DocumentWriter::Row lineRow(const Entry::DocumentKind& kind, const Purchase::PurchaseSettings& settings,
                            const QStringList& cells, qint64 headerId, int srNo, const QString& batchCode);

// Whether a stored line holds a value in a column these settings hide (second discount, excise,
// extra charge): the document was saved under another entry-form setting.
bool hiddenValues(const Purchase::PurchaseSettings& settings, const QSqlRecord& stored);

} // namespace PurchaseColumns
