/*
 * Builds report requests for saved documents and runs them, or hands the document to a text
 * printing module when text is asked for on the printer. Each print call works inside a guard that
 * turns a failed database read into a message and a Failed result. The usual path inside it is to
 * check the output file name, find the company's template, fill a request with selection, formulas
 * and data files, and run it. The report file name must be set before the data files, because one
 * template changes which database a slot gets. Company details and connections come from the
 * shared g() globals.
 */
#include "DocBillPrint.h"

#include "BillPrintCodes.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01Report.h"
#include "MdlPrint6X6.h"
#include "MdlPrint8X6.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "SavedNet.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlBillPrintDb.h"
#include "mdlTextPrint.h"

namespace DocBillPrint {

namespace {

// Compares template names without regard to case or surrounding blanks, so " rptpi.rpt " matches
// "RPTPI.RPT". The special cases for single templates below all depend on this, since the stored
// name is free text.
bool docBillPrintIs(const QString& name, const char* wanted)
{
    return name.trimmed().compare(QLatin1StringView(wanted), Qt::CaseInsensitive) == 0;
}

QString docBillPrintTemplate(int docKind)
{
    // The row is picked by company and document kind together. No row and a name of blanks both
    // end as "", so callers need only one isEmpty() test.
    const QVariant name = db::scalar(
        g().cnSet, QStringLiteral("SELECT FrmtName FROM PrnFrmt WHERE NewId = ? AND OldId = 1 AND DocId = ?"),
        {g().intCompId, docKind});
    return name.isValid() ? name.toString().trimmed() : QString();
}

// The company's template of the kind; "" when it has none, after saying so.
QString docBillPrintTemplateOrSay(int docKind)
{
    const QString name = docBillPrintTemplate(docKind);
    if (name.isEmpty())
        Msg::show(QStringLiteral("Report file name not found"), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
    return name;
}

// Only the File destination needs a name. A name of blanks counts as missing, and the user is told
// here, so callers just return Refused.
bool docBillPrintFileNamed(const Output& out)
{
    if (out.destination != Printing::Destination::File || !out.fileName.trimmed().isEmpty())
        return true;
    Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
              QStringLiteral("Validation message"));
    return false;
}

void docBillPrintDestination(Printing::ReportRequest& rq, const Output& out)
{
    // The file name is trimmed just as docBillPrintFileNamed trims it for its check, so the name
    // that passed is the name used. For other destinations a name left in the box is ignored.
    rq.setDestination(out.destination);
    if (out.destination == Printing::Destination::File)
        rq.setPrintFileName(out.fileName.trimmed());
}

// The company's nine formulas; the address of the registered office for an invoice made there.
void docBillPrintCompany(Printing::ReportRequest& rq, int docKind, qint64 spId, bool secondPhone)
{
    // Takes formula slots 1 to 9, so callers of this helper start their own formulas at slot 10.
    const Globals& gl = g();
    bool office = false;
    // Only kind 7 reads the status. A found SttsId other than "1" switches the two address lines,
    // city and pin to the R set; "1" or no row keeps the usual address. State, phone and tax
    // numbers are the same in both cases. Callers that pass another kind can therefore give 0 as
    // spId without a lookup.
    if (docKind == 7) {
        const QVariant stts =
            db::scalar(gl.cnYear, QStringLiteral("SELECT SttsId FROM SP WHERE SPId = ?"), {spId});
        office = stts.isValid() && stts.toString() != u"1";
    }
    rq.setFormula(1, QStringLiteral("CompName"), gl.strCompName);
    rq.setFormula(2, QStringLiteral("CompAdd1"), office ? gl.strCompAdd1R : gl.strCompAdd1);
    rq.setFormula(3, QStringLiteral("CompAdd2"), office ? gl.strCompAdd2R : gl.strCompAdd2);
    rq.setFormula(4, QStringLiteral("CompCity"), office ? gl.strCompCityR : gl.strCompCity);
    rq.setFormula(5, QStringLiteral("CompPin"), office ? gl.strCompPinR : gl.strCompPin);
    rq.setFormula(6, QStringLiteral("CompState"), gl.strCompState);
    rq.setFormula(7, QStringLiteral("CompPhone"),
                  secondPhone ? QString(gl.strCompPhone + QStringLiteral(" / ") + gl.strCompPhone2)
                              : gl.strCompPhone);
    rq.setFormula(8, QStringLiteral("LST"), gl.strCompSSTNo);
    rq.setFormula(9, QStringLiteral("CST"), gl.strCompCSTNo);
}

// The document's saved net, which the bill prints as its net (and spells when no words are handed
// in) rather than adding its own figures up again: the two differ where rates include the tax, and
// by the return a two-in-one bill took off its gross, which its totals then show.
void docBillPrintSavedNet(Printing::ReportRequest& rq, qint64 spId)
{
    // Slot 28 lies well above the slots used for headings, words and part captions, which end at
    // 14. ReturnAmt is set by name alone and takes no slot number here.
    rq.setFormula(28, QStringLiteral("BillAmt"), Printing::SavedNet(spId, g().cnYear));
    rq.setFormula(QStringLiteral("ReturnAmt"), Printing::NettedReturn(spId, g().cnYear));
}

void docBillPrintDataFiles(Printing::ReportRequest& rq, int lastMaster)
{
    // Slots 0 and 1 are the year database and 2 to lastMaster the master database; with lastMaster
    // 5 that makes six files. The request must already carry its report file name, because the
    // check at the end compares it and then points slot 2 back to the year database.
    const Globals& gl = g();
    rq.setDataFile(0, gl.strYearDb);
    rq.setDataFile(1, gl.strYearDb);
    for (int i = 2; i <= lastMaster; ++i)
        rq.setDataFile(i, gl.strMasterDb);
    // The sales-and-return forms' bill reads the return it carries from the year file, whichever
    // dialog prints it.
    if (docBillPrintIs(rq.reportFileName(), "RPTSALESBILL01.RPT"))
        rq.setDataFile(2, gl.strYearDb);
}

Result docBillPrintRun(const Printing::ReportRequest& rq)
{
    // A false result from the retrying run becomes Failed. Refused is kept for prints that stopped
    // before a report was run.
    return SalesBillPrint::runWithOneRetry(rq) ? Result::Printed : Result::Failed;
}

Result docBillPrintText(TextBill::Outcome o)
{
    // Every text outcome other than Printed is reported as Refused, so text printing gives Failed
    // only when a database error reaches the guard.
    return o == TextBill::Outcome::Printed ? Result::Printed : Result::Refused;
}

// Runs a print, reporting a failed read of the data files instead of letting it escape the dialog.
template <typename F> Result docBillPrintGuarded(F&& work)
{
    // Only db::DbError is handled here. The work is called at once, before this function returns,
    // so the callers' lambdas may capture their parameters by reference.
    try {
        return work();
    } catch (const db::DbError& e) {
        LibErrorBoxes::show(e, LibErrorBoxes::noticeBoxFor(QStringLiteral("(Printing) "), e));
        return Result::Failed;
    }
}

void docBillPrintNoFormat(const QString& first, const QString& second, const QString& title)
{
    Msg::show(first + QStringLiteral("\r\n\r\n") + second, Msg::Icon::Information, title);
}

} // namespace

QString heading(int docKind)
{
    // Several kinds share one heading, for example 7, 110 and 112. Kinds without a case, such as
    // 77 for quotations or 150 for the supplier's bill, give "", and their print calls set what
    // they need themselves.
    switch (docKind) {
    case 7:
    case 110:
    case 112:
        return QStringLiteral("Sales Invoice");
    case 8:
    case 109:
    case 111:
        return QStringLiteral("Purchase Voucher");
    case 9:
        return QStringLiteral("GRN");
    case 10:
    case 171:
        return QStringLiteral("Delivery Challan");
    case 11:
        return QStringLiteral("Sales Return");
    case 12:
        return QStringLiteral("Purchase Return");
    default:
        return {};
    }
}

QString caption(int docKind)
{
    // Kind 171 has a heading, "Delivery Challan", but no caption, so it must be turned away before
    // heading() is asked. Kind 9, by contrast, gives "GRN Report".
    if (docKind == 171)
        return {};
    const QString h = heading(docKind);
    return h.isEmpty() ? QString() : h + QStringLiteral(" Report");
}

void setPartCaptions(Printing::ReportRequest& rq, int count, int firstSlot)
{
    // If a company has more than one captions row, the one with the lowest PrdCapId is used. The
    // query reads five columns, so count must not be above 5.
    QSqlQuery c =
        db::exec(g().cnMaster,
                 QStringLiteral("SELECT Cap1, Cap2, Cap3, Cap4, Cap5 FROM PrdCaption WHERE NewId = ? "
                                "ORDER BY PrdCapId LIMIT 1"),
                 {g().intCompId});
    // With count 3 and firstSlot 11, Cap1 to Cap3 become Part1 in slot 11, Part2 in slot 12 and
    // Part3 in slot 13. Without a row no formula is set.
    if (c.next())
        for (int i = 0; i < count; ++i)
            rq.setFormula(firstSlot + i, QStringLiteral("Part%1").arg(i + 1), c.value(i).toString());
}

Printing::ReportRequest documentRequest(int docKind, qint64 spId, const QString& templateName)
{
    // Only builds the request. The destination is left to the caller, which is why
    // printDocumentBill sets it afterwards.
    Printing::ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(templateName);
    // The document key is passed as a parameter for the question mark, not written into the
    // formula text.
    rq.setSelectionFormula(QStringLiteral("{SP.SPId} = ?"), {spId});
    docBillPrintCompany(rq, docKind, spId, false);
    const QString h = heading(docKind);
    if (!h.isEmpty())
        rq.setFormula(10, QStringLiteral("RptHdng"), h);
    // These four templates print a line's parts, so they need the captions and more master files
    // than the rest.
    const bool threePart = docBillPrintIs(templateName, "RPTDC3PART.RPT") ||
                           docBillPrintIs(templateName, "RPTSALRET3PART.RPT") ||
                           docBillPrintIs(templateName, "RPTPUR3PART.RPT") ||
                           docBillPrintIs(templateName, "RPTPURRET3PART.RPT");
    // Slot 10 belongs to the heading, so the three captions go into slots 11 to 13.
    if (threePart)
        setPartCaptions(rq, 3, 11);
    docBillPrintSavedNet(rq, spId);
    // A three-part template gets master files in slots 2 to 8, the others in 2 to 5.
    docBillPrintDataFiles(rq, threePart ? 8 : 5);
    // These templates read two further master files. They are added after the common range, which
    // ends at slot 8 at most, so nothing already set is overwritten.
    if (docBillPrintIs(templateName, "RPTPI.RPT") || docBillPrintIs(templateName, "RPTPUR3PART.RPT") ||
        docBillPrintIs(templateName, "RPTPURRET3PART.RPT")) {
        rq.setDataFile(9, g().strMasterDb);
        rq.setDataFile(10, g().strMasterDb);
    }
    return rq;
}

Result printDocumentBill(int docKind, qint64 spId, const Output& out)
{
    return docBillPrintGuarded([&] {
        // Text counts only together with the printer. With a window or a file as destination the
        // text flag is ignored and the template is used. The text path also returns before the
        // template lookup, so it works for a company that has no template for the kind.
        if (out.destination == Printing::Destination::Printer && out.text)
            return docBillPrintText(
                BillPrintCodes::printText(BillPrintCodes::Table::DocumentBill, docKind, spId));
        if (!docBillPrintFileNamed(out))
            return Result::Refused;
        const QString name = docBillPrintTemplateOrSay(docKind);
        if (name.isEmpty())
            return Result::Refused;
        Printing::ReportRequest rq = documentRequest(docKind, spId, name);
        docBillPrintDestination(rq, out);
        return docBillPrintRun(rq);
    });
}

Result printQuotation(qint64 spId, const Output& out, QuotationText textLayout)
{
    return docBillPrintGuarded([&] {
        if (out.destination == Printing::Destination::Printer && out.text) {
            // Each layout returns from its own case, so the template code below is reached only
            // when text was not asked for on the printer.
            switch (textLayout) {
            case QuotationText::Standard:
                return docBillPrintText(mdlBillPrintDb::PrintBill(77, spId));
            case QuotationText::SixBySix:
                return docBillPrintText(MdlPrint6X6::PrintBill(77, spId));
            case QuotationText::EightBySix:
                return docBillPrintText(MdlPrint8X6::PrintBill(77, spId, 14));
            }
        }
        // Uses the lookup without a message, because a quotation has its own longer notice that
        // tells the user where to set the format. The template is checked before the file name, so
        // when both are missing the user hears about the template first.
        const QString name = docBillPrintTemplate(77);
        if (name.isEmpty()) {
            docBillPrintNoFormat(
                QStringLiteral("Printing format for this has not been set."),
                QStringLiteral("Go to menu 'Utilities\\Document print format setting', set the "
                               "format and proceed."),
                QStringLiteral("Validation Message"));
            return Result::Refused;
        }
        if (!docBillPrintFileNamed(out))
            return Result::Refused;
        Printing::ReportRequest rq;
        LibFun01::ShowReportWindowButtons(rq);
        rq.setReportFileName(name);
        rq.setSelectionFormula(QStringLiteral("{SP.SPId} = ?"), {spId});
        docBillPrintDestination(rq, out);
        docBillPrintCompany(rq, 77, spId, false);
        // Slot 10 holds the amount in words for this template and the first part caption for
        // RPTQTN3PART.RPT. The two cases cannot meet, since a request has one template name.
        if (docBillPrintIs(name, "RPTQTNNEW.RPT")) {
            // The saved quotation's own net, whichever button printed it.
            const double net = Printing::SavedNet(spId, g().cnYear);
            rq.setFormula(10, QStringLiteral("AmtInWords"), mdlTextPrint::AmountInWords(net, 0));
        }
        // Five captions from slot 10 fill slots 10 to 14.
        if (docBillPrintIs(name, "RPTQTN3PART.RPT"))
            setPartCaptions(rq, 5, 10);
        docBillPrintSavedNet(rq, spId);
        docBillPrintDataFiles(rq, 5);
        return docBillPrintRun(rq);
    });
}

Result printOrder(int docKind, qint64 orderId, const Output& out)
{
    return docBillPrintGuarded([&] {
        // An order always uses one fixed report, so there is no template lookup and a missing file
        // name is the only refusal. The text flag is not looked at.
        if (!docBillPrintFileNamed(out))
            return Result::Refused;
        Printing::ReportRequest rq;
        rq.setWindowState(2);
        rq.setReportFileName(QStringLiteral("RptPO.Rpt"));
        rq.setSelectionFormula(QStringLiteral("{SPOrd.SPOrdId} = ?"), {orderId});
        docBillPrintDestination(rq, out);
        // The 0 stands in for a document key, which an order does not have. It is not looked up
        // for the order kinds 2, 3 and 4, because only kind 7 reads SP.
        docBillPrintCompany(rq, docKind, 0, true);
        // The kind decides nothing but the heading here. A kind other than 2, 3 or 4 leaves slot
        // 10 unset.
        if (docKind == 3 || docKind == 2)
            rq.setFormula(10, QStringLiteral("RptHdng"), QStringLiteral("Sales Order"));
        else if (docKind == 4)
            rq.setFormula(10, QStringLiteral("RptHdng"), QStringLiteral("Purchase Order"));
        docBillPrintDataFiles(rq, 5);
        return docBillPrintRun(rq);
    });
}

Result printPur150(int docKind, qint64 spId, const Output& out)
{
    return docBillPrintGuarded([&] {
        Printing::ReportRequest rq;
        LibFun01::ShowReportWindowButtons(rq);
        // The template is looked up before the file name is checked, so a missing format is
        // reported first. There is no text path for this document.
        const QString name = docBillPrintTemplate(docKind);
        if (name.isEmpty()) {
            docBillPrintNoFormat(
                QStringLiteral("Print format for this not set."),
                QStringLiteral("Go to menu 'Utilities\\Document print format setting' and set the "
                               "print format for this document."),
                QStringLiteral("Informative message"));
            return Result::Refused;
        }
        if (!docBillPrintFileNamed(out))
            return Result::Refused;
        rq.setReportFileName(name);
        rq.setSelectionFormula(QStringLiteral("{SP.SPId} = ?"), {spId});
        docBillPrintDestination(rq, out);
        docBillPrintCompany(rq, docKind, spId, true);
        // The heading is written out because heading() has no entry for kind 150 and would give
        // "".
        rq.setFormula(10, QStringLiteral("RptHdng"), QStringLiteral("Purchase Voucher"));
        docBillPrintSavedNet(rq, spId);
        docBillPrintDataFiles(rq, 5);
        return docBillPrintRun(rq);
    });
}

Result printSalesOrReturn(qint64 invoiceId, qint64 returnId, bool returnChosen, const Output& out)
{
    // The choice settles kind and key together: 11 with returnId or 7 with invoiceId. The other
    // key is not used, so it may hold anything.
    const int docKind = returnChosen ? 11 : 7;
    const qint64 spId = returnChosen ? returnId : invoiceId;
    return docBillPrintGuarded([&] {
        // Text mode is the text layout: never the template sent to a printer the text setting
        // does not name.
        if (out.destination == Printing::Destination::Printer && out.text)
            return docBillPrintText(
                BillPrintCodes::printText(BillPrintCodes::Table::SalesReturnWm, docKind, spId));
        if (!docBillPrintFileNamed(out))
            return Result::Refused;
        const QString name = docBillPrintTemplateOrSay(docKind);
        if (name.isEmpty())
            return Result::Refused;
        Printing::ReportRequest rq;
        rq.setWindowState(2);
        rq.setReportFileName(name);
        rq.setSelectionFormula(QStringLiteral("{SP.SPId} = ?"), {spId});
        docBillPrintDestination(rq, out);
        // Passing 0 as the kind skips the status lookup, so the usual company address is printed
        // here even for an invoice of kind 7.
        docBillPrintCompany(rq, 0, spId, true);
        rq.setFormula(10, QStringLiteral("RptHdng"), QStringLiteral("Sales Invoice"));
        docBillPrintSavedNet(rq, spId);
        docBillPrintDataFiles(rq, 5);
        return docBillPrintRun(rq);
    });
}

Result printExciseBill(const ExciseBill& bill, const Output& out)
{
    return docBillPrintGuarded([&] {
        const Globals& gl = g();
        // The products of the bill's lines, in line order, are collected for the subreport's
        // selection further down.
        QVariantList products;
        QSqlQuery p = db::exec(
            gl.cnYear, QStringLiteral("SELECT PrdId FROM SPDet WHERE SpId = ? ORDER BY SrNo, SpDetId"),
            {bill.spId});
        while (p.next())
            products << p.value(0);
        const double duty =
            db::scalar(gl.cnYear, QStringLiteral("SELECT SUM(ExPUnit * Qty) FROM SPDet WHERE SpId = ?"),
                       {bill.spId})
                .toDouble();
        const double cess =
            db::scalar(gl.cnYear, QStringLiteral("SELECT SUM(EduVal) FROM SPDet WHERE SpId = ?"), {bill.spId})
                .toDouble();
        Printing::ReportRequest rq;
        LibFun01::ShowReportWindowButtons(rq);
        if (bill.docKind == 2) {
            const QString name = docBillPrintTemplateOrSay(2);
            if (name.isEmpty())
                return Result::Refused;
            rq.setReportFileName(name);
            rq.setSelectionFormula(QStringLiteral("{SP.SPId} = ?"), {bill.spId});
        }
        if (!docBillPrintFileNamed(out))
            return Result::Refused;
        docBillPrintDestination(rq, out);
        const auto words = [](double amount) { return mdlTextPrint::AmountInWords(amount, 0); };
        // A column name cannot be bound as a query parameter, so it is put into the SQL text. Pass
        // only literals, as the two calls below do.
        const auto company = [&](const char* column) {
            return db::scalar(
                       gl.cnSys,
                       QStringLiteral("SELECT %1 FROM NewMst WHERE NewId = ?").arg(QLatin1StringView(column)),
                       {gl.intCompId})
                .toString();
        };
        rq.setFormula(1, QStringLiteral("CompName"), gl.strCompName);
        rq.setFormula(2, QStringLiteral("CompAdd1"), gl.strCompAdd1);
        rq.setFormula(3, QStringLiteral("CompAdd2"), gl.strCompAdd2);
        rq.setFormula(4, QStringLiteral("CompCity"), gl.strCompCity);
        rq.setFormula(5, QStringLiteral("CSTNo"), gl.strCompCSTNo);
        rq.setFormula(6, QStringLiteral("InWordsTotDuty"), words(duty));
        // The system database may not be open. The query runs only when it is; otherwise the two
        // registration numbers print empty.
        rq.setFormula(7, QStringLiteral("ExRegNo"), gl.cnSys.isOpen() ? company("ExRegNo") : QString());
        rq.setFormula(8, QStringLiteral("ECCNo"), gl.cnSys.isOpen() ? company("ECCNo") : QString());
        rq.setFormula(9, QStringLiteral("InWordsTotDuty"), words(bill.dutyAmount));
        rq.setFormula(10, QStringLiteral("TotECInWords"), words(cess));
        rq.setFormula(11, QStringLiteral("InWordsNet"), words(bill.netAmount));
        // The saved net, so that the figure printed agrees with the words under it.
        rq.setFormula(28, QStringLiteral("BillAmt"), bill.netAmount);
        docBillPrintDataFiles(rq, 5);
        // Must stay a reference: the settings are filled in place inside the request, and a copy
        // would leave the subreport without them.
        Printing::SubreportSettings& sub = rq.subreport(QStringLiteral("PurDoc"));
        sub.selection =
            QStringLiteral("{SP.SPId} = ? and {SPDet.PrdId} in [%1]").arg(db::marks(products.size(), u","));
        // Parameters follow the order of the marks in the selection: the purchase document first,
        // then one value for each product. A bill with three lines passes four values.
        sub.params = QVariantList{bill.purchaseSpId} + products;
        for (int i = 0; i <= 5; ++i)
            sub.dataFiles.insert(i, i < 2 ? gl.strYearDb : gl.strMasterDb);
        // Runs the report directly instead of through docBillPrintRun, because report errors are
        // told apart by number here. A database error still goes on to the surrounding guard.
        try {
            Printing::runReport(rq);
            return Result::Printed;
        } catch (const Printing::ReportError& e) {
            // A cancelled print gives Failed without a message, since the user already knows.
            if (e.number() == Printing::ReportError::kCancelled)
                return Result::Failed;
            if (e.number() == Printing::ReportError::kFileMissing)
                Msg::show(QStringLiteral("Following file is missing.\r\r") + rq.reportFileName(),
                          Msg::Icon::Information, QStringLiteral("Information message"));
            else
                Msg::show(QStringLiteral("(Printing) ") + e.description() + u' ' +
                              QString::number(e.number()) + u' ' + e.source(),
                          Msg::Icon::Information, QStringLiteral("Information message"));
            return Result::Failed;
        }
    });
}

} // namespace DocBillPrint
