#include "AccountMasterReport.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "LibFun01Report.h"
#include "ReportEngine.h"

#include <QPushButton>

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

void selectCompany(Printing::ReportRequest& rq, int companyId)
{
    rq.setSelectionFormula(QStringLiteral("{ActGrpMst.NewId} = ? And {ActMst.NewId} = ?"),
                           {companyId, companyId});
}

} // namespace AccountMasterReport

RptActMst::RptActMst(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptActMst"));
    setWindowTitle(QStringLiteral("Account Master Report"));
    resize(358, 204);

    setupReportWindow(this);
    fraOutPut = outputBox;

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
}

bool RptActMst::cmdOk_Click()
{
    if (!outputBox->checkFileName())
        return false;
    return Printing::runReportReported(
        AccountMasterReport::request(static_cast<int>(outputBox->destination()), outputBox->fileName()));
}
