/*
 * Describes the register windows as data and makes them available by name. Each window is a
 * Declaration row stating its form, dates, outputs and extra controls, and one shared window class
 * is opened with that row. The list is built once, on first use; find() searches it, and
 * registerForms() adds an opener for each row to the form registry. Four report windows with
 * classes of their own are registered beside them. A further register of the shared kind needs a
 * new row with a name not yet used.
 */
#include "RegisterForms.h"

#include "FormRegistry.h"
#include "RegisterParamWindow.h"
#include "RptSalesNReturn.h"
#include "frmSalesMIS.h"
#include "rptConsignee.h"
#include "rptShopsVisited.h"

namespace RegisterForms {

namespace {

// Fills what every row states and leaves the other fields at their defaults, so the callers below
// set only what differs. Unless told otherwise, the period starts as YearStart and ends as InYear.
Declaration registerRow(const QString& name, const QString& caption, RegisterRun::Form form,
                        const QString& format, Start from = Start::YearStart, Start to = Start::InYear)
{
    Declaration d;
    d.name = name;
    d.caption = caption;
    d.form = form;
    d.dateFormat = format;
    d.from = from;
    d.to = to;
    return d;
}

// The party-wise and product-wise registers: Screen and Printer under "Destination".
void partyProductRows(QList<Declaration>& rows)
{
    using RegisterRun::Form;
    const QString slashed = QStringLiteral("dd/MM/yyyy");
    // Sets what all rows of this group share, including no file output. A row is copied into the
    // list when it is appended, so its remaining fields must be set before that.
    const auto row = [&slashed](const char* name, const char* caption, Form form, Pick pick) {
        Declaration d = registerRow(QString::fromLatin1(name), QString::fromLatin1(caption), form, slashed);
        d.outputTitle = QStringLiteral("Destination");
        d.fileOutput = false;
        d.pick = pick;
        return d;
    };
    Declaration party = row("RptPartyWise", "Party wise Sales Report", Form::PartyWise, Pick::Party);
    party.reportType = true;
    party.label = QStringLiteral("lblRptFile");
    party.taxPosition = true;
    party.oneProduct = true;
    party.pickWithoutEmployees = true;
    rows << party;
    // Has the same caption as the row above; name and form tell the two apart. It ends with today
    // and does not clamp on leaving a field, unlike the newer one.
    Declaration old = row("RptPartyWiseOld", "Party wise Sales Report", Form::PartyWiseOld, Pick::Party);
    old.to = Start::Today;
    old.clampOnLeave = false;
    old.label = QStringLiteral("lblRpt");
    old.pickAsStored = true;
    rows << old;
    Declaration summary =
        row("RptPartyWiseSum", "Customer wise Sales Summary", Form::PartyWiseSum, Pick::Party);
    summary.pickWithoutEmployees = true;
    rows << summary;
    Declaration product =
        row("RptProductWise", "Product Wise Sales Report", Form::ProductWise, Pick::Product);
    product.label = QStringLiteral("lblRpt");
    rows << product;
    // Differs from the current product register in the same way as the older party register does:
    // today as the end, no clamping on leave, and the pick taken as stored.
    Declaration productOld =
        row("RptProductWiseOLd", "Product Wise Sales Report", Form::ProductWiseOld, Pick::Product);
    productOld.to = Start::Today;
    productOld.clampOnLeave = false;
    productOld.pickAsStored = true;
    rows << productOld;
    // Asks for no party or product to pick; it has the report type and the product modes instead.
    Declaration advance = row("RptPrdWseAdv", "Product Wise Sales Report", Form::ProductWiseAdv, Pick::None);
    advance.reportType = true;
    advance.productModes = true;
    advance.label = QStringLiteral("lblRptFile");
    rows << advance;
}

// Builds the rows in a fixed order, with the party and product group put in between the purchase
// and the tax registers. Lookups go by name, so the order has no effect on find().
QList<Declaration> registerFormRows()
{
    using RegisterRun::Form;
    const QString dashed = QStringLiteral("dd-MM-yyyy");
    const QString slashed = QStringLiteral("dd/MM/yyyy");
    QList<Declaration> rows;

    Declaration summary = registerRow(QStringLiteral("RptSummary"), QStringLiteral("Date Wise Sales Report"),
                                      Form::Summary, dashed);
    summary.reportType = true;
    summary.label = QStringLiteral("lblRpt");
    rows << summary;

    rows << registerRow(QStringLiteral("RptSalesDatewise"), QStringLiteral("Date Wise Sales Report"),
                        Form::SalesDatewise, dashed);

    Declaration general =
        registerRow(QStringLiteral("RptSalesDateWiseNew"), QStringLiteral("Date Wise Sales Report"),
                    Form::SalesDateWiseNew, dashed);
    general.label = QStringLiteral("lblrpt");
    general.ginning = true;
    rows << general;

    Declaration report = registerRow(QStringLiteral("RptSalesReport"), QStringLiteral("Sales Report"),
                                     Form::SalesReport, slashed);
    // Replaces the InYear end that registerRow() has just set by default.
    report.to = Start::Today;
    report.clampOnLeave = false;
    report.yearBoundPickers = true;
    report.reportType = true;
    report.label = QStringLiteral("lblRptFile");
    report.taxPosition = true;
    rows << report;

    // The caption given here is a bare "w". The flag below marks the caption as depending on the
    // document kind, and cashCreditCaption() holds the texts for it.
    Declaration cashCredit =
        registerRow(QStringLiteral("rptSalesCsCr"), QStringLiteral("w"), Form::SalesCashCredit, slashed);
    cashCredit.reportType = true;
    cashCredit.captionFromKind = true;
    cashCredit.closeWithoutCheck = true;
    rows << cashCredit;

    // This register and the next one start with a period of a single day, today.
    Declaration column =
        registerRow(QStringLiteral("rptSalesColumn"), QStringLiteral("ColumnWise Sales Report"),
                    Form::SalesColumn, dashed, Start::Today, Start::Today);
    column.outputTitle = QStringLiteral("Destination");
    rows << column;

    Declaration table = registerRow(QStringLiteral("rptSalesTbl"), QStringLiteral("TableWise Sales Report"),
                                    Form::SalesTable, dashed, Start::Today, Start::Today);
    table.outputTitle = QStringLiteral("Destination");
    table.payModes = true;
    rows << table;

    Declaration group = registerRow(QStringLiteral("RptGrpSal"), QStringLiteral("Group Wise Sales Report"),
                                    Form::GroupSales, dashed);
    group.threeInch = true;
    rows << group;

    // The purchase registers of one kind, left by the opener in the request.
    Declaration purchase = registerRow(QStringLiteral("RptPurReport"), QStringLiteral("Purchase Report"),
                                       Form::PurchaseReport, slashed);
    purchase.yearBoundPickers = true;
    rows << purchase;
    rows << registerRow(QStringLiteral("RptPurDatewise"), QStringLiteral("Date Wise Purchase Report"),
                        Form::PurchaseDatewise, dashed);
    Declaration party =
        registerRow(QStringLiteral("RptPrtyWsePur"), QStringLiteral("Party wise Purchase Report"),
                    Form::PurchaseParty, slashed);
    party.outputTitle = QStringLiteral("Destination");
    party.fileOutput = false;
    party.pick = Pick::Party;
    rows << party;
    // Copied after the party row is complete, so it inherits the slashed dates, the "Destination"
    // title and the missing file output. A later change to the party row reaches this one too.
    Declaration product = party;
    product.name = QStringLiteral("RptPrdWsePur");
    product.caption = QStringLiteral("Product Wise Purchase Report");
    product.form = Form::PurchaseProduct;
    product.pick = Pick::Product;
    rows << product;
    // The purchase register of one kind in general and of one party or all, as the plain windows
    // of the family: the period and the screen or the printer.
    Declaration plainGeneral =
        registerRow(QStringLiteral("frmPurRegGen"), QStringLiteral("Purchase Register - General"),
                    Form::PurchaseReport, slashed);
    plainGeneral.outputTitle = QStringLiteral("Destination");
    plainGeneral.fileOutput = false;
    rows << plainGeneral;
    // Keeps the form and the party pick of the copied row, so only the name and the caption
    // change.
    Declaration ofParty = party;
    ofParty.name = QStringLiteral("frmPurRegParty");
    ofParty.caption = QStringLiteral("Purchase Register - Party");
    rows << ofParty;
    partyProductRows(rows);

    // The tax registers: four menu items name the register (the request's variant).
    Declaration tax = registerRow(QStringLiteral("RptTaxRegNew"), QStringLiteral("Report View Sale Detail"),
                                  Form::TaxRegister, dashed, Start::YearStart, Start::Clamped);
    tax.clampOnLeave = false;
    tax.outputTitle = QStringLiteral("OutPut");
    tax.label = QStringLiteral("lblRpt");
    tax.taxRegister = true;
    rows << tax;
    Declaration taxByKind = registerRow(QStringLiteral("RptTaxRegJZ"), QStringLiteral("Tax reports"),
                                        Form::TaxByKind, dashed, Start::YearStart, Start::Clamped);
    taxByKind.clampOnLeave = false;
    taxByKind.outputTitle = QStringLiteral("OutPut");
    taxByKind.taxKindOptions = true;
    rows << taxByKind;

    // The date format with a month name matches the one shortRegisterPlan() writes in its title.
    Declaration shortReg = registerRow(QStringLiteral("RptShortReg"), QStringLiteral("Short Register"),
                                       Form::ShortRegister, QStringLiteral("dd-MMM-yyyy"));
    shortReg.clampOnLeave = false;
    shortReg.reportType = true;
    shortReg.outputTitle = QStringLiteral("OutPut");
    shortReg.label = QStringLiteral("lblRptFile");
    shortReg.shortBoxes = true;
    rows << shortReg;

    Declaration dispatch = registerRow(QStringLiteral("RptDispatch"), QStringLiteral("Dispatch Report"),
                                       Form::Dispatch, slashed);
    dispatch.yearBoundPickers = true;
    rows << dispatch;

    Declaration shortage =
        registerRow(QStringLiteral("RptRegWJ"), QStringLiteral("Register Report"), Form::Shortage, slashed);
    shortage.yearBoundPickers = true;
    shortage.label = QStringLiteral("lblrpt");
    rows << shortage;

    // Offers the choice between pending and taken documents, unlike the next row, whose plan is
    // fixed to pending challans.
    Declaration pending = registerRow(QStringLiteral("RptPendDocs"), QStringLiteral("NonPending DC Report"),
                                      Form::PendingDocuments, dashed);
    pending.pendingOptions = true;
    rows << pending;

    Declaration pendingChallans =
        registerRow(QStringLiteral("RptPendDC"), QStringLiteral("Pending DC Report"), Form::PendingChallans,
                    dashed, Start::YearStart, Start::Today);
    pendingChallans.pendingChallans = true;
    rows << pendingChallans;

    // The window's dates have slashes, but the printed title takes its format from the chosen
    // layout, mostly with dashes.
    Declaration salesman = registerRow(QStringLiteral("RptSalesSM"), QStringLiteral("Sales Man Wise Report"),
                                       Form::Salesman, slashed, Start::YearStart, Start::Today);
    salesman.clampOnLeave = false;
    salesman.outputTitle = QStringLiteral("Destination");
    salesman.fileOutput = false;
    salesman.pick = Pick::Salesman;
    salesman.label = QStringLiteral("lblrpt");
    salesman.salesmanOptions = true;
    rows << salesman;

    Declaration bill =
        registerRow(QStringLiteral("RptBill"), QStringLiteral("Sales Bill/Invoice"), Form::Bill, slashed);
    // billPlan() selects one document by its key, so there is no period to ask for.
    bill.dates = false;
    rows << bill;
    return rows;
}

} // namespace

const QList<Declaration>& all()
{
    // A local static is built on the first call and never changes afterwards, which is why find()
    // may hand out pointers into it.
    static const QList<Declaration> rows = registerFormRows();
    return rows;
}

// The match is exact, including case: "RptProductWiseOLd" is found only in that spelling. An
// unknown name gives null.
const Declaration* find(const QString& name)
{
    for (const Declaration& d : all())
        if (d.name == name)
            return &d;
    return nullptr;
}

// The document kind decides between sales and purchase, the report type picks the wording. Kind 87
// with labour charges gives "Sales Register Labour Charges - Cash / Credit", while kind 224 with
// the standard type still gives the plain sales caption. Any kind outside the two groups gives an
// empty text.
QString cashCreditCaption(int docId, RegisterRun::ReportType type)
{
    const auto pick = [type](const char* standard, const char* excise, const char* labour) {
        switch (type) {
        case RegisterRun::ReportType::ExciseManufacturing:
            return QString::fromLatin1(excise);
        case RegisterRun::ReportType::LabourCharges:
            return QString::fromLatin1(labour);
        // Leaves the switch for the return below it, which also covers a value that has no case
        // here.
        case RegisterRun::ReportType::Standard:
            break;
        }
        return QString::fromLatin1(standard);
    };
    if (docId == 7 || docId == 87 || docId == 224 || docId == 228)
        return pick("Sales Register - Cash / Credit", "Sales Register Manufacturing - Cash / Credit",
                    "Sales Register Labour Charges - Cash / Credit");
    if (docId == 8 || docId == 86 || docId == 225 || docId == 229)
        return pick("Purchase Register - Cash / Credit", "Purchase Register Manufacturing - Cash / Credit",
                    "Purchase Register Labour Charges - Cash / Credit");
    return {};
}

void registerForms()
{
    // These four openers ignore the request. Each call creates a new window and hands the pointer
    // to the caller.
    FormRegistry::add(QStringLiteral("frmSalesMIS"),
                      [](const FormRequest&) -> QWidget* { return new frmSalesMIS; });
    FormRegistry::add(QStringLiteral("RptSalesNReturn"),
                      [](const FormRequest&) -> QWidget* { return new RptSalesNReturn; });
    FormRegistry::add(QStringLiteral("rptShopsVisited"),
                      [](const FormRequest&) -> QWidget* { return new rptShopsVisited; });
    FormRegistry::add(QStringLiteral("rptConsignee"),
                      [](const FormRequest&) -> QWidget* { return new rptConsignee; });
    for (const Declaration& d : all()) {
        // The opener runs long after this loop, so it holds its own copy of the name and looks the
        // row up again when the window is opened. The name came from all(), which does not change,
        // so find() has a row to return.
        const QString name = d.name;
        FormRegistry::add(name, [name](const FormRequest& r) -> QWidget* {
            return new RegisterParamWindow(*find(name), r);
        });
    }
}

} // namespace RegisterForms
