/*
 * Turns the choices made in a register window into a Plan: the template, the selection with its
 * bound values, the title and the data files. Nothing is read or printed here. Most plans gather
 * their conditions in a RegisterTerms and pour them into the plan with into(), while the pending
 * and one-document plans set a single condition directly. A choice that a register does not serve
 * comes back early, with nothing but the document kind set. Kind tables at the top and the layout
 * table further down supply the templates and titles.
 */
#include "RegisterDocPlans.h"

#include "RegisterTerms.h"

#include <QLocale>

namespace RegisterRun {

namespace {

// The sales kinds of the short register: 87, the second sales bill form, is a sales bill like 7.
const QList<int> kDocPlansSalesKinds{2,   5,   7,   14,  57,  87,  93,  108, 110, 112,
                                     114, 116, 118, 120, 122, 124, 135, 141, 146, 148};
// Serves two registers: short kind 3 of the standard report type, and the shortage register opened
// for kind 8. A kind added here shows up in both.
const QList<int> kDocPlansPurchaseKinds{1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                        115, 117, 119, 121, 123, 134, 150, 151, 170};

// The C locale keeps month names English whatever the user's settings: "dd-MMM-yyyy" gives
// "01-Apr-2008".
QString docPlansDate(const QDate& d, const char* format)
{
    return QLocale::c().toString(d, QString::fromLatin1(format));
}

// "<text>01-04-2008 To 30-04-2008".
QString docPlansTitle(const QString& text, const Choice& c, const char* format = "dd-MM-yyyy",
                      const char* between = " To ")
{
    return text + docPlansDate(c.from, format) + QLatin1String(between) + docPlansDate(c.to, format);
}

// The register classes of the dispatch and shortage reports.
enum class DocPlansClass { Grn, Challan, Sales, Purchase, Quotation, SalesReturn, PurchaseReturn };

// A class's kinds, its title and the templates of the dispatch and the shortage registers.
struct DocPlansClassRow
{
    DocPlansClass cls;
    // No kind stands in two rows, so the order of the table does not matter to the search.
    QList<int> kinds;
    // Ends in a blank, because docPlansTitle() appends the first date straight to it.
    const char* title;
    const char* dispatchTemplate;
    const char* shortageTemplate;
};

// Returns the row whose kinds contain the given one, or null for a kind in no class, such as 11;
// callers test for that. The table is static, so the pointer stays valid.
const DocPlansClassRow* docPlansClassRow(int kind)
{
    static const DocPlansClassRow rows[] = {
        {DocPlansClass::Grn, {3, 9, 78, 88, 94}, "GRN report from ", "rptDCReport.rpt", "rptDCRegWJ.rpt"},
        {DocPlansClass::Challan,
         {4, 10, 79, 89, 95},
         "Delivery Challan report from ",
         "rptDispatch.rpt",
         "rptDCRegWJ.rpt"},
        {DocPlansClass::Sales,
         {5, 7, 14, 87, 93, 135, 141},
         "Sales report from ",
         "RptSalesReport.rpt",
         "RptPurRegWJ.rpt"},
        {DocPlansClass::Purchase,
         {6, 8, 13, 86, 92, 134},
         "Purchase report from ",
         "RptSalesReport.rpt",
         "RptPurRegWJ122.rpt"},
        {DocPlansClass::Quotation, {77}, "Quotation report from ", "rptQuotReport.rpt", "rptQuotReport.rpt"},
        {DocPlansClass::SalesReturn,
         {80, 90, 96, 142},
         "Sales Return report from ",
         "RptSalesReport.rpt",
         "RptPurRegWJ.rpt"},
        {DocPlansClass::PurchaseReturn,
         {81, 91, 97},
         "Purchase Return report from ",
         "RptSalesReport.rpt",
         "RptPurRegWJ.rpt"},
    };
    for (const DocPlansClassRow& row : rows)
        if (row.kinds.contains(kind))
            return &row;
    return nullptr;
}

// Selects the one kind chosen, not all kinds of its class, within the period and the company.
RegisterTerms docPlansKindOfPeriod(const Choice& c)
{
    RegisterTerms t;
    t.period(QStringLiteral("{SP.DocDate}"), c.from, c.to);
    t.add(QStringLiteral("{SP.DocId} = ?"), {c.docId});
    t.company(QStringLiteral("SP"), c);
    return t;
}

} // namespace

// The report type matters only for short kinds 1, 3 and 7. Kind 1 gives the whole sales list for
// the standard type, only 224 for excise manufacturing and only 228 otherwise; kind 3 gives the
// purchase list, 225 or 229 in the same way. Kind 7 covers the same documents as 1 and differs in
// its plan.
QList<int> shortRegisterKinds(int shortKind, ReportType type)
{
    const bool standard = type == ReportType::Standard;
    switch (shortKind) {
    case 1:
    case 7:
        return standard ? kDocPlansSalesKinds
                        : QList<int>{type == ReportType::ExciseManufacturing ? 224 : 228};
    case 3:
        return standard ? kDocPlansPurchaseKinds
                        : QList<int>{type == ReportType::ExciseManufacturing ? 225 : 229};
    case 2:
        return {11, 80, 90, 96, 142, 168};
    case 4:
        return {12, 81, 91, 97};
    case 5:
        return {4, 10, 79, 89, 95, 171};
    case 6:
        return {3, 9, 78, 88, 94};
    case 8:
        return {207};
    default:
        return {};
    }
}

// Conditions are added only for the choices that are set, so a choice left open widens the
// register instead of matching nothing.
Plan shortRegisterPlan(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    const QList<int> kinds = shortRegisterKinds(c.shortKind, c.reportType);
    // Leaves before any condition is built, so a short kind outside 1 to 8 yields no template and
    // no selection.
    if (kinds.isEmpty())
        return p;
    RegisterTerms t;
    t.period(QStringLiteral("{SP.DocDate}"), c.from, c.to);
    t.kinds(QStringLiteral("{SP.DocId}"), kinds);
    t.company(QStringLiteral("SP"), c);
    // Account 0 means every account. The party and the sub dealer restrict the register only when
    // their id is above 0.
    if (c.accountId != 0)
        t.add(QStringLiteral("{SP.Act2Id} = ?"), {c.accountId});
    if (c.partyId > 0)
        t.add(QStringLiteral("{SP.CNTId} = ?"), {c.partyId});
    // The sub dealer counts for short kind 7 alone; a value left in the choice has no effect on
    // the other kinds.
    if (c.shortKind == 7 && c.subDealerId > 0)
        t.add(QStringLiteral("{SP.SManId} = ?"), {c.subDealerId});
    t.into(p);

    // Sales, sales returns and challans share one layout and the sub dealer register has its own.
    // The remaining kinds, 3, 4, 6 and 8, take the default.
    switch (c.shortKind) {
    case 1:
    case 2:
    case 5:
        p.templateName = QStringLiteral("RptShortRegSal.rpt");
        break;
    case 7:
        p.templateName = QStringLiteral("RptSbDlrSal.rpt");
        break;
    default:
        p.templateName = QStringLiteral("RptShortReg.rpt");
        break;
    }
    // In the order of short kinds 1 to 6, read with the kind less one: kind 4 takes entry 3,
    // "Purchase Return Report of ". A new heading must keep that order.
    static const char* const headings[] = {
        "Sales Report of ",           "Sales Return Report of ",     "Purchase Report of ",
        "Purchase Return Report of ", "Delivery challan Report of ", "GRN Report of "};
    QString heading;
    if (c.shortKind >= 1 && c.shortKind <= 6)
        heading = QString::fromLatin1(headings[c.shortKind - 1]);
    else if (c.shortKind == 7)
        heading = QStringLiteral("Sub dealer sales Report of ") + c.subDealerText + QStringLiteral(" of ");
    // Deleted bills carry the template's own title.
    if (!heading.isEmpty())
        p.title = heading + c.accountText + QStringLiteral(" From ") + docPlansDate(c.from, "dd-MMM-yyyy") +
                  QStringLiteral(" To ") + docPlansDate(c.to, "dd-MMM-yyyy");
    // Of the plans built here, only this one sets the text file flag.
    p.textFile = true;
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters};
    return p;
}

