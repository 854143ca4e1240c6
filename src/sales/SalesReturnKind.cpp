/*
 * Derives the return's calculation options, grid and document kind from the sales bill's, changing
 * only what differs. Both documentKind overloads end in the one taking columns, so the numbering
 * rule is set in one place.
 */
#include "SalesReturnKind.h"

#include "SalesColumns.h"
#include "SalesGrid.h"
#include "SalesKind.h"
#include "SalesLineCells.h"

namespace SalesReturn {

Documents::LineCalcOptions calcOptions(const Sales::InvoiceSettings& settings)
{
    Documents::LineCalcOptions o = SalesLineCells::options(settings);
    o.roundTaxes = false;
    o.taxableWithoutDuties = true;
    o.footerRenewsFollowing = true;
    return o;
}

QList<Documents::GridColumn> gridColumns(const Sales::InvoiceSettings& settings)
{
    QList<Documents::GridColumn> columns = SalesGrid::columns(settings, false);
    for (Documents::GridColumn& c : columns) {
        // Only the width changes: the columns stay in the list under their numbers, so cells are
        // still found by the sales grid's numbering.
        if (c.number == 25 || c.number == SalesGrid::kHECessValue || c.number == SalesGrid::kChallanNo)
            c.width = 0;
    }
    return columns;
}

Entry::DocumentKind documentKind(const Sales::InvoiceSettings& settings)
{
    return documentKind(Sales::itemColumns(settings, false));
}

Entry::DocumentKind documentKind(const QList<Entry::ItemColumn>& billColumns)
{
    Entry::DocumentKind kind = Sales::documentKind(Sales::kSalesReturn, billColumns);
    // Only returns count in the return's series, as the bill's save takes its free number.
    kind.sharing.clear();
    return kind;
}

Documents::Refusal lineCheck(bool hasProduct, double qty, double freeQty)
{
    // Only the sum counts: 0 with 1 free passes, 0 with 0 is refused.
    if (!hasProduct || qty + freeQty > 0)
        return Documents::Refusal::none();
    return Documents::Refusal::info(QString(kLineQuantity), QStringLiteral("Validation message"));
}

} // namespace SalesReturn
