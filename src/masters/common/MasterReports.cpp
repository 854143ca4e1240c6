#include "MasterReports.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"

namespace MasterReports {

Report productWindowReport(int docId)
{
    return docId == 1 ? Report::Accounts : Report::Products;
}

std::optional<Printing::ReportRequest> request(Report report, Printing::Destination destination,
                                               const QString& fileName)
{
    if (destination == Printing::Destination::File && fileName.trimmed().isEmpty())
        return std::nullopt;
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    const Globals& gl = g();
    switch (report) {
    case Report::Units:
    case Report::Terms:
        rq.setReportFileName(report == Report::Units ? QStringLiteral("RptUnitMst.rpt")
                                                     : QStringLiteral("RptTermMst.rpt"));
        Printing::setCompanyFormulas(rq);
        rq.setDataFile(0, gl.strMasterDb);
        break;
    case Report::Products:
    case Report::Accounts:
        if (report == Report::Accounts) {
            rq.setReportFileName(QStringLiteral("RptActMst.rpt"));
            rq.setSelectionFormula(QStringLiteral("{ActGrpMst.NewId} = ? and {ActMst.NewId} = ?"),
                                   {gl.intCompId, gl.intCompId});
        } else {
            rq.setReportFileName(QStringLiteral("RptPrdMst.rpt"));
            rq.setSelectionFormula(
                QStringLiteral("{PrdGrpMn.NewId} = ? and {PrdGrpMst.NewId} = ? and {PrdMst.NewId} = ?"),
                {gl.intCompId, gl.intCompId, gl.intCompId});
        }
        rq.setFormula(1, QStringLiteral("CompName"), gl.strCompName);
        rq.setFormula(2, QStringLiteral("Address"),
                      QString(gl.strCompAdd1 + QStringLiteral(", ") + gl.strCompAdd2));
        rq.setFormula(4, QStringLiteral("City"),
                      QString(gl.strCompCity + QStringLiteral(" - ") + gl.strCompPin));
        rq.setDataFile(0, gl.strMasterDb);
        rq.setDataFile(1, gl.strMasterDb);
        if (report == Report::Products)
            rq.setDataFile(2, gl.strMasterDb);
        break;
    }
    rq.setWindowState(2);
    rq.setDestination(destination);
    if (destination == Printing::Destination::File)
        rq.setPrintFileName(fileName.trimmed());
    return rq;
}

} // namespace MasterReports
