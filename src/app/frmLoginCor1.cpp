#include "frmLoginCor1.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "LibFun01Keys.h"
#include "UserStore.h"
#include "frmSuNewPwd.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

frmLoginCor1::frmLoginCor1(QWidget* mainWindow, QWidget* parent) : QDialog(parent), m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmLoginCor1"));
    setWindowTitle(QStringLiteral("Login Zentavo - Standard"));
    setModal(false);

    auto* lblUser = new QLabel(QStringLiteral("&User Name:"), this);
    auto* lblPass = new QLabel(QStringLiteral("&Password:"), this);
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblUser->setBuddy(txtUserName);
    lblPass->setBuddy(txtPassword);
    cmdOK = FormButtons::make(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    cmdOK->setDefault(true);
    cmdCancel = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdCancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblUser, 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(lblPass, 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    auto* buttons = FormButtons::row({cmdOK, cmdCancel});
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(cmdOK, &QPushButton::clicked, this, &frmLoginCor1::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    LibFun01::InstallFormKeys(this);

    if (m_main)
        m_secCd = m_main->windowTitle();
    txtUserName->setText(QStringLiteral("su"));
    // The form opens in the name box, entered by the window's activation, which selects nothing
    // of itself: selected now, a name typed replaces "su" instead of running on from it.
    txtUserName->selectAll();
    try {
        UserStore::OpenSecurity();
    } catch (const std::exception& e) {
        // su can still log in; a user's login reports the missing file again.
        FormErrors::report(e, windowTitle());
    }
}

void frmLoginCor1::ok()
{
    if (!m_main)
        return;
    bool done = false;
    try {
        done = LoginService::logIn(m_main, m_secCd, txtUserName->text(), txtPassword->text(),
                                   [this] { return frmSuNewPwd::ask(this); });
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    if (!done) {
        // A refused password is typed again from the start.
        txtPassword->clear();
        txtPassword->setFocus(Qt::OtherFocusReason);
        return;
    }
    close();
    m_main->show();
    Q_EMIT loggedIn();
}
