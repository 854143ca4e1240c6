// The layout shared by the two password change forms: name, old, new and confirmation boxes with
// Save and Close. A form that opens while nobody is logged in says so and closes.
#pragma once

#include "PasswordChanges.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class PasswordForm : public QDialog
{
    Q_OBJECT
public:
    // True when the form refused to open (nobody logged in); it closes itself.
    bool refused() const { return m_refused; }

protected:
    PasswordForm(const char* objectName, const QString& caption, QWidget* parent);

    // Nobody logged in: the message, and the form closes. True when refused.
    bool refuseWhenNobody();
    // Locks the name box and sets the limits a defined user gets.
    void lockName();
    // Shows a refusal of PasswordChanges and moves the focus.
    void showRefusal(Documents::Refusal r, bool plainOldPasswordBox);
    virtual void save() = 0;

    QLineEdit* txtUsrName = nullptr;
    QLineEdit* txtOldPass = nullptr;
    QLineEdit* txtNewPass = nullptr;
    QLineEdit* txtConPass = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    bool m_refused = false;
};
