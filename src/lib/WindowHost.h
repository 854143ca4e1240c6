// Where the program's windows open. The main window makes itself the host when it is made, so
// forms, report windows and previews open inside its work area; without a host (tests, tools)
// each opens as a window of its own.
//
// A window that opens another asks here, with what the new window is for:
//
//     WindowHost::openForm(FormRequest{.formName = QStringLiteral("RptPrdMst"), .docId = 2});
//
// and a window made by its caller (a report preview) is handed over with showWindow.
#pragma once

#include "FormRequest.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace WindowHost {

class Host
{
public:
    virtual ~Host() = default;
    // Opens the form a request names (an open single-window form comes to the front instead), or,
    // for a request that names only a menu, the form the company's entry-form settings give it.
    // Returns the window; nullptr when nothing opened, after telling the user why.
    virtual QWidget* openForm(const FormRequest& request) = 0;
    // Shows a window its caller made; the host owns it from then on.
    virtual void showWindow(QWidget* window) = 0;
    // Whether the logged-in user may open the form the request names, asked without telling the
    // user anything (a window leaves out an offer that would only be refused).
    virtual bool mayOpen(const FormRequest&) { return true; }
    // The same check for a window its caller makes and shows itself (a modal dialog): false after
    // telling the user why.
    virtual bool allows(const FormRequest&) { return true; }
};

// Installs the host; nullptr removes it. The host must outlive its installation.
void setHost(Host* host);
Host* host();

// Through the host; without one a registered form is made and shown on its own (nullptr when
// the form is not registered or the request names only a menu).
QWidget* openForm(const FormRequest& request);
// Through the host; true without one.
bool mayOpen(const FormRequest& request);
// Through the host; true without one.
bool allows(const FormRequest& request);
// Through the host; without one the window shows on its own. Either way it is deleted when it
// closes, and a window asked to show maximized (a report preview) shows maximized. While a modal
// dialog runs (not a progress display), the window opens over it instead, as a modal window of
// its own in front with the keyboard, and goes with the dialog.
void showWindow(QWidget* window);
// The window handed over last with showWindow, while it is open (a report's preview); null once
// it has closed.
QWidget* lastShown();

// Brings a window already open to the front for the window in front now (an open master asked for
// again from a document): that window becomes its opener, which has the keyboard back when it
// closes. A window outside the area is raised and activated.
void bringForward(QWidget* window);

// Gives an open window the keyboard without changing who opened it: its frame becomes the area's
// active one, or a window outside the area is raised and activated.
void activate(QWidget* window);

// Puts a window into a new frame of the work area and shows it. The frame goes with the window:
// a dialog that finishes only hides itself, so its frame is closed at once; any other window is
// deleted when it closes, and its frame is closed right after.
// A window that set its own size (resize before it is handed over) opens at that size, else at
// the size its layout hints; either way it is shown whole inside the visible part of the area
// (moved in, and made smaller where it is larger than the area), and becomes the active window.
// When it closes while in front, the window that was in front when it opened (its opener) comes
// to the front again, if still open. Its own Alt+letters (its buttons' and labels' mnemonics)
// win over the main window's menu bar (AreaMnemonics). Escape that no control of a window (not a
// dialog, which rejects itself) took presses the window's Close, else its Cancel
// (FormButtons::escapeButton); so does Ctrl+F4, also while the window keeps Escape from its typing.
QMdiSubWindow* addToArea(QMdiArea* area, QWidget* window);

// Moves a frame of the area, and shrinks it where needed, so that all of it lies in the visible
// part of the area. A maximized or minimized frame is left as it is.
void placeInArea(QMdiArea* area, QMdiSubWindow* sub);

} // namespace WindowHost
