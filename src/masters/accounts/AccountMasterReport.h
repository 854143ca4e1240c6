// The account master report (template RptActMst.rpt): the request that prints it with the
// company heading, and the window RptActMst that chooses where it goes.
#pragma once

#include "ReportRequest.h"
#include "ReportWindowControls.h"

#include <QString>
#include <QWidget>

class QGroupBox;

namespace AccountMasterReport {

inline const QString kTemplate = QStringLiteral("RptActMst.rpt");

// The request: template, the company particulars as formulas, the masters file as the data of
// its tables, and the destination (0 window, 1 printer, 2 the PDF file named).
Printing::ReportRequest request(int destination, const QString& fileName);

// Limits the report to one company's groups and accounts (the master-report window sets it).
void selectCompany(Printing::ReportRequest& rq, int companyId);

} // namespace AccountMasterReport

// "Account Master Report": Screen, Printer or File, then Ok.
class RptActMst : public QWidget, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    explicit RptActMst(QWidget* parent = nullptr);

    // Runs the report; false when refused (empty file name) or when the report failed.
    bool cmdOk_Click();

    QGroupBox* fraOutPut = nullptr; // the output box
};
