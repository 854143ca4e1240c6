#include "frmSuNewPwd.h"

#include "RefusalBox.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PasswordChanges.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmSuNewPwd::frmSuNewPwd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSuNewPwd"));
    setWindowTitle(QStringLiteral("Set Superuser Password"));
    auto* intro = new QLabel(QStringLiteral("No password has been set for su yet. Choose one now."), this);
    auto* lblNew = new QLabel(QStringLiteral("New &Password :"), this);
    auto* lblCon = new QLabel(QStringLiteral("&Confirm New Password "), this);
    txtNewPass = new QLineEdit(this);
    txtNewPass->setObjectName(QStringLiteral("txtNewPass"));
    txtConPass = new QLineEdit(this);
    txtConPass->setObjectName(QStringLiteral("txtConPass"));
    for (QLineEdit* box : {txtNewPass, txtConPass}) {
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(50);
    }
    lblNew->setBuddy(txtNewPass);
    lblCon->setBuddy(txtConPass);
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(intro, 0, 0, 1, 2);
    grid->addWidget(lblNew, 1, 0);
    grid->addWidget(txtNewPass, 1, 1);
    grid->addWidget(lblCon, 2, 0);
    grid->addWidget(txtConPass, 2, 1);
    auto* buttons = FormButtons::row({cmdSave, cmdCancel});
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(cmdSave, &QPushButton::clicked, this, &frmSuNewPwd::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    LibFun01::InstallFormKeys(this);
}

QString frmSuNewPwd::password() const
{
    return txtNewPass->text();
}

void frmSuNewPwd::save()
{
    Documents::Refusal r = PasswordChanges::checkNewLoginPassword(txtNewPass->text(), txtConPass->text());
    if (!r.ok()) {
        r.title = windowTitle(); // this dialog names its own box
        RefusalBox::show(r, this);
        txtNewPass->end(false);
        return;
    }
    accept();
}

std::optional<QString> frmSuNewPwd::ask(QWidget* parent)
{
    frmSuNewPwd dialog(parent);
    if (Dialogs::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}
