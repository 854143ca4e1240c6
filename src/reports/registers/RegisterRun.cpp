/*
 * Turns a register window's Choice into a Plan, and a Plan into the request the printing layer
 * takes. plan() looks the form up in kRegisterPlanners and runs its planner, which gathers the
 * selection text and its bound values side by side and picks template, title and data files by
 * document kind. request() then resolves those data files to paths and reads back the work rows of
 * a run, so for a plan with fillsLocations, fillLocations() must have run first. checkPeriod() and
 * the two name lookups stand apart from that path.
 */
#include "RegisterRun.h"

#include "RegisterDocPlans.h"
#include "RegisterTerms.h"
#include "TaxRegisterRun.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"
#include "LibRG.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace RegisterRun {

namespace {

// The registers read from the accounts vouchers: the vouchers of the period, company and year, and
// the kind clause: a group kind goes by the report type, any other kind stands alone.
RegisterTerms registerVouchers(const Choice& c)
{
    // A term adds its text with "?" marks to one member and its values to another, in the same
    // order. The two must stay in step, since a value is matched to its mark by position.
    RegisterTerms t;
    t.period(QStringLiteral("{File1.DocDate}"), c.from, c.to);
    t.company(QStringLiteral("File1"), c);
    const QString field = QStringLiteral("{File1.DocId}");
    const bool sales = registerSalesGroup(c.docId);
    if (sales || registerPurchaseGroup(c.docId)) {
        // There is no default: a group kind with a report type outside these three leaves the
        // switch and gets the single-kind clause below. With LabourCharges a sales kind selects
        // 228 and a purchase kind 229, whatever docId the window was opened for.
        switch (c.reportType) {
        case ReportType::ExciseManufacturing:
            t.kinds(field, {sales ? 224 : 225});
            return t;
        case ReportType::LabourCharges:
            t.kinds(field, {sales ? 228 : 229});
            return t;
        case ReportType::Standard:
            t.kinds(field, sales ? kRegisterSalesKinds : kRegisterPurchaseKinds);
            return t;
        }
    }
    t.add(field + QStringLiteral(" = ?"), {c.docId});
    return t;
}

// The template is the same for every kind and only the title depends on docId. A kind in neither
// list therefore still prints, without a title, because request() leaves the title formula out
// when the text is empty.
Plan registerSummary(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    const RegisterTerms t = registerVouchers(c);
    p.selection = t.text;
    p.params = t.params;
    p.templateName = QStringLiteral("RptSales.rpt");
    if (registerAmong(c.docId, {5, 7, 14, 87, 93, 135, 141, 224, 228}))
        p.title = registerTitle(
            registerTypeText(c.reportType, QStringLiteral("Date Wise Sales report - from "),
                             QStringLiteral("Date Wise Sales Manufacturing report - from "),
                             QStringLiteral("Date Wise Sales with Labour Charges report - from ")),
            c);
    else if (registerAmong(c.docId, {6, 8, 13, 86, 92, 134, 225, 229}))
        p.title = registerTitle(
            registerTypeText(c.reportType, QStringLiteral("Date Wise Purchase report - from "),
                             QStringLiteral("Date Wise Purchase Manufacturing report - from "),
                             QStringLiteral("Date Wise Purchase with Labour Charges report - from ")),
            c);
    // The vouchers and their accounts.
    p.dataFiles = {DataFile::Year, DataFile::Masters, DataFile::Masters};
    return p;
}

// Kind 8 stands for the whole purchase group in the selection, while any other kind selects itself
// alone: kind 6 shares the purchase template and title but reads only documents of kind 6. A kind
// in none of the lists leaves templateName empty, which plan() turns into a refusal.
Plan registerDateWiseNew(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    RegisterTerms t = registerDocuments(c);
    if (c.docId == 8)
        t.kinds(QStringLiteral("{SP.DocId}"), kRegisterPurchaseKinds);
    else
        t.add(QStringLiteral("{SP.DocId} = ?"), {c.docId});
    p.selection = t.text;
    p.params = t.params;
    const int k = c.docId;
    QString title;
    if (registerAmong(k, {3, 9, 78, 88, 94})) {
        p.templateName = QStringLiteral("RptDateWiseGRN.rpt");
        title = QStringLiteral("Date Wise GRN report - from ");
    } else if (registerAmong(k, {4, 10, 79, 89, 95})) {
        p.templateName = QStringLiteral("RptDateWiseDC.rpt");
        title = QStringLiteral("Date Wise Delivery Challan report - from ");
    } else if (registerAmong(k, {5, 7, 14, 87, 93, 135, 141})) {
        p.templateName = QStringLiteral("RptDateWiseSal.rpt");
        title = QStringLiteral("Date Wise Sales report - from ");
    } else if (registerAmong(k, {6, 8, 13, 86, 92, 134})) {
        // The ordinary purchase layout prints product locations, so its caller has to run
        // fillLocations() before request(). The ginning layout does without them and takes one of
        // the shorter file lists below.
        p.fillsLocations = !c.ginning;
        p.templateName = c.ginning ? QStringLiteral("RptGin.rpt") : QStringLiteral("RptDateWisePur112.rpt");
        title = QStringLiteral("Date Wise Purchase report - from ");
    } else if (k == 77) {
        p.templateName = QStringLiteral("rptQuot.rpt");
        title = QStringLiteral("Date Wise Quotation report - from ");
    } else if (registerAmong(k, {11, 80, 90, 96, 142})) {
        p.templateName = QStringLiteral("RptDateWiseSalRet.rpt");
        title = QStringLiteral("Date Wise Sales Return report - from ");
    } else if (registerAmong(k, {12, 81, 91, 97})) {
        p.templateName = QStringLiteral("RptDateWisePurRet.rpt");
        title = QStringLiteral("Date Wise Purchase Return report - from ");
    }
    if (!title.isEmpty())
        p.title = registerTitle(title, c);
    // The order counts, as each entry belongs to the template table at that position.
    // fillsLocations is tested first because kind 8 meets both tests: it gets six files with the
    // work file last, or five when ginning. Kind 77 gets three.
    if (p.fillsLocations)
        p.dataFiles = {DataFile::Year,    DataFile::Year,    DataFile::Masters,
                       DataFile::Masters, DataFile::Masters, DataFile::Work};
    else if (registerAmong(k, {7, 8, 11, 12}))
        p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters,
                       DataFile::Masters};
    else
        p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters};
    return p;
}

