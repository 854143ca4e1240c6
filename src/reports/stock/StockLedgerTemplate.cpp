/*
 * Fills a print request for a stock ledger: the kind picks the template, the run id narrows the
 * rows, and the session overload goes through the run-id one so that both give the same settings.
 */
#include "StockLedgerTemplate.h"

#include "Globals.h"
#include "LibFun01Report.h"

namespace StockLedgerTemplate {

QString period(const QDate& from, const QDate& to)
{
    // An invalid date gives an empty text, so its label then stands alone.
    return QStringLiteral("From date : ") + from.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral("    To Date : ") + to.toString(QStringLiteral("dd/MM/yyyy"));
}

Printing::ReportRequest request(Kind kind, qint64 runId, const QDate& from, const QDate& to, int destination,
                                const QString& filePath)
{
    Printing::ReportRequest rq;
    if (kind == Kind::Plain) {
        rq.reset();
        LibFun01::ShowReportWindowButtons(rq);
    }
    rq.setSelectionFormula(QStringLiteral("{StkLdgr.RunId} = ?"), {runId});
    // The switch has no default: a new Kind needs its own case here, or its request goes out
    // without a report file name.
    switch (kind) {
    case Kind::Plain:
        rq.setReportFileName(QStringLiteral("RptStkLdgr.rpt"));
        break;
    case Kind::Party:
        rq.setReportFileName(QStringLiteral("RptStkLdgrPrty.rpt"));
        break;
    case Kind::Rate:
        rq.setReportFileName(QStringLiteral("RptStkLdgrRate.rpt"));
        break;
    case Kind::Tree:
        rq.setReportFileName(QStringLiteral("RptStkLdgrTree.rpt"));
        break;
    }
    rq.setWindowState(2);
    rq.setFormula(0, QStringLiteral("DateValues"), period(from, to));
    rq.setDataFile(0, g().strWorkDb);
    // Only the rate ledger has a second data file, and it is the same work file as the first.
    if (kind == Kind::Rate)
        rq.setDataFile(1, g().strWorkDb);
    rq.setDestination(destination);
    // For the other destinations filePath is ignored.
    if (destination == 2)
        rq.setPrintFileName(filePath);
    return rq;
}

Printing::ReportRequest request(Kind kind, StockLedger::Session& session, const QDate& from, const QDate& to,
                                int destination, const QString& filePath)
{
    return ReportHeldRows::request(
        session, [&](qint64 runId) { return request(kind, runId, from, to, destination, filePath); });
}

} // namespace StockLedgerTemplate
