// The ledger on screen: the rows of a run with the period and grand totals; Enter (or a double
// click) on a posting row opens the document or voucher behind it.
#pragma once

#include "LedgerBuild.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmLedger : public QWidget
{
    Q_OBJECT
public:
    // The screen keeps what it was given: the run's rows may be deleted while it is open.
    frmLedger(const QList<LedgerBuild::Row>& rows, const QString& heading, const QDate& to, bool interestOn,
              QWidget* parent = nullptr);

    // Opens what stands behind a posting (TrnId, DocId); the drill-down of the accounts journal
    // unless a test puts another in its place.
    using DrillDown = std::function<void(qint64 trnId, int docId)>;
    void setDrillDown(DrillDown drill) { m_drill = std::move(drill); }

    // The screen's designed size, which the main window's work area gives it.
    QSize sizeHint() const override { return m_size; }

private:
    void drillInto(QTreeWidgetItem* item);

    QLabel* lblHdng = nullptr;
    QTreeWidget* lvwLedger = nullptr;
    QPushButton* cmdClose = nullptr;
    DrillDown m_drill;
    QSize m_size;
};
