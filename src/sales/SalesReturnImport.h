// What the return window takes from a sales order or a delivery challan typed into its header:
// the context its imports read the lines with, the footer an order brings, and the challan's rows
// as the return holds them. The reading and the questions are shared (SalesImport, Entry::importOrder);
// this is only the return's own mapping.
#pragma once

#include "InvoiceSettings.h"
#include "ItemFooter.h"
#include "LineCalcOptions.h"
#include "SalesImport.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace SalesReturnImport {

inline constexpr QLatin1StringView kReplaceQuestion = QLatin1StringView(
    "Records are imported from DC.\nDo you want to remove those records and add new records "
    "from Sales Order.");
inline constexpr QLatin1StringView kChallanOfOtherParty =
    QLatin1StringView("This DC no. is not of selected party. Do you want to copy and change the party name.");

enum class Source { Order, Challan };

// The import context of the return dated date for the party (0 none). A line saved at rate 0
// takes the product's rate of the pick-up rules: the purchase rate for an order, the sale rate
// for a challan; an order line with no rate found stays at 0 for the operator, a challan line
// takes 1.
SalesImport::Context context(const Sales::InvoiceSettings& settings,
                             const Documents::LineCalcOptions& options, const QDate& date, qint64 party,
                             Source source, int companyId, int yearId);

// The footer after an order is taken: its discount, tax (only with the tax in the footer),
// add-other and less-other rates and values; the rest as shown.
Documents::ItemFooter orderFooter(const SalesImport::Order& order, const Documents::ItemFooter& shown,
                                  int taxPlace);

// The rows of a challan typed by its number: the challan box names it, not its lines.
QList<QStringList> typedChallanRows(QList<QStringList> rows);

} // namespace SalesReturnImport
