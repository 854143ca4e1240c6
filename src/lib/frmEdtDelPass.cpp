/*
 * Builds the password prompt and hands back the typed text without checking it; ask() makes a new
 * dialog for each call, so no earlier entry is left in the field.
 */
#include "frmEdtDelPass.h"

#include "Dialogs.h"
#include "LibFun01Keys.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmEdtDelPass::frmEdtDelPass(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEdtDelPass"));
    setWindowTitle(QStringLiteral("Edit / Delete Passward"));
    auto* label = new QLabel(QStringLiteral("&Password for edit / delete?"), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // The buddy makes the label's Alt+P move the focus to the field.
    label->setBuddy(txtPassword);
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtPassword, 0, 1);
    grid->addWidget(cmdOk, 1, 1, Qt::AlignRight);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    LibFun01::InstallFormKeys(this);
}

QString frmEdtDelPass::password() const
{
    return txtPassword->text();
}

std::optional<QString> frmEdtDelPass::ask()
{
    frmEdtDelPass dialog(QApplication::activeWindow());
    // OK on an empty field still returns a value, the empty string; only a prompt closed otherwise
    // gives nullopt, so callers must tell the two apart.
    if (Dialogs::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}
