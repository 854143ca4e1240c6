/*
 * Fills in a print request for the ledger's report template: company values, title, work database,
 * run selection and destination. The overload with held rows starts from the plain request and
 * only adds the rows, so a change to the title or selection reaches both prints.
 */
#include "LedgerTemplate.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"

namespace LedgerTemplate {

Printing::ReportRequest request(qint64 runId, const QString& accountName, const QDate& from, const QDate& to,
                                int destination, const QString& fileName)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(QStringLiteral("rptLedger.rpt"));
    rq.setWindowState(2);
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("RptTitle"),
                  QString(QStringLiteral("Ledger of ") + accountName + QStringLiteral(" from ") +
                          from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" to ") +
                          to.toString(QStringLiteral("dd-MMM-yyyy"))));
    rq.setDataFile(0, g().strWorkDb);
    // The work table can hold several runs; the bound run id limits the print to one.
    rq.setSelectionFormula(QStringLiteral("{ActLedg.RunId} = ?"), {runId});
    rq.setDestination(destination);
    // The file name is passed on for a PDF only; other destinations ignore it.
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

Printing::ReportRequest request(qint64 runId, const LedgerBuild::Rows& held, const QString& accountName,
                                const QDate& from, const QDate& to, int destination, const QString& fileName)
{
    Printing::ReportRequest rq = request(runId, accountName, from, to, destination, fileName);
    // The rows are attached under the ledger table's name, the one the selection formula refers
    // to, and are shared with the caller.
    rq.setTableRows(LedgerBuild::kLedgerTable, LedgerBuild::table(runId, held));
    return rq;
}

} // namespace LedgerTemplate
