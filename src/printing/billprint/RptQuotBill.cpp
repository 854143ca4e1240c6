/*
 * Offers four print modes for one saved quotation and turns the chosen one into a text layout on
 * Ok. The base dialog supplies the option box and the output choice, and showFor() runs the dialog
 * modally on the stack.
 */
#include "RptQuotBill.h"

#include "BillPrintBoxes.h"
#include "Dialogs.h"

#include <QRadioButton>

RptQuotBill::RptQuotBill(qint64 spId, QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptQuotBill"), QStringLiteral("Quotation Report"),
                     {{QStringLiteral("Text Mode (6 X 6)"), QStringLiteral("optText6X6")},
                      {QStringLiteral("Text Mode (Stanard)"), QStringLiteral("optTextStd")},
                      {QStringLiteral("Text Mode (8 X 6)"), QStringLiteral("optText8X6")},
                      {QStringLiteral("Window Mode"), QStringLiteral("optWinMode")}},
                     parent),
      m_spId(spId)
{
}

void RptQuotBill::showFor(qint64 spId, QWidget* parent)
{
    RptQuotBill d(spId, parent);
    Dialogs::exec(d);
}

DocPrintDialog::Result RptQuotBill::cmdOk_Click()
{
    using DocBillPrint::QuotationText;
    // The index follows the constructor's option order, so reordering the options changes the
    // layouts: 1 is Standard, 2 is EightBySix, and 0 or Window Mode (3) gives SixBySix.
    const int mode = frPrMode->chosen();
    const QuotationText layout = mode == 1   ? QuotationText::Standard
                                 : mode == 2 ? QuotationText::EightBySix
                                             : QuotationText::SixBySix;
    return afterPrint(DocBillPrint::printQuotation(m_spId, output(), layout));
}
