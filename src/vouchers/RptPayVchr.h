// The older voucher print window: the options of the voucher print window (where the voucher
// goes, "Text Mode" or "Window Mode" for the printer) with a "Margin" frame whose "Top" and "Left"
// boxes (twips, digits only, typed only while "&Screen" is chosen) set the page's margins of the
// template's print; an empty box keeps the template's. It prints no cheque, and as text knows the
// codes "8" (8x6) and "9" (5x6) only.
#pragma once

#include "DocPrintDialog.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

class RptPayVchr : public DocPrintDialog
{
public:
    // words: the voucher's amount in words followed by " Only".
    RptPayVchr(int docId, qint64 file1Id, const QString& words, QWidget* parent = nullptr);

    Result cmdOk_Click() override;

    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QGroupBox* frMargin = nullptr;
    QLineEdit* TxtTop = nullptr;
    QLineEdit* TxtLeft = nullptr;

private:
    void destinationChosen();

    int m_docId;
    qint64 m_file1Id;
    QString m_words;
};
