/*
 * Fills a report request from the global company data and file paths, then passes it to the report
 * engine. Callers build the request first and hand the result to run.
 */
#include "OpBalReports.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"
#include "ReportEngine.h"

namespace OpBalReports {

Printing::ReportRequest request(Kind kind, int destination, const QString& fileName)
{
    const Globals& gl = g();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(kind == Kind::Register ? QStringLiteral("RptOpBal.rpt")
                                                : QStringLiteral("RptOpnBal.rpt"));
    rq.setWindowState(2);
    rq.setSelectionFormula(QString());
    // A negative destination leaves the setting as reset made it. The file name is used for
    // destination 2 alone and ignored otherwise.
    if (destination >= 0)
        rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
    // The register takes the shared company formulas, while the other report sets its five by
    // number, title included.
    if (kind == Kind::Register) {
        Printing::setCompanyFormulas(rq);
    } else {
        rq.setFormula(1, QStringLiteral("CompName"), gl.strCompName);
        rq.setFormula(2, QStringLiteral("CompAdd1"), gl.strCompAdd1);
        rq.setFormula(3, QStringLiteral("CompCity"), gl.strCompCity);
        rq.setFormula(4, QStringLiteral("CompPin"), gl.strCompPin);
        rq.setFormula(5, QStringLiteral("RptTitle"), QStringLiteral("Opening Balance Report "));
    }
    rq.setDataFile(0, gl.strYearDb);
    rq.setDataFile(1, gl.strMasterDb);
    return rq;
}

bool run(const Printing::ReportRequest& rq)
{
    return Printing::runReportReported(rq);
}

} // namespace OpBalReports
