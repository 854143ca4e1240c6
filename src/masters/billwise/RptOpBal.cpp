/*
 * Puts up the report window and, on Ok, hands the chosen destination and file name to OpBalReports
 * as a Register request.
 */
#include "RptOpBal.h"

#include "LibFun01Keys.h"
#include "OpBalReports.h"

#include <QPushButton>

RptOpBal::RptOpBal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RptOpBal"));
    setWindowTitle(QStringLiteral("Report of Opening Balance"));
    setupReportWindow(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    LibFun01::InstallFormKeys(this);
}

// The file name is checked before the request is built, so a refusal runs no report.
bool RptOpBal::cmdOk_Click()
{
    if (!outputBox->checkFileName())
        return false;
    const int destination = static_cast<int>(outputBox->destination());
    return OpBalReports::run(
        OpBalReports::request(OpBalReports::Kind::Register, destination, outputBox->fileName()));
}