// The title doubles as the sign that a kind is known: once the challan, goods received and
// quotation layouts are dealt with, a kind that has a title goes to the voucher summary. Kinds 11
// and 12 get no title here, so they end without a template and plan() refuses them.
Plan registerDatewise(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    RegisterTerms t = registerDocuments(c);
    t.add(QStringLiteral("{SP.DocId} = ?"), {c.docId});
    p.selection = t.text;
    p.params = t.params;
    const int k = c.docId;
    QString title;
    if (registerAmong(k, {3, 9, 78, 88, 94}))
        title = QStringLiteral("Date Wise GRN report - from ");
    else if (registerAmong(k, {4, 10, 79, 89, 95}))
        title = QStringLiteral("Date Wise Delivery Challan report - from ");
    else if (registerAmong(k, {5, 7, 14, 87, 93, 135, 141}))
        title = QStringLiteral("Date Wise Sales report - from ");
    else if (registerAmong(k, {6, 8, 13, 86, 92, 134}))
        title = QStringLiteral("Date Wise Purchase report - from ");
    else if (k == 77)
        title = QStringLiteral("Date Wise Quotation report - from ");
    else if (registerAmong(k, {80, 90, 96, 142}))
        title = QStringLiteral("Date Wise Sales Return report - from ");
    else if (registerAmong(k, {81, 91, 97}))
        title = QStringLiteral("Date Wise Purchase Return report - from ");
    if (registerAmong(k, {3, 9, 78, 88, 94, 4, 10, 79, 89, 95}))
        p.templateName = QStringLiteral("rptDC.rpt");
    else if (k == 77)
        p.templateName = QStringLiteral("rptQuot.rpt");
    else if (!title.isEmpty()) {
        // The date-wise summary reads the bills' vouchers: the same period and kind, of File1.
        p.templateName = QStringLiteral("RptSales.rpt");
        // The selection built earlier names SP fields, while this template is selected by File1.
        // Text and params are replaced together, because the old values would not fit the new
        // marks.
        RegisterTerms vouchers;
        vouchers.period(QStringLiteral("{File1.DocDate}"), c.from, c.to);
        vouchers.company(QStringLiteral("File1"), c);
        vouchers.add(QStringLiteral("{File1.DocId} = ?"), {c.docId});
        p.selection = vouchers.text;
        p.params = vouchers.params;
    }
    if (!title.isEmpty())
        p.title = registerTitle(title, c);
    // Goes by the template and not the kind, since the template decides how many tables there are
    // and in which order.
    if (p.templateName == QLatin1String("RptSales.rpt"))
        p.dataFiles = {DataFile::Year, DataFile::Masters};
    else
        p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters};
    return p;
}

