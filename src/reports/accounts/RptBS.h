// The balance sheet window: the date, the stock values and the destination (see
// StatementOptionsWindow). Its run also stores the year's result and the partners' capital.
#pragma once

#include "StatementOptionsWindow.h"

class RptBS : public StatementOptionsWindow
{
    Q_OBJECT
public:
    explicit RptBS(QWidget* parent = nullptr);
};
