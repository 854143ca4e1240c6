#include "TypeAhead.h"

#include "DateBoxTab.h"
#include "DateBoxTyping.h"
#include "FocusReturn.h"
#include "ModalKeys.h"
#include "Msg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace TypeAhead {
namespace {

// A key as it was pressed, to be pressed again; or a shortcut as the window's shortcut map gave
// it to its owner (a key that matched a shortcut never reaches a control), to be given again.
struct TypeAheadKey
{
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    quint16 count = 1;
    QPointer<QObject> shortcutOwner; // set for a shortcut
    QKeySequence sequence;
    int shortcutId = 0;
    bool ambiguous = false;
};

// The top-level window a shortcut's owner acts in: a control's, a QShortcut's parent's, or that of
// a control showing the action; null when none is known.
QWidget* typeAheadOwnerWindow(QObject* owner)
{
    if (owner->isWidgetType())
        return static_cast<QWidget*>(owner)->window();
    if (auto* shortcut = qobject_cast<QShortcut*>(owner)) {
        auto* parent = qobject_cast<QWidget*>(shortcut->parent());
        return parent ? parent->window() : nullptr;
    }
    if (auto* action = qobject_cast<QAction*>(owner)) {
        for (QObject* shown : action->associatedObjects())
            if (shown->isWidgetType())
                return static_cast<QWidget*>(shown)->window();
    }
    return nullptr;
}

// The keys a top-level window holds while moves made later are still to run. It watches the
// application's key presses only while a move is pending, and is installed after every form's
// own keyboard filter, so it sees a key before they do.
class TypeAheadHold : public QObject
{
public:
    explicit TypeAheadHold(QWidget* window) : QObject(window), m_anchor(window)
    {
        setObjectName(QStringLiteral("typeAheadHold"));
    }
    ~TypeAheadHold() override
    {
        if (m_watching && qApp)
            qApp->removeEventFilter(this);
    }

    // The hold of widget's window: the nearest made on widget or a parent up to its window (a
    // form made before it was placed keeps its own), else a new one on the window.
    static TypeAheadHold* find(const QWidget* widget)
    {
        for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (auto* hold =
                    w->findChild<TypeAheadHold*>(QStringLiteral("typeAheadHold"), Qt::FindDirectChildrenOnly))
                return hold;
        return nullptr;
    }
    static TypeAheadHold* of(QWidget* widget)
    {
        TypeAheadHold* hold = find(widget);
        return hold ? hold : new TypeAheadHold(widget->window());
    }

    int held() const { return int(m_keys.size()); }

    // A key handed on by the program (a closed list's): it waits behind the keys held, or for the
    // move pending, as a key from the keyboard does. False when nothing is held.
    bool takes(const QKeyEvent* ke)
    {
        if (m_pending == 0 && m_keys.isEmpty())
            return false;
        m_keys.append({ke->key(), ke->modifiers(), ke->text(), ke->isAutoRepeat(), quint16(ke->count())});
        return true;
    }

    void begin()
    {
        ++m_pending;
        if (!m_watching) {
            qApp->installEventFilter(this);
            m_watching = true;
        }
    }

    // A move's action runs; it may open a window of its own (a dialog asking for a line's
    // break-up), to which the keys typed ahead of it belong.
    void running(bool on) { m_running += on ? 1 : -1; }