// Used by registerGeneral() for a sales kind whose tax position is neither 1 nor 2. It travels in
// Plan::refusal, so the window can show it in place of a report.
QString registerTaxRefusal()
{
    return QStringLiteral("You had not defined where you want tax, in footer or in products.") +
           QStringLiteral(
               "Please go the menu 'Utilities\\Entry Form Settings' and select 'Discount options'");
}

// After the first step everything goes by the resolved kind k and not by c.docId, so that
// selection, template and title agree when the report type has changed the kind. Plan::docId
// carries k out to the caller.
Plan registerGeneral(const Choice& c)
{
    Plan p;
    const int k = registerEffectiveKind(c.docId, c.reportType);
    p.docId = k;
    RegisterTerms t = registerDocuments(c);
    registerResolvedKinds(t, k);
    p.selection = t.text;
    p.params = t.params;

    if (registerAmong(k, {3, 9, 78, 88, 94, 4, 10, 79, 89, 95}))
        p.templateName = QStringLiteral("rptDCReport.rpt");
    else if (registerAmong(k, {5, 7, 14, 87, 93, 135, 141, 146, 148, 207, 224, 228})) {
        // The order of these tests decides the layout. With tax in products (2), kind 224 takes
        // its own template whatever the pick-up. Kind 7 with pick-up 3 takes the Rev template, but
        // kind 228 with the same settings falls through to the common product tax template. Any
        // other tax position sets a refusal and leaves the template empty.
        if (c.taxPosition == 1)
            p.templateName = QStringLiteral("RptSalesReport.rpt");
        else if (c.taxPosition == 2 && k == 224)
            p.templateName = QStringLiteral("RptSalRptPrdTaxEx.rpt");
        else if (c.taxPosition == 2 && k != 228 && c.taxPickUp == 3)
            p.templateName = QStringLiteral("RptSalRptPrdTaxRev.rpt");
        else if (c.taxPosition == 2)
            p.templateName = QStringLiteral("RptSalRptPrdTax.rpt");
        else
            p.refusal = registerTaxRefusal();
    } else if (registerAmong(k, {6, 8, 13, 86, 92, 134, 11, 80, 90, 96, 142, 12, 81, 91, 97, 225, 229}))
        p.templateName = QStringLiteral("RptSalesReport.rpt");
    else if (k == 77)
        p.templateName = QStringLiteral("rptQuotReport.rpt");

    QString title;
    // Stands between the two dates of the title. The labour charge kinds 228 and 229 replace it
    // with a lower-case form.
    QString between = QStringLiteral(" To ");
    if (registerAmong(k, {3, 9, 78, 88, 94}))
        title = QStringLiteral("GRN report from ");
    else if (registerAmong(k, {4, 10, 79, 89, 95}))
        title = QStringLiteral("Delivery Challan report from ");
    else if (registerAmong(k, {5, 7, 14, 87, 93, 135, 141, 146, 148}))
        title = QStringLiteral("Sales report from ");
    else if (registerAmong(k, {6, 8, 13, 86, 92, 134}))
        title = QStringLiteral("Purchase report from ");
    else if (k == 77)
        title = QStringLiteral("Quotation report from ");
    else if (registerAmong(k, {11, 80, 90, 96, 142}))
        title = QStringLiteral("Sales Return report from ");
    else if (registerAmong(k, {12, 81, 91, 97}))
        title = QStringLiteral("Purchase Return report from ");
    else if (k == 207)
        title = QStringLiteral("Sales bills deleted from ");
    else if (k == 224)
        title = QStringLiteral("Sales Manufacturing report from ");
    else if (k == 225)
        title = QStringLiteral("Purchase Manufacturing report from ");
    else if (k == 228 || k == 229) {
        title = k == 228 ? QStringLiteral("Sales with Labour Charges report - from ")
                         : QStringLiteral("Purchase with Labour Charges report - from ");
        between = QStringLiteral(" to ");
    }
    if (!title.isEmpty())
        p.title = registerTitle(title, c, between);
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters};
    return p;
}

