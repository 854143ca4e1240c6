// The party-wise stock ledger window: the party, all products or one, the period and the
// output; Ok builds the run and shows it on the screen LVWStkLdgPrty or through its template.
// The window owns its run (lSLID): closing it deletes its rows.
#pragma once

#include "StockLedgerParty.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class StockProductBox;
namespace Printing {
class ReportOutputBox;
}

class RptStkLdgParty : public QWidget
{
    Q_OBJECT
public:
    explicit RptStkLdgParty(QWidget* parent = nullptr);

    // The run other code reads the work table by: the window shows its lines from memory, so they
    // go to the table on the first ask.
    qint64 lSLID() { return m_session.tableRunId(); }
    QWidget* lastScreen() const { return m_screen; }

private:
    void fillParties();
    void partyNameLeft();
    void partyCodeLeft();
    void accept();

    QComboBox* CmbParty = nullptr;
    QLineEdit* TxtParty = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optSelected = nullptr;
    StockProductBox* m_product = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    StockLedger::Session m_session;
    QPointer<QWidget> m_screen;
};
