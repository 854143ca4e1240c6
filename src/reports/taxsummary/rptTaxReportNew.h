// "VAT Computation Report", the tax summary's parameter window: the period, the document kind,
// the column set (the standard set of the chosen columns, or the customised set with its tax type
// and tax % filters), and the destination. Ok with Screen opens a new "Tax Report" window for each
// Ok; Ok with Excel writes the summary as a workbook under the name chosen in the save dialog
// (nothing when the dialog is cancelled); Ok with "&Printer (Text)" writes
// the standard summary's text print (TaxSummary.txt in the print folder) and sends it to the
// company's text printer. "Cus&tomize" opens the column choice of the standard set.
#pragma once

#include "TaxSummary.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QDateEdit;
class QFileDialog;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TaxSummaryPrint;

class rptTaxReportNew : public QWidget
{
    Q_OBJECT
public:
    explicit rptTaxReportNew(QWidget* parent = nullptr);
    ~rptTaxReportNew() override;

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
    // The print mode of the standard summary's printed form (hidden): "Window Mode" on the printer,
    // "Text Mode (A4)" to the text stream.
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QRadioButton* optText = nullptr;

    // The standard summary's printed form, for the caller that drives it: the caller gives
    // taxPrint() its text stream (or the painter it began on the printer) and the first page
    // number, runs PrintTaxPageHead, PrintTaxSummary and PrintTaxPageFoot(2), then closes the
    // stream (or ends the printer). Each procedure prints in the mode "Print Mode" chooses, for
    // the kind and period chosen on the form.
    TaxSummaryPrint& taxPrint();
    // Selects the period's bills (Pg shows the count of lines read) and prints each bill's line.
    void PrintTaxSummary();
    void PrintTaxBillRow(const TaxSummary::Bill& bill);
    void CheckTaxPageEnd();
    // Reads the column choice anew, then prints the heading.
    void PrintTaxPageHead();
    void PrintTaxPageFoot(int kind);

private:
    // The document kind the options choose (1 Sales All .. 7 Sales Manufacturing).
    int chosenKind() const;
    void accept();
    void acceptCustom();
    // The period and kind the boxes give, under the company's tax pick-up as it stands now.
    TaxSummary::Period period() const;
    void openColumnOptions();
    // The file chosen in the save dialog; empty when it is cancelled.
    QString chosenWorkbook();

    QString m_lastWorkbook; // the save dialog starts from the name chosen last
    std::unique_ptr<TaxSummaryPrint> m_print;
};
