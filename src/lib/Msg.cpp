// Message boxes: a QMessageBox unless a handler has been installed.
#include "Msg.h"

#include "ModalReturn.h"
#include "TitleFit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

// The window system's way in for a key, as a key from the keyboard comes (a window's shortcuts
// first, then the control with the focus). Qt's own, exported for its test library.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
QT_END_NAMESPACE

namespace Msg {
namespace {

// A box that only tells (an information box after a save) closes on a key that is not its own and
// hands that key, and every key typed behind it while it closes, to the window under it, in the
// order typed: an operator typing on does not lose the next entry to a box ("Alt+N Numbers" after
// a save's "Saved." box). Enter, Space and Escape stay the box's: they close it and go no further.
class MsgKeysPassOn : public QObject
{
public:
    explicit MsgKeysPassOn(QMessageBox& box) : m_box(box) {}

    struct Key
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    QList<Key> keys;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if ((ev->type() != QEvent::KeyPress && ev->type() != QEvent::KeyRelease) || !obj->isWidgetType() ||
            static_cast<QWidget*>(obj)->window() != &m_box)
            return false;
        const auto* ke = static_cast<QKeyEvent*>(ev);
        switch (ke->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            // The box's own, while nothing has passed on yet.
            if (keys.isEmpty())
                return false;
            break;
        default:
            break;
        }
        if (ev->type() == QEvent::KeyPress) {
            keys.append({ke->key(), ke->modifiers(), ke->text()});
            if (keys.size() == 1)
                m_box.done(QMessageBox::Ok);
        }
        return true;
    }

private:
    QMessageBox& m_box;
};

// The windows of the program in the order they last had the keyboard, the latest last.
QList<QPointer<QWidget>>& msgWindowsActive()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window the keys go to once a box has closed: the active one, else the one that had the
// keyboard last and is still shown (the window system hands it the keyboard a moment later).
QWidget* msgWindowUnder(const QPointer<QWidget>& under)
{
    QWidget* window = QApplication::activeWindow();
    if (window && window->isVisible())
        return window;
    if (under && under->isVisible())
        return under;
    const QList<QPointer<QWidget>>& seen = msgWindowsActive();
    for (qsizetype i = seen.size() - 1; i >= 0; --i)
        if (seen.at(i) && seen.at(i)->isVisible())
            return seen.at(i);
    return nullptr;
}

// The keys a box passed on, to the window that has the keyboard again (its shortcuts first).
void passKeysOn(const QList<MsgKeysPassOn::Key>& keys, const QPointer<QWidget>& under)
{
    for (const MsgKeysPassOn::Key& k : keys) {
        QWidget* window = msgWindowUnder(under);
        QWindow* to = window ? window->windowHandle() : nullptr;
        if (!to)
            return;
        // The window's shortcuts answer only in the active window: it is the active one now, as
        // it is once the window system has handed it the keyboard back.
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        qt_handleKeyEvent(to, QEvent::KeyPress, k.key, k.modifiers, k.text);
        qt_handleKeyEvent(to, QEvent::KeyRelease, k.key, k.modifiers, k.text);
    }
}

Handler& handler()
{
    static Handler h;
    return h;
}

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

} // namespace

Answer show(const QString& text, Icon icon, const QString& title, Buttons buttons)
{
    const Shown shown{icon, title, text, buttons};
    if (handler())
        return handler()(shown);
    const QPointer<QWidget> under = QApplication::activeWindow();
    QMessageBox box(toQt(icon), title, text, toQt(buttons), under);
    if (buttons == Buttons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    TitleFit::fitMessageBox(box);
    // A question waits for its answer; a box that only tells passes the keys typed on.
    MsgKeysPassOn passOn(box);
    int answer = 0;
    {
        const ModalReturn keys;
        if (buttons == Buttons::Ok)
            qApp->installEventFilter(&passOn);
        answer = box.exec();
        qApp->removeEventFilter(&passOn);
    }
    passKeysOn(passOn.keys, under);
    return fromQt(answer);
}

void info(const QString& text, const QString& title)
{
    show(text, Icon::Information, title);
}

void validation(const QString& text, const QString& title)
{
    show(text, Icon::Information, title);
}

void critical(const QString& text, const QString& title)
{
    show(text, Icon::Critical, title);
}

bool askYesNo(const QString& text, const QString& title)
{
    return show(text, Icon::Question, title, Buttons::YesNo) == Answer::Yes;
}

void trackWindows()
{
    static bool tracking = false;
    if (tracking || !qApp)
        return;
    tracking = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        QWidget* window = now ? now->window() : nullptr;
        if (!window || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return;
        QList<QPointer<QWidget>>& seen = msgWindowsActive();
        seen.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; });
        seen.append(window);
    });
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace Msg
