// The master report window: output to the screen, the printer or a file, Ok and Close. One
// window serves the unit report RptUnitMst, the term report RptTermMst and the product master
// report RptPrdMst (which prints the account master when opened with intDocId 1).
#pragma once

#include "MasterReports.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

class MasterReportWindow : public QDialog
{
    Q_OBJECT
public:
    MasterReportWindow(const QString& formName, const QString& title, MasterReports::Report report,
                       QWidget* parent = nullptr);

    // Ok: prints to the chosen output. False when refused or when the report failed.
    bool print();

    // Replaces the running of a request (tests read the request instead of drawing it).
    using Runner = std::function<bool(const Printing::ReportRequest&)>;
    static void setRunner(Runner runner);

    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    MasterReports::Report m_report;
};
