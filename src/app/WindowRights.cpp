/*
 * Decides whether the current user may open a window by finding the menu items that lead to it and
 * asking whether the user holds one of them. The search takes its database lookups as functions,
 * and the small factories here bind those to the connections in the globals. holdsFor gives the
 * answer silently, while mayOpen also tells the user why a window stays closed. In both, a window
 * that no item leads to is open to everybody, and a failed read counts as a refusal.
 */
#include "WindowRights.h"

#include "Dispatch.h"
#include "Globals.h"
#include "MenuTree.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace WindowRights {

namespace {

bool windowRightsSameForm(const QString& a, const char* b)
{
    return a.compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

// The caption the user knows the window by.
QString windowRightsCaption(const FormRequest& request, const QStringList& items)
{
    if (!request.caption.trimmed().isEmpty())
        return request.caption.trimmed();
    // Falls back to the first item known to the menu tree, without its accelerator mark: "&Stock"
    // becomes "Stock".
    for (const QString& item : items)
        if (const MenuTree::Entry* e = MenuTree::find(item))
            return QString::fromLatin1(e->caption).remove(u'&').trimmed();
    return QStringLiteral("this window");
}

RoutedForm routedFormOf(const Globals& s)
{
    // The lambda holds a reference to the globals and queries only when called, so it reads the
    // company and year of that moment; it must not outlive the object behind s.
    return [&s](const QString& menu) {
        return Dispatch::formNameForMenu(s.cnSet, s.intCompId, s.intYearId, menu);
    };
}

KindMenus kindMenusOf(const Globals& s)
{
    return [&s](const QString& formName, int docId) { return menusOfferingKind(s.cnSet1, formName, docId); };
}

} // namespace

QStringList itemsOpening(const FormRequest& request, const RoutedForm& routedForm, const KindMenus& kindMenus)
{
    // A request that names its rights-controlled menu item is judged by that item alone, even if
    // other items open the same window. Otherwise the search goes on by form name.
    if (!request.menuName.isEmpty() && MenuTree::isRightsControlled(request.menuName))
        return {request.menuName};
    QStringList items;
    // With no form name there is nothing to search for, and the empty list makes the callers allow
    // the window.
    if (request.formName.isEmpty())
        return items;
    for (const MenuTree::Entry& e : MenuTree::entries()) {
        const QString name = QString::fromLatin1(e.name);
        if (!MenuTree::isRightsControlled(name))
            continue;
        if (windowRightsSameForm(request.formName, e.target)) {
            // A negative docId on either side matches any kind. An entry of kind 5 fits a request
            // for 5 or -1, but not one for 7.
            if (e.docId < 0 || request.docId < 0 || e.docId == request.docId)
                items << name;
            // Reached on a kind mismatch too: an entry that names the window directly is not tried
            // as a routed one.
            continue;
        }
        // Entries aimed at ShowForm do not name their window, so the form is looked up by menu
        // name and then translated to the window its route opens. If either lookup finds nothing,
        // the entry is passed over.
        if (qstrcmp(e.target, "ShowForm") != 0 || !routedForm)
            continue;
        const std::optional<QString> routed = routedForm(name);
        const Dispatch::Route* route = routed ? Dispatch::routeFor(*routed) : nullptr;
        if (route && windowRightsSameForm(request.formName, route->opens) &&
            (route->docId < 0 || request.docId < 0 || route->docId == request.docId))
            items << name;
    }
    // A last resort for routed windows that the loop could not tie to any item. The request's own
    // kind is used if it has one, else the form's usual kind, else -1.
    if (items.isEmpty() && kindMenus && Dispatch::isRoutedWindow(request.formName)) {
        const std::optional<int> kind =
            request.docId >= 0 ? request.docId : Dispatch::docKindFor(request.formName);
        for (const QString& menu : kindMenus(request.formName, kind.value_or(-1)))
            if (MenuTree::isRightsControlled(menu) && !items.contains(menu))
                items << menu;
    }
    return items;
}

QStringList menusOfferingKind(const QSqlDatabase& cnSet1, const QString& formName, int docId)
{
    // Document types are joined without regard to case or outer spaces. A menu qualifies if its
    // type belongs to the given form or to the given kind.
    QSqlQuery q = db::exec(cnSet1,
                           QStringLiteral("SELECT DISTINCT m.MenuName FROM MenuList m JOIN FormList f "
                                          "ON UPPER(TRIM(f.DocType)) = UPPER(TRIM(m.DocType)) "
                                          "WHERE f.FormName = ? OR f.DocId = ? ORDER BY m.MenuListId"),
                           {formName, docId});
    QStringList menus;
    while (q.next())
        menus << q.value(0).toString();
    return menus;
}

bool holdsAny(const QSqlDatabase& cnSec, int userId, const QString& secCd, int companyId,
              const QStringList& items)
{
    // One granted item is enough, so the loop stops at the first. An item without a row counts as
    // not held, and an empty list gives false, which is why callers test for emptiness themselves.
    for (const QString& item : items) {
        // The last row of a name wins, as when the menus are set from the rows.
        const QVariant rights =
            db::scalar(cnSec,
                       QStringLiteral("Select Rights from UserRights where UserId = ? and "
                                      "SecCd = ? and NewId = ? and MenuName = ? "
                                      "order by UserRightsId desc limit 1"),
                       {userId, secCd, companyId, item});
        if (rights.isValid() && rights.toString().trimmed().toDouble() != 0.0)
            return true;
    }
    return false;
}

QString refusalText(const QString& caption)
{
    return QStringLiteral("You do not have the right to open %1. Please ask the administrator to give you "
                          "this right in 'User Rights'.")
        .arg(caption);
}

bool holdsFor(const FormRequest& request, const QString& secCd)
{
    const Globals& s = g();
    // Returns before any query, so this path works without an open security file.
    if (s.intUserId <= 0)
        return true;
    try {
        const QStringList items = itemsOpening(request, routedFormOf(s), kindMenusOf(s));
        // The emptiness test must stay in front: holdsAny would turn "no item controls this" into
        // a refusal.
        return items.isEmpty() || holdsAny(s.cnSec, s.intUserId, secCd, s.intCompId, items);
    } catch (const db::DbError&) {
        return false;
    }
}

bool mayOpen(const FormRequest& request, const QString& secCd)
{
    const Globals& s = g();
    if (s.intUserId <= 0) // the superuser, or the start-up windows before anybody logs in
        return true;
    // Declared outside the try because the refusal below may need the items to name the window.
    QStringList items;
    try {
        items = itemsOpening(request, routedFormOf(s), kindMenusOf(s));
        if (items.isEmpty() || holdsAny(s.cnSec, s.intUserId, secCd, s.intCompId, items))
            return true;
    } catch (const db::DbError& e) {
        // Rights that cannot be read are not held.
        Msg::show(QStringLiteral("The rights could not be read: ") + e.description(), Msg::Icon::Warning,
                  QStringLiteral("Rights"));
        return false;
    }
    // Reached only when the rows were read and none of the items is held, so items is not empty
    // here.
    Msg::show(refusalText(windowRightsCaption(request, items)), Msg::Icon::Warning, QStringLiteral("Rights"));
    return false;
}

} // namespace WindowRights
