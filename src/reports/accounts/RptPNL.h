// The trading and profit and loss window: the period, the stock values and the destination (see
// StatementOptionsWindow).
#pragma once

#include "StatementOptionsWindow.h"

class RptPNL : public StatementOptionsWindow
{
    Q_OBJECT
public:
    explicit RptPNL(QWidget* parent = nullptr);
};