// The template is set for every kind, so plan() does not refuse one outside the two title lists;
// such a kind prints without its date range line.
Plan registerCashCredit(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    const RegisterTerms t = registerVouchers(c);
    p.selection = t.text;
    p.params = t.params;
    p.templateName = QStringLiteral("RptSalCsCr.rpt");
    // request() tests for this very name and then sends the phone number as CompPhone instead of
    // CompPhone1, so a change here has to be made there too.
    p.titleName = QStringLiteral("DateRange");
    QString head;
    if (registerAmong(c.docId, {7, 87, 224, 228}))
        head = registerTypeText(c.reportType, QStringLiteral("Sales Register Cash / Credit From : "),
                                QStringLiteral("Sales Register Manufacturing Cash / Credit From : "),
                                QStringLiteral("Sales Register Cash / Credit with Labour Charges From : "));
    else if (registerAmong(c.docId, {8, 86, 225, 229}))
        head =
            registerTypeText(c.reportType, QStringLiteral("Purchase Register Cash / Credit From : "),
                             QStringLiteral("Purchase Register Manufacturing Cash / Credit From : "),
                             QStringLiteral("Purchase Register Cash / Credit with Labour Charges From : "));
    if (!head.isEmpty()) {
        const QString dmy = QStringLiteral("dd-MM-yyyy");
        p.title = head + c.from.toString(dmy) + QStringLiteral(" To : ") + c.to.toString(dmy);
    }
    p.dataFiles = {DataFile::Masters, DataFile::Masters, DataFile::Year};
    return p;
}

// The column layout selects bills by date alone; the table layout adds the bill type and the
// payment modes. No company or document kind term is added for either.
Plan registerRestaurant(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    RegisterTerms t;
    t.period(QStringLiteral("{HotBill1.BillDate}"), c.from, c.to);
    if (c.form == Form::SalesTable) {
        t.add(QStringLiteral("{HotBill1.BillType} = ?"), {QStringLiteral("1")});
        // The clause below has four fixed marks, so four values have to be bound. A mode not
        // ticked sends its 0 instead of being dropped: with cash and credit card ticked the values
        // are "1", "0", "3", "0". They go as text, like the bill type above.
        QVariantList codes;
        for (int code : c.payModes)
            codes << QString::number(code);
        t.add(QStringLiteral("{HotBill1.PayMode} in [?, ?, ?, ?]"), codes);
        p.templateName = QStringLiteral("rptSalesTbl.rpt");
    } else {
        p.templateName = QStringLiteral("rptSalesColumn.rpt");
    }
    p.selection = t.text;
    p.params = t.params;
    // Keeps formula index 7 free: request() would write the title there, and for these registers
    // it writes frdate at the same index.
    p.titleName.clear();
    p.periodFrom = registerDmy(c.from);
    p.periodTo = registerDmy(c.to);
    p.dataFiles = {DataFile::Year, DataFile::Masters};
    return p;
}

// The kinds are fixed at 7, 5 and 135, so the menu's docId is carried into the plan but does not
// narrow the selection. The paper width changes the template alone.
Plan registerGroupSales(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    RegisterTerms t = registerDocuments(c);
    t.kinds(QStringLiteral("{SP.DocId}"), {7, 5, 135});
    p.selection = t.text;
    p.params = t.params;
    p.templateName = c.threeInch ? QStringLiteral("RptGrpSal3.rpt") : QStringLiteral("RptGrpSal.rpt");
    p.title = registerTitle(QStringLiteral(" Group Wise Sales from "), c, QStringLiteral(" To "));
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters, DataFile::Masters};
    return p;
}

