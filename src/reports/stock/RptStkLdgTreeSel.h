// The stock ledger of the products chosen in the product tree (three levels, with "Advance
// ..."): the period and the output; Ok builds the run and shows it on the screen LVWStkLdg or
// through its template. The window owns its run (lSLID): closing it deletes its rows.
#pragma once

#include "StockLedgerTree.h"

#include <QPointer>
#include <QWidget>

class QDateEdit;
class QProgressBar;
class QPushButton;
class StockProductTree;
namespace Printing {
class ReportOutputBox;
}

class RptStkLdgTreeSel : public QWidget
{
    Q_OBJECT
public:
    explicit RptStkLdgTreeSel(QWidget* parent = nullptr);

    qint64 lSLID() const { return m_session.runId(); }
    QWidget* lastScreen() const { return m_screen; }
    StockProductTree* productTree() const { return m_tree; }

private:
    void accept();

    StockProductTree* m_tree = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    StockLedger::Session m_session;
    QPointer<QWidget> m_screen;
};
