/*
 * Registers the account windows by name and opens the account window ready for a new party.
 * AddPartyOnTheFly() reuses an existing account window or has the window host open one, asks
 * before an unsaved edit is dropped, then presets the party and shows the window.
 */
#include "AccountForms.h"

#include "AccountMasterReport.h"
#include "FormRegistry.h"
#include "Msg.h"
#include "RptActMst.h"
#include "WindowHost.h"
#include "frmActGrpMst.h"
#include "frmActMst.h"

#include <QApplication>
#include <QPointer>

namespace AccountForms {
namespace {

frmActMst* openAccountWindow()
{
    // An existing window is looked for first, so an edit in progress is found rather than a second
    // window opened.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* form = qobject_cast<frmActMst*>(w))
            return form;
    // Gives nullptr when the host returns none or a window of another type.
    return qobject_cast<frmActMst*>(
        WindowHost::openForm(FormRequest{.formName = QStringLiteral("frmActMst")}));
}

} // namespace

void registerForms()
{
    FormRegistry::add(QStringLiteral("frmActGrpMst"),
                      [](const FormRequest&) -> QWidget* { return new frmActGrpMst; });
    FormRegistry::add(QStringLiteral("frmActMst"),
                      [](const FormRequest&) -> QWidget* { return new frmActMst; });
    FormRegistry::add(QStringLiteral("RptActMst"),
                      [](const FormRequest&) -> QWidget* { return new RptActMst; });
}

frmActMst* AddPartyOnTheFly(const QString& typedName, qint64 groupId)
{
    frmActMst* form = openAccountWindow();
    if (!form)
        return nullptr;
    // The question appears only when an edit is open; any answer but Yes counts as No.
    if (form->hasOpenEdit() &&
        Msg::show(QStringLiteral("The Account Master holds an account that is not saved.\n"
                                 "Do you want to leave it and add the new party?"),
                  Msg::Icon::Question, QStringLiteral("Confirmation message"),
                  Msg::Buttons::YesNo) != Msg::Answer::Yes) {
        // The window is still raised, so the user sees the edit that was kept.
        WindowHost::bringForward(form);
        return nullptr;
    }
    form->presetParty(typedName, groupId);
    WindowHost::bringForward(form);
    return form;
}

} // namespace AccountForms
