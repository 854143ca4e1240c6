// The rights of the logged-in user on every path into a window: a menu item, a toolbar button, a
// drill-down from a report or ledger, a shortcut, a search. A window that some rights-controlled
// menu item opens may open only for a user who holds the right of one of those items; the menus
// only show what the rights allow, while every other path comes through the main window's
// openForm, which asks here first. Saving and deleting happen inside a window that opened, so
// they need the right too.
//
// The superuser holds every right. Before anybody logs in the menus are locked and a log-out is
// refused while windows are open, so the only windows that open then are the program's own
// start-up windows (company, login), which are let through.
#pragma once

#include "FormRequest.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace WindowRights {

// The form name the company's entry-form settings give a routed menu; nullopt when none.
using RoutedForm = std::function<std::optional<QString>(const QString& menu)>;

// The entry menus that may be routed to a form of the document kind the window serves (its form
// name or kind), by the shipped catalogue of which forms each menu offers.
using KindMenus = std::function<QStringList(const QString& formName, int docId)>;

// The rights-controlled menu items whose choice opens the window the request names: the menu it
// names, else every item of that form (and of its document kind, when both name one), the
// routed entry menus included. A document window no item opens today (a form of a kind whose menu
// the company routed to another form, reached by a drill-down) takes the items of the menus
// that offer its kind. Empty for a window no menu item opens (a dialog of another window).
QStringList itemsOpening(const FormRequest& request, const RoutedForm& routedForm,
                         const KindMenus& kindMenus = {});

// The catalogue's entry menus offering a form of the name's or the kind's document type.
QStringList menusOfferingKind(const QSqlDatabase& cnSet1, const QString& formName, int docId);

// True when the user holds the right of one of the items (a row of UserRights of the user, the
// rights' section and the company with a value other than 0).
bool holdsAny(const QSqlDatabase& cnSec, int userId, const QString& secCd, int companyId,
              const QStringList& items);

// The check for the logged-in user of the program's state, telling nobody; rights that cannot
// be read are not held.
bool holdsFor(const FormRequest& request, const QString& secCd);

// The check for the logged-in user of the program's state; false after telling the user.
bool mayOpen(const FormRequest& request, const QString& secCd);

QString refusalText(const QString& caption);

} // namespace WindowRights
