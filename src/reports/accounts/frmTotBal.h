// The trial balance on screen. Enter (or a double click) on a group line opens the drill-down
// on that group's accounts; on any other line, on the months of its account.
#pragma once

#include "TrialListWindow.h"

#include <functional>

class frmTotBal : public TrialListWindow
{
    Q_OBJECT
public:
    explicit frmTotBal(const QList<TrialBuild::Row>& rows, QWidget* parent = nullptr);

    // Opens the drill-down on a choice; the accounts drill-down window unless a test puts
    // another in its place.
    using Drill = std::function<void(const TrialScreen::DrillChoice&)>;
    void setDrill(Drill drill) { m_drill = std::move(drill); }

protected:
    void lineChosen(QTreeWidgetItem* item) override;

private:
    Drill m_drill;
};
