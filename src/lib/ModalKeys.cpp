#include "ModalKeys.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(ZENTAVO_XCB_KEYS) && QT_CONFIG(xcb)
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <deque>
#include <xcb/xcb.h>
#endif

namespace ModalKeys {

namespace {

// The top-level window of window (a native child's window reports its own id).
const QWindow* modalKeysTopLevel(const QWindow* window)
{
    while (window && window->parent())
        window = window->parent();
    return window;
}

// Whether ancestor is window or one of the windows it opened (transient parents, up the chain).
bool modalKeysOpenedBy(const QWindow* window, const QWindow* ancestor)
{
    for (const QWindow* w = window; w; w = modalKeysTopLevel(w->transientParent()))
        if (w == ancestor)
            return true;
    return false;
}

} // namespace

void KeysInFlight::passed(Key key)
{
    if (m_keys.size() >= 64)
        m_keys.removeFirst();
    m_keys.append(std::move(key));
}

void KeysInFlight::delivered(quint32 code, quint32 time, bool press)
{
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        const Key& k = m_keys.at(i);
        if (k.code == code && k.time == time && k.press == press) {
            m_keys.remove(0, i + 1);
            return;
        }
    }
}

QList<KeysInFlight::Key> KeysInFlight::takeBack(const std::function<bool(const Key&)>& which)
{
    QList<Key> taken;
    for (qsizetype i = 0; i < m_keys.size();) {
        if (which(m_keys.at(i)))
            taken.append(m_keys.takeAt(i));
        else
            ++i;
    }
    return taken;
}

bool forTheModal(const QWindow* keyWindow, const QWindow* modal)
{
    if (!keyWindow || !modal || !modal->isVisible())
        return false;
    const QWindow* keyTop = modalKeysTopLevel(keyWindow);
    const QWindow* modalTop = modalKeysTopLevel(modal);
    // A list dropped down over the modal window has the keyboard while it is open.
    if (keyTop->type() == Qt::Popup || keyTop->type() == Qt::ToolTip)
        return false;
    if (modalKeysOpenedBy(keyTop, modalTop))
        return false;
    switch (modal->modality()) {
    case Qt::ApplicationModal:
        return true;
    case Qt::WindowModal:
        // Blocks only the windows it was opened over.
        return modalKeysOpenedBy(modalTop, keyTop);
    case Qt::NonModal:
        break;
    }
    return false;
}

#if defined(ZENTAVO_XCB_KEYS) && QT_CONFIG(xcb)

