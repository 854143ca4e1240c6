// Rights on the main window: the menu items and toolbars whose objectName ends in 1 to 5 or X
// are locked before anybody logs in and at log-out, all unlocked for the superuser, and set from
// the stored rows for a defined user. The edit/delete password check that entry forms ask is in
// the shared library (VMChkRgtEditPass.h).
//
// The routines work on any window, finding its actions and toolbars by objectName, so the main
// window only has to call them. The user panel of the status bar belongs to the main window: it
// installs a hook that receives the texts written here.
#pragma once

#include "VMChkRgtEditPass.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QWidget;

namespace VMChkRgt {

inline constexpr QLatin1StringView kNotLoggedInAtStart = QLatin1StringView("User: Not log in");
inline constexpr QLatin1StringView kLoggedOut = QLatin1StringView("User: Not log in.");

// Receives the text of the user panel ("User: su", "User: Not log in."). The last text written
// is also kept (UserStatus), for a window that is built after it was written.
using StatusHook = std::function<void(const QString&)>;
void setStatusHook(StatusHook hook);
void SetUserStatus(const QString& text);
QString UserStatus();

// The menu actions of a window (every action of its menus, the menus' own entries included) in
// menu order, and the name that rights know an action by: its objectName, or for the entry of a
// submenu the menu's objectName.
QList<QAction*> MenuActions(QWidget* window);
QString ItemName(const QAction* action);

// Before anybody logs in: every rights-controlled item and toolbar, and every other control whose
// name ends in X, is shown and disabled; the user panel reads "User: Not log in".
void LockMenusAtStart(QWidget* window);

// The superuser: every menu item and toolbar, and every other control whose name ends in X, is
// shown and enabled.
void UnlockAllMenus(QWidget* window);

// A defined user: each rights-controlled item takes the value of its row in UserRights (shown and
// enabled for "1"); an item without a row is shown and disabled. Without any row the window is
// locked as at start. Throws db::DbError when the rows cannot be read.
void ApplyUserRights(int userId, const QString& secCd, const QSqlDatabase& cnSec, QWidget* window,
                     int companyId);

// Lists the windows still open, one caption a line, with the request to close them; sets the
// open-window flag. True when any is open (the message was shown).
bool ReportOpenForms(const QStringList& captions);

// The log-out. otherOpenWindows returns the captions of the loaded windows other than the main
// one; while there are any, they are listed and nothing changes (false). Otherwise nobody is
// logged in, the window is enabled, the rights-controlled items are locked, the start-up values
// of the globals are set again and the user panel reads "User: Not log in." (true).
bool LockMenus(QWidget* window, const std::function<QStringList()>& otherOpenWindows);

} // namespace VMChkRgt
