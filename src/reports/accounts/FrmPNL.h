// The trading and profit and loss account on screen (see StatementListWindow).
#pragma once

#include "StatementListWindow.h"

class FrmPNL : public StatementListWindow
{
    Q_OBJECT
public:
    FrmPNL(const QList<StatementBuild::Row>& rows, const QDate& from, const QDate& to,
           QWidget* parent = nullptr);
};
