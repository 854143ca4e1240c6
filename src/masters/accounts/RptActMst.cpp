/*
 * Builds the report's window and, on Ok, hands the chosen destination and file name to the report.
 */
#include "RptActMst.h"

#include "AccountMasterReport.h"
#include "LibFun01Keys.h"
#include "ReportEngine.h"

#include <QPushButton>

RptActMst::RptActMst(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptActMst"));
    setWindowTitle(QStringLiteral("Account Master Report"));
    resize(358, 204);

    setupReportWindow(this);
    // A second pointer to the same box, so it is taken only after setupReportWindow().
    fraOutPut = outputBox;

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
}

bool RptActMst::cmdOk_Click()
{
    // Refused before any report request is built.
    if (!outputBox->checkFileName())
        return false;
    return Printing::runReportReported(
        AccountMasterReport::request(static_cast<int>(outputBox->destination()), outputBox->fileName()));
}
