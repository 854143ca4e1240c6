// The login form: shown modeless over the main window after a year is chosen or by "Log In".
// The section whose rights apply is the main window's caption when the form loads.
#pragma once

#include "LoginService.h"

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

class frmLoginCor1 : public QDialog
{
    Q_OBJECT
public:
    // mainWindow: the window whose menus the login unlocks.
    explicit frmLoginCor1(QWidget* mainWindow, QWidget* parent = nullptr);

    QString securityCode() const { return m_secCd; }

Q_SIGNALS:
    // A login succeeded; the form has closed.
    void loggedIn();

private:
    void ok();

    QPointer<QWidget> m_main;
    QString m_secCd;
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
