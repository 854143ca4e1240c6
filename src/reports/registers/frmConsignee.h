// "Consignee Report": the lorry receipts made out to one consignee in a period, one row per
// receipt line; printed under the period line.
#pragma once

#include "RegisterListWindow.h"

class frmConsignee : public RegisterListWindow
{
    Q_OBJECT
public:
    explicit frmConsignee(QWidget* parent = nullptr);
};