namespace {

// Marks a key this program sent itself again, in a byte the X server passes on untouched.
constexpr uint8_t kModalKeysResent = 0x5a;

// The keys the X server reported to a window the modal window blocks are taken out of the stream
// and sent again through the X server, one at a time, to the window that has the keyboard once
// the window system has made the modal window (or what follows it) the focus window: Qt gives a
// key to the window that has the X focus when the key arrives, so a key must come back after the
// focus has moved, and the next goes only once the one before has been handled (an Enter that
// answers the message closes it, and the keys behind it belong to the window under it). Every key
// that arrives while some are held or one is on its way joins the queue behind them, so the order
// typed holds; the window system's own focus events pass untouched.
class ModalKeysX11 : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ModalKeysX11(xcb_connection_t* connection, QObject* parent)
        : QObject(parent), m_connection(connection)
    {
        // A modal window that closes before the window system gave it the keyboard changes no
        // focus window, and a key Qt did not deliver is never seen: look again shortly while keys
        // wait.
        m_retry.setSingleShot(true);
        m_retry.setInterval(5);
        connect(&m_retry, &QTimer::timeout, this, [this] {
            m_handling = {};
            sendWhenFocused();
        });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        // A release has the layout of a press.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if ((event->response_type & 0x80) && key->pad0 == kModalKeysResent && m_onItsWay) {
            m_onItsWay = false;
            key->pad0 = 0;
            // Back from the X server. The window it was sent to may have closed meanwhile (a key
            // handed to a message by the hold of keys typed ahead answered it): it waits again.
            if (!stillTakesKeys(windowOf(key->event))) {
                waitAgain(*key);
                return true;
            }
            // Qt handles it after this; the next goes once it has.
            m_handling = {*key, true};
            m_retry.start(50);
            return false;
        }
        // A key reported to a window that has closed (the question the key before it answered,
        // before the window system moved the keyboard on) would be dropped: it waits too.
        if (m_held.empty() && !m_onItsWay && !m_handling.pending && !closed(windowOf(key->event)) &&
            !forTheModal(windowOf(key->event), QGuiApplication::modalWindow())) {
            // Taken back should its window close, or a modal window block it, before Qt delivers it.
            m_inFlight.passed({key->event, key->detail, key->time, kind == XCB_KEY_PRESS,
                               QByteArray(reinterpret_cast<const char*>(key), sizeof(*key))});
            return false;
        }
        m_held.push_back(*key);
        sendWhenFocused();
        return true;
    }

    // Sees the key sent again reach its window; the next is sent once it has been handled. A
    // window that has closed or is blocked since does not get it: it waits again. Sees too which
    // keys passed on Qt has delivered, and takes back those still queued for a window that a
    // modal window now blocks or that is closing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched->isWindowType() && type == QEvent::WindowUnblocked) {
            keyboardBackTo(static_cast<QWindow*>(watched));
            return false;
        }
        if (watched->isWindowType() && (type == QEvent::WindowBlocked || surfaceGoes(event))) {
            takeBackFor(static_cast<QWindow*>(watched), type == QEvent::WindowBlocked);
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool press = type != QEvent::KeyRelease;
        // A press offered as a shortcut, or handed on to a control, has been delivered.
        if (type == QEvent::ShortcutOverride || !watched->isWindowType()) {
            m_inFlight.delivered(key->nativeScanCode(), key->timestamp(), press);
            return false;
        }
        if (!m_handling.pending || key->nativeScanCode() != m_handling.key.detail ||
            key->timestamp() != m_handling.key.time)
            return keyArrived(static_cast<QWindow*>(watched), key, press);
        const xcb_key_press_event_t sent = m_handling.key;
        m_handling = {};
        m_retry.stop();
        if (!stillTakesKeys(static_cast<QWindow*>(watched))) {
            waitAgain(sent);
            return true;
        }
        QTimer::singleShot(0, this, &ModalKeysX11::sendWhenFocused);
        return false;
    }

    // Sends the next held key once a window of this program that no modal window blocks has the
    // keyboard: the modal window, or the window under it when the modal window has closed (a
    // closed window the window system hands the focus late waits for the next).
    void sendWhenFocused()
    {
        if (m_held.empty() || m_onItsWay || m_handling.pending)
            return;
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || !focus->isVisible() || forTheModal(focus, QGuiApplication::modalWindow())) {
            m_retry.start(5);
            return;
        }
        const auto target = static_cast<xcb_window_t>(focus->winId());
        const QPoint origin = focus->mapToGlobal(QPoint(0, 0));
        xcb_key_press_event_t key = m_held.front();
        m_held.pop_front();
        key.response_type &= 0x7f;
        key.event = target;
        key.child = XCB_NONE;
        key.event_x = static_cast<int16_t>(key.root_x - origin.x());
        key.event_y = static_cast<int16_t>(key.root_y - origin.y());
        key.same_screen = 1;
        key.pad0 = kModalKeysResent;
        // No event mask: the X server sends it to the client that made the window, this one.
        xcb_send_event(m_connection, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
        xcb_flush(m_connection);
        m_onItsWay = true;
    }

