// "VAT Computation Report": the period's purchases, purchase returns, sales and sales returns by
// tax kind and VAT rate class, with the VAT payable per class. Ok computes the figures of the
// period (From Date .. To Date, both included) and sends the statement to the screen list beside
// the options, to the printer (the list printed in the window mode, or as text on the company's
// text printer) or to a text file of the name typed. A run that fails says so and shows nothing;
// each Ok starts afresh.
#pragma once

#include "VatComputation.h"

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class RptVatComputation : public QWidget
{
    Q_OBJECT
public:
    explicit RptVatComputation(QWidget* parent = nullptr);

    // The figures of the last run that completed.
    const VatComputation::Totals& totals() const { return m_totals; }

    // The folder the File output writes into.
    static QString fileFolder();

private:
    void destinationChanged();
    void accept();
    void showStatement();
    void writeFile(const QString& path);

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QGroupBox* frDest = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* TxtFile = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QRadioButton* optText = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    QTreeWidget* lvwsales = nullptr;
    QProgressBar* Pg = nullptr;

    VatComputation::Totals m_totals;
};
