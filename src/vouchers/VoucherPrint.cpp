/*
 * Prints a saved voucher in one of two ways: as a text layout sent straight to the printer, or
 * through a report template for the other choices. print picks the way, looks up the company's
 * format for it and returns early with Refused when something needed is absent. For a template,
 * request fills in the voucher filter, the company's details and the data files, and print then
 * adds destination and margins before running it.
 */
#include "VoucherPrint.h"

#include "Globals.h"
#include "LibFun01Report.h"
#include "Msg.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "VoucherText.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

namespace VoucherPrint {

namespace {

// The company's format of the kind: 1 the report template, 2 the text layout code; "" none.
QString voucherPrintFormat(int docId, int formatKind)
{
    // The format belongs to a company and a document kind together, so each company can print the
    // same voucher differently. Finding no row gives an empty string, which print takes as not
    // defined.
    const QVariant name = db::scalar(
        g().cnSet, QStringLiteral("SELECT FrmtName FROM PrnFrmt WHERE NewId = ? AND OldId = ? AND DocId = ?"),
        {g().intCompId, formatKind, docId});
    return name.isValid() ? name.toString().trimmed() : QString();
}

// Returns Refused so that a caller can show the message and leave in one statement.
Result voucherPrintSays(const QString& text, const QString& title)
{
    Msg::show(text, Msg::Icon::Information, title);
    return Result::Refused;
}

} // namespace

QString caption(int docId)
{
    // The cases are the document ids declared in VoucherKind.h, from 62 for the cash deposit to 71
    // for the credit note; others get the general title.
    switch (docId) {
    case 62:
        return QStringLiteral("Cash Deposit Report");
    case 63:
        return QStringLiteral("Cash Withdrawal Report");
    case 67:
        return QStringLiteral("Receipt Voucher Report");
    case 68:
        return QStringLiteral("Payment Voucher Report");
    case 69:
        return QStringLiteral("Jernal Voucher Report");
    case 70:
        return QStringLiteral("Debit Note Report");
    case 71:
        return QStringLiteral("Credit Note Report");
    default:
        return QStringLiteral("Report View");
    }
}

QString amountInWords(double amount)
{
    return mdlTextPrint::AmountInWords(amount, 0) + QStringLiteral(" Only");
}

// Builds the request without running it; destination, margins and file name are left to the
// caller. The words are printed as given and are not checked against the voucher's amount.
Printing::ReportRequest request(int docId, qint64 file1Id, const QString& templateName, const QString& words,
                                bool cheque)
{
    const Globals& s = g();
    Printing::ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(templateName);
    // Limits the report to the one voucher, with its id bound to the placeholder.
    rq.setSelectionFormula(QStringLiteral("{File1.File1Id} = ?"), {file1Id});
    rq.setFormula(1, QStringLiteral("CompName"), s.strCompName);
    rq.setFormula(2, QStringLiteral("Address"), QString(s.strCompAdd1 + u' ' + s.strCompAdd2));
    rq.setFormula(3, QStringLiteral("City"), QString(s.strCompCity + QStringLiteral(" - ") + s.strCompPin));
    rq.setFormula(4, QStringLiteral("RIW"), words);
    rq.setFormula(5, QStringLiteral("CompPhone"), QString(QStringLiteral("Ph. ") + s.strCompPhone));
    if (cheque) {
        // No window hands the cheque its first and last amounts: they print as 0.
        rq.setFormula(6, QStringLiteral("FirstDrAmount"), QStringLiteral("0"));
        rq.setFormula(7, QStringLiteral("FirstCrAmount"), QStringLiteral("0"));
        rq.setFormula(8, QStringLiteral("lastDrAmount"), QStringLiteral("0"));
        rq.setFormula(9, QStringLiteral("lastCrAmount"), QStringLiteral("0"));
    }
    // The data files by the template's table positions.
    int masters = 2;
    // Data files are matched by position, year files first and then master files, so the counts
    // must follow the template's tables. A receipt (67) takes positions 0 and 1 from the year and
    // 2 to 4 from the master; a cash withdrawal (63) has one of each; the others have two and two.
    int years = 2;
    if (docId == 63) {
        years = 1;
        masters = 1;
    } else if (docId == 67) {
        masters = 3;
    }
    int position = 0;
    for (int i = 0; i < years; ++i)
        rq.setDataFile(position++, s.strYearDb);
    for (int i = 0; i < masters; ++i)
        rq.setDataFile(position++, s.strMasterDb);
    return rq;
}

Result print(int docId, qint64 file1Id, const Choice& choice, const QString& words)
{
    try {
        // The text layout needs both the printer and the text choice. With another destination the
        // text flag is ignored and the template is used.
        if (choice.destination == Printing::Destination::Printer && choice.text) {
            const QString code = voucherPrintFormat(docId, 2);
            if (code.isEmpty())
                return voucherPrintSays(QStringLiteral("Printing format is not defined."),
                                        QStringLiteral("Validation Message"));
            // Code 8 keeps this size and 9 changes it. Code 55 also prints at this size, but only
            // when olderCodes is off; with it on, 55 is refused like any unlisted code, without a
            // message.
            VoucherText::Stationery paper = VoucherText::Stationery::EightBySix;
            if (code == u"9")
                paper = VoucherText::Stationery::FiveBySix;
            else if (code != u"8" && (choice.olderCodes || code != u"55"))
                return Result::Refused; // a layout the vouchers do not print in
            return VoucherText::print(docId, file1Id, paper, choice.twoColumns) ? Result::Printed
                                                                                : Result::Refused;
        }
        // Checked before the template look-up, so a file name of blanks alone is refused first.
        if (choice.destination == Printing::Destination::File && choice.fileName.trimmed().isEmpty())
            return voucherPrintSays(QStringLiteral("Please enter correct file name."),
                                    QStringLiteral("Validation message"));
        // A cheque has one fixed template, so the company's format is not consulted for it.
        const QString name = choice.cheque ? QString(kChequeTemplate) : voucherPrintFormat(docId, 1);
        // A name alone is not enough: the template must also be found, and both cases give the
        // same message.
        if (name.isEmpty() || Printing::findTemplate(name).isEmpty())
            return voucherPrintSays(QStringLiteral("Report File not Selected."),
                                    QStringLiteral("Validation Message"));
        Printing::ReportRequest rq = request(docId, file1Id, name, words, choice.cheque);
        rq.setDestination(choice.destination);
        rq.setTopMargin(choice.topMargin);
        rq.setLeftMargin(choice.leftMargin);
        if (choice.destination == Printing::Destination::File)
            rq.setPrintFileName(choice.fileName.trimmed());
        // Failed means the report was tried and did not run, while Refused means it was never
        // started.
        return Printing::runReportReported(rq) ? Result::Printed : Result::Failed;
    } catch (const db::DbError& e) {
        Msg::show(QStringLiteral("(Printing) ") + e.description(), Msg::Icon::Information,
                  QStringLiteral("Information message"));
        return Result::Failed;
    }
}

} // namespace VoucherPrint
