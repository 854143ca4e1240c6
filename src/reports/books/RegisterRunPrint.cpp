/*
 * Maps a register kind to its template and title, and packs both with a record selection into a
 * print request. The rows must already stand in the work database under the run id, as the
 * template reads them from there by that id; nothing is built or printed here.
 */
#include "RegisterRunPrint.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"

namespace RegisterRunPrint {

QString templateName(Kind kind)
{
    switch (kind) {
    case Kind::Journal:
        return QStringLiteral("RptJVReg.rpt");
    case Kind::DebitNote:
        return QStringLiteral("RptDebitNoteReg.rpt");
    case Kind::CreditNote:
        return QStringLiteral("RptCreditNoteReg.rpt");
    case Kind::ExpenseSummary:
        return QStringLiteral("RptExpeSumm.rpt");
    case Kind::IncomeSummary:
        return QStringLiteral("RptIncoSumm.rpt");
    }
    // Reached only by a value outside the enum; a new kind needs its own case above.
    return {};
}

QString title(Kind kind, const QDate& from, const QDate& to)
{
    QString head;
    switch (kind) {
    case Kind::Journal:
        head = QStringLiteral("J  V  Register  ");
        break;
    case Kind::DebitNote:
        head = QStringLiteral("Debit Note Register  ");
        break;
    case Kind::CreditNote:
        head = QStringLiteral("Credit Note Register  ");
        break;
    case Kind::ExpenseSummary:
        head = QStringLiteral("Expences Summary  ");
        break;
    case Kind::IncomeSummary:
        head = QStringLiteral("Income Summary  ");
        break;
    }
    const QString dmy = QStringLiteral("dd/MM/yyyy");
    return head + QStringLiteral("From  ") + from.toString(dmy) + QStringLiteral(" to ") + to.toString(dmy);
}

Printing::ReportRequest request(Kind kind, qint64 runId, const QDate& from, const QDate& to, int destination,
                                const QString& fileName)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(templateName(kind));
    rq.setWindowState(2);
    // Without this the template would also take in the rows of other runs in the table.
    rq.setSelectionFormula(QStringLiteral("{JVTempReg.RunId} = ?"), {runId});
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("RptTitle"), title(kind, from, to));
    rq.setDataFile(0, g().strWorkDb);
    rq.setDestination(destination);
    // Destinations other than 2 leave the file name unset, even when the caller passes one.
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace RegisterRunPrint
