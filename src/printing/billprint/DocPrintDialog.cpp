/*
 * Builds the frame shared by the document print dialogs and turns its controls into an Output. A
 * derived dialog adds its controls to body after this constructor has run, and its cmdOk_Click()
 * passes output() to a print call and the result through afterPrint().
 */
#include "DocPrintDialog.h"

#include "BillPrintBoxes.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DocPrintDialog::DocPrintDialog(const QString& objectName, const QString& caption,
                               const QList<std::pair<QString, QString>>& modes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    frDest = BillPrintBoxes::destinationBox(this);
    // The mode box is given the destination box, so it must be created second. Without modes
    // frPrMode stays null, and later code has to test it.
    if (!modes.isEmpty())
        frPrMode = new BillPrintBoxes::PrintModeBox(this, frDest, modes);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* layout = new QVBoxLayout(this);
    body = new QVBoxLayout;
    layout->addLayout(body);
    auto* options = new QHBoxLayout;
    options->addWidget(frDest);
    if (frPrMode)
        options->addWidget(frPrMode);
    layout->addLayout(options);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    LibFun01::InstallFormKeys(this);
}

DocBillPrint::Output DocPrintDialog::output() const
{
    DocBillPrint::Output out;
    out.destination = frDest->destination();
    out.fileName = BillPrintBoxes::outputFile(frDest->fileName());
    // The last option is the window mode. With two options, index 0 means text and index 1 does
    // not.
    out.text = frPrMode && frPrMode->chosen() < frPrMode->options.size() - 1;
    return out;
}

DocPrintDialog::Result DocPrintDialog::afterPrint(Result r)
{
    // The result is handed back unchanged.
    if (frDest->destination() == Printing::Destination::File && frDest->fileName().isEmpty())
        frDest->txtFileName->setFocus();
    return r;
}
