/*
 * Describes a purchase kind to the shared entry engine: where it is stored, what it posts and
 * which grid columns it has. documentKind branches on order or voucher, then copies the grid
 * columns for both; vouchers alone get the stored columns of PurchaseColumns. Nothing is kept
 * between calls.
 */
#include "PurchaseKind.h"

#include "PurchaseColumns.h"
#include "PurchaseGrid.h"

namespace Purchase {

bool isPurchaseKind(int docId)
{
    switch (docId) {
    case kPurchaseOrder:
    case kPurchase:
    case kPurchaseReturn:
    case kExciseMfgPurchase:
    case kLabourPurchase:
        return true;
    default:
        return false;
    }
}

QString caption(int docId)
{
    switch (docId) {
    case kPurchaseOrder:
        return QStringLiteral("Purchase Order");
    case kPurchaseReturn:
        return QStringLiteral("Purchase Return");
    case kExciseMfgPurchase:
        return QStringLiteral("Purchase Excise Mfg");
    case kLabourPurchase:
        return QStringLiteral("Purchase Labour Charges");
    default:
        return QStringLiteral("Purchase ");
    }
}

Entry::DocumentKind documentKind(int docId, const PurchaseSettings& settings)
{
    Entry::DocumentKind kind;
    kind.docId = docId;
    kind.caption = caption(docId);
    const bool order = docId == kPurchaseOrder;
    if (order) {
        kind.store.header = QStringLiteral("SPOrd");
        kind.store.headerKey = QStringLiteral("SPOrdId");
        kind.store.lines = QStringLiteral("SPOrdDet");
        kind.store.lineKey = QStringLiteral("SpOrdDetId");
        kind.store.lineHeaderKey = QStringLiteral("SpOrdId");
    } else {
        // Each docId other than the order comes here, an unknown one too, and keeps the default
        // table names of DocumentKind; isPurchaseKind is the test to make beforehand.
        kind.posting.stock = true;
        kind.posting.accounts = true;
        kind.posting.side = docId == kPurchaseReturn ? Entry::Side::PurchaseReturn : Entry::Side::Purchase;
        kind.posting.definitionKind = docId;
    }
    // Appended in grid order, so that a column's place in kind.columns is its PurchaseGrid number.
    for (const Documents::GridColumn& g : PurchaseGrid::columns(settings, order)) {
        Entry::ItemColumn column;
        column.grid = g;
        kind.columns << column;
    }
    if (!order)
        PurchaseColumns::addStored(kind, settings);
    kind.stockColumns = {PurchaseGrid::kSerial, PurchaseGrid::kProductId, PurchaseGrid::kQty,
                         PurchaseGrid::kUnitId, PurchaseGrid::kRate};
    return kind;
}

} // namespace Purchase
