#include "LibFun01Keys.h"

#include "FormButtons.h"
#include "OptionGroups.h"
#include "TypeAhead.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace LibFun01 {
namespace {

// Marks a form that has the keyboard behaviour, so that a form inside another keeps to its own.
const char* const kFormKeysMark = "zentavoFormKeys";

// QWidget::focusNextPrevChild is what Tab runs; reaching it this way moves the focus without a
// synthetic key press that the control would take for its own.
struct FocusChain : QWidget
{
    static bool move(QWidget* from, bool next) { return (from->*&FocusChain::focusNextPrevChild)(next); }
};

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool hasNoEnterTag(const QWidget* control)
{
    return control->property("Tag").toString() == kNoEnterTag;
}

// Widgets whose inner parts (an item view's editors and viewport, a spin box's or combo's line
// edit) are not controls of their own.
bool isCompositeControl(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The control that w is part of: w itself, or the outermost composite control around it, below
// stop (the form) and within w's window.
QWidget* controlOf(QWidget* w, const QWidget* stop = nullptr)
{
    QWidget* control = w;
    for (QWidget* p = w; !p->isWindow() && p->parentWidget() && p->parentWidget() != stop;) {
        p = p->parentWidget();
        if (isCompositeControl(p) || p->focusProxy() == control)
            control = p;
    }
    return control;
}

// The nearest form with the keyboard behaviour that holds w (w's own window only).
QWidget* formOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p->property(kFormKeysMark).toBool())
            return p;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// Moves the focus on from the control as Tab does. Tab is run from the control's parent, so a
// control that would use Tab itself (a grid moving to its next cell) is left behind.
bool moveFocusOn(QWidget* control, bool next)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != control && control->isAncestorOf(focus) && !control->focusProxy() &&
        control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason); // from a grid's editor: leave from the grid
    QWidget* from = (!control->isWindow() && control->parentWidget()) ? control->parentWidget() : control;
    // As after Tab, the control reached shows that it has the focus (a radio button or check box
    // draws its focus frame only after a focus change made from the keyboard).
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return FocusChain::move(from, next);
}

