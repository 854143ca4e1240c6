/*
 * Offers the output choice for the opening balance register and prints it on Ok. The output box
 * does the work of checking the file name and reporting the destination; the handler asks it in
 * that order, then builds and runs the request.
 */
#include "RptOpBal.h"

#include "LibFun01Keys.h"
#include "Msg.h"
#include "OpBalReports.h"
#include "ReportOutputBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RptOpBal::RptOpBal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RptOpBal"));
    setWindowTitle(QStringLiteral("Report of Opening Balance"));
    auto* out = new Printing::ReportOutputBox(this);
    // Kept besides the single controls because Ok asks the box itself for the check, the
    // destination and the name.
    m_out = out;
    optScreen = out->optScreen;
    optPrinter = out->optPrinter;
    optFile = out->optFile;
    txtFileName = out->txtFileName;
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(out);
    layout->addLayout(buttons);
    LibFun01::InstallFormKeys(this);
}

bool RptOpBal::cmdOk_Click()
{
    // Has to come first: a refusal ends here, before a request is built.
    if (!m_out->checkFileName())
        return false;
    // request() takes the destination as a number, so the box's value is cast.
    const int destination = static_cast<int>(m_out->destination());
    return OpBalReports::run(
        OpBalReports::request(OpBalReports::Kind::Register, destination, m_out->fileName()));
}