// The four purchase windows share the base selection and the file list; the form picks the
// template, the title and, for a party or product, one more term. That term is added whenever
// `selected` is set, even for id 0, so an empty box gives an empty register and not the full one.
Plan registerPurchase(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    RegisterTerms t = registerDocuments(c);
    t.add(QStringLiteral("{SP.DocId} = ?"), {c.docId});
    QString title;
    QString between = QStringLiteral(" to ");
    switch (c.form) {
    case Form::PurchaseReport:
        p.templateName = QStringLiteral("rptPurReport150.rpt");
        title = QStringLiteral("Purchase report from ");
        between = QStringLiteral(" To ");
        break;
    case Form::PurchaseDatewise:
        // Not the purchase bill's template of the same name: the register has a layout of its own.
        p.templateName = QStringLiteral("RptPurDatewise150.rpt");
        title = QStringLiteral("Date Wise Purchase report - from ");
        break;
    case Form::PurchaseParty:
        p.templateName = QStringLiteral("RptPrtyWse150.rpt");
        title = QStringLiteral("Party Wise Purchase report - from ");
        if (c.selected)
            t.add(QStringLiteral("{SP.Act1Id} = ?"), {c.selectedId});
        break;
    // Form::PurchaseProduct comes here; the planner table sends no other form to this branch.
    default:
        p.templateName = QStringLiteral("RptPrdWse150.rpt");
        title = QStringLiteral("Product Wise Purchase report - from ");
        if (c.selected)
            t.add(QStringLiteral("{SPDet.PrdId} = ?"), {c.selectedId});
        break;
    }
    p.selection = t.text;
    p.params = t.params;
    p.title = registerTitle(title, c, between);
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters};
    return p;
}

// Paths are looked up when the request is made, so a plan only says which file it means and can be
// built and checked without them. Year leaves the switch for the final return.
QString registerDataFilePath(DataFile f)
{
    switch (f) {
    case DataFile::Masters:
        return g().strMasterDb;
    case DataFile::Work:
        return g().strWorkDb;
    case DataFile::Year:
        break;
    }
    return g().strYearDb;
}

// The rows of one run of a work table, in the order of `key`, as the template reads them.
Printing::TableRows registerRunRows(const QString& table, std::initializer_list<const char*> columns,
                                    const QString& key, qint64 runId)
{
    QStringList names;
    for (const char* c : columns)
        names << QString::fromLatin1(c);
    // Table, column and key names are pasted into the statement because names cannot be bound as
    // values. Callers must therefore pass fixed names, not typed text; the run id is bound.
    QSqlQuery q = db::exec(g().cnWork,
                           QStringLiteral("select %1 from %2 where RunId = ? order by %3")
                               .arg(names.join(QStringLiteral(", ")), table, key),
                           {runId});
    QList<QVariantList> rows;
    while (q.next()) {
        // Values keep the order of `names`, so value i belongs to column i. A run without rows
        // still gives a table with its column names.
        QVariantList row;
        for (int i = 0; i < names.size(); ++i)
            row << q.value(i);
        rows.append(row);
    }
    return Printing::TableRows::fromVariants(names, rows);
}

// The plan of each form (the tax register has a run of its own and no row).
struct RegisterPlanner
{
    Form form;
    Plan (*planner)(const Choice&);
};
// A new form needs a row here, or plan() refuses it. The search goes from the top and stops at the
// first match. registerRestaurant() and registerPurchase() serve several rows and tell them apart
// by c.form, so a form added to one of them also needs its own branch there.
const RegisterPlanner kRegisterPlanners[] = {
    {Form::Summary, registerSummary},
    {Form::SalesDatewise, registerDatewise},
    {Form::SalesDateWiseNew, registerDateWiseNew},
    {Form::SalesReport, registerGeneral},
    {Form::SalesCashCredit, registerCashCredit},
    {Form::SalesColumn, registerRestaurant},
    {Form::SalesTable, registerRestaurant},
    {Form::GroupSales, registerGroupSales},
    {Form::PurchaseReport, registerPurchase},
    {Form::PurchaseDatewise, registerPurchase},
    {Form::PurchaseParty, registerPurchase},
    {Form::PurchaseProduct, registerPurchase},
    {Form::PartyWise, partyWisePlan},
    {Form::PartyWiseOld, partyWisePlan},
    {Form::PartyWiseSum, partyWisePlan},
    {Form::ProductWise, productWisePlan},
    {Form::ProductWiseOld, productWisePlan},
    {Form::ProductWiseAdv, productWisePlan},
    {Form::ShortRegister, shortRegisterPlan},
    {Form::Dispatch, dispatchPlan},
    {Form::Shortage, shortagePlan},
    {Form::PendingDocuments, pendingPlan},
    {Form::PendingChallans, pendingChallanPlan},
    {Form::Salesman, salesmanPlan},
    {Form::Bill, billPlan},
    {Form::TaxByKind, TaxRegisterRun::kindPlan},
};

} // namespace

