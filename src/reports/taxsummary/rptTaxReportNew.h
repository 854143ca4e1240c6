// "VAT Computation Report", the tax summary's parameter window: the period, the document kind,
// the column set (the standard set of the chosen columns, or the customised set with its tax type
// and tax % filters), and the destination. Ok with Screen opens a new "Tax Report" window for each
// Ok; Ok with Excel writes the summary as a workbook under the name chosen in the save dialog
// (nothing when the dialog is cancelled); Ok with "&Printer (Text)" writes
// the standard summary's text print (TaxSummary.txt in the print folder) and sends it to the
// company's text printer. "Cus&tomize" opens the column choice of the standard set.
#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QFileDialog;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class rptTaxReportNew : public QWidget
{
    Q_OBJECT
public:
    explicit rptTaxReportNew(QWidget* parent = nullptr);

    // The document kind of the last Ok (1 Sales All .. 7 Sales Manufacturing); 0 before.
    int intOptType = 0;
    // The tax type filter of the last Ok ("All Tax", "1", ..., "Excise"); empty before. A tax type
    // text not in the list leaves it as it was.
    QString strTaxType;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QRadioButton* otpSales = nullptr;
    QRadioButton* optPurchase = nullptr;
    QRadioButton* optSalesR = nullptr;
    QRadioButton* optPurchaseR = nullptr;
    QRadioButton* optCashMemo = nullptr;
    QRadioButton* optPurMnuf = nullptr;
    QRadioButton* optSalMnuf = nullptr;
    QRadioButton* optStd = nullptr;
    QRadioButton* optCustom = nullptr;
    QComboBox* cmbTaxType = nullptr;
    QLineEdit* txtTaxPer = nullptr;
    QPushButton* cmdColOpt = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* OptXls = nullptr;
    // The standard summary as the text print, to the company's text printer.
    QRadioButton* optTextPrint = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* Pg = nullptr;

private:
    void accept();
    void acceptCustom();
    void openColumnOptions();
    // The file chosen in the save dialog; empty when it is cancelled.
    QString chosenWorkbook();

    QString m_lastWorkbook; // the save dialog starts from the name chosen last
};
