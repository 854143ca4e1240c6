// A stock report's list screen: a heading and the items of a run in a report-view list, grouping
// rows coloured (main groups blue, sub groups magenta, grand totals bold). The screen keeps what
// it was given, so the run's rows may go while it is open. Enter or a double click on a detail
// row opens the voucher behind it, where one is set.
#pragma once

#include "StockScreen.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class LVWStockList : public QWidget
{
    Q_OBJECT
public:
    LVWStockList(const QString& formName, const QString& caption, const QString& heading,
                 const QList<StockScreen::Column>& columns, const QList<StockScreen::Item>& items,
                 QWidget* parent = nullptr);

    using DrillDown = std::function<void(qint64 trnId, int docId)>;
    void setDrillDown(DrillDown drill) { m_drill = std::move(drill); }

    // A second label under the heading, LblParty, for the party a party-wise screen lists.
    void setParty(const QString& party);

    QSize sizeHint() const override { return m_size; }

private:
    void drillInto(QTreeWidgetItem* item);

    QLabel* lblHdng = nullptr;
    QLabel* LblParty = nullptr;
    QTreeWidget* lvwList = nullptr;
    QPushButton* cmdClose = nullptr;
    DrillDown m_drill;
    QSize m_size;
};
