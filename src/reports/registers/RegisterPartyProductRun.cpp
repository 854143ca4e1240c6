// The plans of the party-wise and product-wise registers: the party-wise sales, purchase and
// deleted-bills register, the older party-wise register and the customer-wise summary, the
// product-wise purchase register, the older product-wise register and the product-wise register
// of several product choices; the checks of their own choices, and the products picked for a run
// (PrdAdv).
#include "RegisterTerms.h"

#include "db/Query.h"
#include "db/Transaction.h"

#include <QSet>
#include <QSqlQuery>

namespace RegisterRun {

namespace {

// The kind classes the party and product registers choose their templates and titles by.
bool partyProductGrn(int k)
{
    // The class lists of this file share no kind, so a kind passes at most one of the five tests
    // and callers may chain them in any order. A kind added to two lists would go to whichever
    // branch a caller tests first.
    return registerAmong(k, {3, 9, 78, 88, 94});
}

bool partyProductChallan(int k)
{
    return registerAmong(k, {4, 10, 79, 89, 95});
}

bool partyProductPurchase(int k)
{
    return registerAmong(k, {6, 8, 13, 86, 92, 134});
}

bool partyProductSalesReturn(int k)
{
    // Kind 142 is not in this class. The party registers test it separately because it takes the
    // returns template without a title, while productWiseTitle lists it with the sales returns.
    return registerAmong(k, {11, 80, 90, 96});
}

bool partyProductPurchaseReturn(int k)
{
    return registerAmong(k, {12, 81, 91, 97});
}

// Sets the template and, unless title is null, the finished title. A null title leaves p.title as
// it was, which is how kind 142 gets a template alone.
void partyProductTemplate(Plan& p, const char* templateName, const char* title, const Choice& c)
{
    p.templateName = QString::fromLatin1(templateName);
    if (title)
        p.title = registerTitle(QString::fromLatin1(title), c);
}

// The party-wise sales, purchase and deleted-bills register: a sales group kind goes by the
// report type (and keeps the kind it resolved to), a purchase group kind keeps its own and
// selects by the report type.
Plan partyWiseMain(const Choice& c)
{
    Plan p;
    // The terms begin with those of registerDocuments, and each later add appends a condition
    // together with its bound value. The values must stay in the order of the question marks, so a
    // condition and its value belong in one call.
    RegisterTerms t = registerDocuments(c);
    int k = c.docId;
    // For a purchase group kind only the selection follows the report type. Under
    // ExciseManufacturing the condition is {SP.DocId} = 225, while k, and with it p.docId and the
    // title, stays at c.docId.
    if (registerPurchaseGroup(k)) {
        switch (c.reportType) {
        case ReportType::Standard:
            t.kinds(QStringLiteral("{SP.DocId}"), kRegisterPurchaseKinds);
            break;
        case ReportType::ExciseManufacturing:
            t.add(QStringLiteral("{SP.DocId} = ?"), {225});
            break;
        case ReportType::LabourCharges:
            t.kinds(QStringLiteral("{SP.DocId}"), {229});
            break;
        }
    } else {
        // From here on k is the resolved kind. The condition, p.docId and the choice of template
        // below must all use it, because kinds such as 224 and 228 have branches of their own.
        k = registerEffectiveKind(k, c.reportType);
        t.add(QStringLiteral("{SP.DocId} = ?"), {k});
    }
    p.docId = k;
    if (c.selected)
        t.add(QStringLiteral("{ActMst.ActId} = ?"), {c.selectedId});
    // The product is matched on the detail row, {SPDet.PrdId}, and the party on the account. With
    // both chosen the two conditions narrow the same selection.
    if (c.oneProduct)
        t.add(QStringLiteral("{SPDet.PrdId} = ?"), {c.productId});
    // Text and values are taken over together once the last condition is in. A term added after
    // this point would not reach the plan.
    p.selection = t.text;
    p.params = t.params;

    const bool excise = c.reportType == ReportType::ExciseManufacturing;
    const bool labour = c.reportType == ReportType::LabourCharges;
    // The tax position only matters to the four branches that use this template: ordinary sales,
    // 224, 228 and 207. Position 1 takes RptPartyWise.rpt and every other value
    // RptPrtyWisTaxPrd.rpt.
    const char* sales = c.taxPosition == 1 ? "RptPartyWise.rpt" : "RptPrtyWisTaxPrd.rpt";
    // No kind fits two of these branches. A kind that fits none keeps its selection, but its
    // template name and title stay as Plan initialised them.
    if (registerAmong(k, {7, 5, 14, 87, 93, 135, 141}))
        partyProductTemplate(p, sales, "Party Wise Sales report - from ", c);
    else if (k == 224)
        partyProductTemplate(p, sales, "Party Wise Sales Manufacturing report - from ", c);
    else if (k == 228)
        partyProductTemplate(p, sales, "Party Wise Sales Labour Charges report - from ", c);
    else if (k == 207)
        partyProductTemplate(p, sales, "Sales bills deleted Party Wise - from ", c);
    else if (partyProductPurchase(k) || (k == 225 && excise) || (k == 229 && labour)) {
        partyProductTemplate(p, "RptPartyWise112.rpt",
                             k == 225   ? "Party Wise Purchase Manufacturing report - from "
                             : k == 229 ? "Party Wise Purchase Labour Charges report - from "
                                        : "Party Wise Purchase report - from ",
                             c);
        // The locations of the purchases of the report type's kind (the standard register's
        // locations are those of kind 8 alone), of the party and product chosen.
        p.fillsLocations = true;
        p.locations.kind = excise ? 225 : labour ? 229 : 8;
        // The locations are narrowed by the same party and product as the selection, so that they
        // cover the same purchases. A choice that was not made leaves the field at its initial
        // value.
        if (c.selected)
            p.locations.partyId = c.selectedId;
        if (c.oneProduct)
            p.locations.productId = c.productId;
    } else if (partyProductGrn(k))
        partyProductTemplate(p, "RptPartyWiseDC.rpt", "Party Wise GRN report - from ", c);
    else if (partyProductChallan(k))
        partyProductTemplate(p, "RptPartyWiseDC.rpt", "Party Wise Delivery Challan report - from ", c);
    else if (k == 77)
        partyProductTemplate(p, "RptPartyWiseQuot.rpt", "Party Wise Quotation report - from ", c);
    else if (partyProductSalesReturn(k))
        partyProductTemplate(p, "RptPartyWiseSal.rpt", "Party Wise Sales Return report - from ", c);
    else if (k == 142)
        partyProductTemplate(p, "RptPartyWiseSal.rpt", nullptr, c);
    else if (partyProductPurchaseReturn(k))
        partyProductTemplate(p, "RptPartyWiseSal.rpt", "Party Wise Purchase Return report - from ", c);
    // The first four entries are the same for every kind. The work file is appended last, and only
    // when locations are filled, so the earlier positions do not shift.
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters};
    if (p.fillsLocations)
        p.dataFiles << DataFile::Work;
    return p;
}

// The older party-wise register and the customer-wise summary: one kind (a list for the sales or
// purchase register), no report type.
Plan partyWiseOther(const Choice& c)
{
    Plan p;
    const bool summary = c.form == Form::PartyWiseSum;
    const int k = c.docId;
    p.docId = k;
    RegisterTerms t = registerDocuments(c);
    // Only one kind per window widens to a list: 7 in the older register and 8 in the summary.
    // Kind 7 in the summary therefore selects documents of kind 7 alone, and kind 8 in the older
    // register those of kind 8 alone.
    if (!summary && k == 7)
        t.kinds(QStringLiteral("{SP.DocId}"), kRegisterSalesKinds);
    else if (summary && k == 8)
        t.kinds(QStringLiteral("{SP.DocId}"), kRegisterPurchaseKinds);
    else
        t.add(QStringLiteral("{SP.DocId} = ?"), {k});
    if (c.selected)
        t.add(QStringLiteral("{ActMst.ActId} = ?"), {c.selectedId});
    p.selection = t.text;
    p.params = t.params;

    // Returns are the class whose template depends on the window without a change of title. All
    // three returns branches below share this choice.
    const char* returns = summary ? "RptPartyWiseSal.rpt" : "RptPartyWise.rpt";
    // Kinds 146 and 148 count as sales in the older register only. In the summary they match no
    // branch and get neither template nor title from here.
    if (partyProductGrn(k))
        partyProductTemplate(p, "RptPartyWiseDC.rpt", "Party Wise GRN report - from ", c);
    else if (partyProductChallan(k))
        partyProductTemplate(p, "RptPartyWiseDC.rpt", "Party Wise Delivery Challan report - from ", c);
    else if (registerAmong(k, {5, 7, 14, 87, 93, 135, 141}))
        partyProductTemplate(
            p, summary ? "RptPartyWiseSum.rpt" : "RptPartyWise.rpt",
            summary ? "Customer wise sales summary - from " : "Party Wise Sales report - from ", c);
    else if (!summary && registerAmong(k, {146, 148}))
        partyProductTemplate(p, "RptPartyWise.rpt", "Party Wise Sales report - from ", c);
    else if (partyProductPurchase(k))
        partyProductTemplate(p, "RptPartyWise.rpt", "Party Wise Purchase report - from ", c);
    else if (k == 77)
        partyProductTemplate(p, "RptPartyWiseQuot.rpt", "Party Wise Quotation report - from ", c);
    else if (partyProductSalesReturn(k))
        partyProductTemplate(p, returns, "Party Wise Sales Return report - from ", c);
    else if (k == 142)
        partyProductTemplate(p, returns, nullptr, c);
    else if (partyProductPurchaseReturn(k))
        partyProductTemplate(p, returns, "Party Wise Purchase Return report - from ", c);
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters};
    return p;
}

