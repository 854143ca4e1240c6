// The window of the registers that copy vouchers or account totals into the register work table
// before printing: the journal, debit-note and credit-note registers and the expense and income
// summaries. The period and the destination; Ok builds the window's run and prints it. The window
// owns its run: a new Ok replaces it, closing the window deletes it.
#pragma once

#include "RegisterRunPrint.h"
#include "ReportRequest.h"
#include "ReportRuns.h"

#include <QWidget>

class QDateEdit;
class QPushButton;

namespace Printing {
class ReportOutputBox;
}

class RegisterRunWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RegisterRunWindow(RegisterRunPrint::Kind kind, QWidget* parent = nullptr);

    static QString formName(RegisterRunPrint::Kind kind);
    static QString caption(RegisterRunPrint::Kind kind);

    // The run id of the last build that wrote rows; 0 before one.
    qint64 runId() const { return m_run.runId(); }
    // The request of the last print (empty before one).
    const Printing::ReportRequest& lastRequest() const { return m_last; }

private:
    void accept();
    // Builds the run; the number of rows written. Throws when the build failed.
    int build();

    RegisterRunPrint::Kind m_kind;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    Printing::ReportOutputBox* frDest = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    ReportRuns::Session m_run;
    Printing::ReportRequest m_last;
};
