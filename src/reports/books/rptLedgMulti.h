// The multiple ledger window ("Multiple ledger printing"): an account group, the period, interest
// and an output. Ok builds and prints the ledger of each account of the group in turn (text pages
// or drawn pages on the printer, one text file with every account, or a report window per
// account), optionally from a chosen account and page on. Closing the window deletes its run.
#pragma once

#include "LedgerWindowParts.h"
#include "MultiLedger.h"

#include <QWidget>

class PeriodAccountBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class rptLedgMulti : public QWidget
{
    Q_OBJECT
public:
    explicit rptLedgMulti(QWidget* parent = nullptr);
    ~rptLedgMulti() override;

    // The run's rows in the work table, written there on the first ask.
    qint64 lngActLedgId() { return m_session.tableRunId(); }
    // The names of the accounts the last run printed, in order.
    const QStringList& printedAccounts() const { return m_printed; }

private:
    void groupChosen(qint64 groupId);
    void accountLeft();
    void destinationChanged();
    void modeChanged();
    void marginLeft(QLineEdit* box);
    void accept();

    PeriodAccountBox* m_account = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    LedgerWindowParts::Destination m_dest;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QCheckBox* chSelPg = nullptr;
    QComboBox* cmbAct = nullptr;
    QLineEdit* txtPgNo = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optA4 = nullptr;
    QRadioButton* opt12 = nullptr;
    QLineEdit* txttop = nullptr;
    QLineEdit* txtbottom = nullptr;
    QLabel* labTop = nullptr;
    QLabel* labBotm = nullptr;
    QLabel* labPage = nullptr;    // Window Mode: the default printer's printable size
    QLabel* labPrnName = nullptr; // and its name
    QLabel* lblHlp = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    LedgerBuild::Session m_session;
    QStringList m_printed;
};
