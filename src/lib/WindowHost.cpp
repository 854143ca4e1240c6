// The window host: the installed host, or top-level windows.
#include "WindowHost.h"

#include "AreaMnemonics.h"
#include "FormButtons.h"
#include "FormRegistry.h"
#include "TitleFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressDialog>

namespace WindowHost {
namespace {

Host*& installedHost()
{
    static Host* h = nullptr;
    return h;
}

void showOnItsOwn(QWidget* window)
{
    window->isMaximized() ? window->showMaximized() : window->show();
}

// Brings a frame to the front once the area's window has the keyboard again (after the message
// box that had it), then goes.
class WindowHostReturnOnActivation : public QObject
{
public:
    WindowHostReturnOnActivation(QMdiArea* area, QMdiSubWindow* frame)
        : QObject(area), m_area(area), m_frame(frame)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool back = (watched == qApp && event->type() == QEvent::ApplicationActivate) ||
                          (m_area && watched == m_area->window() && event->type() == QEvent::WindowActivate);
        if (back) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_area && m_frame && m_area->subWindowList().contains(m_frame.data()))
                        m_area->setActiveSubWindow(m_frame);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_frame;
};

// Gives the keyboard back to the window that opened a frame when the frame closes while in front
// (a list window closed from its options window goes back there, not to the area's first window).
// Lives as a child of the closing frame; the opener is only activated when it is still open and
// the frame did close (a window that refuses to close keeps the front).
class WindowHostOpenerReturn : public QObject
{
public:
    WindowHostOpenerReturn(QMdiArea* area, QMdiSubWindow* sub, QMdiSubWindow* opener)
        : QObject(sub), m_area(area), m_sub(sub), m_opener(opener), m_watched(sub)
    {
        sub->installEventFilter(this);
        // Whether the frame is the one in front, kept while no frame is active (a message box has
        // the keyboard, and the area then names no active or current window).
        QObject::connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
            if (w)
                m_inFront = w == m_sub;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as the object watched: the frame's events while it is destroyed come from an
        // object no longer a frame, which converting m_sub would read as one.
        if (watched == m_watched && event->type() == QEvent::Close && m_opener && m_area && m_inFront) {
            QMetaObject::invokeMethod(
                m_area,
                [area = m_area, sub = m_sub, opener = m_opener] {
                    if (!area || !opener || (sub && sub->isVisible()) || !opener->isVisible())
                        return;
                    if (!area->subWindowList().contains(opener.data()))
                        return;
                    area->setActiveSubWindow(opener);
                    // A message box still has the keyboard: the area chooses its window again when
                    // it has the keyboard back, so the opener is chosen then.
                    if (area->activeSubWindow() != opener)
                        new WindowHostReturnOnActivation(area, opener);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

public:
    void setOpener(QMdiSubWindow* opener)
    {
        m_opener = opener;
        m_inFront = true;
    }

private:
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QMdiSubWindow> m_opener;
    bool m_inFront = true; // made as the area's window in front
    const QObject* m_watched;
};

// Escape in a window of the area that is not a dialog: a key that no control of the window took
// (an open list, a grid's editor and the window's own Escape keys come first) reaches the frame,
// which presses the window's Close or Cancel, as Escape rejects a dialog. Ctrl+F4 does the same
// even while the window keeps Escape from its typing.
class WindowHostEscape : public QObject
{
public:
    WindowHostEscape(QMdiSubWindow* sub, QWidget* window) : QObject(sub), m_sub(sub), m_window(window)
    {
        sub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_sub || !m_window ||
            (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
            return false;
        // Only key events are read as such.
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride && key->key() == Qt::Key_F4 &&
            key->modifiers() == Qt::ControlModifier) {
            // The frame's own Ctrl+F4 would close the window without its Close and its question:
            // the key comes here as a key press instead.
            key->accept();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        // Ctrl+F4 closes the window in front as in any work area: through its Close, which asks
        // where the window asks.
        const bool closeKey = key->key() == Qt::Key_F4 && key->modifiers() == Qt::ControlModifier;
        if (!closeKey && (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier)))
            return false;
        QAbstractButton* button =
            closeKey ? FormButtons::closeButton(m_window) : FormButtons::escapeButton(m_window);
        if (!button && closeKey) {
            m_sub->close();
            return true;
        }
        if (!button)
            return false;
        if (button->isEnabled()) {
            // The keyboard goes to the button first, as a click would take it there: the box
            // being left sees a leaving button and runs no check of what is about to close.
            const QPointer<QWidget> typedIn = QApplication::focusWidget();
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            // Still open (its question answered No): the keyboard goes back where it was.
            if (typedIn && m_window && m_window->isVisible() && typedIn->isVisible())
                typedIn->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }

private:
    QMdiSubWindow* m_sub;
    QPointer<QWidget> m_window;
};

// The modal dialog running now, if any: a window opened meanwhile must open over it, since the
// work area behind it takes no keys. A progress display is not one: it goes when its work ends.
QWidget* runningModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return qobject_cast<QProgressDialog*>(modal) ? nullptr : modal;
}

} // namespace

void setHost(Host* host)
{
    installedHost() = host;
}

Host* host()
{
    return installedHost();
}

bool mayOpen(const FormRequest& request)
{
    Host* h = installedHost();
    return !h || h->mayOpen(request);
}

bool allows(const FormRequest& request)
{
    Host* h = installedHost();
    return !h || h->allows(request);
}

QWidget* openForm(const FormRequest& request)
{
    if (Host* h = installedHost())
        return h->openForm(request);
    QWidget* w = request.formName.isEmpty() ? nullptr : FormRegistry::create(request);
    if (!w)
        return nullptr;
    if (!request.caption.isEmpty())
        w->setWindowTitle(request.caption);
    w->setAttribute(Qt::WA_DeleteOnClose);
    showOnItsOwn(w);
    return w;
}

namespace {

QPointer<QWidget>& windowHostLastShown()
{
    static QPointer<QWidget> last;
    return last;
}

} // namespace

QWidget* lastShown()
{
    return windowHostLastShown();
}

void showWindow(QWidget* window)
{
    windowHostLastShown() = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (QWidget* modal = runningModal(); modal && modal != window) {
        // Opened from a modal dialog (the preview of a label print): a window of its own over the
        // dialog, modal in its turn, so it comes to the front with the keyboard; the dialog has
        // the keyboard again when it closes.
        const Qt::WindowStates state = window->windowState();
        window->setParent(modal, Qt::Window);
        window->setWindowModality(Qt::ApplicationModal);
        window->setWindowState(state);
        showOnItsOwn(window);
        window->raise();
        window->activateWindow();
        // Closed, it gives the keyboard back to the dialog it was opened from: the window system
        // alone left no window active, or the main window under the dialog, and no key answered.
        QObject::connect(window, &QObject::destroyed, modal, [opener = QPointer<QWidget>(modal)] {
            if (opener && opener->isVisible()) {
                opener->raise();
                opener->activateWindow();
            }
        });
        return;
    }
    if (Host* h = installedHost())
        h->showWindow(window);
    else
        showOnItsOwn(window);
}

void activate(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    sub->show();
    area->setActiveSubWindow(sub);
}

void bringForward(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) {
        activate(window);
        return;
    }
    // The window now in front opened it this time: it gets the keyboard back when this one closes.
    QMdiSubWindow* opener = area->currentSubWindow();
    if (opener && opener != sub) {
        WindowHostOpenerReturn* back = nullptr;
        for (QObject* child : sub->children())
            if (auto* found = dynamic_cast<WindowHostOpenerReturn*>(child))
                back = found;
        if (back)
            back->setOpener(opener);
        else
            new WindowHostOpenerReturn(area, sub, opener);
    }
    activate(window);
}

void placeInArea(QMdiArea* area, QMdiSubWindow* sub)
{
    if (sub->isMaximized() || sub->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty())
        return;
    TitleFit::widen(sub, room.width());
    const QSize size = sub->size().boundedTo(room);
    if (size != sub->size())
        sub->resize(size);
    // Kept whole inside the visible area: the right and bottom edges first, then the left and top,
    // so that a window larger than the area shows its top-left corner with the first controls.
    QPoint pos = sub->pos();
    pos.setX(qMax(0, qMin(pos.x(), room.width() - size.width())));
    pos.setY(qMax(0, qMin(pos.y(), room.height() - size.height())));
    if (pos != sub->pos())
        sub->move(pos);
}

QMdiSubWindow* addToArea(QMdiArea* area, QWidget* window)
{
    const bool maximized = window->isMaximized();
    // A window that set its own size (its declared width and height) keeps it inside its frame;
    // the frame would otherwise take the size its layout hints, often narrower.
    const QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : QSize();
    QMdiSubWindow* opener = area->currentSubWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The window shares the main window's menu bar; its own Alt+letters come first.
    AreaMnemonics::install(sub);
    FormButtons::watchEscapeOverLists();
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        QObject::connect(dialog, &QDialog::finished, sub, &QMdiSubWindow::close);
    } else {
        new WindowHostEscape(sub, window);
        // The frame cannot close while the window is being deleted; it follows once that is done.
        QObject::connect(window, &QObject::destroyed, sub, [sub] {
            QMetaObject::invokeMethod(
                sub, [sub] { sub->close(); }, Qt::QueuedConnection);
        });
    }
    if (maximized) {
        sub->showMaximized();
    } else {
        sub->show();
        if (wanted.isValid())
            sub->resize(wanted + (sub->size() - window->size()));
        placeInArea(area, sub);
    }
    if (opener && opener != sub)
        new WindowHostOpenerReturn(area, sub, opener);
    // The window just handed over is the one the user works in next (a preview over the report
    // window that made it).
    area->setActiveSubWindow(sub);
    sub->raise();
    return sub;
}

} // namespace WindowHost