private:
    static bool surfaceGoes(const QEvent* event)
    {
        return event->type() == QEvent::PlatformSurface &&
               static_cast<const QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                   QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed;
    }

    // A modal window with the keyboard closing (Qt frees the windows it blocked before it takes it
    // off the screen): the keyboard goes to the window it was opened over at once. Left to the
    // window system, it goes there a moment after the modal window has gone, and the keys typed
    // meanwhile (the date typed right behind the answer to a question) went to no window at all.
    void keyboardBackTo(QWindow* window)
    {
        const QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || focus == window || focus->modality() == Qt::NonModal || !window->isVisible() ||
            !window->handle() || modalKeysTopLevel(focus->transientParent()) != window)
            return;
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()),
                            XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    // Whether window, to which a key was reported, has closed (a list that has closed excepted:
    // TypeAhead hands its keys on).
    static bool closed(const QWindow* window)
    {
        const QWindow* top = modalKeysTopLevel(window);
        return !top || (!top->isVisible() && top->type() != Qt::Popup && top->type() != Qt::ToolTip);
    }

    // A key Qt delivers to a window as the window system reported it. One taken back meanwhile
    // (its window was blocked, then free again before Qt came to it) waits for its copy's turn; one
    // to a window that has closed (Qt would give it to the closed window's controls) is taken
    // back.
    bool keyArrived(const QWindow* window, const QKeyEvent* key, bool press)
    {
        const quint32 code = key->nativeScanCode();
        const quint32 time = key->timestamp();
        for (const xcb_key_press_event_t& held : m_held)
            if (held.detail == code && held.time == time &&
                ((held.response_type & 0x7f) == XCB_KEY_PRESS) == press)
                return true;
        if (closed(window)) {
            const QList<KeysInFlight::Key> back = m_inFlight.takeBack([&](const KeysInFlight::Key& k) {
                return k.code == code && k.time == time && k.press == press;
            });
            if (!back.isEmpty()) {
                holdFirst(back);
                return true;
            }
        }
        m_inFlight.delivered(code, time, press);
        return false;
    }

    // The keys still queued for window (blocked: for it and its native children; closing: for
    // it and its children), held ahead of every key held now (they were reported before them).
    void takeBackFor(const QWindow* window, bool blocked)
    {
        if (m_inFlight.isEmpty())
            return;
        const QWindow* top = blocked ? modalKeysTopLevel(window) : window;
        holdFirst(m_inFlight.takeBack([top](const KeysInFlight::Key& k) {
            for (const QWindow* w = windowOf(static_cast<xcb_window_t>(k.window)); w; w = w->parent())
                if (w == top)
                    return true;
            return false;
        }));
    }

    void holdFirst(const QList<KeysInFlight::Key>& keys)
    {
        for (auto k = keys.crbegin(); k != keys.crend(); ++k) {
            xcb_key_press_event_t key{};
            if (k->native.size() != qsizetype(sizeof(key)))
                continue;
            memcpy(&key, k->native.constData(), sizeof(key));
            key.response_type &= 0x7f;
            key.pad0 = 0;
            m_held.push_front(key);
        }
        // A key sent again and not yet handled sends the next itself once it has been.
        if (!keys.isEmpty() && !m_onItsWay && !m_handling.pending)
            m_retry.start(5);
    }

    // Whether window, which has the keyboard, still takes keys: shown, not blocked by a modal
    // window, and the focus window as far as this program has heard.
    static bool stillTakesKeys(const QWindow* window)
    {
        return window && window == QGuiApplication::focusWindow() && window->isVisible() &&
               !forTheModal(window, QGuiApplication::modalWindow());
    }

    void waitAgain(xcb_key_press_event_t key)
    {
        key.response_type &= 0x7f;
        key.pad0 = 0;
        m_held.push_front(key);
        m_retry.start(5);
    }

    static QWindow* windowOf(xcb_window_t id)
    {
        for (QWindow* window : QGuiApplication::allWindows())
            if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id)
                return window;
        return nullptr;
    }

    // The key sent again that has come back and is being handled.
    struct Handling
    {
        xcb_key_press_event_t key{};
        bool pending = false;
    };

    xcb_connection_t* m_connection;
    std::deque<xcb_key_press_event_t> m_held;
    KeysInFlight m_inFlight;
    bool m_onItsWay = false; // a key sent again has not come back yet
    Handling m_handling;
    QTimer m_retry;
};

} // namespace

void install()
{
    static QPointer<ModalKeysX11> filter;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (filter || !app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    filter = new ModalKeysX11(x11->connection(), app);
    app->installNativeEventFilter(filter);
    app->installEventFilter(filter);
    QObject::connect(app, &QGuiApplication::focusWindowChanged, filter, &ModalKeysX11::sendWhenFocused);
}

#else

// On Windows the system moves the keyboard focus to a dialog as part of showing and activating it,
// in the thread that shows it, before the thread reads its next input message; a key typed
// meanwhile is taken from the thread's queue afterwards and goes to the dialog. Nothing to mend.
void install() {}

#endif

} // namespace ModalKeys
