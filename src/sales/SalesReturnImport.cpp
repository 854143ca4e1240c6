#include "SalesReturnImport.h"

#include "SalesGrid.h"
#include "mdlRptFun.h"

namespace SalesReturnImport {

SalesImport::Context context(const Sales::InvoiceSettings& settings,
                             const Documents::LineCalcOptions& options, const QDate& date, qint64 party,
                             Source source, int companyId, int yearId)
{
    SalesImport::Context ctx;
    ctx.companyId = companyId;
    ctx.yearId = yearId;
    ctx.billDate = date;
    ctx.settings = settings;
    ctx.options = options;
    const int rateKind = source == Source::Order ? 1 : 2;
    ctx.saleRate = [date, party, rateKind](qint64 prdId) mutable {
        return mdlRptFun::GetProductRate(date, prdId, party, rateKind, 0);
    };
    ctx.orderRateFallsBackToOne = false;
    return ctx;
}

Documents::ItemFooter orderFooter(const SalesImport::Order& order, const Documents::ItemFooter& shown,
                                  int taxPlace)
{
    Documents::ItemFooter f = shown;
    f.discRate = order.discRate;
    f.discValue = order.discVal;
    f.taxRate = taxPlace == 1 ? order.sTaxRate : 0.0;
    f.taxValue = taxPlace == 1 ? order.sTaxVal : 0.0;
    f.addOtherRate = order.aoRate;
    f.addOtherValue = order.aoVal;
    f.lessOtherRate = order.loRate;
    f.lessOtherValue = order.loVal;
    return f;
}

QList<QStringList> typedChallanRows(QList<QStringList> rows)
{
    for (QStringList& line : rows)
        line[SalesGrid::kChallanNo] = line[SalesGrid::kChallanId] = QString();
    return rows;
}

} // namespace SalesReturnImport
