// The single-product stock ledger windows: the product, the period and the output; Ok checks,
// builds the run and sends it to the template's preview window, the printer or a PDF file. The
// window owns its run: closing it deletes its rows. RptStockLedger is the plain ledger,
// RptStkLdgRate the rate-wise ledger with its layers.
#pragma once

#include "StockLedgerBuild.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QProgressBar;
class QPushButton;
class StockProductBox;
namespace Printing {
class ReportOutputBox;
}

class StockLedgerWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Plain, Rate };
    StockLedgerWindow(Kind kind, QWidget* parent = nullptr);

    // The run id to read the table by: held rows are written on the first ask.
    qint64 runId() { return m_session.tableRunId(); }

protected:
    void accept();

    Kind m_kind;
    StockProductBox* m_product = nullptr;
    QCheckBox* chkNoOpStk = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    StockLedger::Session m_session;
};

class RptStockLedger : public StockLedgerWindow
{
    Q_OBJECT
public:
    explicit RptStockLedger(QWidget* parent = nullptr) : StockLedgerWindow(Kind::Plain, parent) {}
};

class RptStkLdgRate : public StockLedgerWindow
{
    Q_OBJECT
public:
    explicit RptStkLdgRate(QWidget* parent = nullptr) : StockLedgerWindow(Kind::Rate, parent) {}
};
