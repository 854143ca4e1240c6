/*
 * Adds two margin boxes to the print dialog of DocPrintDialog, which supplies the destination
 * frame, the mode options and the reading of the output choice. The constructor builds the boxes
 * and ties their frame to the chosen destination. On Ok, destination, mode and margins are
 * gathered into one VoucherPrint::Choice, and the result of the print goes through afterPrint.
 */
#include "RptPayVchr.h"

#include "BillPrintBoxes.h"
#include "NumberInput.h"
#include "ReportOutputBox.h"
#include "VoucherPrint.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A margin box: digits only (the form's keys select its whole text when it gets the focus).
QLineEdit* payVchrMargin(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Up to 9999 twips (about 17.6 cm): a wider margin leaves no page to print on.
    NumberInput::apply(box, NumberInput::Range{0, 9999, 0});
    return box;
}

// Keeps an empty box apart from a typed zero: empty gives -1, for no margin chosen, while "0"
// gives 0 and "567" gives 567.
int payVchrTwips(const QLineEdit* box)
{
    return box->text().trimmed().isEmpty() ? -1 : box->text().trimmed().toInt();
}

} // namespace

RptPayVchr::RptPayVchr(int docId, qint64 file1Id, const QString& words, QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptPayVchr"), VoucherPrint::caption(docId),
                     {{QStringLiteral("Text Mode"), QStringLiteral("optTextMode")},
                      {QStringLiteral("Window Mode"), QStringLiteral("optWinMode")}},
                     parent),
      m_docId(docId), m_file1Id(file1Id), m_words(words)
{
    // The indexes follow the order of the list given to the base constructor, so a change of order
    // there needs the same change here.
    optTextMode = frPrMode->options.at(0);
    optWinMode = frPrMode->options.at(1);
    frMargin = new QGroupBox(QStringLiteral("Margin"), this);
    frMargin->setObjectName(QStringLiteral("frMargin"));
    TxtTop = payVchrMargin(frMargin, QStringLiteral("TxtTop"));
    TxtLeft = payVchrMargin(frMargin, QStringLiteral("TxtLeft"));
    auto* margins = new QFormLayout(frMargin);
    margins->addRow(QStringLiteral("Top"), TxtTop);
    margins->addRow(QStringLiteral("Left"), TxtLeft);
    body->addWidget(frMargin);
    for (QRadioButton* option : {frDest->optScreen, frDest->optPrinter, frDest->optFile})
        connect(option, &QRadioButton::toggled, this, &RptPayVchr::destinationChosen);
    frDest->optScreen->setChecked(true);
    optWinMode->setChecked(true);
    // Called outright because toggled is sent only on a change: had the screen option been checked
    // already, the frame's state would not have been set.
    destinationChosen();
}

void RptPayVchr::destinationChosen()
{
    frMargin->setEnabled(frDest->optScreen->isChecked());
}

DocPrintDialog::Result RptPayVchr::cmdOk_Click()
{
    const DocBillPrint::Output out = output();
    VoucherPrint::Choice c;
    c.destination = out.destination;
    c.fileName = out.fileName;
    c.text = out.text;
    c.olderCodes = true;
    c.topMargin = payVchrTwips(TxtTop);
    c.leftMargin = payVchrTwips(TxtLeft);
    return afterPrint(VoucherPrint::print(m_docId, m_file1Id, c, m_words));
}