// The class gives template and title, the exact kind gives the selection. Kind 10 prints with
// "rptDispatch.rpt" under "Dispatch Report from 01-04-2008 To 30-04-2008", but lists only
// documents of kind 10 and not the other challan kinds.
Plan dispatchPlan(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    const DocPlansClassRow* row = docPlansClassRow(c.docId);
    if (!row)
        return p;
    docPlansKindOfPeriod(c).into(p);
    p.templateName = QString::fromLatin1(row->dispatchTemplate);
    // The table's title for challans is worded for the shortage register, so the dispatch register
    // replaces it; the other classes use theirs in both.
    p.title = docPlansTitle(
        QString::fromLatin1(row->cls == DocPlansClass::Challan ? "Dispatch Report from " : row->title), c);
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters};
    return p;
}

// Uses the same class table as the dispatch register, with the shortage template. The selection
// depends on the class as well as on the kind.
Plan shortagePlan(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    const DocPlansClassRow* row = docPlansClassRow(c.docId);
    if (!row)
        return p;
    RegisterTerms t;
    t.period(QStringLiteral("{SP.DocDate}"), c.from, c.to);
    // Kind 8 stands for the whole purchase list, including kinds such as 1 and 170 that have no
    // row in the class table. Any other purchase kind, such as 6, selects only itself.
    if (c.docId == 8) {
        t.kinds(QStringLiteral("{SP.DocId}"), kDocPlansPurchaseKinds);
        t.company(QStringLiteral("SP"), c);
    } else {
        t.add(QStringLiteral("{SP.DocId} = ?"), {c.docId});
        t.company(QStringLiteral("SP"), c);
        // The purchase layout takes its locations from the run's rows, and the quotations' from
        // nowhere: only the others name the products' first field.
        if (row->cls != DocPlansClass::Purchase && row->cls != DocPlansClass::Quotation)
            t.add(QStringLiteral("{PrdDetFld.PrdFldId} = ?"), {1});
    }
    t.into(p);
    p.templateName = QString::fromLatin1(row->shortageTemplate);
    // This flag and the last data file belong together: a purchase plan ends with the work file,
    // where the run's locations lie, and the others end with the masters.
    p.fillsLocations = row->cls == DocPlansClass::Purchase;
    p.title = docPlansTitle(QString::fromLatin1(row->title), c);
    // The purchase layout reads the run's locations after the masters of the document tables.
    if (p.fillsLocations)
        p.dataFiles = {DataFile::Year,    DataFile::Year,    DataFile::Masters,
                       DataFile::Masters, DataFile::Masters, DataFile::Work};
    else
        p.dataFiles = {DataFile::Year,    DataFile::Year,    DataFile::Masters,
                       DataFile::Masters, DataFile::Masters, DataFile::Masters};
    return p;
}

