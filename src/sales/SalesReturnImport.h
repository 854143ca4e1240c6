// What the return window's imports read an order's or a challan's lines with: the shared
// reading, questions and footer mapping are SalesImport's and Entry::importOrder's; this is only
// the return's own choice of the rate a line saved at 0 takes.
#pragma once

#include "InvoiceSettings.h"
#include "LineCalcOptions.h"
#include "SalesImport.h"

#include <QDate>

namespace SalesReturnImport {

enum class Source { Order, Challan };

// The import context of the return dated date for the party (0 none). A line saved at rate 0
// takes the product's rate of the pick-up rules: the purchase rate for an order, the sale rate
// for a challan; an order line with no rate found stays at 0 for the operator, a challan line
// takes 1.
SalesImport::Context context(const Sales::InvoiceSettings& settings,
                             const Documents::LineCalcOptions& options, const QDate& date, qint64 party,
                             Source source, int companyId, int yearId);

} // namespace SalesReturnImport
