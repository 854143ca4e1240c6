// The window's own Alt+letters in the work area: one filter on the application that answers a
// mnemonic key for the window holding the focus, before the main window's shortcuts see it.
#include "AreaMnemonics.h"

#include "TypeAhead.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace AreaMnemonics {
namespace {

// Marks the frames whose windows answer their own letters.
const char* const kAreaMnemonicsMark = "zentavoAreaMnemonics";

// The key a control's text marks with '&' (Qt::Key_E for "&Edit"), 0 when it marks none.
int markedKey(const QString& text)
{
    const QKeySequence seq = QKeySequence::mnemonic(text);
    if (seq.isEmpty())
        return 0;
    return seq[0].key();
}

// Captions settled once for every window of the area: where several controls of one window mark
// the same letter, a caption listed here is pressed (not focused in turn with the others).
const char* const kSettledCaptions[] = {
    "&Edit",           // every master's and document's Edit
    "S&how",           // every report's Show
    "&Close",          // over "&Cancel" and "&Clean Up": Alt+C closes the window; Escape still cancels
    "&Update Records", // the split reposting's one action
    "&Reset Data",     // the reprocess window's reset (it asks first)
};

bool isSettled(const QString& text)
{
    for (const char* caption : kSettledCaptions)
        if (text == QLatin1String(caption))
            return true;
    return false;
}

// The menu bar of the main window holding the window, when it shows.
QMenuBar* menuBarOf(const QWidget* window)
{
    const auto* main = qobject_cast<const QMainWindow*>(window->window());
    QMenuBar* bar = main ? main->menuBar() : nullptr;
    return bar && bar->isVisible() ? bar : nullptr;
}

// The title of the menu bar that marks this key, or nullptr.
QAction* menuTitleFor(const QWidget* window, int key)
{
    if (QMenuBar* bar = menuBarOf(window))
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && markedKey(a->text()) == key)
                return a;
    return nullptr;
}

// A control and the window it lies in, without an inner window (a dialog or popup the form
// made) between them.
bool isInWindow(const QWidget* control, const QWidget* window)
{
    for (const QWidget* p = control; p; p = p->parentWidget()) {
        if (p == window)
            return true;
        if (p->isWindow() || p->windowType() == Qt::SubWindow)
            return false;
    }
    return false;
}

// The box an open list lists for: a combo's own list, or a completer's (whose focus proxy is the
// box it completes); nullptr for any other window (a menu, a dialog).
QWidget* listOwnerOf(QWidget* window)
{
    if (window->windowType() != Qt::Popup)
        return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(window->parentWidget());
        combo && combo->view() && combo->view()->window() == window)
        return combo;
    if (qobject_cast<QAbstractItemView*>(window))
        return window->focusProxy();
    return nullptr;
}

// The window of a marked frame, or nullptr.
QWidget* markedWindow(const QMdiSubWindow* sub)
{
    return sub && sub->property(kAreaMnemonicsMark).toBool() ? sub->widget() : nullptr;
}

// The window in front of the work area of a main window whose keyboard no control holds (a
// dialog closed, the area itself clicked): it is the active child all the same.
QWidget* frontWindowOf(QWidget* main)
{
    if (!qobject_cast<QMainWindow*>(main))
        return nullptr;
    auto* area = qobject_cast<QMdiArea*>(static_cast<QMainWindow*>(main)->centralWidget());
    return area ? markedWindow(area->activeSubWindow()) : nullptr;
}

// The window of a marked frame that holds w, or nullptr. A list dropped from one of its boxes
// holds the keyboard while it is open; its keys are the window's too. Keys that reach the main
// window outside every frame (but in its menu bar) are the window's in front.
QWidget* areaWindowOf(QWidget* w)
{
    for (QWidget* p = w; p;) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return markedWindow(sub);
        if (qobject_cast<QMenuBar*>(p))
            return nullptr;
        if (p->isWindow()) {
            if (QWidget* front = frontWindowOf(p))
                return front;
            p = listOwnerOf(p);
            continue;
        }
        p = p->parentWidget();
    }
    return nullptr;
}

// The text whose mark the control answers to: a button's own text, or a label's when it has a
// buddy to send the focus to.
QString mnemonicText(const QWidget* w)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
        return label->text();
    return {};
}

