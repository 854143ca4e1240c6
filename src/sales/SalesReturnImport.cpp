/*
 * Takes the shared sales import context and adapts its rate choice to the source of the lines.
 */
#include "SalesReturnImport.h"

#include "mdlRptFun.h"

namespace SalesReturnImport {

SalesImport::Context context(const Sales::InvoiceSettings& settings,
                             const Documents::LineCalcOptions& options, const QDate& date, qint64 party,
                             Source source, int companyId, int yearId)
{
    SalesImport::Context ctx =
        SalesImport::context(settings, options, date, party, companyId, yearId,
                             source == Source::Order ? mdlRptFun::PurchaseRate : mdlRptFun::SaleRate);
    // Set after the shared call so that it overrides the value from there; challan contexts get it
    // too.
    ctx.orderRateFallsBackToOne = false;
    return ctx;
}

} // namespace SalesReturnImport
