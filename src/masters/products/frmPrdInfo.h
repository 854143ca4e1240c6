// The product drill-down "Products Drill Down": product main groups, the sub groups of one, the
// products of one sub group, the twelve months of one product (with a chart of month-end stock),
// the days of a month with movement and the stock lines of a day, one list at a time. Enter (or
// a double click) goes one level down, Esc one level up; on a stock line Enter opens the source
// document's window. The figures come from PrdDrill; this window only lists them.
//
// DecideDisp("MGRP") opens it on the main groups, DecideDisp("YER", prdId) on one product's
// months (Esc there then closes it).
#pragma once

#include "PrdDrill.h"

#include <QWidget>
#include <functional>

class MonthBars;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmPrdInfo : public QWidget
{
    Q_OBJECT
public:
    explicit frmPrdInfo(QWidget* parent = nullptr);

    // Builds a level: "MGRP" the main groups, "YER" the months of prdId. "GRP", "PRD", "MON",
    // "DAY" and "TRN" change nothing; any other level closes the window.
    void DecideDisp(const QString& level, qint64 prdId = 0);

    QTreeWidget* currentList() const;
    QString openedAt() const { return m_openedAt; }

    // Opens the document behind a stock line; LibProc02's drill-down unless a test replaces it.
    using OpenDocument = std::function<void(qint64 sf1Id, int docId)>;
    void setOpenDocument(OpenDocument open) { m_open = std::move(open); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* makeList(const QString& name, const QStringList& headers, const QList<int>& twips,
                          int firstRight, int lastRight);
    void showList(QTreeWidget* list);
    void showMainGroups();
    void showGroups();
    void showProducts();
    void showMonths();
    void showDays(QTreeWidgetItem* month);
    void showLines(QTreeWidgetItem* day);
    void chosen(QTreeWidget* list, QTreeWidgetItem* item);
    void back(QTreeWidget* list);
    void print();
    void setHeading(QTreeWidget* list, const QString& heading);
    void addSummary(QTreeWidget* list, const PrdDrill::Row& r, const QStringList& keys);

    QString m_openedAt; // "MGRP" or "YER"
    qint64 m_mainGroupId = 0;
    qint64 m_groupId = 0;
    qint64 m_prdId = 0;
    PrdDrill::Scope m_scope;

    QStackedWidget* m_lists = nullptr;
    QTreeWidget* lwPrdGrpMn = nullptr;
    QTreeWidget* lwPrdGrp = nullptr;
    QTreeWidget* lwPrd = nullptr;
    QTreeWidget* lwYear = nullptr;
    QTreeWidget* lwMonth = nullptr;
    QTreeWidget* lwDay = nullptr;
    QLabel* lblGrpMn = nullptr;
    QLabel* lblGrp = nullptr;
    QLabel* lblPrd = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblDay = nullptr;
    QLabel* PicMsg = nullptr;
    MonthBars* chrt = nullptr;
    QRadioButton* optText = nullptr;
    QRadioButton* optWin = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    OpenDocument m_open;
};
