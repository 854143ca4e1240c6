// "Patti Report": the date-wise, product-wise and vendor-wise reports and the patti report of a
// period of the open year, the middle two of every vendor and product or of one each, to the
// screen, the printer or a file. The patti window opens one more of these at each press of its
// "Report Options".
#pragma once

#include "PattiReports.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace Printing {
class ReportOutputBox;
}

class RptPattiReport : public QWidget
{
    Q_OBJECT
public:
    explicit RptPattiReport(QWidget* parent = nullptr);

    // The choice as the boxes hold it, for the open company and year.
    PattiReports::Choice choice() const;
    // Ok: the period and file name checked, then the report sent; false when refused or failed.
    bool print();

    QRadioButton* optDateWise = nullptr;
    QRadioButton* optProductWise = nullptr;
    QRadioButton* optVendorWise = nullptr;
    QRadioButton* optPatti = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QGroupBox* frVendor = nullptr;
    QRadioButton* OptVenAll = nullptr;
    QRadioButton* OptVenSel = nullptr;
    QComboBox* CmbVen = nullptr;
    QGroupBox* frProduct = nullptr;
    QRadioButton* OptPrdAll = nullptr;
    QRadioButton* OptPrdSel = nullptr;
    QComboBox* cmbPrd = nullptr;
    Printing::ReportOutputBox* frDest = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void kindChosen();
};
