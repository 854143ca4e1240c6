#include "frmOpnBalRpt.h"

#include "LibFun01Keys.h"
#include "Msg.h"
#include "OpBalReports.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmOpnBalRpt::frmOpnBalRpt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpnBalRpt"));
    setWindowTitle(QStringLiteral("Opening Balance Report"));
    auto* frame = new QGroupBox(QStringLiteral("Destination"), this);
    optScreen = new QRadioButton(QStringLiteral("Screen"), frame);
    optScreen->setObjectName(QStringLiteral("optScreen"));
    optPrinter = new QRadioButton(QStringLiteral("Printer"), frame);
    optPrinter->setObjectName(QStringLiteral("optPrinter"));
    optFile = new QRadioButton(QStringLiteral("File"), frame);
    optFile->setObjectName(QStringLiteral("optFile"));
    txtFileName = new QLineEdit(frame);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    auto* options = new QVBoxLayout(frame);
    options->addWidget(optScreen);
    options->addWidget(optPrinter);
    options->addWidget(optFile);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("File Name"), frame));
    file->addWidget(txtFileName, 1);
    options->addLayout(file);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                destinationChosen();
        });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    optScreen->setChecked(true);
    LibFun01::InstallFormKeys(this);
}

void frmOpnBalRpt::destinationChosen()
{
    txtFileName->clear();
    txtFileName->setEnabled(optFile->isChecked());
    if (optFile->isChecked())
        txtFileName->setFocus();
}

bool frmOpnBalRpt::cmdOk_Click()
{
    int destination = optPrinter->isChecked() ? 1 : 0;
    if (optFile->isChecked()) {
        if (txtFileName->text().trimmed().isEmpty()) {
            Msg::info(QStringLiteral("Please enter correct file name."), QStringLiteral("Validation message"));
            txtFileName->setFocus();
            return false;
        }
        destination = 2;
    }
    cmdOk->setEnabled(false);
    return OpBalReports::run(OpBalReports::request(OpBalReports::Kind::Report, destination, txtFileName->text().trimmed()));
}
