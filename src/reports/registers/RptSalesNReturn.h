// "Report View": the options of the sales-and-return report: one of eight layouts, a period, all
// users or one ("Selected User"). Ok with Screen shows the report in a new list window
// (RptLVSales); with Printer prints the same listing in the chosen print mode (graphics on the
// default printer, text to the company's text printer); with File writes the text listing to the
// named file.
#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class RptLVSales;

namespace Printing {
class ReportOutputBox;
}

class RptSalesNReturn : public QWidget
{
    Q_OBJECT
public:
    explicit RptSalesNReturn(QWidget* parent = nullptr);

    // Builds the chosen layout and sends it where chosen; returns the new list window of the
    // screen (nullptr for the printer, the file, or when the build failed).
    RptLVSales* cmdOk_Click();

    QList<QRadioButton*> layouts; // OptSRDateWise ... OptUWiseBillCC, layouts 1 to 8
    Printing::ReportOutputBox* frDest = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* OptText66 = nullptr;
    QLabel* labPage = nullptr;
    QLabel* labPrnName = nullptr;
    QCheckBox* chkAll = nullptr;
    QComboBox* cmbUName = nullptr;
    QDateEdit* DTPFr = nullptr;
    QDateEdit* DTPTo = nullptr;
    QProgressBar* Pg = nullptr;

private:
    void destinationChanged();
    void printModeChanged();
};