// The report reads finished rows of one run, so the run id is the only condition. The period and
// the pending choice shape just the title here; they took effect when the rows were written, and
// must be the same ones for the title to be true.
Plan pendingPlan(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    p.templateName = QStringLiteral("RptNonPendDC.rpt");
    p.selection = QStringLiteral("{TmpPend.RunId} = ?");
    p.params = {c.runId};
    p.titleName = QStringLiteral("RptHdng");
    // Stays empty for a document type other than 1 and 2, and the plan then gets no title.
    QString heading;
    if (c.docType == 1)
        heading = c.pending ? QStringLiteral("Pending DC Report from ")
                            : QStringLiteral("Non-Pending DC Report from ");
    else if (c.docType == 2)
        heading = c.pending ? QStringLiteral("Pending GRN Report from ")
                            : QStringLiteral("Non-Pending GRN Report from ");
    if (!heading.isEmpty())
        p.title = docPlansTitle(heading, c, "dd/MM/yyyy", " to ");
    p.dataFiles = {DataFile::Work};
    return p;
}

Plan pendingChallanPlan(const Choice& c)
{
    // The pending challans' heading and run, printed from their keys with their own template.
    Choice challans = c;
    // Set on a copy, so the heading reads "Pending DC Report from " whatever the caller's choice
    // holds.
    challans.docType = 1;
    challans.pending = true;
    Plan p = pendingPlan(challans);
    p.templateName = QStringLiteral("RptPendDC.rpt");
    // Only the table name changes. The run id that pendingPlan() bound still fits the one mark in
    // this selection.
    p.selection = QStringLiteral("{SPTmp.RunId} = ?");
    p.dataFiles = {DataFile::Work, DataFile::Year, DataFile::Masters};
    return p;
}

// One row per layout, in a list built on the first call. The titles end in "from " because the
// period is appended to them, and the date format belongs to the row: the customer and product
// summary writes slashes, the others dashes.
const QList<SalesmanLayoutRow>& salesmanLayouts()
{
    using L = SalesmanLayout;
    static const QList<SalesmanLayoutRow> rows{
        {L::ProductSummary, "Product wise summary", "optSMPrd", "rptSMPrdSum.rpt",
         "Sales Man Wise Product Wise Summary Report - from ", "dd-MM-yyyy"},
        {L::CustomerProductSummary, "Customer wise product wise summary", "optSum", "rptSMCustPrdSum.rpt",
         "Sales Man Wise, Customer Wise, Product Summary Report - from ", "dd/MM/yyyy"},
        {L::GroupSummary, "Group wise total summary", "optGrSum", "rptSMGrpSum.rpt",
         "Sales Man Wise, Customers Group Summary Report - from ", "dd-MM-yyyy"},
        {L::CustomerSummary, "Customer wise total summany", "optPrtyTot", "rptSMCustSum.rpt",
         "Sales Man Wise, Customers Summary Report - from ", "dd-MM-yyyy"},
        {L::ProductCustomerSummary, "Product wise customer wise summary", "optPrdCustSum",
         "rptSMPrdCustSum.rpt", "Sales Man Wise, Product Wise, Customers Summary Report - from ",
         "dd-MM-yyyy"},
        {L::ProductGroupSummary, "Product wise group wise summary", "optPrdGrpSum", "RptSMPrdGrpSum.rpt",
         "Sales Man Wise, Product Wise, Group Summary Report - from ", "dd-MM-yyyy"},
        {L::Detail, "Detail", "optDet", "rptSMDetailsSum.rpt", "Sales Man Wise Detail Summary Report - from ",
         "dd-MM-yyyy"},
        {L::ProductGroupWise, "Product Group wise Summery", "otpPrdGrpWise", "rptSMPrdGrpWiseSum.rpt",
         "Sales Man Wise, Product Group Wise Summary Report - from ", "dd-MM-yyyy"},
        {L::ProductGroupDetails, "Product Group wise Details", "otpPrdGrpWiseDet", "rptSMPrdGrpWiseDet.rpt",
         "Sales Man Wise, Product Group Wise Detailed Report - from ", "dd-MM-yyyy"},
    };
    return rows;
}

