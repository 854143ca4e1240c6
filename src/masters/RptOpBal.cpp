#include "RptOpBal.h"

#include "LibFun01Keys.h"
#include "Msg.h"
#include "OpBalReports.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RptOpBal::RptOpBal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RptOpBal"));
    setWindowTitle(QStringLiteral("Report of Opening Balance"));
    auto* frame = new QGroupBox(QStringLiteral("Out Put"), this);
    optScreen = new QRadioButton(QStringLiteral("&Screen"), frame);
    optScreen->setObjectName(QStringLiteral("optScreen"));
    optPrinter = new QRadioButton(QStringLiteral("&Printer"), frame);
    optPrinter->setObjectName(QStringLiteral("optPrinter"));
    optFile = new QRadioButton(QStringLiteral("&File"), frame);
    optFile->setObjectName(QStringLiteral("optFile"));
    txtFileName = new QLineEdit(frame);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    auto* options = new QVBoxLayout(frame);
    options->addWidget(optScreen);
    options->addWidget(optPrinter);
    auto* file = new QHBoxLayout;
    file->addWidget(optFile);
    file->addWidget(txtFileName, 1);
    options->addLayout(file);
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
    layout->addWidget(frame);
    layout->addLayout(buttons);
    LibFun01::InstallFormKeys(this);
}

bool RptOpBal::cmdOk_Click()
{
    int destination = -1;
    if (optScreen->isChecked())
        destination = 0;
    else if (optPrinter->isChecked())
        destination = 1;
    else if (optFile->isChecked()) {
        if (txtFileName->text().trimmed().isEmpty()) {
            Msg::info(QStringLiteral("Please enter correct file name."), QStringLiteral("Validation message"));
            txtFileName->setFocus();
            return false;
        }
        destination = 2;
    }
    return OpBalReports::run(OpBalReports::request(OpBalReports::Kind::Register, destination, txtFileName->text().trimmed()));
}