bool focusIsWithin(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// The form's keyboard behaviour. It watches the application's events rather than each control's:
// so it sees a key before any filter of the control's own (and can hand the key to the control
// exactly once), and it covers controls the form adds later. Only events of its own form's
// controls are acted on.
class FormKeys : public QObject
{
public:
    explicit FormKeys(QWidget* form) : QObject(form), m_form(form)
    {
        form->setProperty(kFormKeysMark, true);
        auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), form);
        f12->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(f12, &QShortcut::activated, this, [this] { pressF12Button(); });
        qApp->installEventFilter(this);
    }
    ~FormKeys() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::KeyPress:
            return obj->isWidgetType() && keyPress(static_cast<QWidget*>(obj), static_cast<QKeyEvent*>(ev));
        case QEvent::ShortcutOverride:
            return obj->isWidgetType() &&
                   shortcutOverride(static_cast<QWidget*>(obj), static_cast<QKeyEvent*>(ev));
        case QEvent::FocusIn:
            if (obj->isWidgetType())
                focusIn(static_cast<QWidget*>(obj), static_cast<QFocusEvent*>(ev)->reason());
            return false;
        case QEvent::MouseButtonRelease:
            if (m_selectOnRelease && obj == m_selectOnRelease) {
                if (!m_selectOnRelease->hasSelectedText())
                    SelectAllText(m_selectOnRelease);
                m_selectOnRelease = nullptr;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool ours(QWidget* w) const { return formOf(w) == m_form; }

    // An open list takes Enter when the key is offered as a shortcut, before it is pressed (the
    // list answers the offer, and no default button fires). The focus moves on from the box only
    // when the same key's press arrives: moved now, the press would land in the next box and move
    // on once more.
    bool shortcutOverride(QWidget* w, QKeyEvent* ke)
    {
        if (ke == m_dispatching || !isEnterKey(ke->key()) ||
            (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QComboBox* combo = openListCombo(w);
        if (!combo || hasNoEnterTag(combo))
            return false;
        QPointer<QComboBox> guard(combo);
        const bool handled = dispatchToControl(w, nullptr, ke);
        if (guard && !guard->view()->isVisible())
            m_leaveOnPress = guard;
        return handled;
    }

    // The press of the Enter whose offer closed a list: the focus moves on from the list's box,
    // wherever the press is delivered (the box, or the list closed under it).
    bool pressAfterListEnter(QKeyEvent* ke)
    {
        const QPointer<QComboBox> combo = std::exchange(m_leaveOnPress, nullptr);
        if (!combo || !isEnterKey(ke->key()))
            return false;
        if (combo->isVisible() && combo->isEnabled())
            leaveCombo(combo, true);
        ke->accept();
        return true;
    }

    bool keyPress(QWidget* w, QKeyEvent* ke)
    {
        if (ke == m_dispatching) {
            // The control is handling the key itself; it stops at the control.
            return m_dispatchControl && w != m_dispatchControl && w->isAncestorOf(m_dispatchControl);
        }
        if (m_leaveOnPress && pressAfterListEnter(ke))
            return true;
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const int key = ke->key();
        if (QComboBox* combo = openListCombo(w)) {
            if (isEnterKey(key)) {
                if (hasNoEnterTag(combo))
                    return false;
                enterInList(combo, w, ke);
                ke->accept();
                return true;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return tabInList(combo, w, key == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier));
            return false;
        }
        if (typingInClosedList(w, ke))
            return true;
        if (auto* option = qobject_cast<QAbstractButton*>(w);
            option && !(ke->modifiers() & Qt::ShiftModifier) && w == QApplication::focusWidget() && ours(w) &&
            OptionGroups::arrowKey(option, key)) {
            ke->accept();
            return true;
        }
        if (!isEnterKey(key) || w != QApplication::focusWidget() || !ours(w))
            return false;
        QWidget* control = controlOf(w, m_form);
        if (hasNoEnterTag(control))
            return false;
        if (FormButtons::skippedByEnter(control)) {
            enterPassesOn(control);
            ke->accept();
            return true;
        }
        if (qobject_cast<QPushButton*>(control) || qobject_cast<QToolButton*>(control)) {
            static_cast<QAbstractButton*>(control)->click();
            ke->accept();
            return true;
        }
        QPointer<QWidget> guard(control);
        dispatchToControl(w, control, ke);
        if (guard && focusIsWithin(guard) && guard->isVisible() && guard->isEnabled())
            enterPassesOn(guard);
        ke->accept();
        return true;
    }

    // Enter moves on as Tab does, past the helper buttons marked as skipped by Enter.
    static void enterPassesOn(QWidget* control)
    {
        moveFocusOn(control, true);
        // Bounded: a window of helper buttons alone must not turn the walk into a loop.
        for (int passed = 0; passed < 8; ++passed) {
            QWidget* reached = QApplication::focusWidget();
            if (!reached || !FormButtons::skippedByEnter(reached) || reached == control)
                break;
            moveFocusOn(reached, true);
        }
    }

    // A name typed into a list box whose list is closed (the program gave it the focus) is looked
    // for as typed, its spaces included. The box itself opens its list on a space and the keys
    // after it start a new search: "Party 1499" typed and Tab took the first "Party" listed.
    bool typingInClosedList(QWidget* w, QKeyEvent* ke)
    {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo || combo->isEditable() || !combo->view() || combo->view()->isVisible() ||
            w != QApplication::focusWidget() || !ours(combo))
            return false;
        const QString text = ke->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        // A key within the search's interval of the one before it goes on with the same name.
        const bool typing = m_typedInto == combo && m_typedClock.isValid() &&
                            m_typedClock.elapsed() < QApplication::keyboardInputInterval();
        m_typedInto = combo;
        m_typedClock.start();
        if (ke->key() != Qt::Key_Space || !typing)
            return false;
        // The box looks for a key without a key code as typed text.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_unknown, ke->modifiers(), text);
        dispatchToControl(w, combo, &space);
        ke->accept();
        return true;
    }

    // Lets the control (and its inner parts) handle the key as if no filter were there.
    bool dispatchToControl(QWidget* target, QWidget* control, QKeyEvent* ke)
    {
        QKeyEvent* const outerEvent = m_dispatching;
        const QPointer<QWidget> outerControl = m_dispatchControl;
        m_dispatching = ke;
        m_dispatchControl = control;
        const bool handled = QCoreApplication::sendEvent(target, ke);
        m_dispatching = outerEvent;
        m_dispatchControl = outerControl;
        return handled;
    }

    // The combo of this form whose list is open and holds w.
    QComboBox* openListCombo(QWidget* w) const
    {
        QWidget* popup = w->window();
        if (!(popup->windowType() == Qt::Popup) || !popup->isVisible())
            return nullptr;
        auto* combo = qobject_cast<QComboBox*>(popup->parentWidget());
        if (!combo || !combo->view() || combo->view()->window() != popup || !ours(combo))
            return nullptr;
        return combo;
    }

    // Enter in an open list: the list takes the highlighted entry and closes, then the focus
    // moves on from the combo. Returns what the list's own handling returned.
    bool enterInList(QComboBox* combo, QWidget* w, QKeyEvent* ke)
    {
        if (hasNoEnterTag(combo))
            return false;
        QPointer<QComboBox> guard(combo);
        const bool handled = dispatchToControl(w, nullptr, ke);
        if (guard && !guard->view()->isVisible() && guard->isVisible() && guard->isEnabled())
            leaveCombo(guard, true);
        return handled;
    }

    bool tabInList(QComboBox* combo, QWidget* w, bool forward)
    {
        QPointer<QComboBox> guard(combo);
        QKeyEvent take(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        dispatchToControl(w, nullptr, &take);
        if (!guard)
            return true;
        if (guard->view()->isVisible())
            guard->hidePopup();
        if (guard->isVisible() && guard->isEnabled())
            leaveCombo(guard, forward);
        return true;
    }

    void leaveCombo(QComboBox* combo, bool forward)
    {
        if (!combo->hasFocus())
            combo->setFocus(Qt::PopupFocusReason);
        moveFocusOn(combo, forward);
    }

    void focusIn(QWidget* w, Qt::FocusReason reason)
    {
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return;
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            if (!ours(box) || controlOf(box, m_form) != box)
                return;
            SelectAllText(box);
            m_selectOnRelease = reason == Qt::MouseFocusReason ? box : nullptr;
            return;
        }
        if (auto* option = qobject_cast<QAbstractButton*>(w);
            option && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && ours(option)) {
            if (QAbstractButton* chosen = OptionGroups::entryFor(option))
                chosen->setFocus(reason);
            return;
        }
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo || combo->isEditable() || !ours(combo) || controlOf(combo, m_form) != combo)
            return;
        // A list box entered anew starts a new name: the letters typed into it (or into the box
        // before, for another record) within the search's interval were taken as the start of
        // the name ("Sundry D" then "Sundry C" found nothing and chose no group).
        m_typedInto = nullptr;
        if (combo->view())
            combo->view()->keyboardSearch(QString());
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return;
        // Opened once the focus change is complete; the user may have moved on meanwhile.
        QTimer::singleShot(0, combo, [combo] {
            if (combo->hasFocus() && combo->isEnabled() && combo->count() > 0 && !combo->view()->isVisible())
                combo->showPopup();
        });
    }

    void pressF12Button()
    {
        const QList<QPushButton*> buttons = m_form->findChildren<QPushButton*>();
        for (QPushButton* b : buttons) {
            if (b->text().contains(QStringLiteral("(F12)")) && b->isVisible() && b->isEnabled() && ours(b)) {
                b->click();
                return;
            }
        }
    }

    QWidget* m_form;
    QKeyEvent* m_dispatching = nullptr;
    QPointer<QWidget> m_dispatchControl;
    QPointer<QLineEdit> m_selectOnRelease;
    // The box whose list an Enter's offer closed, until that Enter's press arrives.
    QPointer<QComboBox> m_leaveOnPress;
    // The list box a name is being typed into while its list is closed, and since its last key.
    QPointer<QComboBox> m_typedInto;
    QElapsedTimer m_typedClock;
};

} // namespace

bool EnterAsTab(QWidget* active, int key)
{
    if (!isEnterKey(key) || !active)
        return false;
    QWidget* control = controlOf(active);
    if (hasNoEnterTag(control))
        return false;
    return moveFocusOn(control, true);
}

bool FocusNextChild(QWidget* form)
{
    return FocusChain::move(form, true);
}

bool EnterAsTabOnKeyDown(QWidget* active, int key)
{
    if (!isEnterKey(key) || !active || !qobject_cast<QDateTimeEdit*>(controlOf(active)))
        return false;
    return EnterAsTab(active, key);
}

void SelectAllText(QLineEdit* box)
{
    if (box)
        box->selectAll();
}

void InstallFormKeys(QWidget* form)
{
    if (!form || form->property(kFormKeysMark).toBool())
        return;
    TypeAhead::guardShortcuts();
    FormButtons::watchEscapeOverLists();
    OptionGroups::separateNested(form);
    new FormKeys(form);
}

} // namespace LibFun01
