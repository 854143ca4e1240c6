// The account ledger report window: the account, the period and the options; Ok builds the rows
// and sends them to the screen, the text printer or a text file. The window owns its run: each
// Ok replaces it and closing the window deletes it.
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

class rptLedger : public QWidget
{
    Q_OBJECT
public:
    explicit rptLedger(QWidget* parent = nullptr);

    // The run's rows in the work table, written there on the first ask.
    qint64 lngActLedgId() { return m_session.tableRunId(); }
    // The screen the last Ok opened, if it is still open.
    QWidget* lastScreen() const { return m_screen; }

private:
    void destinationChanged();
    void accept();
    LedgerBuild::Options options() const;

    PeriodAccountBox* m_account = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    QCheckBox* chkActFilt = nullptr;
    QComboBox* cmbActFilt = nullptr;
    QCheckBox* chkNoDetail = nullptr;
    LedgerWindowParts::Destination m_dest;
    LedgerWindowParts::PrintMode m_mode;
    QRadioButton* OptA4 = nullptr;
    QRadioButton* Opt12 = nullptr;
    QPushButton* cmdOk = nullptr;

    LedgerBuild::Session m_session;
    QPointer<QWidget> m_screen;
};