    void end()
    {
        if (--m_pending > 0)
            return;
        m_pending = 0;
        release();
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (m_pending == 0 && m_keys.isEmpty())
            return false;
        if (m_pending == 0 && obj->isWidgetType()) {
            // Keys wait for the window to take the focus back (a dialog the move opened has
            // closed, and the window system has not yet made this window active again).
            const QWidget* at = static_cast<QWidget*>(obj)->window();
            if (ev->type() == QEvent::FocusIn && at == m_anchor->window()) {
                QTimer::singleShot(0, this, [this] { release(); });
                return false;
            }
            if (ev->type() == QEvent::KeyPress && ev->spontaneous() && at != m_anchor->window()) {
                m_keys.clear(); // the operator types elsewhere: they would have gone nowhere
                release();
                return false;
            }
        }
        if (ev->type() == QEvent::FocusIn && m_running > 0 && !m_keys.isEmpty() && obj->isWidgetType() &&
            static_cast<QWidget*>(obj)->window() != m_anchor->window()) {
            QTimer::singleShot(0, this, [this] { handOver(); });
            return false;
        }
        // A shortcut of this window (F12, Alt with a letter) waits its turn among the keys: it
        // acts on what the keys typed before it have left.
        if (ev->type() == QEvent::Shortcut) {
            if (ev == m_replaying || typeAheadOwnerWindow(obj) != m_anchor->window())
                return false;
            const auto* se = static_cast<QShortcutEvent*>(ev);
            TypeAheadKey k;
            k.shortcutOwner = obj;
            k.sequence = se->key();
            k.shortcutId = se->shortcutId();
            k.ambiguous = se->isAmbiguous();
            m_keys.append(k);
            return true;
        }
        // Only a key as it comes from the keyboard, at the control it is given to: not a form's
        // own handing of a key to a control, nor a key a control left to its parent.
        if (ev->type() != QEvent::KeyPress || !ev->spontaneous() || !obj->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(obj);
        const QWidget* focus = QApplication::focusWidget();
        if (widget->window() != m_anchor->window() ||
            (focus ? widget != focus : widget != m_anchor->window()))
            return false;
        const auto* ke = static_cast<QKeyEvent*>(ev);
        m_keys.append({ke->key(), ke->modifiers(), ke->text(), ke->isAutoRepeat(), quint16(ke->count())});
        return true;
    }

private:
    // The keys held for a move whose action has opened a modal window go to that window's
    // control with the focus, up to a shortcut held (it is this window's, so it waits here).
    void handOver()
    {
        const QPointer<TypeAheadHold> alive(this);
        while (alive && m_running > 0 && !m_keys.isEmpty() && m_keys.first().sequence.isEmpty()) {
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() == m_anchor->window() ||
                target->window() != QApplication::activeModalWidget())
                return;
            const TypeAheadKey k = m_keys.takeFirst();
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text, k.autoRepeat, k.count);
            QCoreApplication::sendEvent(target, &press);
        }
    }

    // The held keys, in order, to the control with the focus, until a key starts another move
    // (the rest wait for it) or none is left.
    void release()
    {
        const QPointer<TypeAheadHold> alive(this);
        while (alive && m_pending == 0 && !m_keys.isEmpty()) {
            // No control takes keys yet, or a list that has closed is still the active window (the
            // window system hands the keyboard back a moment later; an editor opened meanwhile
            // would not get the focus and the keys after it would miss it): the keys wait for the
            // window's focus.
            if (m_keys.first().sequence.isEmpty() && (!QApplication::focusWidget() || closedListActive()))
                return;
            const TypeAheadKey k = m_keys.takeFirst();
            if (!k.sequence.isEmpty()) {
                if (k.shortcutOwner) { // not when its owner has gone meanwhile
                    QShortcutEvent shortcut(k.sequence, k.shortcutId, k.ambiguous);
                    QEvent* const outer = m_replaying;
                    m_replaying = &shortcut;
                    QCoreApplication::sendEvent(k.shortcutOwner, &shortcut);
                    if (alive)
                        m_replaying = outer;
                }
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text, k.autoRepeat, k.count);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        if (alive && m_pending == 0 && m_keys.isEmpty() && m_watching) {
            qApp->removeEventFilter(this);
            m_watching = false;
        }
    }

    static bool closedListActive()
    {
        const QWidget* active = QApplication::activeWindow();
        return active && active->windowType() == Qt::Popup && !active->isVisible();
    }

    // The widget the hold was made on; its top-level window is the one held (a form made before
    // it is placed in the main window is held there once placed).
    QWidget* m_anchor;
    int m_pending = 0;
    int m_running = 0;
    QEvent* m_replaying = nullptr; // the shortcut given again now, not to be held again
    bool m_watching = false;
    QList<TypeAheadKey> m_keys;
};

// What Enter takes from a list of names typed into, for a key that leaves the list; kept by the
// list's address until the list is gone.
struct TypeAheadListTake
{
    std::function<void()> take;
    bool tab = true; // Tab leaves the list too
};

QHash<const QObject*, TypeAheadListTake>& typeAheadListTakes()
{
    static QHash<const QObject*, TypeAheadListTake> takes;
    return takes;
}

// Shortcuts as keys typed ahead need them. A shortcut of a window that a modal window blocks is
// dropped: the window system makes a new modal window (a message after Enter) active a moment
// after it is shown, and until then the shortcut map still gives the blocked window's shortcuts,
// so F12 typed right after Enter would save behind a refusal's message; every other key to a
// blocked window is dropped by Qt. A button's own letter (Alt+N) clicks it at once rather than
// after Qt's 100 ms press animation, so the keys typed next land where the click puts the cursor.
class TypeAheadShortcutGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::ShortcutOverride) {
            chooseWithoutBlink(static_cast<QKeyEvent*>(ev));
            leaveOpenList(static_cast<QKeyEvent*>(ev));
            return false;
        }
        if (ev->type() == QEvent::KeyPress && obj->isWidgetType()) {
            chooseWithoutBlink(static_cast<QKeyEvent*>(ev));
            return answerAtOnce(static_cast<QWidget*>(obj), static_cast<QKeyEvent*>(ev));
        }
        if (ev->type() != QEvent::Shortcut)
            return false;
        if (const QWidget* modal = QApplication::activeModalWidget()) {
            const QWidget* owner = typeAheadOwnerWindow(obj);
            // A window-modal window blocks only the windows it stands on.
            if (owner && owner != modal && !modal->isAncestorOf(owner) &&
                (modal->windowModality() != Qt::WindowModal || owner->isAncestorOf(modal)))
                return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(obj);
        auto* push = qobject_cast<QPushButton*>(obj);
        if (!button || static_cast<QShortcutEvent*>(ev)->isAmbiguous() || (push && push->menu()) ||
            !button->isEnabled() || !button->isVisible())
            return false;
        clickAtOnce(button);
        return true;
    }