// The title of a product-wise register by the class of its kind; the sales and purchase classes
// differ between the windows. Empty for a kind of no class.
QString productWiseTitle(int k, std::initializer_list<int> sales, std::initializer_list<int> purchases,
                         std::initializer_list<int> purchaseReturns)
{
    // The goods receipt and challan classes are tested before the lists handed in, so a kind that
    // stood in both would take the earlier title. Kind 142 is titled as a sales return here,
    // unlike in the party registers.
    const char* text = nullptr;
    if (partyProductGrn(k))
        text = "Product Wise GRN report - from ";
    else if (partyProductChallan(k))
        text = "Product Wise Delivery Challan report - from ";
    else if (registerAmong(k, sales))
        text = "Product Wise Sales report - from ";
    else if (registerAmong(k, purchases))
        text = "Product Wise Purchase report - from ";
    else if (k == 77)
        text = "Product Wise Quotation report - from ";
    else if (registerAmong(k, {11, 80, 90, 96, 142}))
        text = "Product Wise Sales Return report - from ";
    else if (registerAmong(k, purchaseReturns))
        text = "Product Wise Purchase Return report - from ";
    // The result is only the heading text; callers must still pass it through registerTitle. An
    // empty result is their sign to leave that step out.
    return text ? QString::fromLatin1(text) : QString();
}

