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

#include <QWidget>

#include <functional>

class MonthBars;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmActTally : public QWidget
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
    // The list on show.
    QTreeWidget* currentList() const;

    // Opens the document behind a posting; the shared drill-down targets unless a test puts
    // another in its place.
    using OpenDocument = std::function<void(qint64 file1Id, int docId)>;
    void setOpenDocument(OpenDocument open) { m_open = std::move(open); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* makeList(const QString& name, const QStringList& headers, const QList<int>& twips,
                          const QList<int>& right);
    void showList(QTreeWidget* list);
    void showGroups();
    void showAccounts();
    void showMonths();
    void showDays(QTreeWidgetItem* month);
    void showPostings(QTreeWidgetItem* day);
    void chosen(QTreeWidget* list, QTreeWidgetItem* item);
    void back(QTreeWidget* list);
    void print();
    AccountsDrill::Scope scope() const;

    QString m_level;    // how the window was opened
    qint64 m_actId = 0; // the account of the months level
    qint64 m_grpId = 0; // the group of the accounts level
    QString m_accountName;

    QStackedWidget* m_lists = nullptr;
    QTreeWidget* lwActGrp = nullptr;
    QTreeWidget* lwAct = nullptr;
    QTreeWidget* lwYear = nullptr;
    QTreeWidget* lwMonth = nullptr;
    QTreeWidget* lwDay = nullptr;
    QLabel* lblGrp = nullptr;
    QLabel* lblAct = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblDay = nullptr;
    QLabel* PicMsg = nullptr;
    MonthBars* chrt = nullptr;
    QRadioButton* optWin = nullptr;
    QRadioButton* optText = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    OpenDocument m_open;
};
