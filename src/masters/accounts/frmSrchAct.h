// "Search Accounts": every account of the company in a group (system accounts left out), by name.
#pragma once

#include "AccountSearchDialog.h"

class frmSrchAct : public AccountSearchDialog
{
    Q_OBJECT
public:
    frmSrchAct(const Opener& opener, QWidget* parent = nullptr);
};
