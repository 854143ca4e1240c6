// The balance sheet on screen (see StatementListWindow).
#pragma once

#include "StatementListWindow.h"

class FrmBS : public StatementListWindow
{
    Q_OBJECT
public:
    FrmBS(const QList<StatementBuild::Row>& rows, const QDate& asOn, QWidget* parent = nullptr);
};
