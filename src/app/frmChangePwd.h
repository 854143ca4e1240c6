// The change of the logged-in operator's own login password.
#pragma once

#include "PasswordForm.h"

// The logged-in operator changes his own login password.
class frmChangePwd : public PasswordForm
{
    Q_OBJECT
public:
    explicit frmChangePwd(QWidget* parent = nullptr);

protected:
    void save() override;
};
