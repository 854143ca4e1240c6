#include "SalesBillProfile.h"

#include "ProfileRegistry.h"
#include "SalesDelete.h"
#include "SalesHeaderStore.h"
#include "SalesKind.h"
#include "SalesPrint.h"
#include "mdlRptFun.h"

namespace Sales {

namespace {

constexpr int kSalesBillChallanKind = 10;

Entry::ProfileHeaderBox salesBillBox(const char* name, const char* label, const char* caption,
                                     const char* stored, bool date = false, int maxLength = 50)
{
    return {.name = QLatin1String(name),
            .label = QLatin1String(label),
            .caption = QLatin1String(caption),
            .stored = QLatin1String(stored),
            .date = date,
            .maxLength = maxLength};
}

// The card form has no due days, order, dispatch or freight boxes and carries no return: a new bill
// writes those columns empty (the order and dispatch dates the day's) and names no return. A bill
// saved again keeps what another form wrote there (a two-in-one bill's return, a classic bill's
// order), since this form neither shows nor changes it.
void salesCardHeaderConstants(const Entry::ProfileDocument&, const Entry::Context& ctx,
                              const Entry::Connections&, Entry::SaveRequest& request)
{
    const QString today = (ctx.today.isValid() ? ctx.today : QDate::currentDate()).toString(Qt::ISODate);
    request.headerRow = [row = request.headerRow, today](const Entry::Identity& identity, bool newDocument) {
        DocumentWriter::Row columns = row(identity, newDocument);
        if (!newDocument)
            return columns;
        for (const char* empty : {"DueDays", "PONo", "DispThrough", "DispDocNo", "Destination",
                                  "TermsDelevary", "FreightType", "TPTName"})
            columns << qMakePair(QString::fromLatin1(empty), QVariant(QString()));
        columns << qMakePair(QStringLiteral("PODate"), QVariant(today))
                << qMakePair(QStringLiteral("DispDocDate"), QVariant(today))
                << qMakePair(QStringLiteral("FreightVal"), QVariant(0.0))
                << qMakePair(QStringLiteral("LinkId"), QVariant(qint64(0)));
        return columns;
    };
}

} // namespace

QList<Entry::ProfileChoice> salesBillTaxKinds()
{
    return {{QStringLiteral("VAT"), 1},
            {QStringLiteral("CST"), 2},
            {QStringLiteral("LST"), 3},
            {QStringLiteral("RST"), 4}};
}

QList<Entry::ProfileHeaderBox> salesBillPapers()
{
    // The challan's box takes its number as typed, prefix and number together ("DC12").
    Entry::ProfileHeaderBox dispatchThrough =
        salesBillBox("TxtDispTrue", "LblDispThru", "Dispatch T&hrough", "DispThrough");
    dispatchThrough.copies = {QStringLiteral("TPTName")};
    Entry::ProfileHeaderBox freightType =
        salesBillBox("CmbFrieghtType", "LblFrieghtType", "Frieght Type", "FreightType");
    freightType.choices = {{QStringLiteral("To Pay"), 1}, {QStringLiteral("Paid"), 2}};
    freightType.chosen = 1;
    Entry::ProfileHeaderBox freightValue =
        salesBillBox("TxtFrieghtValue", "LblFrieghtValue", "Frieght Value", "FreightVal", false, 15);
    freightValue.number = true;
    // "DC No" has no key of its own: each of its letters is another control's (Alt+N is New's),
    // and a shared key would move between them instead of pressing New. The walk reaches the box.
    return {salesBillBox("TxtDcNo", "LblDcNo", "DC No", "DcNo", false, 32767),
            salesBillBox("DTPDCDate", "LblDCDt", "DC Date", "DcDate", true),
            salesBillBox("TxtOrderNo", "LblOrdNo", "&Order No", "PONo", false, 20),
            salesBillBox("DTPOrderDate", "LblOrdDt", "Order Date", "PODate", true),
            salesBillBox("TxtDispDocNo", "LblDispNo", "Dispatch Doc No", "DispDocNo", false, 20),
            salesBillBox("DTPDispDocDate", "LblDispDt", "Dispatch Date", "DispDocDate", true),
            dispatchThrough,
            salesBillBox("TxtDestination", "LblDest", "Destinati&on", "Destination"),
            salesBillBox("TxtTermDelevary", "LblTerm", "Terms Of Deli&very", "TermsDelevary"),
            freightType,
            freightValue};
}

Entry::Profile salesBillProfile()
{
    using Documents::CellRule;
    using Documents::EditorKind;
    using Documents::ItemLine;
    using Entry::LoadRule;
    using Field = Documents::LineCalc::Field;
    Entry::Profile p;
    p.docId = 7;
    p.formName = QStringLiteral("FrmSalesBill");
    p.caption = QStringLiteral("Sales Bill\\Invoice");
    // The company names the add-other and less-other charges of its sales bills.
    p.captionKind = 7;
    Entry::ProfileColumn qty = Entry::figureColumn("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty);
    qty.rule = CellRule::Trimmed;
    qty.decimals = 3;
    Entry::ProfileColumn total = Entry::figureColumn("total", "Tot Amount", "", &ItemLine::totAmount, {});
    total.width = 100;
    p.columns =
        Entry::productColumns(80, "Product Name", 240) +
        QList<Entry::ProfileColumn>{
            // The product's closing stock on the bill's date, shown once it is chosen.
            {.key = "balStk",
             .caption = "Bal. Stk.",
             .width = 70,
             .rule = CellRule::Fixed,
             .load = LoadRule::Stock},
            qty,
            // The unit as a list of the units: a name typed is looked up, its key kept beside it.
            {.key = "unit",
             .caption = "Unit",
             .width = 60,
             .editor = EditorKind::List,
             .load = LoadRule::UnitName},
            Entry::figureColumn("rate", "Rate", "Rate", &ItemLine::rate, Field::Rate),
            Entry::figureColumn("amount", "Amount", "", &ItemLine::amount, Field::Amount),
            Entry::figureColumn("discRate", "Disc Rate", "Disc1Rate", &ItemLine::discRate, Field::DiscRate),
            Entry::figureColumn("discValue", "Disc value", "Disc1Val", &ItemLine::discValue,
                                Field::DiscValue),
            total,
            {.key = "prdId", .caption = "", .width = 0, .rule = CellRule::Whole, .stored = "PrdId"},
            {.key = "unitId", .caption = "", .width = 0, .rule = CellRule::Whole, .stored = "UnitId"},
        };
    p.line.discOption = 1; // a line's discount rate is per cent of its amount
    // A sales bill's line keeps its discount in Disc1Val: a form without the discount's columns
    // shows a line loaded with one at its total less it, as stored.
    p.storedLineFigures = {{&ItemLine::discValue, QStringLiteral("Disc1Val")}};
    // A product chosen starts its line at quantity 1.00 and the party's sale rate on the bill's date,
    // the amount and total worked out from them (the line's discount rate kept).
    p.grid.startQuantity = QStringLiteral("1.00");
    p.grid.rateKind = mdlRptFun::SaleRate;
    p.headerFields = {QStringLiteral("txtRmk")};
    p.defaults.mainAccount = 2; // the books' own sales account
    p.defaults.taxKind = QStringLiteral("1");
    p.mainAccountTypes = {QStringLiteral("SALE")};
    p.mainAccountCaption = QStringLiteral("Sales &Account :");
    p.taxKinds = salesBillTaxKinds();
    p.dueDays = true;
    p.headerBoxes = salesBillPapers();
    p.fieldSettingsKind = 7;
    p.challan.box = QStringLiteral("TxtDcNo");
    p.challan.dateBox = QStringLiteral("DTPDCDate");
    p.challan.kinds = {kSalesBillChallanKind};
    p.messages.grossZero = QStringLiteral("The gross value of voucher is zero.");
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    p.messages.noMainAccount = QStringLiteral("please select Sales Account.");
    p.messages.dueBeforeDate =
        QStringLiteral("The due date should be greather than or equal to document date");
    using Entry::ChargeBase;
    using Entry::ChargeKind;
    // Tax, add-other and less-other are each taken on the gross less the discount, none on another.
    p.footer = {{ChargeKind::Discount, QStringLiteral("Discount"), ChargeBase::Gross, -1},
                {ChargeKind::Tax, QStringLiteral("Tax"), ChargeBase::AfterFirst, +1},
                {ChargeKind::AddOther, QStringLiteral("Add Other"), ChargeBase::AfterFirst, +1},
                {ChargeKind::LessOther, QStringLiteral("Less Other"), ChargeBase::AfterFirst, -1}};
    p.roundNet = true;
    p.debit = Entry::DebitAccount::CashOrCredit;
    // Cash or credit, the bill names its customer.
    p.partyRequired = true;
    // Cash or credit chosen on a bill being typed empties its party and lists the mode's parties.
    p.modeClearsParty = true;
    p.numbering.askNew = QStringLiteral("Do you want to add new Sales bill?");
    p.numbering.sharing = {SalesHeaderStore::kDeletedBillKind};
    // The rounding is part of the net and so of the sales account's amount: no line of its own.
    p.posting = {.stock = true, .accounts = true, .billWise = true, .side = Entry::Side::Sale};
    p.stockSwitch = Entry::StockSwitch::UnlessTicked;
    p.salesBillLocks = true;
    // Edit and Delete ask the password whatever the company's switch says, and a stray Enter on
    // the close question keeps the bill being typed.
    p.alwaysAskPassword = true;
    p.closeNoIsDefault = true;
    p.refusesPartsNotHeld = true;
    // A bill the main sales window saved may be deleted here: what it kept besides goes with it.
    p.store.besideLines = Sales::keptBesideLines();
    p.removeOnDelete = SalesDelete::removeSalesOwn;
    // Straight to the printer as text where the company prints its bills so, else the dialog.
    p.print = [](QWidget* parent, qint64 id, double net) {
        SalesPrint::printSaved(parent, 7, id, net, SalesPrint::formRoute());
    };
    return p;
}

Entry::Profile salesCardProfile()
{
    using Documents::EditorKind;
    Entry::Profile p = salesBillProfile();
    p.formName = QStringLiteral("FrmSalesWm01");
    // No line discount: the amount is the line's total, typed or worked out from quantity and rate.
    QList<Entry::ProfileColumn> columns;
    for (const Entry::ProfileColumn& c : std::as_const(p.columns)) {
        if (c.key == QLatin1String("discRate") || c.key == QLatin1String("discValue") ||
            c.key == QLatin1String("amount"))
            continue;
        if (c.key == Entry::kTotalKey) {
            Entry::ProfileColumn amount = c;
            amount.caption = QStringLiteral("Amount");
            amount.editor = EditorKind::Amount;
            amount.field = Documents::LineCalc::Field::Amount;
            columns << amount;
            continue;
        }
        columns << c;
    }
    p.columns = columns;
    p.mainAccountCaption = QStringLiteral("Sales &Account");
    p.dueDays = false;
    Entry::ProfileHeaderBox challan = salesBillPapers().at(0);
    challan.maxLength = 20;
    p.headerBoxes = {challan, salesBillPapers().at(1)};
    p.challan.namedParty = true;
    p.messages.dueBeforeDate.clear();
    p.debit = Entry::DebitAccount::CashCardOrCredit;
    p.defaults.cash = true;
    // The list offers cash accounts on cash only, but a cash account named is taken in any mode.
    p.cashPartyInAnyMode = true;
    // A number no bill has starts a new one at once.
    p.numbering.askNew.clear();
    p.completeSave = salesCardHeaderConstants;
    // The counter's cursor never rests on the balance stock.
    p.grid.passOver = {QStringLiteral("balStk")};
    return p;
}

Entry::Profile salesLineTaxProfile()
{
    using Documents::ItemLine;
    using Field = Documents::LineCalc::Field;
    Entry::Profile p = salesBillProfile();
    p.formName = QStringLiteral("FrmSalPrdTax");
    QList<Entry::ProfileColumn> columns;
    for (const Entry::ProfileColumn& c : std::as_const(p.columns)) {
        if (c.key == Entry::kTotalKey) {
            // The line's tax kind, rate and value before its total.
            columns << Entry::ProfileColumn{.key = "taxKind",
                                            .caption = "Tax",
                                            .width = 60,
                                            .load = Entry::LoadRule::TaxKind}
                    << Entry::figureColumn("taxRate", "Tax Rate", "Disc2Rate", &ItemLine::taxRate,
                                           Field::TaxRate, 70)
                    << Entry::figureColumn("taxValue", "Tax Val", "Disc2Val", &ItemLine::taxVal,
                                           Field::TaxVal, 70);
        }
        columns << c;
    }
    // The kind's number, as every line is saved: the bill's one tax kind.
    columns << Entry::ProfileColumn{.key = "taxCode", .caption = "", .width = 0, .stored = "PrdExt5"};
    p.columns = columns;
    p.line.taxPlace = 2; // the tax of each line
    // The bill has one tax kind, the one last chosen on a line: every line is saved under it and
    // the lines' whole tax posts to its account. The header keeps none.
    p.lineTaxKinds = salesBillTaxKinds();
    p.documentTaxKind = true;
    p.taxKinds.clear();
    p.defaults.taxKind.clear();
    p.grossCaption = QStringLiteral("Total ");
    // The lines' amounts less their discounts, plus their taxes, as the plain number it is.
    p.grossPlain = true;
    p.posting.chargesFromLines = true;
    p.footerShowsLines = true;
    p.loadedTotalsUntaxed = true;
    return p;
}

void registerBillProfiles()
{
    Entry::registerProfile(salesLineTaxProfile());
    Entry::registerProfile(salesBillProfile());
    Entry::registerProfile(salesCardProfile());
}

} // namespace Sales
