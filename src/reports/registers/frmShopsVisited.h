// "Shops Visited": every account of a group with its bills of the period, the total of bills and
// the number of shops visited; printed under the period line.
#pragma once

#include "RegisterListWindow.h"

class frmShopsVisited : public RegisterListWindow
{
    Q_OBJECT
public:
    explicit frmShopsVisited(QWidget* parent = nullptr);
};