Plan salesmanPlan(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    // The register serves the sales invoices only.
    if (c.docId != 7)
        return p;
    // A new layout value needs its row in salesmanLayouts(), since the template, the title and the
    // date format below come from the row found here.
    const SalesmanLayoutRow* row = nullptr;
    for (const SalesmanLayoutRow& r : salesmanLayouts())
        if (r.layout == c.salesmanLayout)
            row = &r;
    RegisterTerms t;
    // Picked bills count only for the product summary; the other layouts ignore them. The
    // conditions that follow still apply, so a picked bill dated outside the period is left out.
    if (c.salesmanLayout == SalesmanLayout::ProductSummary && !c.pickedBills.isEmpty()) {
        QVariantList ids;
        for (qint64 id : c.pickedBills)
            ids << id;
        t.add(QStringLiteral("{SP.SPId} in [") + db::marks(ids.size()) + u']', ids);
    }
    t.period(QStringLiteral("{SP.DocDate}"), c.from, c.to);
    t.add(QStringLiteral("{SP.DocId} = ?"), {7});
    t.company(QStringLiteral("SP"), c);
    // "Selected" without a salesman found matches no bill: 0 is the bills that name none.
    if (c.selected)
        t.add(QStringLiteral("{SP.SManId} = ?"), {c.selectedId > 0 ? c.selectedId : -1});
    t.into(p);
    // Tells the reader whether the product summary was narrowed; an empty pick list means all
    // bills.
    if (c.salesmanLayout == SalesmanLayout::ProductSummary)
        p.info = c.pickedBills.isEmpty() ? QStringLiteral("Displaying Report of All Bills")
                                         : QStringLiteral("Displaying Report of Selected Bills");
    p.templateName = QString::fromLatin1(row->templateName);
    p.title = docPlansTitle(QString::fromLatin1(row->title), c, row->dateFormat, " to ");
    p.dataFiles = {DataFile::Year,    DataFile::Year,    DataFile::Masters, DataFile::Masters,
                   DataFile::Masters, DataFile::Masters, DataFile::Masters, DataFile::Masters};
    return p;
}

// Prints one document by its key, so no period, company or kind goes into the selection. The kind
// only chooses the template, and a kind without one returns before a selection is set.
Plan billPlan(const Choice& c)
{
    Plan p;
    p.docId = c.docId;
    switch (c.docId) {
    case 5:
        p.templateName = QStringLiteral("RptSalesBilltemp.rpt");
        break;
    case 6:
        p.templateName = QStringLiteral("RptPurBill.rpt");
        break;
    case 3:
        p.templateName = QStringLiteral("RptGRNBill.rpt");
        break;
    case 4:
        p.templateName = QStringLiteral("RptDCBill.rpt");
        break;
    case 77:
        p.templateName = QStringLiteral("RptQuatationSR.rpt");
        break;
    default:
        return p;
    }
    p.selection = QStringLiteral("{SP.SPId} = ?");
    p.params = {c.documentId};
    // A single document has no period to announce: the title stays unset and its name is cleared.
    p.titleName.clear();
    p.dataFiles = {DataFile::Year,    DataFile::Year,    DataFile::Masters,
                   DataFile::Masters, DataFile::Masters, DataFile::Masters};
    // A quotation prints its terms through a subreport with its own selection and data files. It
    // is bound to the same document id, so the terms belong to the quotation shown.
    if (c.docId == 77) {
        // The terms of the same quotation.
        p.dataFiles << DataFile::Year;
        p.subreports.append({QStringLiteral("subRptTerm"),
                             QStringLiteral("{SPTerm.SPId} = ?"),
                             {c.documentId},
                             {DataFile::Year, DataFile::Masters}});
    }
    return p;
}

} // namespace RegisterRun
