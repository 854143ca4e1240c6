// "Account Opening Balance" in its earlier form: the opening-balance window without stock value,
// difference account or break-up, whose debit and credit totals must agree before a save.
#pragma once

#include "FrmOpenBal.h"

class FrmOpenBalOld : public FrmOpenBal
{
    Q_OBJECT
public:
    explicit FrmOpenBalOld(QWidget* parent = nullptr) : FrmOpenBal(true, parent) {}
};
