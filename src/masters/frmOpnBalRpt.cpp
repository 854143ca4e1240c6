#include "frmOpnBalRpt.h"

#include "LibFun01Keys.h"
#include "Msg.h"
#include "OpBalReports.h"
#include "ReportOutputBox.h"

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
    Printing::OutputBoxOptions look;
    look.title = QStringLiteral("Destination");
    look.mnemonics = false;
    look.fileLabel = QStringLiteral("File Name");
    look.fileOnlyWhenChosen = true;
    auto* out = new Printing::ReportOutputBox(this, look);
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
    layout->addWidget(out);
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
    if (!m_out->checkFileName())
        return false;
    const int destination = static_cast<int>(m_out->destination());
    cmdOk->setEnabled(false);
    return OpBalReports::run(
        OpBalReports::request(OpBalReports::Kind::Report, destination, m_out->fileName()));
}
