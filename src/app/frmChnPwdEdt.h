// The change of the company's edit/delete password.
#pragma once

#include "PasswordForm.h"

// Any logged-in operator who knows it changes the company's edit/delete password.
class frmChnPwdEdt : public PasswordForm
{
    Q_OBJECT
public:
    explicit frmChnPwdEdt(QWidget* parent = nullptr);

protected:
    void save() override;
};
