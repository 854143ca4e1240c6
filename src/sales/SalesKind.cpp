#include "SalesKind.h"

#include "SalesHeaderStore.h"
#include "SalesSaveStore.h"
#include "SalesSettings.h"

namespace Sales {

Entry::DocumentKind documentKind(int docId)
{
    Entry::DocumentKind kind;
    kind.docId = docId;
    kind.sharing = {SalesHeaderStore::kDeletedBillKind};
    kind.posting.stock = SalesSaveStore::postsStock(docId);
    kind.posting.accounts = true; // per document: SalesSaveStore::postsAccounts
    kind.posting.side = docId == kSalesReturn ? Entry::Side::SalesReturn : Entry::Side::Sale;
    kind.posting.definitionKind = docId;
    return kind;
}

} // namespace Sales
