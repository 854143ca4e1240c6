#include "MasterReportWindow.h"

#include "LibFun01Keys.h"
#include "ReportEngine.h"

#include <QLineEdit>
#include <QPushButton>

MasterReportWindow::MasterReportWindow(const QString& formName, const QString& title,
                                       MasterReports::Report report, QWidget* parent)
    : QDialog(parent), m_report(report)
{
    setObjectName(formName);
    setWindowTitle(title);
    setModal(false);
    setupReportWindow(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    resize(356, 208);
    LibFun01::InstallFormKeys(this);
}

bool MasterReportWindow::print()
{
    if (!outputBox->checkFileName())
        return false;
    const auto rq = MasterReports::request(m_report, outputBox->destination(), txtFileName->text());
    if (!rq)
        return false; // refused for the file name the box has just checked: not reached
    return Printing::runReportReported(*rq);
}
