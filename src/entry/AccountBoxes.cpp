/*
 * Turns the outcome of a code or name check into what the operator sees: a message, the pair of
 * boxes filled or emptied, and the keyboard kept or let go. The account's key travels in the code
 * box's "Tag" as decimal text, and an invalid QVariant there means no account. The checks arrive
 * already made, so the one read done here is that of a party just saved in the account master.
 * That read runs later, from the master's signal, so the pair is tested again before it is filled.
 */
#include "AccountBoxes.h"

#include "AccountForms.h"
#include "FormErrors.h"
#include "Globals.h"
#include "HeaderBoxes.h"
#include "Msg.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "frmActMst.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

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
    // Only Refuse stops here. AskToAdd and Add would pass as accepted, so a check that can give
    // those belongs to offerToAddParty.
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

namespace {

// The party the account master saved, into the pair that asked for it.
void accountBoxesTakeParty(qint64 actId, QLineEdit* code, QComboBox* name, const QString& typed,
                           const std::function<void()>& taken)
{
    // The master may save long after it was asked. A pair disabled since, or holding another name,
    // keeps what it has.
    if (!name->isEnabled() || name->currentText().trimmed().compare(typed, Qt::CaseInsensitive) != 0)
        return;
    // Caught here because this runs from a signal, where no caller of the window's could handle
    // the exception.
    try {
        const FoundAccount a = accountById(g().cnMaster, g().intCompId, actId, partyGroupTypes());
        if (a.actId <= 0 || !a.inGroups)
            return;
        showAccount(a, code, name);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Party added) "));
        return;
    }
    // Outside the try, so an error thrown by taken is not reported as a failed read of the party.
    if (taken)
        taken();
}

} // namespace

bool offerToAddParty(const HeaderCheck& c, QLineEdit* code, QComboBox* name, qint64 groupId,
                     const std::function<void()>& taken)
{
    // A user who may not open the account master is not offered what would only be refused.
    if (!WindowHost::mayOpen(FormRequest{.formName = QStringLiteral("frmActMst")})) {
        // A copy changed into a plain refusal: the empty title gives the box no icon, while clear
        // still follows the check.
        HeaderCheck refused = c;
        refused.next = HeaderCheck::Next::Refuse;
        refused.message = QString(kNoPartyName);
        refused.title.clear();
        applyNameCheck(refused, code, name);
        return false;
    }
    if (c.next == HeaderCheck::Next::Add ||
        Msg::show(c.message, Msg::Icon::Question, c.title, Msg::Buttons::YesNo) == Msg::Answer::Yes) {
        const QString typed = name->currentText().trimmed();
        if (frmActMst* master = AccountForms::AddPartyOnTheFly(typed, groupId)) {
            // Only the form that asked last takes the party saved.
            QObject::disconnect(master, &frmActMst::partyAdded, nullptr, nullptr);
            // The name box is the context, so the connection ends with it; the QPointers also
            // cover a code box destroyed first.
            QObject::connect(
                master, &frmActMst::partyAdded, name,
                [code = QPointer<QLineEdit>(code), name = QPointer<QComboBox>(name), typed,
                 taken](qint64 actId) {
                    if (code && name)
                        accountBoxesTakeParty(actId, code, name, typed, taken);
                },
                Qt::SingleShotConnection);
        }
        // True means that adding was chosen, not that a party exists: the pair is filled only if
        // the signal comes.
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
