/*
 * Builds the sales bill dialog and turns its widgets into a print request. The constructor creates
 * and wires the controls, choice() reads them into one Choice, and cmdOk_Click() hands that with
 * the document to SalesBillPrint::print(). Nothing is cached between prints, so each Ok prints
 * what the controls show at that moment.
 */
#include "RptSales.h"

#include "BillPrintBoxes.h"
#include "Dialogs.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The dialog keeps its own copy of the document, so later changes to the caller's object do not
// reach a repeated print.
RptSales::RptSales(const SalesBillPrint::Document& doc, QWidget* parent) : QDialog(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("RptSales"));
    setWindowTitle(QStringLiteral("Sales Invoice Report"));
    frDest = BillPrintBoxes::destinationBox(this);
    frPrMode =
        new BillPrintBoxes::PrintModeBox(this, frDest,
                                         {{QStringLiteral("Text Mode"), QStringLiteral("optTextMode")},
                                          {QStringLiteral("Window Mode"), QStringLiteral("optWinMode")}});
    // The positions follow the order of the list above: 0 is text, 1 is window. Reordering that
    // list would swap the two pointers and so the mode that choice() reports.
    optTextMode = frPrMode->options.at(0);
    optWinMode = frPrMode->options.at(1);
    using SalesBillPrint::Marking;
    Frame2 = new BillPrintBoxes::CopyMarkingBox(
        this, {Marking::Original, Marking::Duplicate, Marking::Triplicate, Marking::Extra});
    Frame2->optOrig->setChecked(true);
    chkSub = new QCheckBox(QStringLiteral("Print sub dealer bill"), this);
    chkSub->setObjectName(QStringLiteral("chkSub"));
    Label1 = new QLabel(QStringLiteral("RptSalStdVATSub.rpt"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* top = new QGridLayout;
    top->addWidget(frDest, 0, 0);
    top->addWidget(frPrMode, 0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame2);
    auto* sub = new QHBoxLayout;
    sub->addWidget(chkSub);
    sub->addWidget(Label1);
    sub->addStretch();
    layout->addLayout(sub);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    // The lambda drops the Outcome that cmdOk_Click() returns. It closes nothing, so only Close or
    // another reject ends the dialog.
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    LibFun01::InstallFormKeys(this);
}

void RptSales::showFor(const SalesBillPrint::Document& doc, QWidget* parent)
{
    RptSales dialog(doc, parent);
    Dialogs::exec(dialog);
}

SalesBillPrint::Choice RptSales::choice() const
{
    SalesBillPrint::Choice c;
    c.destination = frDest->destination();
    c.mode = optWinMode->isChecked() ? SalesBillPrint::Mode::Window : SalesBillPrint::Mode::Text;
    c.fileName = BillPrintBoxes::outputFile(frDest->fileName());
    c.marking = Frame2->marking();
    c.subDealer = chkSub->isChecked();
    return c;
}

SalesBillPrint::Outcome RptSales::cmdOk_Click()
{
    const SalesBillPrint::Choice c = choice();
    const SalesBillPrint::Outcome out = SalesBillPrint::print(m_doc, c);
    // print() has already refused a File destination without a name, so the cursor goes to the box
    // the operator must fill before pressing Ok again.
    if (c.destination == Printing::Destination::File && c.fileName.isEmpty())
        frDest->txtFileName->setFocus();
    return out;
}
