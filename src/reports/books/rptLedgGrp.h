// The group-wise ledger window ("Ledger Group Wise"): the account, the period, interest and an
// account filter; Ok builds the rows into ActLedgGrp (replacing the window's previous run) and
// shows them on the ledger screen, prints them as text or drawn pages, writes a text file, or
// previews them totalled per contra group. Closing the window deletes its run.
#pragma once

#include "LedgerBuild.h"
#include "LedgerWindowParts.h"

#include <QPointer>
#include <QWidget>

class PeriodAccountBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class rptLedgGrp : public QWidget
{
    Q_OBJECT
public:
    explicit rptLedgGrp(QWidget* parent = nullptr);
    ~rptLedgGrp() override;

    // The run's rows in the work table, written there on the first ask.
    qint64 lngActLedgId() { return m_session.tableRunId(); }
    QWidget* lastScreen() const { return m_screen; }

private:
    void destinationChanged();
    void accept();

    PeriodAccountBox* m_account = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    QCheckBox* chkActFilt = nullptr;
    QComboBox* cmbActFilt = nullptr;
    LedgerWindowParts::Destination m_dest;
    LedgerWindowParts::PrintMode m_mode;
    QCheckBox* chk3Inch = nullptr;
    QPushButton* cmdOk = nullptr;

    LedgerBuild::Session m_session;
    QPointer<QWidget> m_screen;
    int m_startPage = 1;
};
