// The reminder letters window: "&Show" lists the sundry debtors with a debit balance on the date;
// the ticked ones are written as the window's run and printed, one letter each, on the chosen
// paper. Closing the window deletes its run.
#pragma once

#include "ReminderLetters.h"
#include "ReportRuns.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class RptRmndLtr : public QWidget
{
    Q_OBJECT
public:
    explicit RptRmndLtr(QWidget* parent = nullptr);
    qint64 runId() const { return m_run.runId(); }

    // Columns of the debtors' list.
    enum Column { ColName = 0, ColBalance = 1, ColActId = 2 };

private:
    void listDebtors();
    // Writes the ticked debtors as a new run and prints the letters to the template's destination.
    void print(int destination);

    QDateEdit* dtpDate = nullptr;
    QPushButton* CmdShow = nullptr;
    QTreeWidget* LVWAct = nullptr;
    QComboBox* CboPpr = nullptr;
    QRadioButton* OptLtrHead1 = nullptr;
    QRadioButton* OptPlain1 = nullptr;
    QPushButton* CmdPreVw = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

    QList<ReminderLetters::Debtor> m_debtors;
    ReportRuns::Session m_run{QStringList{QStringLiteral("RemLet")}};
};
