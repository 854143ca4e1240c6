/*
 * Shows the given rows in the shared trial list under the caller's own heading.
 */
#include "FrmSchedule.h"

FrmSchedule::FrmSchedule(const QList<TrialBuild::Row>& rows, const QString& heading, QWidget* parent)
    : TrialListWindow(TrialScreen::Kind::Schedule, rows, heading, parent)
{
    setObjectName(QStringLiteral("FrmSchedule"));
    setWindowTitle(QStringLiteral("Schedule"));
}
