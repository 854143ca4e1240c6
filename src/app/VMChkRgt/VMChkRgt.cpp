/*
 * Switches the menu actions, toolbars and some other controls of a window between locked, fully
 * open and per-user states. The routines gather the actions by walking the menus, take a name for
 * each and let MenuTree decide whether rights apply to it. A defined user's rows are first read
 * into a name-to-granted table and then applied to actions and toolbars alike. Log-in state lives
 * in the shared globals, while the status text and its hook are kept here for the life of the
 * program.
 */
#include "VMChkRgt.h"

#include "Globals.h"
#include "MenuTree.h"
#include "Msg.h"
#include "SubMainZntCor11.h"
#include "db/Query.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSqlQuery>
#include <QToolBar>
#include <QWidget>

namespace VMChkRgt {
namespace {

// A static inside a function is created on first use, so the hook can be set or read at any moment
// of start-up; lastStatus works the same way.
StatusHook& statusHook()
{
    static StatusHook hook;
    return hook;
}

QString& lastStatus()
{
    static QString text;
    return text;
}

bool endsInX(const QString& name)
{
    // The empty test must come first, since back() may not be called on an empty string.
    return !name.isEmpty() && (name.back() == u'X' || name.back() == u'x');
}

// The actions in order, each followed by the actions of its submenu, depth first; separators and
// actions already seen are passed over.
void walkActions(const QList<QAction*>& actions, QList<QAction*>& out, QSet<QAction*>& seen)
{
    for (QAction* a : actions) {
        if (a->isSeparator() || seen.contains(a))
            continue;
        // Marked before going down into the submenu, so a menu reachable from itself ends the
        // recursion, and an action placed in two menus is listed once, at its first position.
        seen.insert(a);
        out << a;
        if (QMenu* sub = a->menu())
            walkActions(sub->actions(), out, seen);
    }
}

QList<QToolBar*> toolBars(QWidget* window)
{
    return window->findChildren<QToolBar*>();
}

// Controls other than menus and toolbars whose name ends in X.
QList<QWidget*> otherXControls(QWidget* window)
{
    QList<QWidget*> out;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // Menus and toolbars have their own passes, and the menu bar itself is left alone, since
        // hiding or disabling it would affect all its menus at once.
        if (qobject_cast<QMenu*>(w) || qobject_cast<QToolBar*>(w) || qobject_cast<QMenuBar*>(w))
            continue;
        if (endsInX(w->objectName()))
            out << w;
    }
    return out;
}

// The two overloads share a name so that the generic lambda in ApplyUserRights can handle actions
// and toolbars with the same code.
void setItem(QAction* a, bool visible, bool enabled)
{
    a->setVisible(visible);
    a->setEnabled(enabled);
}

void setItem(QWidget* w, bool visible, bool enabled)
{
    w->setVisible(visible);
    w->setEnabled(enabled);
}

// Every rights-controlled item and toolbar shown and disabled.
void lockRightsItems(QWidget* window)
{
    // Items that are not rights-controlled are skipped, not enabled: they keep whatever state they
    // had.
    for (QAction* a : MenuActions(window)) {
        if (MenuTree::isRightsControlled(ItemName(a)))
            setItem(a, true, false);
    }
    for (QToolBar* t : toolBars(window)) {
        if (MenuTree::isRightsControlled(t->objectName()))
            setItem(t, true, false);
    }
}

} // namespace

void setStatusHook(StatusHook hook)
{
    statusHook() = std::move(hook);
}

void SetUserStatus(const QString& text)
{
    // Stored before the hook runs, so a hook that asks UserStatus gets the new text, and a text
    // written while no hook is set is not lost.
    lastStatus() = text;
    if (statusHook())
        statusHook()(text);
}

QString UserStatus()
{
    return lastStatus();
}

QList<QAction*> MenuActions(QWidget* window)
{
    QList<QAction*> out;
    QSet<QAction*> seen;
    // menuWidget() is asked instead of menuBar() because QMainWindow::menuBar() creates an empty
    // menu bar when there is none.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget()))
            walkActions(bar->actions(), out, seen);
    }
    // Actions of the window not reached through its menu bar (of a bar built elsewhere, say).
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    for (QMenu* m : menus) {
        // Menus already reached through the bar add nothing here, since seen is shared by both
        // passes. For the rest, the menu's own entry goes in before its contents, as in
        // walkActions.
        if (!seen.contains(m->menuAction())) {
            seen.insert(m->menuAction());
            out << m->menuAction();
        }
        walkActions(m->actions(), out, seen);
    }
    return out;
}

