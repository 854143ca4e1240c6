/*
 * Fills in the report request that shows one run of StkPos through its template. The version
 * taking a run id makes all the settings; the version taking a session passes that one to
 * ReportHeldRows::request as the way to make a request once the run id is known.
 */
#include "StockPositionTemplate.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"

namespace StockPositionTemplate {

Printing::ReportRequest request(qint64 runId, const QDate& asOn, const QString& source, int destination,
                                const QString& filePath)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    // The build took only the chosen supplier's products: the run's rows are the selection.
    rq.setSelectionFormula(QStringLiteral("{StkPos.RunId} = ?"), {runId});
    rq.setWindowState(2);
    rq.setReportFileName(QStringLiteral("RptStkPos112.rpt"));
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("RptHdng"),
                  QString(QStringLiteral("As On Date ") + asOn.toString(QStringLiteral("dd/MM/yyyy"))));
    rq.setFormula(7, QStringLiteral("PrdSource"),
                  QString(QStringLiteral("Source of the Product/Supplier : ") +
                          (source.isEmpty() ? QStringLiteral("All") : source)));
    rq.setFormula(8, QStringLiteral("Note"), QString());
    // The template reads the run's rows alone: its one table is the work file's.
    rq.setDataFile(0, g().strWorkDb);
    rq.setDestination(destination);
    // For any other destination filePath is ignored.
    if (destination == 2)
        rq.setPrintFileName(filePath);
    return rq;
}

Printing::ReportRequest request(StockPosition::Session& session, const QDate& asOn, const QString& source,
                                int destination, const QString& filePath)
{
    // The qint64 argument selects the overload above, so this does not call itself. The lambda
    // refers to the arguments of this call and must not be kept beyond it.
    return ReportHeldRows::request(
        session, [&](qint64 runId) { return request(runId, asOn, source, destination, filePath); });
}

} // namespace StockPositionTemplate