// The product-wise purchase register (a template per class, the purchase class with its
// locations) and the older product-wise register (three templates).
Plan productWiseOne(const Choice& c)
{
    Plan p;
    const bool old = c.form == Form::ProductWiseOld;
    const int k = c.docId;
    p.docId = k;
    RegisterTerms t = registerDocuments(c);
    // Kind 8 stands for the whole list of purchase kinds in the purchase register. The older
    // register has no such widening and takes each kind literally.
    if (!old && k == 8)
        t.kinds(QStringLiteral("{SP.DocId}"), kRegisterPurchaseKinds);
    else
        t.add(QStringLiteral("{SP.DocId} = ?"), {k});
    // In the product registers selectedId is a product, compared with {PrdMst.PrdId}. The party
    // registers use the same field for an account.
    if (c.selected)
        t.add(QStringLiteral("{PrdMst.PrdId} = ?"), {c.selectedId});
    p.selection = t.text;
    p.params = t.params;
    // This is the list for all classes but one: the purchase class of the newer window replaces it
    // below with a longer one.
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters};
    // Template and title are chosen separately here. The older window has three templates for all
    // its classes and tells them apart by the title, while the newer one has a template for each
    // class.
    if (old) {
        if (partyProductGrn(k) || partyProductChallan(k))
            p.templateName = QStringLiteral("RptPrdWiseDC.rpt");
        else if (registerAmong(k, {2, 5, 7, 14, 87, 93, 135, 141, 146, 148, 1, 6, 8, 13, 86, 92, 134}) ||
                 registerAmong(k, {11, 80, 90, 96, 142, 12, 81, 91, 97}))
            p.templateName = QStringLiteral("RptProductWise.rpt");
        else if (k == 77)
            p.templateName = QStringLiteral("RptPrdWiseQuot.rpt");
        p.title = productWiseTitle(k, {5, 7, 14, 87, 93, 135, 141, 146, 148}, {1, 6, 8, 13, 86, 92, 134},
                                   {12, 81, 91, 97});
    } else {
        if (partyProductGrn(k))
            p.templateName = QStringLiteral("RptProductWiseGRN.rpt");
        else if (partyProductChallan(k))
            p.templateName = QStringLiteral("RptProductWiseDC.rpt");
        else if (registerAmong(k, {5, 7, 14, 87, 93, 135, 141}))
            p.templateName = QStringLiteral("RptProductWiseSal.rpt");
        else if (partyProductPurchase(k)) {
            p.templateName = QStringLiteral("RptProductWisePur112.rpt");
            // Only the product is handed to the locations. Their kind and party are not set in
            // this plan and keep the initial values, unlike in partyWiseMain, which sets the kind
            // for each report type.
            p.fillsLocations = true;
            if (c.selected)
                p.locations.productId = c.selectedId;
            // The whole list is replaced, not extended: the template with locations takes a third
            // masters entry before the work file.
            p.dataFiles = {DataFile::Year,    DataFile::Year,    DataFile::Masters,
                           DataFile::Masters, DataFile::Masters, DataFile::Work};
        } else if (k == 77)
            p.templateName = QStringLiteral("RptPrdWiseQuot.rpt");
        else if (registerAmong(k, {11, 80, 90, 96, 142}))
            p.templateName = QStringLiteral("RptProductWiseSalRet.rpt");
        else if (partyProductPurchaseReturn(k))
            p.templateName = QStringLiteral("RptProductWisePurRet.rpt");
        p.title =
            productWiseTitle(k, {5, 7, 14, 87, 93, 135, 141}, {6, 8, 13, 86, 92, 134}, {12, 81, 91, 97});
    }
    // A kind of no class has no heading, and registerTitle is then skipped so that the plan does
    // not get a title without one.
    if (!p.title.isEmpty())
        p.title = registerTitle(p.title, c);
    return p;
}

