/*
 * Puts up the report window with its own captions, keeps the file name box in step with the
 * destination, and on Ok passes both to OpBalReports as a Report request.
 */
#include "frmOpnBalRpt.h"

#include "LibFun01Keys.h"
#include "OpBalReports.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmOpnBalRpt::frmOpnBalRpt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpnBalRpt"));
    setWindowTitle(QStringLiteral("Opening Balance Report"));
    Printing::OutputBoxOptions look;
    look.title = QStringLiteral("Destination");
    look.mnemonics = false;
    look.fileLabel = QStringLiteral("File Name");
    look.fileOnlyWhenChosen = true;
    setupReportWindow(this, look);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // A change of destination toggles two buttons, one off and one on; only the one
            // switched on is acted upon.
            if (on)
                destinationChosen();
        });
    // Stands after the connections because toggled is emitted at the moment of the change, and a
    // slot connected later would miss it.
    optScreen->setChecked(true);
    LibFun01::InstallFormKeys(this);
}

// Each switch empties the name, so one typed for a file is gone after a change to the printer and
// back.
void frmOpnBalRpt::destinationChosen()
{
    txtFileName->clear();
    txtFileName->setEnabled(optFile->isChecked());
}

bool frmOpnBalRpt::cmdOk_Click()
{
    // Comes first, so that a refused file name leaves the window as it was.
    if (!outputBox->checkFileName())
        return false;
    const int destination = static_cast<int>(outputBox->destination());
    cmdOk->setEnabled(false);
    return OpBalReports::run(
        OpBalReports::request(OpBalReports::Kind::Report, destination, outputBox->fileName()));
}
