// "Account Master Report", the account list's first print window: the "Out Put" choice of screen,
// printer or file, with "&Ok" and "&Close". It prints nothing: "&Ok" does nothing (the report runs
// from RptActMst); "&Close" closes it.
#pragma once

#include "ReportWindowControls.h"

#include <QWidget>

class frmActMstRp : public QWidget, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    explicit frmActMstRp(QWidget* parent = nullptr);
};
