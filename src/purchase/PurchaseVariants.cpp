#include "PurchaseVariants.h"

#include "AccountStore.h"
#include "Globals.h"
#include "ProfileRegistry.h"
#include "PurchaseBillForm.h"
#include "PurchaseImport.h"
#include "PurchaseVariantNotes.h"
#include "RptPur150.h"
#include "RptSalesBill.h"
#include "frmSrchPur150.h"
#include "mdlRptFun.h"

namespace Purchase {

namespace {

using Documents::CellRule;
using Documents::EditorKind;
using Documents::ItemLine;
using Field = Documents::LineCalc::Field;
using Entry::LoadRule;
using Entry::ProfileColumn;

constexpr int kPurchaseVoucher = 8;
constexpr int kPurchaseReturnVoucher = 12;
constexpr qint64 kPurchaseAccount = 3; // the books' own purchase account

ProfileColumn purchaseVariantFigure(const char* key, const char* caption, int width, const char* stored,
                                    double ItemLine::*figure, std::optional<Field> field,
                                    LoadRule load = LoadRule::Stored)
{
    return {.key = QLatin1String(key),
            .caption = QLatin1String(caption),
            .width = width,
            .editor = field ? EditorKind::Amount : EditorKind::None,
            .rule = CellRule::Fixed,
            .stored = QLatin1String(stored),
            .load = load,
            .figure = figure,
            .field = field};
}

// The columns every form starts with: serial, code and name.
QList<ProfileColumn> purchaseVariantLead(int nameWidth)
{
    return Entry::productColumns(80, "Product Name", nameWidth);
}

ProfileColumn purchaseVariantBalance()
{
    return {
        .key = "balStk", .caption = "Bal Stk", .width = 70, .rule = CellRule::Fixed, .load = LoadRule::None};
}

// Rate, amount, the line's discount and its total.
QList<ProfileColumn> purchaseVariantMoney()
{
    return {
        purchaseVariantFigure("rate", "Rate", 90, "Rate", &ItemLine::rate, Field::Rate),
        purchaseVariantFigure("amount", "Amount", 110, "", &ItemLine::amount, Field::Amount,
                              LoadRule::Derived),
        purchaseVariantFigure("discRate", "Disc Rate", 70, "Disc1Rate", &ItemLine::discRate, Field::DiscRate),
        purchaseVariantFigure("discVal", "Disc value", 80, "Disc1Val", &ItemLine::discValue,
                              Field::DiscValue),
        purchaseVariantFigure("total", "Tot Amount", 110, "", &ItemLine::totAmount, std::nullopt,
                              LoadRule::Derived),
    };
}

ProfileColumn purchaseVariantKey(const char* key, const char* stored)
{
    return {.key = QLatin1String(key),
            .caption = QLatin1String(key),
            .width = 0,
            .rule = CellRule::Whole,
            .stored = QLatin1String(stored)};
}

ProfileColumn purchaseVariantUnit()
{
    return {.key = "unit",
            .caption = "Unit",
            .width = 70,
            .editor = EditorKind::List,
            .load = LoadRule::UnitName};
}

ProfileColumn purchaseVariantQty(const char* key, const char* caption, const char* stored,
                                 double ItemLine::*figure, Field field)
{
    ProfileColumn c = purchaseVariantFigure(key, caption, 80, stored, figure, field);
    c.rule = CellRule::Trimmed;
    return c;
}

Entry::ProfileHeaderBox purchaseVariantBox(const char* name, const char* label, const char* caption,
                                           const char* stored, bool date = false, int maxLength = 50)
{
    return {QLatin1String(name),
            QLatin1String(label),
            QLatin1String(caption),
            QLatin1String(stored),
            date,
            maxLength};
}

// What the purchase forms share: the side, the footer's four charges (the discount on the gross,
// the others on what the discount leaves), the tax kinds, the new party's group and the posting.
Entry::Profile purchaseVariantBase(int docId)
{
    using Entry::ChargeBase;
    using Entry::ChargeKind;
    Entry::Profile p;
    p.docId = docId;
    p.caption = QStringLiteral("Purchase");
    p.headerFields = {QStringLiteral("txtRmk")};
    p.defaults.mainAccount = kPurchaseAccount;
    p.mainAccountTypes = {QStringLiteral("PURC")};
    p.taxKinds = {{QStringLiteral("VAT"), 1},
                  {QStringLiteral("CST"), 2},
                  {QStringLiteral("LST"), 3},
                  {QStringLiteral("RST"), 4}};
    p.dueDays = true;
    p.addPartyGroup = AccountStore::kCreditorsGroupId;
    p.footer = {{ChargeKind::Discount, QStringLiteral(" Discount "), ChargeBase::Gross, -1},
                {ChargeKind::Tax, QStringLiteral("Tax"), ChargeBase::AfterFirst, +1},
                {ChargeKind::AddOther, QStringLiteral("Add Other"), ChargeBase::AfterFirst, +1},
                {ChargeKind::LessOther, QStringLiteral("Less Other"), ChargeBase::AfterFirst, -1}};
    p.posting = {.stock = true,
                 .accounts = true,
                 .billWise = true,
                 .side =
                     docId == kPurchaseReturnVoucher ? Entry::Side::PurchaseReturn : Entry::Side::Purchase,
                 .definitionKind = docId,
                 // The purchase line and the four charges' lines; any other line (a rounding) is not
                 // the form's to rewrite.
                 .ownLineKinds = {QString(), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                  QStringLiteral("9")}};
    p.stockSwitch = Entry::StockSwitch::UnlessTicked;
    p.numbering.stayAtEnd = true;
    // A saved purchase is changed or deleted only behind the edit/delete password, even where the
    // company waives it for its other documents.
    p.alwaysAskPassword = true;
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    p.messages.grossZero = QStringLiteral("The gross value of voucher is zero.");
    p.messages.dueBeforeDate =
        QStringLiteral("The due date should be greather than or equal to document date");
    p.print = [docId](QWidget* parent, qint64 id, double) { RptSalesBill::showFor(docId, id, parent); };
    // The line's discount is a per cent of its amount; its tax is the footer's.
    p.line.discOption = 1;
    Entry::ProfileGridRules& grid = p.grid;
    grid.productFirst = QString(Entry::kGridProductFirst);
    grid.quantityFirst = true;
    grid.amountFirst = true;
    grid.quantityAboveZero = true;
    grid.startQuantity = QStringLiteral("1.00");
    grid.rateKind = mdlRptFun::PurchaseRate;
    grid.afterName = QString(Entry::kBalanceKey);
    grid.offerNewProduct = false;
    grid.totalNotAboveZero = QStringLiteral("Amount should not be less than or zero.");
    return p;
}

// The supplier's papers of a purchase: its goods received note, order and bill.
QList<Entry::ProfileHeaderBox> purchaseVariantPapers()
{
    return {purchaseVariantBox("txtGRNNo", "LblGrnNo", "&GRN No", "DcNo"),
            purchaseVariantBox("DTPGRNDate", "LblGrnDt", "GRN Date", "DcDate", true),
            purchaseVariantBox("TxtOrderNo", "LblOrdNo", "Order No", "PONo", false, 20),
            purchaseVariantBox("DTPOrderDate", "LblOrdDt", "Order Date", "PODate", true),
            purchaseVariantBox("TxtBillNo", "LblBillNo", "Party &Bill No", "BillNo"),
            purchaseVariantBox("DTPBillDate", "LblBillDt", "Bill Date", "BillDate", true)};
}

// The received form moves only what was received: a line of nothing received has no stock line,
// and a voucher of nothing received no stock journal, its switch ("UpStk") as the operator left it.
void purchaseVariantReceivedSave(const Entry::ProfileDocument& doc, const Entry::Context& ctx,
                                 const Entry::Connections& cn, Entry::SaveRequest& r)
{
    completeNoteSave(doc, ctx, cn, r);
    static const Entry::DocumentKind kind = Entry::documentKind(receivedProfile());
    QList<VoucherWriter::StockLine> received;
    for (const VoucherWriter::StockLine& l : Entry::stockLines(kind, doc.lines)) {
        if (l.qty > 0)
            received << l;
    }
    if (received.isEmpty())
        r.noStockUpdate = true;
    r.stockLines = [received] { return received; };
}

} // namespace

Entry::Profile purchaseProfile()
{
    Entry::Profile p = purchaseVariantBase(kPurchaseVoucher);
    p.formName = QStringLiteral("FrmPur");
    p.columns = purchaseVariantLead(320);
    p.columns << purchaseVariantBalance()
              << purchaseVariantQty("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty) << purchaseVariantUnit()
              << purchaseVariantMoney() << purchaseVariantKey("prdId", "PrdId")
              << purchaseVariantKey("unitId", "UnitId");
    p.headerBoxes = purchaseVariantPapers();
    p.fieldSettingsKind = kPurchaseVoucher;
    p.messages.noMainAccount = QStringLiteral("Please enter Purchase Account Name.");
    p.grid.plainRateByCode = true;
    p.numbering.askNew = QStringLiteral("Do you want to add new purchase voucher?");
    // A goods received note typed into its box brings the party, its date, the order reference and
    // the lines; the note moved the stock, so the voucher moves none.
    Entry::ProfileChallan& note = p.challan;
    note.box = QStringLiteral("txtGRNNo");
    note.dateBox = QStringLiteral("DTPGRNDate");
    note.kinds = {PurchaseImport::kNoteKind};
    note.billed = QString(PurchaseImport::kNoteUsed);
    note.named = QStringLiteral("goods received note");
    note.otherParty = QStringLiteral(
        "This GRN no. is not of selected party. Do you want to copy and change the party name.");
    note.partyMismatch = QStringLiteral("Party Name of GRN and Purchase Voucher is not matching.");
    note.namedParty = true;
    note.rateKind = mdlRptFun::PurchaseRate;
    note.notFound = QStringLiteral("There is no GRN with this number.");
    note.papers = {note.dateBox, QStringLiteral("TxtOrderNo"), QStringLiteral("DTPOrderDate")};
    p.completeSave = completeNoteSave;
    p.removeInside = unlinkNotes;
    // Enter on the close question keeps the window and what is typed in it.
    p.closeNoIsDefault = true;
    return p;
}

Entry::Profile receivedProfile()
{
    Entry::Profile p = purchaseProfile();
    p.formName = QStringLiteral("FrmPurWJ");
    p.columns = purchaseVariantLead(320);
    // The document's quantity shows two decimals; the received one as typed.
    ProfileColumn docQty =
        purchaseVariantFigure("docQty", "Doc Qty", 80, "Qty1", &ItemLine::qty1, Field::Qty1);
    p.columns << purchaseVariantBalance() << docQty
              << purchaseVariantQty("qty", "Rec Qty", "Qty", &ItemLine::qty, Field::Qty)
              << ProfileColumn{.key = "shortQty",
                               .caption = "Short Qty",
                               .width = 70,
                               .rule = CellRule::Fixed,
                               .load = LoadRule::None}
              << purchaseVariantUnit() << purchaseVariantMoney() << purchaseVariantKey("prdId", "PrdId")
              << purchaseVariantKey("unitId", "UnitId");
    // A number no voucher has starts a new one at once; the net alone is checked.
    p.numbering.askNew.clear();
    p.messages.grossZero.clear();
    p.completeSave = purchaseVariantReceivedSave;
    // Nothing received is a quantity of 0 (the shortage all of the document's): it takes no
    // amount, and its line is not checked for one. Enter only walks the grid.
    Entry::ProfileGridRules& grid = p.grid;
    grid.quantityFirst = false;
    grid.quantityAboveZero = false;
    grid.amountZeroWithoutQuantity = true;
    grid.amountFirstWithQuantity = true;
    grid.totalCheckWithQuantity = true;
    grid.afterName = QString(Entry::kDocQtyKey);
    grid.enterLeavesGrid = false;
    return p;
}

Entry::Profile returnProfile()
{
    Entry::Profile p = purchaseVariantBase(kPurchaseReturnVoucher);
    p.formName = QStringLiteral("FrmPurRet");
    p.caption = QStringLiteral("Purchase Return");
    // Alt+A is Save&Print's here.
    p.mainAccountCaption = QStringLiteral("Purchase Acc&ount");
    p.columns = purchaseVariantLead(320);
    p.columns << purchaseVariantBalance()
              << purchaseVariantQty("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty) << purchaseVariantMoney()
              << purchaseVariantKey("prdId", "PrdId");
    // The carrier is kept as the transporter too; who pays the freight and how much is noted on
    // the return, outside its footer and net.
    Entry::ProfileHeaderBox dispatchThrough =
        purchaseVariantBox("TxtDispTrue", "LblDispThru", "Dispatch Through", "DispThrough");
    dispatchThrough.copies = {QStringLiteral("TPTName")};
    Entry::ProfileHeaderBox freightType =
        purchaseVariantBox("CmbFrieghtType", "LblFrieghtType", "Frieght Type", "FreightType");
    freightType.choices = {{QStringLiteral("To Pay"), 1}, {QStringLiteral("Paid"), 2}};
    Entry::ProfileHeaderBox freightValue =
        purchaseVariantBox("TxtFrieghtValue", "LblFrieghtValue", "Frieght Value", "FreightVal", false, 15);
    freightValue.number = true;
    p.headerBoxes = {
        purchaseVariantBox("TxtDcNo", "LblDcNo", "DC No", "DcNo"),
        purchaseVariantBox("DTPDCDate", "LblDCDt", "DC Date", "DcDate", true),
        purchaseVariantBox("TxtDispDocNo", "LblDispNo", "Dispatch Doc No", "DispDocNo", false, 20),
        purchaseVariantBox("DTPDispDocDate", "LblDispDt", "Dispatch Date", "DispDocDate", true),
        dispatchThrough,
        purchaseVariantBox("TxtDestination", "LblDest", "Destination", "Destination"),
        purchaseVariantBox("TxtTermDelevary", "LblTerm", "Terms Of Delivery", "TermsDelevary"),
        freightType,
        freightValue,
        purchaseVariantBox("TxtOrderNo", "LblOrdNo", "Order No", "PONo", false, 20),
        purchaseVariantBox("DTPOrderDate", "LblOrdDt", "Order Date", "PODate", true)};
    // A supplier met on a return is one who owes the business: a new party goes to the debtors.
    p.addPartyGroup = AccountStore::kDebtorsGroupId;
    // The return is changed or deleted without the password where the company waives it.
    p.alwaysAskPassword = false;
    // A return always moves its stock.
    p.stockSwitch = Entry::StockSwitch::Always;
    // A name of no product may be added on the spot.
    p.grid.offerNewProduct = true;
    p.numbering.askNew = QStringLiteral("Do you want to add new Purchase Return?");
    return p;
}

Entry::Profile billProfile()
{
    Entry::Profile p = purchaseVariantBase(kBillPurchaseKind);
    p.formName = QStringLiteral("FrmPur150");
    p.columns = purchaseVariantLead(320);
    p.columns << purchaseVariantQty("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty) << purchaseVariantMoney()
              << purchaseVariantKey("prdId", "PrdId");
    // The bill number makes the document's prefix with a "-": it takes at most 19 characters.
    p.headerBoxes = {purchaseVariantBox("TxtBillNo", "LblBillNo", "Party &Bill No", "BillNo", false, 19),
                     purchaseVariantBox("TxtOrderNo", "LblOrdNo", "Order No", "PONo", false, 20),
                     purchaseVariantBox("DTPOrderDate", "LblOrdDt", "Order Date", "PODate", true)};
    p.billBox = QStringLiteral("TxtBillNo");
    p.numbering.overPrefixes = true;
    p.search = [](QWidget* window) {
        const Globals& s = g();
        return frmSrchPur150::choose(s.cnYear, s.cnMaster, kBillPurchaseKind, s.intCompId, s.intYearId,
                                     window);
    };
    // Always the books' purchase account, with the whole net: no account or tax kind box, no
    // charges' lines; a party is found, never added. A bill on credit is the party's open item,
    // settled in the bill-wise dialog as on the other purchase forms.
    p.mainAccountTypes.clear();
    p.taxKinds.clear();
    p.posting.chargeLines = false;
    p.offerNewParty = false;
    p.footer[1].caption = QStringLiteral("R.S.T.");
    p.checkMore = [](const Entry::ProfileDocument& doc) {
        return billNumberRefusal(g().cnYear, doc.boxValues.value(0).toString(), doc.partyId, doc.id);
    };
    p.completeSave = completeBillSave;
    p.print = [](QWidget* parent, qint64 id, double) { RptPur150::showFor(kBillPurchaseKind, id, parent); };
    // A product starts with the quantity 1 and the cursor on it; Enter only walks the grid.
    Entry::ProfileGridRules& grid = p.grid;
    grid.startQuantity = QStringLiteral("1");
    grid.afterName = QString(Entry::kQtyKey);
    grid.enterLeavesGrid = false;
    grid.totalNotAboveZero = QStringLiteral("Amount should not be zero or less than zero.");
    return p;
}

void registerVariants()
{
    for (const Entry::Profile& p : {purchaseProfile(), receivedProfile(), returnProfile(), billProfile()})
        Entry::registerProfile(p);
}

} // namespace Purchase