QString ItemName(const QAction* action)
{
    if (!action->objectName().isEmpty())
        return action->objectName();
    // An action without a name of its own borrows its submenu's. With neither, the result is
    // empty.
    if (const QMenu* m = action->menu())
        return m->objectName();
    return {};
}

void LockMenusAtStart(QWidget* window)
{
    lockRightsItems(window);
    // This step is what sets the start apart from the log-out: LockMenus locks the menus and
    // toolbars but does not touch these controls.
    for (QWidget* w : otherXControls(window))
        setItem(w, true, false);
    SetUserStatus(kNotLoggedInAtStart);
}

void UnlockAllMenus(QWidget* window)
{
    // No rights test here, so items that rights do not control are shown and enabled as well.
    for (QAction* a : MenuActions(window))
        setItem(a, true, true);
    for (QToolBar* t : toolBars(window))
        setItem(t, true, true);
    for (QWidget* w : otherXControls(window))
        setItem(w, true, true);
}

void ApplyUserRights(int userId, const QString& secCd, const QSqlDatabase& cnSec, QWidget* window,
                     int companyId)
{
    // MenuName -> granted; the last row of a name wins.
    QHash<QString, bool> granted;
    QSqlQuery q =
        db::exec(cnSec,
                 QStringLiteral("Select MenuName, Rights from UserRights where UserId = ? and SecCd = ? "
                                "and NewId = ? order by UserRightsId"),
                 {userId, secCd, companyId});
    bool any = false;
    while (q.next()) {
        any = true;
        // Rows arrive in UserRightsId order and insert overwrites, so "1" followed by "0" for one
        // name ends as not granted. The text is read as a number: "1" or " 1 " grants, while "0",
        // an empty value or plain words give 0 and do not.
        granted.insert(q.value(0).toString(), q.value(1).toString().trimmed().toDouble() != 0.0);
    }
    // Having no rows at all is handled apart from missing single rows: the whole start lock
    // applies, including the other X controls and the user panel text.
    if (!any) {
        LockMenusAtStart(window);
        return;
    }
    auto apply = [&](const QString& name, auto* item) {
        if (!MenuTree::isRightsControlled(name))
            return;
        const auto it = granted.constFind(name);
        // No row and a refusing row look different on screen: without a row the item stays visible
        // but greyed, while a row with "0" hides it. The name must match the stored MenuName
        // exactly, letter case included.
        if (it == granted.constEnd())
            setItem(item, true, false);
        else
            setItem(item, *it, *it);
    };
    for (QAction* a : MenuActions(window))
        apply(ItemName(a), a);
    for (QToolBar* t : toolBars(window))
        apply(t->objectName(), t);
}

bool ReportOpenForms(const QStringList& captions)
{
    // Set on both paths, so an earlier -1 is cleared once the list is empty.
    g().intFormsOpen = captions.isEmpty() ? 0 : -1;
    if (captions.isEmpty())
        return false;
    QString text;
    for (const QString& c : captions)
        text += c + u'\n';
    text +=
        QStringLiteral("\nVelmora Detector has detected that the Entry Window(s) or Report(s) listed \n"
                       "above is/are opened. Please close all these opened Window(s)/Report(s) then select \n"
                       "the year you want to work.");
    Msg::show(text, Msg::Icon::Information, QStringLiteral("Some forms are opened."));
    return true;
}

bool LockMenus(QWidget* window, const std::function<QStringList()>& otherOpenWindows)
{
    // Comes before any change, so a refused log-out leaves user, menus and globals as they were. A
    // missing callback counts as no open windows.
    if (ReportOpenForms(otherOpenWindows ? otherOpenWindows() : QStringList()))
        return false;
    g().intLoggedIn = 0;
    g().intUserId = 0;
    // A disabled window keeps all its children disabled, so it is enabled first and the single
    // items are then locked.
    window->setEnabled(true);
    lockRightsItems(window);
    // The data folder is the remembered choice, so the system database and the company files
    // are still taken from the same folder after this.
    SubMainZntCor11::InitGlobals();
    SetUserStatus(kLoggedOut);
    return true;
}

} // namespace VMChkRgt
