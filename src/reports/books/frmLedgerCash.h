// The cash book on screen: the items of a run with its balance lines and period total; Enter (or a
// double click) on a posting line opens the voucher behind it.
#pragma once

#include "CashBookScreen.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmLedgerCash : public QWidget
{
    Q_OBJECT
public:
    // The screen keeps what it was given: the run's rows may be deleted while it is open.
    frmLedgerCash(const QList<CashBookScreen::Item>& items, const QString& heading,
                  QWidget* parent = nullptr);

    // Opens what stands behind a posting (TrnId, DocId); the drill-down of the accounts journal
    // unless a test puts another in its place.
    using DrillDown = std::function<void(qint64 trnId, int docId)>;
    void setDrillDown(DrillDown drill) { m_drill = std::move(drill); }

    QSize sizeHint() const override { return m_size; }

private:
    void drillInto(QTreeWidgetItem* item);

    QLabel* lblHdng = nullptr;
    QTreeWidget* lvwLedger = nullptr;
    QPushButton* cmdClose = nullptr;
    DrillDown m_drill;
    QSize m_size;
};