private:
    // The open list of a combo box closes at once on the Enter that chooses its entry. Some
    // desktop styles have the chosen entry blink first, and Qt blinks within the list's closing,
    // reading the keys typed meanwhile: they went to the list still open (a Tab closed it once
    // more and moved on) before the form moved on from the box, which then took the focus back to
    // move on from there, so each box after it got the next box's text. Qt blinks only an entry
    // that is selected; the entry chosen is the current one, which stays.
    static void chooseWithoutBlink(const QKeyEvent* ke)
    {
        if ((ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter) ||
            (ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            return;
        QWidget* popup = QApplication::activePopupWidget();
        auto* combo = popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
        if (!combo || !combo->view() || combo->view()->window() != popup || !combo->view()->selectionModel())
            return;
        const QModelIndex current = combo->view()->currentIndex();
        if (current.isValid() && (current.flags() & Qt::ItemIsEnabled))
            combo->view()->selectionModel()->clearSelection();
    }

    // A question answered by its button's letter alone ("y" for Yes, "n" for No): the message box
    // would press the button after Qt's 100 ms press animation, and the keys typed meanwhile (the
    // next boxes' figures, typed right behind the answer) would go to the question and be lost.
    // The button is clicked at once, so the question has closed before the next key comes.
    static bool answerAtOnce(QWidget* to, const QKeyEvent* ke)
    {
        auto* question = qobject_cast<QMessageBox*>(to->window());
        if (!question || !question->isVisible() ||
            (ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const int key = ke->key() & ~Qt::KeyboardModifierMask;
        if (key == 0 || key == Qt::Key_unknown)
            return false;
        for (QAbstractButton* button : question->buttons()) {
            const QKeySequence letter = button->shortcut();
            if (!letter.isEmpty() && letter[0].key() == key && button->isEnabled() && button->isVisible()) {
                clickAtOnce(button);
                return true;
            }
        }
        return false;
    }

    // A key that leaves an open list to act on the window under it: a function key other than the
    // list's own F4, Alt with a key other than the list's own Alt+Up, Alt+Down and Alt+F4, and
    // Tab where tab says so (a pick list's Tab is the form's own: it takes the entry and moves
    // on). Keys that move in the list, Enter, Escape and typing stay the list's.
    static bool leavesList(const QKeyEvent* ke, bool tab)
    {
        const int key = ke->key();
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
            key == Qt::Key_AltGr || key == Qt::Key_unknown || key == 0)
            return false;
        if (ke->modifiers() & Qt::AltModifier)
            return key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_F4;
        if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
            return key != Qt::Key_F4;
        return tab && (key == Qt::Key_Tab || key == Qt::Key_Backtab);
    }

public:
    // The key is offered to the shortcuts before it is pressed, and an open list keeps the
    // window's shortcuts from it (F12 still matches the form under it, a button's letter does
    // not). So here, before the shortcuts are tried, a key that leaves the list takes what Enter
    // would and closes the list; the key then acts on the window as without the list.
    static void leaveOpenList(const QKeyEvent* ke)
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        if (auto* combo = qobject_cast<QComboBox*>(popup->parentWidget());
            combo && combo->view() && combo->view()->window() == popup) {
            if (!leavesList(ke, false))
                return;
            const QModelIndex current = combo->view()->currentIndex();
            const QPointer<QComboBox> alive(combo);
            combo->hidePopup();
            if (alive && current.isValid() && (current.flags() & Qt::ItemIsEnabled)) {
                combo->setCurrentIndex(current.row());
                Q_EMIT combo->activated(current.row());
                if (alive)
                    Q_EMIT combo->textActivated(combo->itemText(current.row()));
            }
            return;
        }
        auto* list = qobject_cast<QAbstractItemView*>(popup);
        QCompleter* completer = list ? completerOf(list) : nullptr;
        const auto found = completer ? typeAheadListTakes().constFind(list) : typeAheadListTakes().constEnd();
        const bool own = found != typeAheadListTakes().constEnd();
        if (!completer || !leavesList(ke, own && found->tab))
            return;
        if (own) {
            const std::function<void()> take = found->take; // the list may go while it runs
            take();
            list->hide();
            return;
        }
        const QModelIndex current = list->currentIndex();
        list->hide();
        if (!current.isValid())
            return;
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(current.model());
        const QModelIndex source = proxy ? proxy->mapToSource(current) : current;
        const QPointer<QCompleter> alive(completer);
        Q_EMIT completer->activated(completer->pathFromIndex(source));
        if (alive)
            Q_EMIT completer->activated(source);
    }

private:
    // The completer whose list popup is: that of the control with the focus.
    static QCompleter* completerOf(const QAbstractItemView* popup)
    {
        QWidget* focus = QApplication::focusWidget();
        QCompleter* completer = nullptr;
        if (auto* box = qobject_cast<QLineEdit*>(focus))
            completer = box->completer();
        else if (auto* combo = qobject_cast<QComboBox*>(focus))
            completer = combo->completer();
        return completer && completer->popup() == popup ? completer : nullptr;
    }
};

// A list that has closed is no window to type in. A popup list takes the keyboard while it is open,
// and the window system may report that it had it only after the list has closed and the keys
// typed after it have moved the cursor on (a party's name list, then Enter through the header into
// the grid). Qt then makes the closed list the active window, and its focus proxy (the box it
// lists for) becomes the control that takes the focus when the window under the list is active
// again a moment later: the cursor jumped back to the box and the next keys went there. While the
// window system hands the closed list the focus, its proxy is the control that has the focus now,
// so nothing moves; a key reported to the closed list meanwhile goes to the control that the
// window under it gives the focus to (the keys before it may have moved that on).
class TypeAheadClosedList : public QObject
{
public:
    using QObject::QObject;

    // Once the focus window has changed, a closed list lists for its own box again; the window
    // under it is remembered while the closed list is the focus window.
    void focusWindowChanged(QWindow* now)
    {
        if (m_list) {
            m_list->setFocusProxy(m_box);
            if (m_list->windowHandle() != now)
                m_under = nullptr;
        } else {
            m_under = nullptr;
        }
        m_list = nullptr;
        m_box = nullptr;
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::FocusIn && obj->isWindowType()) {
            QWidget* list = closedListOf(static_cast<QWindow*>(obj));
            QWidget* focus = QApplication::focusWidget();
            if (list && focus && focus->window() != list && !m_list) {
                m_list = list;
                m_box = list->focusProxy();
                m_under = focus->window();
                list->setFocusProxy(focus);
            }
            return false;
        }
        // Only a key the window system reports to the list's window once it has closed: not one
        // that closes the list and goes on to the controls under it. Escape is the list's own: a
        // list closes on it before the key is pressed, so the Escape reported to the closed list
        // is the one that closed it, and handed on it would close the window under it as well.
        if ((ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease) && obj->isWindowType() &&
            closedList(static_cast<QWindow*>(obj))) {
            const auto* ke = static_cast<QKeyEvent*>(ev);
            if (QWidget* to = keyTarget();
                to && ev->type() == QEvent::KeyPress && ke->key() != Qt::Key_Escape) {
                // Behind the keys its window holds, as the key would have waited had it come there.
                TypeAheadHold* hold = TypeAheadHold::find(to);
                if (!hold || !hold->takes(ke)) {
                    QKeyEvent press(QEvent::KeyPress, ke->key(), ke->modifiers(), ke->text(),
                                    ke->isAutoRepeat(), ke->count());
                    QCoreApplication::sendEvent(to, &press);
                }
            }
            return true;
        }
        return false;
    }

private:
    static bool closedList(const QWindow* window)
    {
        return window->type() == Qt::Popup && !window->isVisible();
    }
    static QWidget* closedListOf(const QWindow* window)
    {
        if (!closedList(window))
            return nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
        return nullptr;
    }
    // The control the window under the list gives the focus to once it is active again.
    QWidget* keyTarget() const
    {
        QWidget* under = m_under;
        if (!under && QApplication::focusWidget())
            under = QApplication::focusWidget()->window();
        if (!under || (under->windowHandle() && closedList(under->windowHandle())))
            return nullptr;
        return under->focusWidget() ? under->focusWidget() : under;
    }

    QPointer<QWidget> m_list;
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_under;
};

} // namespace

