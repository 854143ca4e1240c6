// The report window of the cash book and of the bank book: a cash or bank account, the period,
// the cash book's Daily or Monthly balances (the bank book's interest box instead) and the
// destination. Ok builds the run once per opening of the window (it stays disabled after a run)
// and shows, prints or files it; closing the window deletes the run's rows.
#pragma once

#include "CashBook.h"
#include "LedgerWindowParts.h"

#include <QPointer>
#include <QWidget>

class PeriodAccountBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CashBankWindow : public QWidget
{
    Q_OBJECT
public:
    ~CashBankWindow() override;
    // The run's rows in the work table, written there on the first ask.
    qint64 lngActLedgId() { return m_session.tableRunId(); }
    CashBook::Book book() const { return m_book; }
    // The screen the Ok opened, if it is still open.
    QWidget* lastScreen() const { return m_screen; }

protected:
    CashBankWindow(CashBook::Book book, QWidget* parent);

private:
    void destinationChanged();
    void accept();
    CashBook::Period period() const;

    CashBook::Book m_book;
    PeriodAccountBox* m_account = nullptr;
    QRadioButton* optDaily = nullptr;
    QRadioButton* optMonthly = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    LedgerWindowParts::Destination m_dest;
    LedgerWindowParts::PrintMode m_mode;
    QPushButton* cmdOk = nullptr;

    LedgerBuild::Session m_session;
    QPointer<QWidget> m_screen;
};
