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

// Gives the keyboard back to the window that opened a frame when the frame closes while in front
// (a list window closed from its options window goes back there, not to the area's first window).
// Lives as a child of the closing frame; the opener is only activated when it is still open and
// the frame did close (a window that refuses to close keeps the front).
class WindowHostOpenerReturn : public QObject
{
public:
    WindowHostOpenerReturn(QMdiArea* area, QMdiSubWindow* sub, QMdiSubWindow* opener)
        : QObject(sub), m_area(area), m_sub(sub), m_opener(opener)
    {
        sub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_sub && event->type() == QEvent::Close && m_opener && m_area &&
            m_area->activeSubWindow() == m_sub) {
            QMetaObject::invokeMethod(
                m_area,
                [area = m_area, sub = m_sub, opener = m_opener] {
                    if (!area || !opener || (sub && sub->isVisible()) || !opener->isVisible())
                        return;
                    if (area->subWindowList().contains(opener.data()))
                        area->setActiveSubWindow(opener);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QMdiSubWindow> m_opener;
};

// Escape in a window of the area that is not a dialog: a key that no control of the window took
// (an open list, a grid's editor and the window's own Escape keys come first) reaches the frame,
// which presses the window's Close or Cancel, as Escape rejects a dialog.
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
        if (watched != m_sub || event->type() != QEvent::KeyPress || !m_window)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        QAbstractButton* button = FormButtons::escapeButton(m_window);
        if (!button)
            return false;
        if (button->isEnabled())
            button->click();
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

void showWindow(QWidget* window)
{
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
        return;
    }
    if (Host* h = installedHost())
        h->showWindow(window);
    else
        showOnItsOwn(window);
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
    QMdiSubWindow* opener = area->activeSubWindow();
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
