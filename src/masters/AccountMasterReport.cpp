/*
 * Builds the print request for the account master report and runs the window that asks where to
 * print it. The window's Ok handler turns the option buttons into a destination number, refuses a
 * file without a name and hands the finished request to the print engine. The namespace functions
 * hold no widgets and take what varies as arguments, while the company heading and the masters
 * database path come from the shared globals at the moment of the call.
 */
#include "AccountMasterReport.h"

#include "Globals.h"
#include "LibFun01Keys.h"
#include "LibFun01Report.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace AccountMasterReport {

Printing::ReportRequest request(int destination, const QString& fileName)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(kTemplate);
    rq.setWindowState(2);
    rq.setDestination(destination);
    // Only destination 2, the file, uses fileName; for 0 and 1 the argument is ignored.
    if (destination == 2)
        rq.setPrintFileName(fileName);
    rq.setFormula(1, QStringLiteral("CompName"), g().strCompName);
    rq.setFormula(2, QStringLiteral("CompAdd1"), g().strCompAdd1);
    rq.setFormula(3, QStringLiteral("CompAdd2"), g().strCompAdd2);
    rq.setFormula(4, QStringLiteral("CompCity"), g().strCompCity);
    rq.setFormula(5, QStringLiteral("CompPin"), g().strCompPin);
    rq.setFormula(6, QStringLiteral("CompPhone"), g().strCompPhone);
    // Data file positions count from 0, while the formulas above count from 1. All three get the
    // same masters database.
    for (int position = 0; position < 3; ++position)
        rq.setDataFile(position, g().strMasterDb);
    return rq;
}

void selectCompany(Printing::ReportRequest& rq, int companyId)
{
    // The id is bound twice, once for each placeholder, so that groups and accounts are both held
    // to the company: for company 3 both NewId columns must equal 3.
    rq.setSelectionFormula(QStringLiteral("{ActGrpMst.NewId} = ? And {ActMst.NewId} = ?"),
                           {companyId, companyId});
}

} // namespace AccountMasterReport

RptActMst::RptActMst(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptActMst"));
    setWindowTitle(QStringLiteral("Account Master Report"));
    resize(358, 204);

    // The members point at the output box's own controls, so they are usable only while that box
    // exists.
    auto* out = new Printing::ReportOutputBox(this);
    fraOutPut = out;
    optScreen = out->optScreen;
    optPrinter = out->optPrinter;
    optFile = out->optFile;
    txtFileName = out->txtFileName;

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraOutPut);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
}

bool RptActMst::cmdOk_Click()
{
    // Printer gives 1 and file gives 2; anything else, including no button checked, falls through
    // to 0.
    const int destination = optPrinter->isChecked() ? 1 : (optFile->isChecked() ? 2 : 0);
    // A name made only of blanks counts as missing, which matches the trimmed name passed on
    // below.
    if (destination == 2 && txtFileName->text().trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        txtFileName->setFocus();
        return false;
    }
    return Printing::runReportReported(
        AccountMasterReport::request(destination, txtFileName->text().trimmed()));
}