void focusControl(QWidget* control)
{
    QWidget* target = control;
    if (auto* label = qobject_cast<QLabel*>(control))
        target = label->buddy();
    if (target->focusPolicy() != Qt::NoFocus)
        target->setFocus(Qt::ShortcutFocusReason);
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

// As Qt presses one control named by its mnemonic: a button is clicked (a checkable one takes
// the focus too), a label sends the focus to its buddy and clicks a buddy that is a button.
void pressOne(QWidget* control)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button) {
        QWidget* buddy = static_cast<QLabel*>(control)->buddy();
        if (buddy->focusPolicy() != Qt::NoFocus)
            buddy->setFocus(Qt::ShortcutFocusReason);
        button = qobject_cast<QAbstractButton*>(buddy);
        if (!button) {
            control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return;
        }
    }
    // Clicked at once, not after a press animation: the keys typed next follow the click.
    if (!button->isDown())
        TypeAhead::clickAtOnce(button);
}

// The control among several that holds the focus (a label's buddy counts for the label).
qsizetype focusedIndex(const QList<QWidget*>& controls)
{
    const QWidget* focus = QApplication::focusWidget();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const auto* label = qobject_cast<const QLabel*>(controls[i]);
        const QWidget* target = label ? label->buddy() : controls[i];
        if (focus && (focus == target || target->isAncestorOf(focus)))
            return i;
    }
    return -1;
}

// A control that types the text of a key it is given.
bool takesText(const QObject* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control);
}

class AreaMnemonicsFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if ((ev->type() != QEvent::ShortcutOverride && ev->type() != QEvent::KeyPress) ||
            !obj->isWidgetType())
            return false;
        auto* ke = static_cast<QKeyEvent*>(ev);
        const int key = mnemonicKey(ke);
        if (!key)
            return false;
        QWidget* window = areaWindowOf(static_cast<QWidget*>(obj));
        if (!window)
            return false;
        if (ev->type() == QEvent::ShortcutOverride) {
            // An open list takes its entry and closes first, as for any key that leaves it; the
            // window's controls are then as that entry leaves them.
            TypeAhead::leaveOpenList(ke);
            // Taken here, the key comes back as a key press to the focused control instead of
            // going to the menu bar; it is acted on then, once. A letter of the menu bar is taken
            // here too: the window's control marking it is pressed, else the menu opens.
            m_takenKey = !controlsFor(window, key).isEmpty() || menuTitleFor(window, key) ? key : 0;
            if (!m_takenKey)
                return false;
            ke->accept();
            return true;
        }
        // Only the press whose shortcut offer was taken here: a key sent to a control by the
        // program itself stays the control's. An Alt+letter that nothing took (no control of the
        // window, no menu) is no text: a text box would type its letter.
        if (key != m_takenKey)
            return takesText(obj);
        m_takenKey = 0;
        if (!press(window, key)) {
            QAction* title = menuTitleFor(window, key);
            if (!title)
                return false;
            menuBarOf(window)->setActiveAction(title);
        }
        ke->accept();
        return true;
    }

private:
    int m_takenKey = 0; // the key whose shortcut offer was taken, until its press arrives
};

} // namespace

int mnemonicKey(const QKeyEvent* ke)
{
    if ((ke->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return 0;
    const int key = ke->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    return 0;
}

QList<QWidget*> controlsFor(QWidget* window, int key)
{
    QList<QWidget*> found;
    if (!window || !key)
        return found;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        const QString text = mnemonicText(w);
        if (text.isEmpty() || markedKey(text) != key || !w->isVisible() || !w->isEnabled() ||
            !isInWindow(w, window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w);
            label && (!label->buddy()->isEnabled() || !isInWindow(label->buddy(), window)))
            continue;
        found << w;
    }
    // One settled caption among several is the one pressed.
    if (found.size() > 1) {
        const auto settled = std::find_if(found.cbegin(), found.cend(),
                                          [](const QWidget* w) { return isSettled(mnemonicText(w)); });
        if (settled != found.cend())
            return {*settled};
    }
    return found;
}

bool press(QWidget* window, int key)
{
    const QList<QWidget*> controls = controlsFor(window, key);
    if (controls.isEmpty())
        return false;
    if (controls.size() == 1) {
        pressOne(controls.front());
        return true;
    }
    focusControl(controls[(focusedIndex(controls) + 1) % controls.size()]);
    return true;
}

void install(QMdiSubWindow* sub)
{
    static QPointer<AreaMnemonicsFilter> filter;
    if (!filter) {
        filter = new AreaMnemonicsFilter(qApp);
        qApp->installEventFilter(filter);
    }
    sub->setProperty(kAreaMnemonicsMark, true);
}

} // namespace AreaMnemonics