// The product-wise register of several product choices and an own party choice.
Plan productWiseAdv(const Choice& c)
{
    Plan p;
    // The kind is resolved by report type once, at the start. The kind conditions, p.docId and the
    // title all work with k and not with c.docId.
    const int k = registerEffectiveKind(c.docId, c.reportType);
    p.docId = k;
    RegisterTerms t = registerDocuments(c);
    registerResolvedKinds(t, k);
    // In group mode the narrower choice wins. With main group 3 and sub group 12 the only group
    // condition is PrdGrpId = 12; with main group 3 and no sub group it is PrdGrpMnId = 3; with
    // neither, the products are not limited.
    const bool group = c.productMode == ProductMode::Group;
    // The picked products are not listed in the selection; it names only the run whose rows
    // fillPrdAdv writes to PrdAdv. Those rows must be stored under this same run id before the
    // report reads them, or the condition matches nothing.
    if (c.productMode == ProductMode::Advance) {
        t.add(QStringLiteral("{PrdAdv.RunId} = ?"), {c.advanceRun});
        p.prdAdvRun = c.advanceRun;
    } else if (group && c.subGroupId > 0)
        t.add(QStringLiteral("{PrdGrpMst.PrdGrpId} = ?"), {c.subGroupId});
    else if (group && c.mainGroupId > 0)
        t.add(QStringLiteral("{PrdGrpMn.PrdGrpMnId} = ?"), {c.mainGroupId});
    // The party is matched on the document's own Act1Id here, not on {ActMst.ActId} as in the
    // party registers.
    if (c.partySelected)
        t.add(QStringLiteral("{SP.Act1Id} = ?"), {c.partyId});
    if (c.productMode == ProductMode::One)
        t.add(QStringLiteral("{SPDet.PrdId} = ?"), {c.selectedId});
    p.selection = t.text;
    p.params = t.params;
    // This is set in every product mode, although only the Advance mode selects by a run. The work
    // file is in the list below for the same reason.
    p.readsPrdAdv = true;

    // The group template depends on the main group, not on the mode alone. Group mode with all
    // main groups (id 0) uses the ordinary template and does without the two extra masters
    // entries.
    const bool byGroup = group && c.mainGroupId > 0;
    p.templateName = byGroup ? QStringLiteral("RptPrdWseGrp.rpt") : QStringLiteral("RptPrdWseAdv.rpt");
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters, DataFile::Work};
    if (byGroup)
        p.dataFiles << DataFile::Masters << DataFile::Masters;

    // Kind 207 counts as sales in this window, so it is titled as a product-wise sales report,
    // whereas the party-wise register has a separate heading for it.
    QString title =
        productWiseTitle(k, {5, 7, 14, 87, 93, 135, 141, 207}, {6, 8, 13, 86, 92, 134}, {81, 91, 97});
    const bool excise = c.reportType == ReportType::ExciseManufacturing;
    const bool labour = c.reportType == ReportType::LabourCharges;
    // Kinds 224, 225, 228 and 229 stand in none of the class lists, so their title is still empty
    // here. Each is named only together with its matching report type.
    if (title.isEmpty() && k == 224 && excise)
        title = QStringLiteral("Product Wise Sales Manufacturing report - from ");
    else if (title.isEmpty() && k == 225 && excise)
        title = QStringLiteral("Product Wise Purchase Manufacturing report - from ");
    else if (title.isEmpty() && k == 228 && labour)
        title = QStringLiteral("Product Wise Sales with Labour Charges report - from ");
    else if (title.isEmpty() && k == 229 && labour)
        title = QStringLiteral("Product Wise Purchase with Labour Charges report - from ");
    if (!title.isEmpty())
        p.title = registerTitle(title, c);
    return p;
}

} // namespace

