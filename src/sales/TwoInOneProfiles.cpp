#include "TwoInOneProfiles.h"
#include "SalesBillProfile.h"
#include "SalesKind.h"

#include "ProfileRegistry.h"
#include "ReturnJournals.h"
#include "RptSalesSRWm.h"
#include "SalesDelete.h"
#include "SalesHeaderStore.h"
#include "SalesPrint.h"
#include "mdlRptFun.h"

namespace Sales {

namespace {

using Documents::CellRule;
using Documents::EditorKind;
using Documents::ItemLine;
using Entry::LoadRule;
using Field = Documents::LineCalc::Field;

constexpr int kTwoInOneReturnKind = 11;
constexpr int kTwoInOneChallanKind = 10;

// The columns of either grid: the bill's with its unit, the return's without; a stock column
// unless the form has none.
QList<Entry::ProfileColumn> twoInOneColumns(bool bill, bool stock)
{
    Entry::ProfileColumn qty = Entry::figureColumn("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty, 70);
    // A quantity shows as typed (2 as 2), a rate and every amount with two decimals.
    qty.rule = CellRule::Trimmed;
    qty.decimals = 3;
    QList<Entry::ProfileColumn> c = Entry::productColumns(70, "Product Name", bill ? 260 : 300);
    if (stock)
        c << Entry::ProfileColumn{.key = "stock",
                                  .caption = bill ? "Bal. Stk." : "Bal Stk",
                                  .width = 70,
                                  .rule = CellRule::Fixed,
                                  // A line shown again has the product's closing stock on the date.
                                  .load = LoadRule::Stock};
    c << qty;
    // The bill's unit as a list of the units: a name typed is looked up, its key kept beside it.
    if (bill)
        c << Entry::ProfileColumn{.key = "unit",
                                  .caption = "Unit",
                                  .width = 60,
                                  .editor = EditorKind::List,
                                  .load = LoadRule::UnitName};
    c << Entry::figureColumn("rate", "Rate", "Rate", &ItemLine::rate, Field::Rate)
      << Entry::figureColumn("amount", "Amount", "", &ItemLine::amount, Field::Amount, 95)
      << Entry::figureColumn("discRate", "Disc Rate", "Disc1Rate", &ItemLine::discRate, Field::DiscRate, 70)
      << Entry::figureColumn("discValue", "Disc value", "Disc1Val", &ItemLine::discValue, Field::DiscValue)
      << Entry::figureColumn("total", "Tot Amount", "", &ItemLine::totAmount, {}, 95)
      << Entry::ProfileColumn{
             .key = "prdId", .caption = "", .width = 0, .rule = CellRule::Whole, .stored = "PrdId"};
    // The line's unit, kept beside it: the return's grid shows none, but a line the main sales
    // window saved with its unit keeps it, in its stock line too.
    c << Entry::ProfileColumn{
        .key = "unitId", .caption = "", .width = 0, .rule = CellRule::Whole, .stored = "UnitId"};
    return c;
}

// Discount on the gross; tax, additions and deductions on what the discount left.
QList<Entry::ProfileCharge> twoInOneFooter(const QString& taxCaption)
{
    using Entry::ChargeBase;
    using Entry::ChargeKind;
    return {{ChargeKind::Discount, QStringLiteral("Discount"), ChargeBase::Gross, -1},
            {ChargeKind::Tax, taxCaption, ChargeBase::AfterFirst, +1},
            {ChargeKind::AddOther, QStringLiteral("Add Other"), ChargeBase::AfterFirst, +1},
            {ChargeKind::LessOther, QStringLiteral("Less Other"), ChargeBase::AfterFirst, -1}};
}

// What both documents share: the grid's words, the product look-up, the line fill.
void twoInOneCommon(Entry::Profile& p)
{
    p.caption = QStringLiteral("Sales Invoice (2 in one)");
    p.headerFields = {QStringLiteral("txtRmk")};
    p.grid.offerNewProduct = false;
    // A product taken fills its line: quantity 1 at the party's sale rate, the stock column.
    p.fillRateKind = mdlRptFun::SaleRate;
    p.line.discOption = 1; // the line discount is a per cent of the amount
    p.grid.productFirst = QString(Entry::kGridProductFirst);
    p.grid.quantityFirst = true;
    p.grid.amountFirst = true;
    p.grid.totalNotAboveZero = QStringLiteral("Amount should not be less than or zero.");
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    p.messages.noMainAccount = QStringLiteral("please select Sales Account.");
    p.messages.dueBeforeDate =
        QStringLiteral("The due date should be greather than or equal to document date");
    p.partyRequired = true;
    p.paymentChecksFirst = true;
    p.defaults.mainAccount = 2; // the books' own sales account
    p.defaults.taxKind = QStringLiteral("1");
    p.debit = Entry::DebitAccount::CashOrCredit;
    p.posting = {.stock = true, .accounts = true, .billWise = true, .side = Entry::Side::Sale};
    p.stockSwitch = Entry::StockSwitch::UnlessTicked;
}

// The return's charges, in the footer's order (discount, tax, add other, less other), moved off its
// sales account by journal vouchers written after its own voucher, in the save's transaction.
void twoInOneReturnJournals(const Entry::ProfileDocument& doc, const Entry::Context& ctx,
                            const Entry::Connections& cn, Entry::SaveRequest& r)
{
    Entry::Charges c;
    c.footerDiscount = doc.footer.values.value(0);
    c.footerTax = doc.footer.values.value(1);
    c.addOther = doc.footer.values.value(2);
    c.lessOther = doc.footer.values.value(3);
    Entry::ReturnJournals journals =
        Entry::returnJournalAccounts(cn, ctx, kTwoInOneReturnKind, doc.identity.date, r.taxKind, c);
    journals.sales = r.mainAccount;
    r.afterAccounts = [journals, cnYear = cn.cnYear, ctx, before = r.afterAccounts](const Entry::Written& w) {
        if (before)
            before(w);
        Entry::ReturnJournals written = journals;
        written.id = w.id;
        written.identity = w.identity;
        Entry::writeReturnJournals(cnYear, ctx, written);
    };
}

Entry::ProfileHeaderBox twoInOneBox(const char* name, const char* caption, const char* stored,
                                    bool date = false, int maxLength = 20)
{
    Entry::ProfileHeaderBox b;
    b.name = QLatin1String(name);
    b.label = QStringLiteral("Lbl") + b.name.mid(3);
    b.caption = QLatin1String(caption);
    b.stored = QLatin1String(stored);
    b.date = date;
    b.maxLength = maxLength;
    return b;
}

} // namespace

Entry::Profile twoInOneProfile(TwoInOne form)
{
    const bool reduced = form == TwoInOne::Reduced;
    Entry::Profile ret;
    twoInOneCommon(ret);
    ret.docId = kTwoInOneReturnKind;
    ret.formName = QStringLiteral("SalesReturn2in1");
    ret.tabCaption = QStringLiteral("Re&turn");
    ret.columns = twoInOneColumns(false, !reduced);
    ret.footer = twoInOneFooter(QStringLiteral("S.Tax"));
    ret.posting.side = Entry::Side::SalesReturn;
    ret.messages.deletedByOtherTitle = QStringLiteral("Sales Return");
    ret.posting.billWise = false;
    // The netted form's return has no voucher of its own: the bill's carries it. The others credit
    // the party with the whole net on the sales account; the full form then moves each charge that
    // has an account off the sales account by a journal voucher of its own.
    ret.posting.accounts = form != TwoInOne::Netted;
    ret.posting.chargeLines = false;
    if (form == TwoInOne::Full)
        ret.completeSave = twoInOneReturnJournals;
    ret.headerBoxes = {twoInOneBox("TxtBillNo", "Old &Bill No", "BillNo"),
                       twoInOneBox("DTPBillDate", "Bill Date", "BillDate", true)};
    // The old bill typed may be copied into the return, on the operator's word.
    ret.copy.box = QStringLiteral("TxtBillNo");
    ret.copy.dateBox = QStringLiteral("DTPBillDate");
    ret.copy.kinds = {7};
    ret.numbering.askNew = QStringLiteral("Do you want to add new sales return?");
    ret.messages.confirmDelete = QStringLiteral("Are you sure to Delete Sales Return Entry?");
    ret.print = [](QWidget* parent, qint64 id, double net) {
        SalesPrint::printSaved(parent, kTwoInOneReturnKind, id, net, SalesPrint::Route::Dialog);
    };
    // A returned line is valued as of the bill it was sold on.
    ret.fillRateDateBox = QStringLiteral("DTPBillDate");
    // The return may be one the main sales window saved with its bill: whichever way this window
    // removes it (its own delete, the bill's, a save that empties it), its break-up and batch rows
    // go with it.
    ret.store.besideLines = Sales::keptBesideLines();

    Entry::Profile p;
    twoInOneCommon(p);
    p.refusesPartsNotHeld = true;
    p.docId = 7;
    p.formName = form == TwoInOne::Full     ? QStringLiteral("FrmSalNRet")
                 : form == TwoInOne::Netted ? QStringLiteral("FrmSalNRetNew")
                                            : QStringLiteral("FrmSalNRetWm");
    p.tabCaption = QStringLiteral("Sales &Bill");
    p.columns = twoInOneColumns(true, true);
    p.footer = twoInOneFooter(reduced ? QStringLiteral("R.S.T.") : QStringLiteral("Tax"));
    p.roundNet = true;
    // The reduced form posts its whole net to the sales account.
    p.posting.chargeLines = !reduced;
    p.captionKind = 7;
    p.taxCaptionFromSettings = reduced;
    p.debit = Entry::DebitAccount::CashCardOrCredit;
    p.defaults.cash = reduced;
    p.modeClearsParty = true;
    p.numbering.askNew = QStringLiteral("Do you want to add new Sales bill?");
    p.numbering.sharing = {SalesHeaderStore::kDeletedBillKind};
    p.numbering.sharedHeld = QString(SalesHeaderStore::kDeletedBill);
    p.numbering.sharedHeldTitle = QString(SalesHeaderStore::kInformativeTitle);
    // A bill may be made from a delivery challan of its party typed into the challan box.
    p.challan.box = QStringLiteral("TxtDcNo");
    p.challan.dateBox = QStringLiteral("DTPDCDate");
    p.challan.kinds = {kTwoInOneChallanKind};
    p.salesBillLocks = true;
    // Edit and Delete ask the password whatever the company's switch says, and a stray Enter on
    // the close question keeps the bill and return being typed.
    p.alwaysAskPassword = true;
    p.closeNoIsDefault = true;
    // A bill the main sales window saved may be deleted here: what it kept besides goes with it
    // (its return, when the window did not show it as this one's).
    p.store.besideLines = Sales::keptBesideLines();
    p.removeOnDelete = SalesDelete::removeSalesOwn;
    // Print and Save & Print: where the company prints its bills as text straight to the printer,
    // the bill and then the return saved with it, without a dialog; else the dialog, which offers
    // either.
    p.printWithAttached = [reduced](QWidget* parent, qint64 id, qint64 returnId) {
        if (SalesPrint::formRoute() == SalesPrint::Route::PrinterText)
            SalesPrint::printPairAsText(parent, id, returnId);
        else if (reduced)
            RptSalesSRWm::showFor(id, returnId, parent);
        else
            RptSalesSR::showFor(id, returnId, parent);
    };
    p.attachedNet = form == TwoInOne::Netted ? Entry::AttachedNet::OffGross : Entry::AttachedNet::Beside;
    p.headerBoxes = {twoInOneBox("TxtDcNo", "DC No", "DcNo"),
                     twoInOneBox("DTPDCDate", "DC Date", "DcDate", true)};
    if (!reduced) {
        p.fieldSettingsKind = 7;
        p.mainAccountTypes = {QStringLiteral("SALE")};
        p.mainAccountCaption = QStringLiteral("Sales &Account :");
        p.taxKinds = salesBillTaxKinds();
        p.dueDays = true;
        Entry::ProfileHeaderBox freight = twoInOneBox("CmbFrieghtType", "Frieght Type", "FreightType");
        freight.choices = {{QStringLiteral("To Pay"), 1}, {QStringLiteral("Paid"), 2}};
        freight.chosen = 1; // "Paid"
        p.headerBoxes << twoInOneBox("TxtOrderNo", "&Order No", "PONo")
                      << twoInOneBox("DTPOrderDate", "Order Date", "PODate", true)
                      << twoInOneBox("TxtDispDocNo", "Dispatch Doc No", "DispDocNo")
                      << twoInOneBox("DTPDispDocDate", "Dispatch Date", "DispDocDate", true)
                      << twoInOneBox("TxtDispTrue", "Dispatch Through", "DispThrough", false, 50)
                      << twoInOneBox("TxtDestination", "Destination", "Destination", false, 50)
                      << twoInOneBox("TxtTermDelevary", "Terms Of Delivery", "TermsDelevary", false, 50)
                      << freight << twoInOneBox("TxtFrieghtValue", "Frieght Value", "FreightVal", false, 12);
    }
    if (form == TwoInOne::Netted)
        p.salesmanGroup = 23;
    // A source's tax named in a refusal by its kind's name, on the short form too.
    p.taxNames = salesBillTaxKinds();
    p.attached = std::make_shared<const Entry::Profile>(std::move(ret));
    return p;
}

void registerTwoInOneProfiles()
{
    for (TwoInOne form : {TwoInOne::Full, TwoInOne::Netted, TwoInOne::Reduced})
        Entry::registerProfile(twoInOneProfile(form));
}

} // namespace Sales