// The caller has to look at `refusal` before it goes on to request(), which does not test it.
Plan plan(const Choice& c)
{
    Plan p;
    for (const RegisterPlanner& row : kRegisterPlanners) {
        if (row.form == c.form) {
            p = row.planner(c);
            break;
        }
    }
    // A refusal set by the planner is kept. registerGeneral() leaves the template empty when the
    // tax position is not set, and without the second test its advice would be overwritten by this
    // general text.
    if (p.templateName.isEmpty() && p.refusal.isEmpty())
        p.refusal = QStringLiteral("There is no register of this kind of document.");
    return p;
}

// The default covers the forms not named, so a new form keeps its dates as picked until it is
// added here.
bool clampsOnOk(Form form)
{
    switch (form) {
    case Form::SalesReport:
    case Form::SalesCashCredit:
    case Form::PartyWise:
    case Form::PartyWiseOld:
    case Form::PartyWiseSum:
    case Form::ProductWiseAdv:
    case Form::TaxRegister:
    case Form::ShortRegister:
        return true;
    default:
        return false;
    }
}

// Returns at the first fault, so the order of the tests decides which message and focus the user
// gets when several apply. The braces fill text, caption, onTo and plain in that order; later
// fields are set by name. Equal dates pass for every form, so a period of one day is allowed.
PeriodFault checkPeriod(Form form, const QDate& from, const QDate& to, const QDate& yearFrom,
                        const QDate& yearTo)
{
    const QString outOfYear = QStringLiteral("Out of financial year.");
    const QString validation = QStringLiteral("Validation Message");
    // An invalid bound counts as no limit, which switches that side of the year check off. The
    // first and last day of the year themselves pass.
    const auto before = [](const QDate& d, const QDate& bound) { return bound.isValid() && d < bound; };
    const auto after = [](const QDate& d, const QDate& bound) { return bound.isValid() && d > bound; };
    switch (form) {
    case Form::Summary:
    case Form::SalesDatewise:
    case Form::SalesDateWiseNew:
    case Form::ProductWise:
    case Form::ProductWiseAdv:
        if (before(from, yearFrom) || after(from, yearTo))
            return {outOfYear, validation, false, false};
        if (after(to, yearTo))
            return {outOfYear, validation, true, false};
        // From is already known to lie in the year at this point, so a To before the year's start
        // is also earlier than From, and the focus goes to From. Only a To past the year's end
        // puts it on To.
        if (before(to, yearFrom))
            return {outOfYear, validation, false, false};
        if (from > to)
            return {QStringLiteral("From Date Should not be Greater than To Date"), {}, false, true};
        return {};
    // This group and the next three, down to the short register, compare the two dates with each
    // other and do not look at the year bounds. They differ in wording and in the flags they set.
    case Form::SalesReport:
    case Form::PartyWiseOld:
    case Form::ProductWiseOld:
        if (from > to)
            return {QStringLiteral("ToDate Should be Greater than From Date"), {}, false, true};
        return {};
    case Form::PartyWise:
    case Form::PartyWiseSum:
        if (from > to)
            return {QStringLiteral("From Date Should not be Greater than To Date"), {}, false, true};
        return {};
    case Form::SalesCashCredit:
        if (from > to)
            return {QStringLiteral("To Date should not be smaller than from date"), {}, false, true};
        return {};
    case Form::ShortRegister:
        if (from > to) {
            PeriodFault f{QStringLiteral("Invalid Date Entered.\nPlease Enter New Date"),
                          QStringLiteral("Date Input Error"), false, false};
            f.warning = true;
            f.resetDates = true;
            return f;
        }
        return {};
    // A saved document is printed by its key, so no period is checked.
    case Form::Bill:
        return {};
    case Form::PendingDocuments:
    case Form::PendingChallans:
    case Form::Salesman:
    case Form::SalesColumn:
    case Form::SalesTable:
    case Form::PurchaseReport:
    case Form::PurchaseDatewise:
    case Form::PurchaseParty:
    case Form::PurchaseProduct:
        if (before(from, yearFrom) || after(from, yearTo))
            return {outOfYear, validation, false, false};
        // Here a To on either side of the year puts the focus on To, unlike in the first group.
        if (before(to, yearFrom) || after(to, yearTo))
            return {outOfYear, validation, true, false};
        if (from > to)
            return {form == Form::SalesColumn || form == Form::SalesTable
                        ? QStringLiteral("From Date can not be Greater than To Date")
                        : QStringLiteral("From Date Should not be Greater than To Date"),
                    {},
                    false,
                    true};
        return {};
    case Form::TaxRegister:
    case Form::TaxByKind:
        if (from > to) {
            PeriodFault fault{QStringLiteral("Invalid Date Entered.\rPlease Enter New Date"),
                              QStringLiteral("Date Input Error")};
            fault.warning = true;
            fault.today = true;
            return fault;
        }
        return {};
    case Form::GroupSales:
    case Form::Dispatch:
    case Form::Shortage: {
        const QString text = QStringLiteral("Date is out of financial year");
        if (before(from, yearFrom) || after(from, yearTo))
            return {text, validation, false, false};
        if (before(to, yearFrom) || after(to, yearTo))
            return {text, validation, true, false};
        // Dates in order are accepted here; the rest words one fault for three forms. Dispatch
        // puts the focus on To, Shortage on From with a caption, and GroupSales shows a plain box.
        if (from <= to)
            return {};
        if (form == Form::Dispatch)
            return {QStringLiteral("From date is greater than To date."), QStringLiteral("Message"), true,
                    false};
        const QString order = QStringLiteral("From Date Should not be Greater than To Date");
        return form == Form::Shortage ? PeriodFault{order, QStringLiteral("Message"), false, false}
                                      : PeriodFault{order, {}, false, true};
    }
    }
    // Each Form value has a case that returns, so this line serves only a value outside the enum.
    // Leaving out a default lets the compiler warn when a new form has no case.
    return {};
}

