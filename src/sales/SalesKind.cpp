/*
 * Builds the records that tell the shared entry engine where a sales document is stored, whose
 * numbers it shares and what it posts. The settings overload builds the bill columns and hands
 * them to the column overload, so the posting rules stand in one place. Orders take a path of
 * their own, which swaps the table and key names and leaves posting and columns at their defaults.
 */
#include "SalesKind.h"

#include "InvoiceSettings.h"
#include "SalesColumns.h"
#include "SalesHeaderStore.h"
#include "SalesSaveStore.h"

namespace Sales {

const QList<QPair<QString, QString>>& keptBesideLines()
{
    static const QList<QPair<QString, QString>> tables{{QStringLiteral("SPDetQty"), QStringLiteral("SPId")},
                                                       {QStringLiteral("PrdEntDet"), QStringLiteral("SpId")}};
    return tables;
}

Entry::DocumentKind documentKind(int docId, const InvoiceSettings& settings)
{
    return documentKind(docId, itemColumns(settings, false));
}

Entry::DocumentKind documentKind(int docId, const QList<Entry::ItemColumn>& columns)
{
    Entry::DocumentKind kind;
    kind.docId = docId;
    kind.sharing = {SalesHeaderStore::kDeletedBillKind};
    kind.posting.stock = SalesSaveStore::postsStock(docId);
    kind.posting.accounts = true; // per document: SalesSaveStore::postsAccounts
    // A docId other than kSalesReturn lands on the sale side.
    kind.posting.side = docId == kSalesReturn ? Entry::Side::SalesReturn : Entry::Side::Sale;
    kind.posting.definitionKind = docId;
    kind.columns = columns;
    kind.fixedStored = fixedStored();
    kind.store.besideLines = keptBesideLines();
    return kind;
}

Entry::DocumentKind orderKind(int docId)
{
    Entry::DocumentKind kind;
    kind.docId = docId;
    kind.store.header = QStringLiteral("SPOrd");
    kind.store.headerKey = QStringLiteral("SPOrdId");
    kind.store.lines = QStringLiteral("SPOrdDet");
    kind.store.lineKey = QStringLiteral("SpOrdDetId");
    kind.store.lineHeaderKey = QStringLiteral("SpOrdId");
    return kind;
}

} // namespace Sales
