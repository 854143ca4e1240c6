// "Search Account Group": every group of the company, by name.
#pragma once

#include "AccountSearchDialog.h"

class frmSrchActGrp : public AccountSearchDialog
{
    Q_OBJECT
public:
    frmSrchActGrp(const Opener& opener, QWidget* parent = nullptr);
};