int fillLocations(const CompanyFiles& files, qint64 runId, const QDate& from, const QDate& to, int companyId,
                  int yearId, const LocationScope& scope)
{
    // One pass over the period's purchases of the kind: the distinct products, in product order.
    QList<qint64> products;
    {
        // The company id is bound to NewId and the year id to OldId. The dates go as ISO text,
        // whose alphabetical order is also date order, and both ends of the period are included.
        QString sql = QStringLiteral("select distinct SPDet.PrdId from SP join SPDet on SPDet.SpId = SP.SPId "
                                     "where SP.NewId = ? and SP.OldId = ? and SP.DocId = ? "
                                     "and SP.DocDate >= ? and SP.DocDate <= ?");
        db::Params params{companyId, yearId, scope.kind, from.toString(Qt::ISODate),
                          to.toString(Qt::ISODate)};
        // Each optional condition adds its mark and its value together, which keeps text and
        // params in step. An unset id leaves the condition out, whereas an id set to 0 is applied
        // as a real value.
        if (scope.partyId) {
            sql += QStringLiteral(" and SP.Act1Id = ?");
            params.append(*scope.partyId);
        }
        if (scope.productId) {
            sql += QStringLiteral(" and SPDet.PrdId = ?");
            params.append(*scope.productId);
        }
        QSqlQuery q = db::exec(files.year, sql + QStringLiteral(" order by SPDet.PrdId"), params);
        while (q.next())
            products << q.value(0).toLongLong();
    }
    QList<db::Params> rows;
    int tid = 0;
    for (qint64 prdId : std::as_const(products)) {
        // A null result becomes an empty location and the product keeps its row, so the returned
        // count is the number of distinct products bought, not of those with a location.
        const QVariant location = db::scalar(
            files.masters, QStringLiteral("select PrdFldVal from PrdDetFld where PrdId = ? and PrdFldId = 1"),
            {prdId});
        // Products 12, 15 and 20 get TId 1, 2 and 3, and request() reads the rows back in that
        // order.
        rows.append({++tid, runId, prdId, location.isNull() ? QString() : location.toString()});
    }
    // All reading is done before this point, so the transaction spans just the delete and the
    // insert.
    db::Transaction tx(files.work);
    // Runs even when no product was found, so filling the same run again for a period without
    // purchases does not leave the earlier rows behind. It is limited to one RunId because other
    // runs share the table.
    db::exec(files.work, QStringLiteral("delete from TempLocation where RunId = ?"), {runId});
    if (!rows.isEmpty())
        db::execBatch(
            files.work,
            QStringLiteral("insert into TempLocation (TId, RunId, PrdId, Location) values (?, ?, ?, ?)"),
            rows);
    tx.commit();
    return static_cast<int>(rows.size());
}

