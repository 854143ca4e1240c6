// The sales grid as one column table: for each of the 43 columns its grid column (SalesGrid), the
// figure of the line record it shows and how its cell is written, the figure the operator types
// there, the SPDet/SPOrdDet column it is stored in and how its cell is read back. The window, the
// calculation's line records, the save and the load all go by this table.
#pragma once

#include "DocumentKind.h"
#include "InvoiceSettings.h"

#include <functional>

namespace Sales {

// The text of a line's tax kind code (the row tax list): "" when there is none.
using TaxText = std::function<QString(int code)>;
QString rowTaxText(int code);

// How a stored line is read back: copy recomputes a line's tax from its rate (a copied document);
// orders: the line of a sales order (SPOrdDet), which draws on no batch.
struct ColumnLoad
{
    bool copy = false;
    bool orders = false;
    TaxText taxText = rowTaxText;
};

// The columns of a window with these settings; orderWindow: the sales order window.
QList<Entry::ItemColumn> itemColumns(const InvoiceSettings& settings, bool orderWindow,
                                     const ColumnLoad& load = {});

// The table's figure columns, which no setting changes (the line records of any sales window).
const QList<Entry::ItemColumn>& figureColumns();

// The stored SPDet columns the grid does not hold.
DocumentWriter::Row fixedStored();

} // namespace Sales
