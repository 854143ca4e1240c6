#include "PasswordForm.h"

#include "RefusalBox.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "UserStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

} // namespace

PasswordForm::PasswordForm(const char* objectName, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setModal(false);
    auto* grid = new QGridLayout(this);
    txtUsrName = FormLayout::addLineEdit(this, grid, 0, QStringLiteral("txtUsrName"),
                                         QStringLiteral("&User Name :"), 50);
    txtOldPass = FormLayout::addLineEdit(this, grid, 1, QStringLiteral("txtOldPass"),
                                         QStringLiteral("Old Password :"), 50);
    txtNewPass = FormLayout::addLineEdit(this, grid, 2, QStringLiteral("txtNewPass"),
                                         QStringLiteral("New &Password :"), 50);
    txtConPass = FormLayout::addLineEdit(this, grid, 3, QStringLiteral("txtConPass"),
                                         QStringLiteral("&Confirm New Password "), 50);
    for (QLineEdit* e : {txtOldPass, txtNewPass, txtConPass})
        e->setEchoMode(QLineEdit::Password);
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdCancel"), this);
    auto* buttons = FormButtons::row({cmdSave, cmdCancel});
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    LibFun01::InstallFormKeys(this);
}

bool PasswordForm::refuseWhenNobody()
{
    if (g().intUserId != 0)
        return false;
    Msg::show(PasswordChanges::kNobodyLoggedIn, Msg::Icon::Information,
              QStringLiteral("Informative message"));
    m_refused = true;
    QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
    return true;
}

void PasswordForm::lockName()
{
    txtUsrName->setReadOnly(true);
    txtUsrName->setMaxLength(25);
    for (QLineEdit* e : {txtOldPass, txtNewPass, txtConPass})
        e->setMaxLength(20);
}

void PasswordForm::showRefusal(Documents::Refusal r, bool plainOldPasswordBox)
{
    if (plainOldPasswordBox && r.focus == txtOldPass->objectName())
        r.icon = Documents::Refusal::Icon::None;
    RefusalBox::show(r, this);
    if (r.focus == txtNewPass->objectName())
        txtNewPass->end(false);
}
