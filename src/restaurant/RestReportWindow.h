// The options window of the restaurant reports: rptSalRptHot (the sales report: period, bill
// categories, pay modes) and rptKotDatewise (the KOT report: period), each opened for one of its
// three layouts, and RptMaster (a master list: the destination only). Ok checks the choice and
// prints the report to the screen, the printer or a file.
#pragma once

#include "ReportRequest.h"
#include "RestReports.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace Printing {
class ReportOutputBox;
}

class RestReportWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RestReportWindow(RestReports::Layout layout, QWidget* parent = nullptr);

    // The choice as the boxes hold it.
    RestReports::Choice choice() const;
    // Ok: checks and prints; false when refused or when the report failed.
    bool print();
    // The request of the last print (empty before one).
    const Printing::ReportRequest& lastRequest() const { return m_last; }

    QDateEdit* DTPFrDt = nullptr; // none on a master list
    QDateEdit* DTPToDt = nullptr;
    std::array<QCheckBox*, 5> rptType{}; // sales report only
    std::array<QCheckBox*, 4> PayMode{}; // sales report only
    Printing::ReportOutputBox* frDest = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    RestReports::Layout m_layout;
    Printing::ReportRequest m_last;
};
