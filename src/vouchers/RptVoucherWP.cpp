/*
 * Prints a voucher by two routes that both end in VoucherPrint::print. The window route reads
 * destination, file name and mode from the dialog's controls on Ok and passes the result through
 * afterPrint; the direct route derives the choice from a mode number. The voucher's ids, its words
 * and the two flags are fixed when the window is built, so one window serves one voucher.
 */
#include "RptVoucherWP.h"

#include "BillPrintBoxes.h"
#include "Dialogs.h"
#include "ReportOutputBox.h"
#include "VoucherPrint.h"

#include <QRadioButton>

RptVoucherWP::RptVoucherWP(int docId, qint64 file1Id, const QString& words, bool cheque, QWidget* parent,
                           bool twoColumns)
    : DocPrintDialog(QStringLiteral("RptVoucherWP"), VoucherPrint::caption(docId),
                     {{QStringLiteral("Text Mode"), QStringLiteral("optTextMode")},
                      {QStringLiteral("Window Mode"), QStringLiteral("optWinMode")}},
                     parent),
      m_docId(docId), m_file1Id(file1Id), m_words(words), m_cheque(cheque), m_twoColumns(twoColumns)
{
    optTextMode = frPrMode->options.at(0);
    optWinMode = frPrMode->options.at(1);
    // Opens on the screen, through the template.
    frDest->optScreen->setChecked(true);
    optWinMode->setChecked(true);
}

void RptVoucherWP::showFor(int docId, qint64 file1Id, const QString& words, bool cheque, QWidget* parent,
                           bool twoColumns)
{
    RptVoucherWP d(docId, file1Id, words, cheque, parent, twoColumns);
    Dialogs::exec(d);
}

DocPrintDialog::Result RptVoucherWP::printDirectly(int docId, qint64 file1Id, const QString& words,
                                                   int printMode, bool twoColumns)
{
    VoucherPrint::Choice c;
    // Only 1 selects the window and only 3 turns text on, so any other number, such as 0, prints
    // like 2.
    c.destination = printMode == 1 ? Printing::Destination::Window : Printing::Destination::Printer;
    c.text = printMode == 3;
    c.twoColumns = twoColumns;
    // The result goes straight back to the caller; there is no window here for afterPrint to act
    // on.
    return VoucherPrint::print(docId, file1Id, c, words);
}

DocPrintDialog::Result RptVoucherWP::cmdOk_Click()
{
    const DocBillPrint::Output out = output();
    VoucherPrint::Choice c;
    c.destination = out.destination;
    c.fileName = out.fileName;
    c.text = out.text;
    c.cheque = m_cheque;
    c.twoColumns = m_twoColumns;
    return afterPrint(VoucherPrint::print(m_docId, m_file1Id, c, m_words));
}
