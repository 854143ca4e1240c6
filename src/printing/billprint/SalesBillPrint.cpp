/*
 * Takes one saved document from the operator's choice to paper, screen or file. print() is the
 * entry: it sends sales orders to the order printer, reads the party's figures, then either prints
 * text or builds a ReportRequest for the template. On the template path the break-up rows must be
 * written before setTemplateSettings(), which selects them by run id, and deleted only after
 * runWithOneRetry() has finished reading them. The databases are reached through the shared
 * Globals: documents from the year file, formats and headings from the settings, break-up rows in
 * the work file.
 */
#include "SalesBillPrint.h"

#include "BillPrintCodes.h"
#include "DocBillPrint.h"
#include "Globals.h"
#include "LibActBal01.h"
#include "LibErrorBoxes.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "ReportRuns.h"
#include "SavedNet.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDate>
#include <cmath>

namespace SalesBillPrint {

namespace {

// The same table is named in the INSERT of fillQtyBreakUp() and in the subreport selection of
// setTemplateSettings(); the three must agree or rows are left behind or not found.
inline constexpr QLatin1StringView kSalesBillPrintWorkTable = QLatin1StringView("SPDETQTY1");

// Blanks around the name and letter case are ignored, so a template name typed as " rptlr.rpt"
// still matches "RPTLR.RPT".
bool salesBillPrintIs(const QString& name, const char* wanted)
{
    return name.trimmed().compare(QLatin1StringView(wanted), Qt::CaseInsensitive) == 0;
}

double salesBillPrintRound2(double value)
{
    return LibFun01::FormatNumber(value, 2).remove(u',').toDouble();
}

// The company's address, or the registered office's for an invoice not made at the works.
struct SalesBillPrintAddress
{
    QString add1, add2, city, pin;
};

// Status 1, or no status found, gives the company's own address; a status other than 1 gives the
// registered office's. The order of the values must follow the fields of the struct.
SalesBillPrintAddress salesBillPrintAddress(qint64 spId)
{
    const Globals& gl = g();
    const QVariant stts =
        db::scalar(gl.cnYear, QStringLiteral("SELECT SttsId FROM SP WHERE SPId = ?"), {spId});
    if (stts.isValid() && stts.toString() != u"1")
        return {gl.strCompAdd1R, gl.strCompAdd2R, gl.strCompCityR, gl.strCompPinR};
    return {gl.strCompAdd1, gl.strCompAdd2, gl.strCompCity, gl.strCompPin};
}

// Tells the request which database file stands behind each numbered table of the template. Tables
// 0 and 1 are in the year file and 2 to lastMaster in the master file; the blocks after the loop
// then add or replace single tables. The numbers belong to the template's own table order, so a
// template whose tables change needs its entry here changed too. Names are compared in upper case.
void salesBillPrintDataFiles(Printing::ReportRequest& rq, const QString& name, bool consolidated)
{
    const Globals& gl = g();
    const QString up = name.trimmed().toUpper();
    int lastMaster = 5;
    if (up == u"RPTCM3PART.RPT")
        lastMaster = 9;
    else if (up == u"RPTDC3PART.RPT")
        lastMaster = 8;
    else if (up == u"RPTSALSTDVATD1.RPT")
        lastMaster = 6;
    else if (!consolidated && up == u"RPTSALES165.RPT")
        lastMaster = 9;
    else if (!consolidated && (up == u"RPTDISTBILL3.RPT" || up == u"RPTDISTBILL4.RPT"))
        lastMaster = 11;
    else if (!consolidated && up == u"RPTDISTBILL6.RPT")
        lastMaster = 13;
    else if (!consolidated && up == u"RPTLR.RPT")
        lastMaster = 7;
    rq.setDataFile(0, gl.strYearDb);
    rq.setDataFile(1, gl.strYearDb);
    for (int i = 2; i <= lastMaster; ++i)
        rq.setDataFile(i, gl.strMasterDb);
    // This template takes tables 2 to 9 from the master file through the loop, and its table 10
    // from the system file.
    if (!consolidated && up == u"RPTSALES165.RPT")
        rq.setDataFile(10, gl.strSysDb);
    // Table 6 holds the break-up rows, which fillQtyBreakUp() writes to the work file.
    // Consolidated printing writes no such rows and skips this.
    if (!consolidated && isQtyBreakTemplate(name)) {
        rq.setDataFile(6, gl.strWorkDb);
        if (up == u"RPTSALQTYBRK1.RPT")
            for (int i = 7; i <= 13; ++i)
                rq.setDataFile(i, gl.strMasterDb);
    }
    if (up == u"RPTSALBOMNEW.RPT")
        rq.setDataFile(6, gl.strMasterDb);
    // The sales-and-return forms' bill reads the return it carries from the year file.
    if (up == u"RPTSALESBILL01.RPT")
        rq.setDataFile(2, gl.strYearDb);
    if (up == u"RPTSALSTDVATSUB.RPT" || up == u"RPTSALSTDVATAX.RPT" ||
        (!consolidated && up == u"RPTPI.RPT")) {
        rq.setDataFile(6, gl.strMasterDb);
        rq.setDataFile(7, gl.strMasterDb);
    }
    if (consolidated && up == u"RPTDISTBILL3.RPT")
        for (int i = 6; i <= 11; ++i)
            rq.setDataFile(i, gl.strMasterDb);
}

// The long wording is for the RPTSALES165 template, the short one for RPTSALSTDVATAX. In the short
// form Triplicate, Extra and None all give a single blank, so the copy carries no visible marking.
QString salesBillPrintMarking(Marking m, bool long165)
{
    switch (m) {
    case Marking::Original:
        return long165 ? QStringLiteral("Orignal for buyer") : QStringLiteral("Orignal");
    case Marking::Duplicate:
        return long165 ? QStringLiteral("Duplicate for transporter(For CENVAT)")
                       : QStringLiteral("Duplicate");
    case Marking::Triplicate:
        return long165 ? QStringLiteral("Triplicate for assessee") : QStringLiteral(" ");
    case Marking::Extra:
        return long165 ? QStringLiteral("Extra copy") : QStringLiteral(" ");
    case Marking::None:
        break;
    }
    return long165 ? QString() : QStringLiteral(" ");
}

void salesBillPrintReport(const Printing::ReportError& e)
{
    Msg::show(e.description() + u' ' + e.source() + u'\n' + QString::number(e.number()),
              Msg::Icon::Information, QStringLiteral("Informative message"));
}

} // namespace

// Returns all zeros when the document is not found, or when its party or CNTId is 1. Otherwise the
// figures are taken as of the document's date, so reprinting an old bill does not pick up later
// payments.
PartyFigures partyFigures(qint64 spId, double billAmt)
{
    const Globals& gl = g();
    PartyFigures f;
    QSqlQuery q =
        db::exec(gl.cnYear, QStringLiteral("SELECT Act1Id, CNTId, DocDate FROM SP WHERE SPId = ?"), {spId});
    if (!q.next())
        return f;
    const qint64 party = q.value(0).toLongLong();
    if (party == 1 || q.value(1).toLongLong() == 1)
        return f;
    const QString docDate = q.value(2).toString();
    f.party = party;
    // Takes the newest entry of kind 67 for this party dated on or before the document; among
    // entries of the same day the highest File1Id wins. Without one, the amount stays 0 and the
    // date empty.
    QSqlQuery r =
        db::exec(gl.cnYear,
                 QStringLiteral("SELECT File2.Amt, File1.DocDate FROM File1 JOIN File2 ON File1.File1Id = "
                                "File2.File1Id WHERE File1.DocId = 67 AND File1.NewId = ? AND "
                                "File1.DocDate <= ? AND File2.ActId = ? ORDER BY File1.DocDate DESC, "
                                "File1.File1Id DESC LIMIT 1"),
                 {gl.intCompId, docDate, party});
    if (r.next()) {
        f.lastPayment = r.value(0).toDouble();
        f.lastPaymentDate = r.value(1).toString();
    }
    f.closing = salesBillPrintRound2(
        LibActBal01::GetAccountBalance(party, QDate::fromString(docDate, Qt::ISODate), QStringLiteral("CL"),
                                       gl.cnYear, gl.intCompId, gl.intYearId));
    // The closing balance already includes this bill, so taking it off gives the balance before:
    // closing 1500 with a bill of 400 gives 1100. A credit balance is negative, so closing -100
    // gives -500.
    f.previous = salesBillPrintRound2(f.closing - billAmt);
    return f;
}

// Formats with two decimals, then strips zeros and a bare point: 1500.5 goes from "1500.50" to
// "1500.5", and 10 from "10.00" through "10." to "10".
QString plainNumber(double value)
{
    QString s = QString::number(value, 'f', 2);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    // A tiny negative such as -0.001 formats as "-0.00" and is stripped to "-0"; it must print as
    // plain zero.
    if (s == u"-0")
        s = QStringLiteral("0");
    return s;
}

QString balanceText(double balance)
{
    return plainNumber(std::abs(balance)) + (balance < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

// Each pair is added with a leading ", ", and mid(1) then drops only the first comma, which is
// what leaves the blank at the start. An empty list gives an empty text.
QString qtyBreakText(const QList<std::pair<double, double>>& pairs)
{
    QString text;
    for (const auto& [q1, q2] : pairs)
        text += QStringLiteral(", ") + QString::number(q1, 'g', 15) + u'X' + QString::number(q2, 'g', 15);
    return text.mid(1);
}

bool isQtyBreakTemplate(const QString& templateName)
{
    return salesBillPrintIs(templateName, "rptsalqtyBrk.rpt") ||
           salesBillPrintIs(templateName, "rptsalqtyBrkPP.rpt") ||
           salesBillPrintIs(templateName, "rptsalqtyBrk1.rpt");
}

// Collects the texts from the year file first and then writes them to the work file in one
// transaction. The run id is made even when no line has a break-up, so the caller must still pass
// it to clearQtyBreakUp().
qint64 fillQtyBreakUp(qint64 spId)
{
    const Globals& gl = g();
    const qint64 runId = ReportRuns::newRunId(gl.cnWork);
    QList<std::pair<qint64, QString>> rows;
    QSqlQuery lines = db::exec(
        gl.cnYear, QStringLiteral("SELECT SpDetId FROM SPDet WHERE SpId = ? ORDER BY SrNo, SpDetId"), {spId});
    while (lines.next()) {
        const qint64 line = lines.value(0).toLongLong();
        QList<std::pair<double, double>> pairs;
        QSqlQuery b = db::exec(
            gl.cnYear,
            QStringLiteral("SELECT Qty1, Qty2 FROM SPDetQty WHERE SpDetId = ? ORDER BY SpDetQtyId"), {line});
        while (b.next())
            pairs.append({b.value(0).toDouble(), b.value(1).toDouble()});
        if (!pairs.isEmpty())
            rows.append({line, qtyBreakText(pairs)});
    }
    db::Transaction tx(gl.cnWork);
    for (const auto& [line, text] : rows)
        db::exec(gl.cnWork,
                 QStringLiteral("INSERT INTO SPDETQTY1 (RunId, SpDetId, qtyBreak) VALUES (?, ?, ?)"),
                 {runId, line, text});
    tx.commit();
    return runId;
}

// Run id 0 means nothing was written, so callers can call this without checking whether the
// template used a break-up.
void clearQtyBreakUp(qint64 runId)
{
    if (runId == 0)
        return;
    const Globals& gl = g();
    db::Transaction tx(gl.cnWork);
    ReportRuns::deleteRows(gl.cnWork, kSalesBillPrintWorkTable, runId);
    db::exec(gl.cnWork, QStringLiteral("DELETE FROM WorkRun WHERE RunId = ?"), {runId});
    tx.commit();
}

// The company must have a format row for the kind even when the sub-dealer bill is wanted: without
// one the result is empty and print() refuses, whatever subDealer says.
QString templateName(int docKind, bool subDealer)
{
    const QVariant name = db::scalar(
        g().cnSet, QStringLiteral("SELECT FrmtName FROM PrnFrmt WHERE NewId = ? AND OldId = 1 AND DocId = ?"),
        {g().intCompId, docKind});
    const QString found = name.isValid() ? name.toString() : QString();
    if (found.isEmpty())
        return {};
    return subDealer ? QString(kSubDealerTemplate) : found;
}

// Fills the request in full but does not run it. The formula numbers are slots: runWithOneRetry()
// relies on 10 to 14 being the heading lines, so these must not be renumbered on one side only.
// Formulas for particular templates are set only when the name matches.
void setTemplateSettings(Printing::ReportRequest& rq, const Document& doc, const PartyFigures& figures,
                         const Choice& choice, const QString& name, qint64 breakRunId)
{
    const Globals& gl = g();
    const bool consolidated = choice.caller == Caller::Consolidated;
    rq.setReportFileName(name);
    rq.setSelectionFormula(QStringLiteral("{SP.SPId} = ?"), {doc.spId});

    const SalesBillPrintAddress a = salesBillPrintAddress(doc.spId);
    rq.setFormula(1, QStringLiteral("CompName"), gl.strCompName);
    rq.setFormula(2, QStringLiteral("CompAdd1"), a.add1);
    rq.setFormula(3, QStringLiteral("CompAdd2"), a.add2);
    rq.setFormula(4, QStringLiteral("CompCity"), a.city);
    rq.setFormula(5, QStringLiteral("CompPin"), a.pin);
    rq.setFormula(6, QStringLiteral("CompState"), gl.strCompState);
    rq.setFormula(7, QStringLiteral("CompPhone"),
                  QString(gl.strCompPhone + QStringLiteral(" / ") + gl.strCompPhone2));
    rq.setFormula(8, QStringLiteral("LST"), gl.strCompSSTNo);
    rq.setFormula(9, QStringLiteral("CST"), gl.strCompCSTNo);

    QSqlQuery h =
        db::exec(gl.cnSet,
                 QStringLiteral("SELECT Line1, Line2, Line3, Line4, Line5 FROM RptHead WHERE NewId = ? AND "
                                "DocId = ? ORDER BY RptHeadId LIMIT 1"),
                 {gl.intCompId, doc.docKind});
    // Without a heading row the five lines are still set, to empty text.
    const bool hasHead = h.next();
    for (int i = 0; i < 5; ++i)
        rq.setFormula(10 + i, QStringLiteral("txtLine%1").arg(i + 1),
                      hasHead ? h.value(i).toString() : QString());

    if (salesBillPrintIs(name, "RPTCM3PART.RPT"))
        DocBillPrint::setPartCaptions(rq, 4, 15);
    if (salesBillPrintIs(name, "RPTSALSTDVATAX.RPT")) {
        Marking m = choice.marking;
        // Consolidated printing marks only originals and duplicates; another marking becomes None,
        // which prints as a blank.
        if (consolidated && m != Marking::Original && m != Marking::Duplicate)
            m = Marking::None;
        rq.setFormula(19, QStringLiteral("CopyMarking"), salesBillPrintMarking(m, false));
    }
    rq.setFormula(20, QStringLiteral("NetInword"), doc.amountInWords);
    // The net in figures is the one the words spell: the document's saved net.
    rq.setFormula(28, QStringLiteral("BillAmt"), doc.billAmt);
    // A return the bill took off its gross shows in its totals, which then give that net.
    rq.setFormula(QStringLiteral("ReturnAmt"), Printing::NettedReturn(doc.spId, gl.cnYear));
    if (salesBillPrintIs(name, "RPTSALBIL125.RPT")) {
        rq.setFormula(21, QStringLiteral("PartyBalance"), balanceText(figures.closing));
        rq.setFormula(22, QStringLiteral("PartyPreBalance"), balanceText(figures.previous));
        // Without a payment above zero both the amount and its date are left blank rather than
        // printed as 0. For the date, left(10) keeps the yyyy-MM-dd part, which is then shown day
        // first.
        const bool paid = figures.lastPayment > 0;
        rq.setFormula(23, QStringLiteral("PartyLastPayment"),
                      paid ? plainNumber(figures.lastPayment) : QString());
        rq.setFormula(24, QStringLiteral("PartyLastPaymentDate"),
                      paid ? QDate::fromString(figures.lastPaymentDate.left(10), Qt::ISODate)
                                 .toString(QStringLiteral("dd/MM/yyyy"))
                           : QString());
    }
    if (!consolidated && salesBillPrintIs(name, "RPTSALES165.RPT")) {
        if (choice.marking != Marking::None)
            rq.setFormula(25, QStringLiteral("CopyMarking"), salesBillPrintMarking(choice.marking, true));
        // Only the original carries the chapter heading and the goods description. They come from
        // the product group of the line numbered 1, and stay unset when that line or its group is
        // not found.
        if (choice.marking == Marking::Original) {
            QSqlQuery p = db::exec(
                gl.cnYear, QStringLiteral("SELECT PrdId FROM SPDet WHERE SrNo = 1 AND SpId = ?"), {doc.spId});
            if (p.next()) {
                QSqlQuery grp =
                    db::exec(gl.cnMaster,
                             QStringLiteral("SELECT PrdGrpMst.ChapHeadNo, PrdGrpMst.PrdGrpRmk FROM PrdMst "
                                            "JOIN PrdGrpMst ON PrdMst.PrdGrpId = PrdGrpMst.PrdGrpId "
                                            "WHERE PrdMst.PrdId = ?"),
                             {p.value(0)});
                if (grp.next()) {
                    rq.setFormula(26, QStringLiteral("ChapHeadNo"), grp.value(0).toString());
                    rq.setFormula(27, QStringLiteral("ExcisableGoods"), grp.value(1).toString());
                }
            }
        }
    }
    salesBillPrintDataFiles(rq, name, consolidated);
    if (breakRunId != 0) {
        // The break-up templates print the rows of this print's run only.
        Printing::SubreportSettings& sub = rq.subreport(QStringLiteral("QtyBreak"));
        sub.selection = QStringLiteral("{SPDETQTY1.RunId} = ?");
        sub.params = {breakRunId};
    }
    if (gl.intBillCopies > 1)
        rq.setCopies(gl.intBillCopies);
}

// Works on a copy because the request is const and the second attempt changes it. A cancelled run
// returns false without a message. A missing file is reported at once, since blank headings cannot
// help it; another error on the first pass (tries 0) blanks slots 10 to 14 and runs again, and an
// error on the second pass (tries 1) ends the loop.
bool runWithOneRetry(const Printing::ReportRequest& rq)
{
    Printing::ReportRequest attempt = rq;
    for (int tries = 0;; ++tries) {
        try {
            Printing::runReport(attempt);
            return true;
        } catch (const Printing::ReportError& e) {
            if (e.number() == Printing::ReportError::kCancelled)
                return false;
            if (tries > 0 || e.number() == Printing::ReportError::kFileMissing) {
                salesBillPrintReport(e);
                return false;
            }
            for (int i = 0; i < 5; ++i)
                attempt.setFormula(10 + i, QStringLiteral("txtLine%1").arg(i + 1), QString());
        }
    }
}

// The outcome starts as Refused, so the early returns after a validation message need not set it.
Outcome print(const Document& doc, const Choice& choice)
{
    Outcome out;
    if (doc.docKind == kSalesOrder) {
        // An order is kept in the order tables under its own key: it prints on the order template,
        // without the party's balance (a bill's figures) and without a text layout.
        out.result = DocBillPrint::printOrder(doc.docKind, doc.spId, {choice.destination, choice.fileName});
        return out;
    }
    // This has its own try block so that a database error here leaves the figures at zero and
    // printing goes on, while an error in the template part below ends the print as Failed.
    try {
        out.figures = partyFigures(doc.spId, doc.billAmt);
    } catch (const db::DbError& e) {
        // The figures are only printed by some templates: the bill still prints.
        LibErrorBoxes::noticeBox(QString(), e);
    }
    // The mode matters only for the printer: on screen or to a file the template is used even when
    // Text is chosen.
    if (choice.destination == Printing::Destination::Printer && choice.mode == Mode::Text) {
        const TextBill::Outcome t =
            BillPrintCodes::printText(BillPrintCodes::Table::Sales, doc.docKind, doc.spId);
        out.result = t == TextBill::Outcome::Printed ? Result::Printed : Result::Refused;
        return out;
    }
    if (choice.destination == Printing::Destination::File && choice.fileName.trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        return out;
    }
    try {
        const QString name = templateName(doc.docKind, choice.subDealer);
        if (name.isEmpty()) {
            Msg::show(QStringLiteral("Report file name not found"), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            return out;
        }
        // The run id is stored in the outcome at once, so that the catch block below can find and
        // delete the rows if a later step throws.
        if (choice.caller == Caller::SalesDialog && isQtyBreakTemplate(name))
            out.breakRunId = fillQtyBreakUp(doc.spId);
        Printing::ReportRequest rq;
        rq.setWindowState(2);
        rq.setDestination(choice.destination);
        if (choice.destination == Printing::Destination::File)
            rq.setPrintFileName(choice.fileName.trimmed());
        setTemplateSettings(rq, doc, out.figures, choice, name, out.breakRunId);
        const bool ok = runWithOneRetry(rq);
        // The rows are deleted whether or not the report succeeded, but not before the run ends,
        // because the template reads them while printing. The outcome keeps the id afterwards.
        clearQtyBreakUp(out.breakRunId);
        out.result = ok ? Result::Printed : Result::Failed;
    } catch (const db::DbError& e) {
        // Cleaning up may fail for the same reason as the print. The inner catch keeps that second
        // error from hiding the first, which is the one shown; if no rows were written the id is 0
        // and nothing is done.
        try {
            clearQtyBreakUp(out.breakRunId);
        } catch (const db::DbError&) {
            // The rows stay under a run id no other print uses.
        }
        LibErrorBoxes::show(e, LibErrorBoxes::noticeBoxFor(QStringLiteral("(Printing) "), e));
        out.result = Result::Failed;
    }
    return out;
}

} // namespace SalesBillPrint
