/*
 * Drives the real main window through its menu actions and buttons, settling the event queue after
 * each click. Call start first and finish last: finish destroys the window before the company
 * under it is ended.
 */
#include "NewDocument.h"

#include "../settings/SettingsFixture.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "ProgramForms.h"
#include "TestData.h"
#include "TestSeams.h"
#include "db/Query.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace NewDocument {

void settle()
{
    // Handling one event can queue another, hence several rounds; the fixed count does not wait
    // for timers yet to expire.
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

void addMasters()
{
    const QSqlDatabase m = g().cnMaster;
    // Replacing lets this run again on the same company; both products below refer to unit 1.
    db::exec(m,
             QStringLiteral(
                 "INSERT OR REPLACE INTO UnitMst (UnitId, UnitName, UnitSName) VALUES (1, 'Pieces', 'Pcs')"));
    TestData::Masters(m)
        .product(201, QStringLiteral("Soap Bar"), {{"PrdCode", "SB1"}, {"PrdUnit1Id", 1}})
        .product(202, QStringLiteral("Tea Pack"), {{"PrdCode", "TP2"}, {"PrdUnit1Id", 1}})
        .account(110, QStringLiteral("Ravi Traders"), 4, {{"ActUsrCode1", "RT"}, {"OldId", 1}})
        .account(120, QStringLiteral("Interest Received"), 12, {{"ActUsrCode1", "IR"}, {"OldId", 1}});
}

std::unique_ptr<MDIZntCor1> start()
{
    SettingsFixture::openCompany();
    addMasters();
    ProgramForms::registerAll();
    return SettingsFixture::activeMainWindow();
}

void finish(std::unique_ptr<MDIZntCor1>& window)
{
    window.reset();
    TestSeams::reset();
    SettingsFixture::finish();
}

QWidget* open(MDIZntCor1& window, const QString& menuItem)
{
    QAction* a = window.action(menuItem);
    // Triggering a disabled action does nothing, and the subwindow already active would then be
    // taken for the new form.
    if (!a || !a->isEnabled())
        return nullptr;
    a->trigger();
    settle();
    QMdiSubWindow* sub = window.mdiArea()->activeSubWindow();
    QWidget* form = sub ? sub->widget() : nullptr;
    if (!form)
        return nullptr;
    // Only the first enabled button found is pressed; a form with none is still returned, just
    // without a click.
    for (const char* name : {"CmdNew", "cmdVchr0", "Command1_0"}) {
        auto* neu = form->findChild<QPushButton*>(QString::fromLatin1(name));
        if (neu && neu->isEnabled()) {
            neu->click();
            settle();
            break;
        }
    }
    return form;
}

} // namespace NewDocument
