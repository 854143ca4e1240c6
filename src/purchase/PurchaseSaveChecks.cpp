#include "PurchaseSaveChecks.h"

#include "PurchaseColumns.h"
#include "PurchaseGrid.h"
#include "PurchaseHeaderStore.h"

namespace PurchaseSaveChecks {

Documents::Refusal check(PurchaseSave::Document& doc, bool accountShown)
{
    using Documents::Refusal;
    using PurchaseColumns::cell;
    namespace G = PurchaseGrid;
    const QString validation = QStringLiteral("Validation message");
    const QString grid = QStringLiteral("Fg");
    PurchaseSave::Header& h = doc.header;
    if (h.partyId <= 0)
        return Refusal::info(QStringLiteral("Please select the party."), validation,
                             QStringLiteral("TxtParty"));
    if (h.accountId <= 0) {
        if (accountShown)
            return Refusal::info(QStringLiteral("Please enter Purchase Account Name."), validation,
                                 QStringLiteral("txtActCode"));
        h.accountId = PurchaseHeaderStore::kDefaultPurchaseAccount;
    }
    if (h.docNo <= 0)
        return Refusal::info(QStringLiteral("Please enter the document number."), validation,
                             QStringLiteral("TxtDocNo"));
    if (doc.lines.isEmpty())
        return Refusal::info(QStringLiteral("Please select at least one product."), validation, grid);
    double totalQty = 0;
    for (int i = 0; i < doc.lines.size(); ++i) {
        const QStringList& l = doc.lines[i];
        if (doc.settings.intQtyLayout == 1 && cell(l, G::kDocQty) <= 0)
            return Refusal::info(QStringLiteral("Document qty can not be zero."), QStringLiteral("Message"),
                                 grid, i, G::kDocQty);
        if (doc.settings.intQtyLayout == 2 && cell(l, G::kQty) + cell(l, G::kFreeQty) <= 0)
            return Refusal::info(QStringLiteral("Qty and Free Qty both can not be zero."),
                                 QStringLiteral("Message"), grid, i, G::kQty);
        if (cell(l, G::kQty) > 0 && cell(l, G::kTotal) <= 0)
            return Refusal::info(QStringLiteral("Total Amount can not be zero."),
                                 QStringLiteral("Validation Message"), grid, i, G::kTotal);
        totalQty += cell(l, G::kQty);
    }
    if (totalQty == 0)
        return Refusal::info(QStringLiteral("Total Qty can not be zero."), QStringLiteral("Message"), grid);
    if (doc.footer.net <= 0)
        return Refusal::info(QStringLiteral("The net value is zero."), validation, grid);
    h.dueDate = h.date.addDays(qint64(h.dueDays.toDouble()));
    if (h.dueDate < h.date)
        return Refusal::info(QStringLiteral("The due date should be greather than or equal to document date"),
                             validation, QStringLiteral("DTPDueDate"));
    return Refusal::none();
}

} // namespace PurchaseSaveChecks
