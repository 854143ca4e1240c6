/*
 * Builds the profiles of the two orders and the goods received note, and registers them together
 * with the family's other profiles. Each builder starts from familyProfile for its variant and
 * then overrides grid, header boxes, footer, numbering and messages. The hooks set at the end of a
 * builder run later, from the entry window, and pass the work on to the line calculation, the
 * product rule, the store and the guard. They hold the Variant by reference, so the entries that
 * variant() points to must outlive the registered profiles.
 */
#include "OrderProfiles.h"

#include "ChallanStore.h"
#include "FooterCalc.h"
#include "Globals.h"
#include "Msg.h"
#include "OpeningSettings.h"
#include "OrderFrame.h"
#include "OrderGridRules.h"
#include "OrderGuard.h"
#include "OrderLineCalc.h"
#include "OrderProfileParts.h"
#include "ProfileRegistry.h"
#include "RptSO.h"
#include "RptSalesBill.h"

namespace Orders {

using Entry::ChargeBase;
using Entry::ChargeKind;

Entry::Profile goodsReceivedProfile()
{
    // The kind must have a variant: the pointer is followed at once, without a null check.
    const Variant& v = *variant(kGoodsReceived);
    Entry::Profile p = familyProfile(v, documentKind(kGoodsReceived));
    p.dueDays = true;
    p.dueDateStays = true;
    // Held in a local so that its length limit can be set. The list below takes a copy, so a
    // change to the local after that would not reach the profile.
    Entry::ProfileHeaderBox number = orderProfileBox("TxtOrderNo", "LblOrderNo", "Order No", "PONo", false);
    number.maxLength = 20;
    p.headerBoxes = {number, orderProfileBox("DTPOrderDate", "LblOrderDate", "Order Date", "PODate", true)};
    p.line.rateDecimals = 2;
    orderProfileKeys(p, v);
    Entry::ProfileGridRules& grid = p.grid;
    // A product chosen starts its line at 1 of the supplier's purchase rate.
    grid.startQuantity = QStringLiteral("1");
    grid.rateKind = 1;
    grid.enterLeavesGrid = false;
    // The amount, its last column, goes on to the next line; an amount accepted back to the code
    // of the same line.
    grid.jumps = {{QString(Entry::kAmountKey), QString(Entry::kCodeKey)}};
    grid.productToQuantity = true;
    grid.totalNotAboveZero = QLatin1String(v.rowMessage);
    grid.lineCheckKey = QString(Entry::kQtyKey);
    // The note's last column is its amount; its footer is the net only, the lines' amounts summed.
    p.lastTyped = QString(Entry::kAmountKey);
    // Only the caption goes. The gross itself is still worked out in footerCalc, because net and
    // payable are taken from it.
    p.grossCaption.clear();
    // No charge or rounding step stands between the three figures: lines of 100.00 and 50.50 give
    // 150.50 as gross, net and payable alike.
    p.footerCalc = [](const QList<Documents::ItemLine>& lines, Entry::ProfileFooter& f) {
        f.gross = Documents::LineCalc::money(Documents::FooterCalc::totalsOf(lines).amtTotal);
        f.net = f.gross;
        f.payable = f.net;
    };
    p.numbering.askNew = QLatin1String(v.newQuestion);
    p.numbering.stayAtEnd = true;
    p.numbering.seriesNoun = QLatin1String(v.seriesNoun);
    p.numbering.emptyOnNo = true;
    p.posting.billWise = false;
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the GRN?");
    p.print = [](QWidget* parent, qint64 id, double) { RptSalesBill::showFor(kGoodsReceived, id, parent); };
    // v is itself a reference, so this capture binds to the Variant and not to a local that ends
    // with the function. The last argument is not used.
    p.enterLine = [&v](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed,
                       int) { return OrderLineCalc::enter(v, field, before, typed); };
    challanStoreHooks(p, v);
    return p;
}

// One builder serves both order kinds. They differ here in the header boxes, the footer's charges
// and the rounding of the net. Everything that is not kSalesOrder takes the purchase order's
// branch, so no other kind may be passed in.
Entry::Profile orderProfile(int docId)
{
    const Variant& v = *variant(docId);
    const bool sales = docId == kSalesOrder;
    Entry::Profile p = familyProfile(v, documentKind(docId));
    p.closeNoIsDefault = closeQuestion(docId).noIsDefault;
    // Only the sales order has these boxes. OrderStore::check names TxtOrderNo when it sends the
    // focus back, so the two names must stay the same.
    if (sales)
        p.headerBoxes = {orderProfileBox("TxtOrderNo", "LblOrderNo", "Customer PO No", "PONo", false),
                         orderProfileBox("DTPOrderDate", "LblOrderDate", "PO Date", "PODate", true)};
    p.line.rateDecimals = 2;
    Entry::ProfileGridRules& grid = p.grid;
    grid.productFirst = QStringLiteral("Please select the product first.");
    grid.quantityFirst = true;
    grid.amountFirst = true;
    // A product chosen starts its line at 1 of the party's purchase rate (both orders).
    grid.startQuantity = QStringLiteral("1");
    grid.rateKind = 1;
    grid.enterLeavesGrid = false;
    grid.offerNewProduct = false;
    grid.totalNotAboveZero = QLatin1String(v.rowMessage);
    grid.staysOnLine = true;
    grid.productToQuantity = true;
    // The discount stands first in both lists because it works on the gross and the AfterFirst
    // charges build on it; moving it would change their base. The sign says whether a charge is
    // added (1) or taken off (-1). The purchase order's second discount uses the box names that
    // the sales order gives to Less Other.
    if (sales)
        p.footer = {orderProfileCharge(ChargeKind::Discount, " Discount ", ChargeBase::Gross, -1,
                                       "TxtDiscRate", "TxtDiscVal"),
                    orderProfileCharge(ChargeKind::Tax, "S.Tax ", ChargeBase::AfterFirst, 1, "TxtSTaxRate",
                                       "TxtSTaxVal"),
                    orderProfileCharge(ChargeKind::AddOther, "Add Other", ChargeBase::AfterFirst, 1,
                                       "TxtAORate", "TxtAOVal"),
                    orderProfileCharge(ChargeKind::LessOther, "Less Other", ChargeBase::AfterFirst, -1,
                                       "TxtLORate", "TxtLOVal")};
    else
        p.footer = {orderProfileCharge(ChargeKind::Discount, "SSI Discount", ChargeBase::Gross, -1,
                                       "TxtDiscRate", "TxtDiscVal"),
                    orderProfileCharge(ChargeKind::SecondDiscount, "Discount 2", ChargeBase::AfterFirst, -1,
                                       "TxtLORate", "TxtLOVal"),
                    orderProfileCharge(ChargeKind::Tax, "Sales Tax ", ChargeBase::Running, 1, "TxtSTaxRate",
                                       "TxtSTaxVal")};
    // The store agrees with this: it writes RoundUp as 0 for a sales order. Rounding a sales order
    // here without changing that row would lose the rounding on save.
    p.roundNet = !sales;
    // Letters and the minus sign cannot be typed into a charge; "1/2" reads as 1.
    chargesTakeFiguresOnly(p);
    p.numbering.askNew = QLatin1String(v.newQuestion);
    p.numbering.stayAtEnd = true;
    // The two flags are opposites: a variant that keeps the typed number on No gives emptyOnNo
    // false.
    p.numbering.emptyOnNo = !v.typedNumberKeptOnNo;
    p.posting.billWise = false;
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    p.print = [docId](QWidget* parent, qint64 id, double) { RptSO::showFor(docId, id, parent); };
    p.enterLine = [&v](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed,
                       int) { return OrderLineCalc::enter(v, field, before, typed); };
    // A product stands on one line of an order only.
    p.acceptProduct = [&v](const QList<QStringList>& lines, int row, qint64 prdId, bool) {
        return OrderGridRules::duplicateProduct(v, lines, row, prdId);
    };
    // The store decides when to ask, which is only for a sales order with a blank customer number;
    // this hook supplies the question. Any answer but Yes gives false, which the store turns into
    // a refusal without a message.
    p.checkSave = [&v](const Entry::Profile& profile, const Entry::ProfileDocument& doc) {
        return OrderStore::check(v, orderProfileOrder(profile, doc), [] {
            return Msg::show(QStringLiteral("Customer Order No is not entered. Do you want to continue?"),
                             Msg::Icon::Question, QString(), Msg::Buttons::YesNo) == Msg::Answer::Yes;
        });
    };
    // The order is built again from the document, and the store repeats its checks on it without
    // putting the question a second time. No terms are passed, as only a quotation has them.
    p.saveDocument = [](const Entry::Profile& profile, const Entry::Connections& cn,
                        const Entry::Context& ctx, const Entry::DocumentKind& kind,
                        const Entry::ProfileDocument& doc) {
        return OrderStore::save(cn, ctx, kind, orderProfileOrder(profile, doc));
    };
    // An order a bill was made from is neither edited nor deleted: Edit says so before the
    // password, Delete after it; the delete asks again under its lock.
    p.changeRefusal = [docId](const QSqlDatabase& cnYear, qint64 id, bool deleting) {
        // For an edit, the second look under the lock is the checkInside hook in OrderStore::save.
        return OrderGuard::refusal(cnYear, docId, id,
                                   deleting ? OrderGuard::Change::Delete : OrderGuard::Change::Edit);
    };
    p.checkDelete = [docId](const QSqlDatabase& cnYear, qint64 id) {
        return OrderGuard::refusal(cnYear, docId, id, OrderGuard::Change::Delete);
    };
    return p;
}

void registerOrderProfiles()
{
    for (int docId : {kSalesOrder, kPurchaseOrder})
        Entry::registerProfile(orderProfile(docId));
    Entry::registerProfile(goodsReceivedProfile());
    Entry::registerProfile(challan171Profile());
    Entry::registerProfile(quotationProfile());
    // The challan of kind 10 lays its grid out by the settings read as its window opens.
    Entry::registerProfile(challanProfile(ChallanSettings{}), [](const Entry::Profile&) {
        // Read when the window opens and not at registration, so the company and year in use at
        // that moment choose the settings.
        const Globals& s = g();
        ChallanSettings settings;
        Entry::readOpeningSettings(
            settings,
            [&] {
                return challanSettingsFrom(readChallanSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId));
            },
            missingOptionMessages, QStringLiteral("Information message"), QStringLiteral("(Settings) "),
            QStringLiteral("Informative message"));
        // The profile is built anew from the settings and the registered one is ignored, so a
        // change made only to the registered profile would not show in the window.
        return challanProfile(settings);
    });
}

} // namespace Orders
