#include "frmTotBal.h"

#include "frmActTally.h"

#include <QTreeWidget>

frmTotBal::frmTotBal(const QList<TrialBuild::Row>& rows, QWidget* parent)
    : TrialListWindow(TrialScreen::Kind::TrialBalance, rows, QString(), parent)
{
    setObjectName(QStringLiteral("frmTotBal"));
    setWindowTitle(QStringLiteral("Total Balance"));
    m_drill = [](const TrialScreen::DrillChoice& c) {
        if (c.group)
            frmActTally::openOnGroup(c.id);
        else
            frmActTally::openOnAccount(c.id);
    };
}

void frmTotBal::lineChosen(QTreeWidgetItem* item)
{
    if (item && m_drill)
        m_drill(TrialScreen::drillChoice(item->text(TrialScreen::ColKey)));
}
