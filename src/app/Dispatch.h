// Routing of the entry menus whose form the company chooses: the entry-form table (FormDef)
// names the form that serves a menu for the open company and year, and the routing table below
// says which window that form name opens, for which document kind and with which caption.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace Dispatch {

// The open-window flag a routed window raises (and its closing clears).
enum class Flag { None, Sales, Purchase, Challan };

struct Route
{
    const char* formName; // as stored in FormDef.FormName
    bool anyCase;         // compared without regard to case; else exactly
    const char* opens;    // the form (window class) opened
    bool newWindow;       // a further window per choice; else one window brought to the front
    int docId;            // document kind handed to the window (lngDocId); -1 none
    int intDecide;        // 0 none
    const char* caption;  // "" keeps the form's own
    Flag flag;
    bool purchaseGuard; // refused while a routed purchase window is open
};

// The route of a form name; nullptr when no row matches (then nothing opens).
const Route* routeFor(const QString& formName);
// True when the window is a document window some entry menu may be routed to (by the form name
// the menu stores or the window it opens).
bool isRoutedWindow(const QString& window);

// The windows the routes open, each once: what an entry menu may open besides its own target.
QStringList routedWindows();

// True when some route opens a window that this build has.
bool anyRoutedWindowBuilt();
// True when the window that the company's entry-form setting routes the menu to is built.
bool routedWindowBuilt(const QSqlDatabase& set, int companyId, int yearId, const QString& menu);

// The document kind GetIntDocId gives for a form name; nullopt for a form without one.
std::optional<int> docKindFor(const QString& formName);

// The sales grid's column layout from the sales form's Ext1: the option string read as a number
// and written back, its first character's value; 0 for an empty or non-numeric string.
int salColTypeFromExt1(const QString& ext1);

// FormName of the first FormDef row of the company, year and menu; nullopt when there is none.
// Throws db::DbError.
std::optional<QString> formNameForMenu(const QSqlDatabase& set, int companyId, int yearId,
                                       const QString& menu);

inline constexpr QLatin1StringView kNoEntryForm = QLatin1StringView(
    "You have not defined which entry form you want to work on.Please go to menu 'Utilities\\Entry "
    "Form Setting' then start working.");
inline constexpr QLatin1StringView kNoEntryFormTitle = QLatin1StringView("Informative message");

} // namespace Dispatch
