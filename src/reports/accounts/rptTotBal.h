// The trial balance window: the as-on date and the destination; Ok lists the closing balance of
// every account under its group (see TrialOptionsWindow).
#pragma once

#include "TrialOptionsWindow.h"

class rptTotBal : public TrialOptionsWindow
{
    Q_OBJECT
public:
    explicit rptTotBal(QWidget* parent = nullptr);
};