// Expects a plan that was not refused, and for one with fillsLocations the same run id that was
// given to fillLocations(). With another id the template would get that run's rows or none.
Printing::ReportRequest request(const Plan& p, int destination, const QString& fileName, qint64 locationRun)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(p.templateName);
    rq.setWindowState(2);
    rq.setSelectionFormula(p.selection, p.params);
    Printing::setCompanyFormulas(rq);
    // The cash / credit layout names the phone formula without its number.
    rq.setFormula(6,
                  p.titleName == QLatin1String("DateRange") ? QStringLiteral("CompPhone")
                                                            : QStringLiteral("CompPhone1"),
                  g().strCompPhone);
    // Index 7 serves the title here and the start of the period below. A plan with periodFrom must
    // therefore leave titleName or title empty, as registerRestaurant() does.
    if (!p.titleName.isEmpty() && !p.title.isEmpty())
        rq.setFormula(7, p.titleName, p.title);
    if (!p.periodFrom.isEmpty()) {
        rq.setFormula(7, QStringLiteral("frdate"), p.periodFrom);
        rq.setFormula(8, QStringLiteral("todate"), p.periodTo);
    }
    for (int i = 0; i < p.dataFiles.size(); ++i)
        rq.setDataFile(i, registerDataFilePath(p.dataFiles.at(i)));
    // The work tables hold every window's runs: the template gets this run's rows only.
    if (p.fillsLocations)
        rq.setTableRows(QStringLiteral("TempLocation"),
                        registerRunRows(QStringLiteral("TempLocation"), {"TId", "PrdId", "Location"},
                                        QStringLiteral("TId"), locationRun));
    // The run id comes from the plan itself, unlike the location run, which the caller passes in.
    if (p.readsPrdAdv)
        rq.setTableRows(QStringLiteral("PrdAdv"),
                        registerRunRows(QStringLiteral("PrdAdv"), {"RunId", "PrdId", "PrdCode", "PrdName"},
                                        QStringLiteral("PrdAdvId"), p.prdAdvRun));
    // The row functions are called now and not while planning, so whatever they refer to must
    // still exist when request() runs.
    for (const Plan::HeldTable& t : p.heldTables)
        rq.setTableRows(t.name, t.rows());
    for (const Plan::Subreport& sp : p.subreports) {
        // A reference into the request: the lines below change the request's own subreport
        // settings, which a copy would not do.
        Printing::SubreportSettings& sub = rq.subreport(sp.name);
        sub.selection = sp.selection;
        sub.params = sp.params;
        for (int i = 0; i < sp.dataFiles.size(); ++i)
            sub.dataFiles[i] = registerDataFilePath(sp.dataFiles.at(i));
    }
    rq.setDestination(destination);
    // The file name counts for destination 2 alone and is ignored for preview and printer.
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

// Blanks are trimmed and case is levelled on both sides, so " cash " finds "Cash". When several
// accounts share a name, the lowest ActId wins, which keeps the answer the same from call to call.
// No match gives a null value, which toLongLong() turns into 0.
qint64 accountByName(const QSqlDatabase& masters, int companyId, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return 0;
    return db::scalar(
               masters,
               QStringLiteral("select ActId from ActMst where NewId = ? and upper(trim(ActName)) = upper(?) "
                              "order by ActId limit 1"),
               {companyId, name})
        .toLongLong();
}

// Works like accountByName(), on PrdMst: the lowest PrdId wins among equal names. Used as a
// selected id, the 0 for an unknown name is still applied as a condition by registerPurchase() and
// does not widen the register to every product.
qint64 productByName(const QSqlDatabase& masters, int companyId, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return 0;
    return db::scalar(
               masters,
               QStringLiteral("select PrdId from PrdMst where NewId = ? and upper(trim(PrdName)) = upper(?) "
                              "order by PrdId limit 1"),
               {companyId, name})
        .toLongLong();
}

} // namespace RegisterRun
