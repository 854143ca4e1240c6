// The product tree widget of the stock report windows: TvwPrd with a tick on every node,
// "Select All" (chSel) and, where the window offers it, "Advance ..." (CmdAdv). The user's ticks
// go to the window's StockTree::Selection, whose rules decide every node's tick.
#pragma once

#include "StockTree.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class StockProductTree : public QWidget
{
    Q_OBJECT
public:
    StockProductTree(QWidget* parent, bool threeLevels, bool advanced);

    const StockTree::Selection& selection() const { return m_selection; }
    QTreeWidget* tree() const { return TvwPrd; }

private:
    void itemTicked(QTreeWidgetItem* item, int column);
    void advance();
    void showTicks();

    QTreeWidget* TvwPrd = nullptr;
    QCheckBox* chSel = nullptr;
    QPushButton* CmdAdv = nullptr;
    QList<QTreeWidgetItem*> m_items; // by node index
    StockTree::Selection m_selection;
};
