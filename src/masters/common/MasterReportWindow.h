// The master report window: output to the screen, the printer or a file, Ok and Close. One
// window serves the unit report RptUnitMst, the term report RptTermMst and the product master
// report RptPrdMst (which prints the account master when opened for document kind 1).
#pragma once

#include "MasterReports.h"
#include "ReportWindowControls.h"

#include <QDialog>

class MasterReportWindow : public QDialog, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    MasterReportWindow(const QString& formName, const QString& title, MasterReports::Report report,
                       QWidget* parent = nullptr);

    // Ok: prints to the chosen output. False when refused or when the report failed.
    bool print();

private:
    MasterReports::Report m_report;
};