void clickAtOnce(QAbstractButton* button)
{
    // As a press by its letter: a check box or radio button takes the focus too.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

void leaveOpenList(const QKeyEvent* key)
{
    TypeAheadShortcutGuard::leaveOpenList(key);
}

void takeOnLeave(QWidget* list, std::function<void()> take, bool tab)
{
    if (!typeAheadListTakes().contains(list))
        QObject::connect(list, &QObject::destroyed, qApp, [list] { typeAheadListTakes().remove(list); });
    typeAheadListTakes().insert(list, {std::move(take), tab});
}

void guardShortcuts()
{
    static QPointer<TypeAheadShortcutGuard> guard;
    if (guard || !qApp)
        return;
    guard = new TypeAheadShortcutGuard(qApp);
    qApp->installEventFilter(guard);
    auto* closedList = new TypeAheadClosedList(qApp);
    qApp->installEventFilter(closedList);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, closedList,
                     &TypeAheadClosedList::focusWindowChanged);
    FocusReturn::install();
    DateBoxTab::install();
    DateBoxTyping::install();
    Msg::trackWindows();
    ModalKeys::install();
}

void later(QWidget* window, QObject* context, std::function<void()> action)
{
    const QPointer<TypeAheadHold> hold(TypeAheadHold::of(window));
    hold->begin();
    QTimer::singleShot(0, hold.data(),
                       [hold, context = QPointer<QObject>(context), action = std::move(action)] {
                           // The keys go on whatever the action does, a refusal thrown included.
                           struct Ends
                           {
                               QPointer<TypeAheadHold> hold;
                               bool ran = false;
                               ~Ends()
                               {
                                   if (!hold)
                                       return;
                                   if (ran)
                                       hold->running(false);
                                   hold->end();
                               }
                           } ends{hold};
                           if (context && hold) {
                               hold->running(true);
                               ends.ran = true;
                               action();
                           }
                       });
}

void focusLater(QWidget* box)
{
    const QPointer<QWidget> target(box);
    later(box, box, [target] {
        if (target)
            target->setFocus();
    });
}

int heldKeys(const QWidget* window)
{
    const TypeAheadHold* hold = TypeAheadHold::find(window);
    return hold ? hold->held() : 0;
}

} // namespace TypeAhead