// Every form other than PartyWise goes to partyWiseOther, which tells only the summary apart and
// treats the rest as the older register. Callers must therefore pass party-wise forms only.
Plan partyWisePlan(const Choice& c)
{
    return c.form == Form::PartyWise ? partyWiseMain(c) : partyWiseOther(c);
}

// Every form other than ProductWiseAdv goes to productWiseOne, which treats all but ProductWiseOld
// as the purchase register.
Plan productWisePlan(const Choice& c)
{
    return c.form == Form::ProductWiseAdv ? productWiseAdv(c) : productWiseOne(c);
}

// Returns the first fault found, or one with an empty text when the choice may run. The last field
// of a fault is the object name of the control concerned, so it must match the name the window
// gives that control.
PeriodFault checkChoice(const Choice& c, const QDate& yearFrom, const QDate& yearTo)
{
    // The missing product is reported before the period is looked at, so with both at fault the
    // user sees this message first.
    if (c.form == Form::PartyWise && c.oneProduct && c.productId <= 0)
        return {QStringLiteral("Please select the product."), QStringLiteral("Validation Message..."), false,
                false, QStringLiteral("cmbProduct")};
    PeriodFault f = checkPeriod(c.form, c.from, c.to, yearFrom, yearTo);
    // A period fault ends the check for every form. The remaining checks concern choices that only
    // the ProductWiseAdv window has.
    if (!f.text.isEmpty() || c.form != Form::ProductWiseAdv)
        return f;
    if (c.productMode == ProductMode::Advance && c.picked.trimmed().isEmpty())
        return {QStringLiteral("Select the products."), QStringLiteral("Validation Message"), false, false,
                QStringLiteral("CmdAdvance")};
    if (c.partySelected && c.partyId <= 0)
        return {QStringLiteral("Select the Party."), QStringLiteral("Validation message"), false, false,
                QStringLiteral("cmbPrtySelected")};
    return {};
}

// Joins the new ids to the comma-separated list without looking for repeats: "5,9" with 9 and 12
// picked becomes "5,9,9,12". The repeats are dropped later by fillPrdAdv. With nothing picked the
// list comes back unchanged.
QString appendPicked(const QString& list, const QList<qint64>& picked)
{
    QStringList ids;
    for (qint64 id : picked)
        ids << QString::number(id);
    if (ids.isEmpty())
        return list;
    return list.isEmpty() ? ids.join(u',') : list + u',' + ids.join(u',');
}

// Replaces the rows of one run in PrdAdv with the products of the list and returns how many were
// written. Rows of other runs are not touched, so several runs can keep their picks side by side.
int fillPrdAdv(const CompanyFiles& files, qint64 runId, const QString& list)
{
    // Each product once, in the order first picked.
    QList<qint64> ids;
    QSet<qint64> seen;
    // Blanks around an id are accepted, while empty parts and parts that are no number are passed
    // over. The list "7, 3,,7,x" gives 7 and 3.
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok && !seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    }
    QList<db::Params> rows;
    for (qint64 id : std::as_const(ids)) {
        // Each column is wrapped in coalesce because joining a null with || makes the whole name
        // null. A product without a specification thus still gets its name, followed by empty
        // brackets.
        QSqlQuery q = db::exec(
            files.masters,
            QStringLiteral(
                "select coalesce(PrdCode, ''), coalesce(PrdName, '') || '  (' || coalesce(PrdSpec, '') "
                "|| ')' from PrdMst where PrdId = ?"),
            {id});
        // A product deleted since it was picked keeps its id, without code or name.
        const bool found = q.next();
        rows.append({runId, id, found ? q.value(0).toString() : QString(),
                     found ? q.value(1).toString() : QString()});
    }
    // The masters file has been read completely before this transaction on the work file begins.
    // The delete and the insert share it, so that the old rows of the run and the new ones change
    // over in one step.
    db::Transaction tx(files.work);
    db::exec(files.work, QStringLiteral("delete from PrdAdv where RunId = ?"), {runId});
    // An empty list still clears the run's earlier rows; only the insert is left out, and the
    // result is 0.
    if (!rows.isEmpty())
        db::execBatch(
            files.work,
            QStringLiteral("insert into PrdAdv (RunId, PrdId, PrdCode, PrdName) values (?, ?, ?, ?)"), rows);
    tx.commit();
    return static_cast<int>(rows.size());
}

} // namespace RegisterRun
