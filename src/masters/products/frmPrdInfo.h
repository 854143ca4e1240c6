// The product drill-down "Products Drill Down": product main groups, the sub groups of one, the
// products of one sub group, the twelve months of one product (with a chart of month-end stock),
// the days of a month with movement and the stock lines of a day, one list at a time. Enter (or
// a double click) goes one level down, Esc one level up; on a stock line Enter opens the source
// document's window. The figures come from PrdDrill; this window only lists them.
//
// DecideDisp("MGRP") opens it on the main groups, DecideDisp("YER", prdId) on one product's
// months (Esc there then closes it).
#pragma once

#include "DrillDownWindow.h"
#include "PrdDrill.h"

class QLabel;

class frmPrdInfo : public DrillDownWindow
{
    Q_OBJECT
public:
    explicit frmPrdInfo(QWidget* parent = nullptr);

    // Builds a level: "MGRP" the main groups, "YER" the months of prdId. "GRP", "PRD", "MON",
    // "DAY" and "TRN" change nothing; any other level closes the window.
    void DecideDisp(const QString& level, qint64 prdId = 0);

    QString openedAt() const { return m_openedAt; }

private:
    void showMainGroups();
    void showGroups();
    void showProducts();
    void showMonths();
    void showDays(QTreeWidgetItem* month);
    void showLines(QTreeWidgetItem* day);
    void chosen(QTreeWidget* list, QTreeWidgetItem* item) override;
    void back(QTreeWidget* list) override;
    void addSummary(QTreeWidget* list, const PrdDrill::Row& r, const QStringList& keys);

    QString m_openedAt; // "MGRP" or "YER"
    qint64 m_mainGroupId = 0;
    qint64 m_groupId = 0;
    qint64 m_prdId = 0;
    PrdDrill::Scope m_scope;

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
};
