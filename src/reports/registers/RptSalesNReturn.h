// "Report View": the options of the sales-and-return report: one of eight layouts, a period, all
// users or one ("Selected User"). Every Ok shows the report on the screen in a new list window
// (RptLVSales), whatever destination is chosen; the destinations and print modes stay for the
// user to see, and the list window prints.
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

    // Builds the chosen layout and shows it in a new list window; returns it (nullptr when the
    // build failed).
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
