#include "AccountBoxes.h"

#include "AccountForms.h"
#include "HeaderBoxes.h"
#include "Msg.h"
#include "WindowHost.h"

#include <QComboBox>
#include <QLineEdit>

namespace Entry {

bool applyCodeCheck(const HeaderCheck& c, QLineEdit* code, QComboBox* name)
{
    if (c.next == HeaderCheck::Next::Refuse) {
        Msg::show(c.message, Msg::Icon::None, c.title);
        if (c.clear) {
            code->setProperty("Tag", QVariant());
            name->setEditText(QString());
        }
        stayIn(code);
        return false;
    }
    if (c.account.actId > 0) {
        code->setProperty("Tag", QString::number(c.account.actId));
        name->setEditText(c.account.name);
    }
    return true;
}

void takeNamedAccount(const HeaderCheck& c, QLineEdit* code)
{
    code->setText(c.account.code);
    code->setProperty("Tag", c.account.actId > 0 ? QVariant(QString::number(c.account.actId)) : QVariant());
}

void showAccount(const FoundAccount& a, QLineEdit* code, QComboBox* name)
{
    code->setText(a.code);
    code->setProperty("Tag", a.actId > 0 ? QVariant(QString::number(a.actId)) : QVariant());
    name->setEditText(a.name);
}

bool applyNameCheck(const HeaderCheck& c, QLineEdit* code, QComboBox* name)
{
    if (c.next != HeaderCheck::Next::Refuse) {
        takeNamedAccount(c, code);
        return true;
    }
    Msg::show(c.message, c.title.isEmpty() ? Msg::Icon::None : Msg::Icon::Warning, c.title);
    if (c.clear) {
        code->clear();
        code->setProperty("Tag", QVariant());
    }
    stayIn(name);
    return false;
}

bool offerToAddParty(const HeaderCheck& c, QLineEdit* code, QComboBox* name, qint64 groupId)
{
    // A user who may not open the account master is not offered what would only be refused.
    if (!WindowHost::mayOpen(FormRequest{.formName = QStringLiteral("frmActMst")})) {
        HeaderCheck refused = c;
        refused.next = HeaderCheck::Next::Refuse;
        refused.message = QString(kNoPartyName);
        refused.title.clear();
        applyNameCheck(refused, code, name);
        return false;
    }
    if (c.next == HeaderCheck::Next::Add ||
        Msg::show(c.message, Msg::Icon::Question, c.title, Msg::Buttons::YesNo) == Msg::Answer::Yes) {
        AccountForms::AddPartyOnTheFly(name->currentText().trimmed(), groupId);
        return true;
    }
    if (c.clear) {
        code->clear();
        code->setProperty("Tag", QVariant());
    }
    stayIn(name);
    return false;
}

} // namespace Entry
