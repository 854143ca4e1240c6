// The schedule on screen: one group's accounts with the group's total and the grand totals.
#pragma once

#include "TrialListWindow.h"

class FrmSchedule : public TrialListWindow
{
    Q_OBJECT
public:
    FrmSchedule(const QList<TrialBuild::Row>& rows, const QString& heading, QWidget* parent = nullptr);
};
