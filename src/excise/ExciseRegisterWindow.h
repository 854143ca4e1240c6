// The four excise register windows on one frame: "PLA Report" (RptPLA), "CENVAT Report"
// (RptCENVAT), "RG23D Report" (RptRG23D) and "Daily Stock Account" (RptDailyStock, or with
// `sales` its "Excise Duty and Education Cess" report of sales or purchases). Each takes a period
// and where the report goes; its Ok checks them, fills the window's run of its work table
// (ExciseRegisters) and hands the run to its template. The run's lines go when the window closes.
#pragma once

#include "ExciseRegisters.h"
#include "ReportRuns.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace Printing {
class ReportOutputBox;
}

class ExciseRegisterWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ExciseRegisterWindow(ExciseRegisters::Kind kind, bool sales = false, QWidget* parent = nullptr);

    // Ok: the checks, the fill, the report; false when refused or failed.
    bool print();
    ExciseRegisters::Kind kind() const { return m_kind; }
    // The run of the last fill that committed (0 none), and the opening balances it printed.
    qint64 runId() const { return m_session.runId(); }
    const ExciseDuty::Heads& opening() const { return m_opening; }
    // The CENVAT debits of the period on screen marked paid, read under the window's progress bar
    // (ExciseRegisters::paidDebitEntries); "" when there are none or the read failed (after its box).
    QString GetPaidDebitEntryList();

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QComboBox* cboProduct = nullptr; // daily stock account: the chapter heading
    QGroupBox* frmSP = nullptr;      // the duty report: sales or purchases
    QRadioButton* optSales = nullptr;
    QRadioButton* optPurchase = nullptr;
    Printing::ReportOutputBox* frDest = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    Documents::Refusal refusal() const;
    void fill(WorkProgress& progress);
    Printing::ReportRequest request() const;

    ExciseRegisters::Kind m_kind;
    bool m_sales = false;
    ReportRuns::Session m_session;
    ExciseDuty::Heads m_opening;
};
