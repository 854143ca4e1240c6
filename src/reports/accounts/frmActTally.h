// The accounts drill-down window: account groups, the accounts of a group, the twelve months of
// an account (with a chart of month-end balances), the days of a month with movement and the
// postings of a day, one list at a time. Enter (or a double click) goes one level down, Esc one
// level up; on a posting Enter opens the document or voucher behind it. The rows come from
// AccountsDrill; this window only lists them.
//
// Other windows open it on a group or an account with openOnGroup and openOnAccount: there is
// one drill-down window, and each caller replaces what it shows.
#pragma once

#include "AccountsDrill.h"
#include "DrillDownWindow.h"

class QLabel;

class frmActTally : public DrillDownWindow
{
    Q_OBJECT
public:
    explicit frmActTally(QWidget* parent = nullptr);

    // Opens (or brings forward) the drill-down window on a level.
    static frmActTally* openOnGroups();
    static frmActTally* openOnGroup(qint64 actGrpId);
    static frmActTally* openOnAccount(qint64 actId);

    // Builds a level: "GRP" the groups, "ACT" the accounts of grpId, "YER" the months of actId
    // (grpId names its group in the path). "MON", "DAY" and "TRN" change nothing; any other level
    // closes the window.
    void DecideDisp(const QString& level, qint64 actId = 0, qint64 grpId = 0);

    // The level the window was last opened at ("GRP", "ACT" or "YER").
    QString openedAt() const { return m_level; }

private:
    void showGroups();
    void showAccounts();
    void showMonths();
    void showDays(QTreeWidgetItem* month);
    void showPostings(QTreeWidgetItem* day);
    void chosen(QTreeWidget* list, QTreeWidgetItem* item) override;
    void back(QTreeWidget* list) override;
    AccountsDrill::Scope scope() const;

    QString m_level;    // how the window was opened
    qint64 m_actId = 0; // the account of the months level
    qint64 m_grpId = 0; // the group of the accounts level
    QString m_accountName;

    QTreeWidget* lwActGrp = nullptr;
    QTreeWidget* lwAct = nullptr;
    QTreeWidget* lwYear = nullptr;
    QTreeWidget* lwMonth = nullptr;
    QTreeWidget* lwDay = nullptr;
    QLabel* lblGrp = nullptr;
    QLabel* lblAct = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblDay = nullptr;
};
