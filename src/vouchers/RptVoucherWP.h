// The voucher print window: where the voucher goes ("&Screen", "&Printer", "&File" with its name)
// and, for the printer, "Text Mode" on pre-printed stationery or "Window Mode" through the
// template; "&Ok" prints, the window stays open until "&Close". Its caption names the kind
// ("Jernal Voucher Report" for the journal). A cheque print is a request of its own: the next
// print of the same voucher prints the voucher again.
#pragma once

#include "DocPrintDialog.h"

class QRadioButton;

class RptVoucherWP : public DocPrintDialog
{
public:
    // words: the voucher's amount in words followed by " Only"; cheque: print the cheque template;
    // twoColumns: a 5x6 text print lists the lines by their sides (VoucherPrint::Choice).
    RptVoucherWP(int docId, qint64 file1Id, const QString& words, bool cheque, QWidget* parent = nullptr,
                 bool twoColumns = false);

    // Shown modally (through the dialog seam).
    static void showFor(int docId, qint64 file1Id, const QString& words, bool cheque, QWidget* parent,
                        bool twoColumns = false);
    // The receipt's print modes 1 to 3 run Ok without showing the window: 1 the screen, 2 the
    // printer through the template, 3 the printer as text.
    static Result printDirectly(int docId, qint64 file1Id, const QString& words, int printMode,
                                bool twoColumns = false);

    Result cmdOk_Click() override;

    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;

private:
    int m_docId;
    qint64 m_file1Id;
    QString m_words;
    bool m_cheque;
    bool m_twoColumns;
};
