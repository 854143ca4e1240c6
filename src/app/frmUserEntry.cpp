#include "frmUserEntry.h"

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
#include <QRegularExpressionValidator>
#include <stdexcept>

namespace {

const QString kUserEntryTitle = QStringLiteral("Add/Edit User Entry");

} // namespace

frmUserEntry::frmUserEntry(int userId, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserEntry"));
    setWindowTitle(kUserEntryTitle);
    auto* grid = new QGridLayout(this);
    txtName = FormLayout::addLineEdit(this, grid, 0, QStringLiteral("txtName"), QStringLiteral("Name :"), 50);
    txtSName = FormLayout::addLineEdit(this, grid, 1, QStringLiteral("txtSName"),
                                       QStringLiteral("Short Name :"), 50);
    txtCode =
        FormLayout::addLineEdit(this, grid, 2, QStringLiteral("txtCode"), QStringLiteral("User Code :"), 50);
    txtPass =
        FormLayout::addLineEdit(this, grid, 3, QStringLiteral("txtPass"), QStringLiteral("Passward:"), 50);
    txtConfirmPass = FormLayout::addLineEdit(this, grid, 4, QStringLiteral("txtConfirmPass"),
                                             QStringLiteral("Confirm Passward"), 50);
    for (QLineEdit* e : {txtPass, txtConfirmPass})
        e->setEchoMode(QLineEdit::Password);
    // The apostrophe is refused in a name.
    txtName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), txtName));
    lblTerm1Id = new QLabel(this);
    lblTerm1Id->setObjectName(QStringLiteral("lblTerm1Id"));
    lblTerm1Id->hide();
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("Command1_0"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("Command1_1"), this);
    auto* buttons = FormButtons::row({cmdSave, cmdCancel});
    grid->addLayout(buttons, 5, 0, 1, 2);

    connect(cmdSave, &QPushButton::clicked, this, &frmUserEntry::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtName, &QLineEdit::editingFinished, this, &frmUserEntry::checkName);
    LibFun01::InstallFormKeys(this);

    if (userId > 0) {
        lblTerm1Id->setText(QString::number(userId));
        try {
            if (const std::optional<UserStore::User> u = UserStore::user(g().cnSec, userId)) {
                txtCode->setText(u->code);
                txtName->setText(u->name);
                txtSName->setText(u->shortName);
            }
        } catch (const std::exception& e) {
            FormErrors::report(e, kUserEntryTitle);
        }
        for (QLineEdit* e : {txtPass, txtConfirmPass})
            e->setPlaceholderText(QStringLiteral("unchanged when left blank"));
    }
    txtName->setFocus();
}

int frmUserEntry::userId() const
{
    return lblTerm1Id->text().toInt();
}

void frmUserEntry::checkName()
{
    if (txtName->text().isEmpty() || !cmdSave->isEnabled() || FormButtons::focusGoesToLeaving())
        return;
    try {
        if (UserStore::nameTaken(g().cnSec, txtName->text(), userId())) {
            Msg::validation(UserStore::kNameTaken);
            txtName->clear();
            txtName->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserEntryTitle);
    }
}

void frmUserEntry::save()
{
    const UserStore::Entry entry{userId(),        txtName->text(), txtSName->text(),
                                 txtCode->text(), txtPass->text(), txtConfirmPass->text()};
    try {
        // Checked again inside the save, where a name another PC took meanwhile is seen.
        Documents::Refusal r = UserStore::validate(g().cnSec, entry);
        int id = 0;
        if (r.ok())
            id = UserStore::save(g().cnSec, g().intCompId, entry, &r);
        if (!r.ok()) {
            RefusalBox::show(r, this);
            return;
        }
        lblTerm1Id->setText(QString::number(id));
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserEntryTitle);
        return;
    }
    Msg::info(QStringLiteral("User Entry Saved."));
    txtName->setReadOnly(true);
    cmdSave->setEnabled(false);
    accept();
}
