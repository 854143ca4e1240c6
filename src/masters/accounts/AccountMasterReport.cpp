/*
 * Builds the print request for the account master list, with every data position pointing at the
 * masters file; selectCompany() then narrows it to one company.
 */
#include "AccountMasterReport.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"

namespace AccountMasterReport {

Printing::ReportRequest request(int destination, const QString& fileName)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(kTemplate);
    rq.setWindowState(2);
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("CompPhone"), g().strCompPhone);
    for (int position = 0; position < 3; ++position)
        rq.setDataFile(position, g().strMasterDb);
    return rq;
}

// Groups and accounts are both filtered: for company 4 the two marks each receive 4, so neither
// table brings in another company's rows.
void selectCompany(Printing::ReportRequest& rq, int companyId)
{
    rq.setSelectionFormula(QStringLiteral("{ActGrpMst.NewId} = ? And {ActMst.NewId} = ?"),
                           {companyId, companyId});
}

} // namespace AccountMasterReport
