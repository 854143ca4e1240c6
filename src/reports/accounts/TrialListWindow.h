// The list window of a trial balance or schedule run (frmTotBal, FrmSchedule): the lines of
// TrialScreen in a list with the group and grand totals coloured. It keeps the rows it was given:
// a later run of its report window does not change it.
#pragma once

#include "TrialScreen.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TrialListWindow : public QWidget
{
    Q_OBJECT
public:
    QSize sizeHint() const override { return m_size; }

protected:
    TrialListWindow(TrialScreen::Kind kind, const QList<TrialBuild::Row>& rows, const QString& heading,
                    QWidget* parent);
    virtual void lineChosen(QTreeWidgetItem* item) { Q_UNUSED(item) }

    QLabel* lblHdng = nullptr;
    QTreeWidget* lvwTotBal = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    QSize m_size;
};
