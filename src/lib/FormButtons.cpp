#include "FormButtons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QString>

namespace FormButtons {

namespace {

const char* const kLeavingMark = "zentavoLeaves";
const char* const kKeepTypingMark = "zentavoKeepsTypingFromEscape";
const char* const kSkippedByEnterMark = "zentavoSkippedByEnter";
const char* const kStartsNewMark = "zentavoStartsNew";

bool formButtonsCaptionIs(const QAbstractButton* button, QLatin1String caption)
{
    return QString(button->text()).remove(u'&').trimmed().compare(caption, Qt::CaseInsensitive) == 0;
}

// Whether a drop-down list was open when the Escape now offered as a shortcut arrived. An open
// list closes itself on Escape but still lets the window's shortcut see the key, so the window
// asks this rather than whether a list is open now. It watches the whole program, since the
// application's filter sees the key before the list does.
class FormButtonsEscapeWatch : public QObject
{
public:
    // Set when an Escape is offered while a list is open, cleared when that key is let go.
    static inline bool escapeHadPopup = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        // One Escape is offered as a shortcut first to the open list, which closes, then to the
        // control that takes the focus back: only the first offer sees the list.
        if (type == QEvent::KeyRelease)
            escapeHadPopup = false;
        else if (type == QEvent::ShortcutOverride && QApplication::activePopupWidget())
            escapeHadPopup = true;
        // The key itself then reaches that control, and from it the window (a dialog rejects
        // itself on Escape): the list has taken it already. While the list is still open the key
        // is the list's own, which closes it.
        return type == QEvent::KeyPress && escapeHadPopup && !QApplication::activePopupWidget();
    }
};

void formButtonsEscapeWatch()
{
    static FormButtonsEscapeWatch* watch = nullptr;
    if (!watch && qApp) {
        watch = new FormButtonsEscapeWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace

QPushButton* make(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (formButtonsCaptionIs(button, QLatin1String("Close")) ||
        formButtonsCaptionIs(button, QLatin1String("Cancel")))
        markLeaving(button);
    if (formButtonsCaptionIs(button, QLatin1String("New")))
        button->setProperty(kStartsNewMark, true);
    // A box's picker: the Enter walk goes past it.
    if (caption == QLatin1String("..."))
        markSkippedByEnter(button);
    return button;
}

void markLeaving(QWidget* button)
{
    button->setProperty(kLeavingMark, true);
}

void markSkippedByEnter(QWidget* button)
{
    button->setProperty(kSkippedByEnterMark, true);
}

bool skippedByEnter(const QWidget* control)
{
    return control && control->property(kSkippedByEnterMark).toBool();
}

bool focusGoesToLeaving()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->property(kLeavingMark).toBool();
}

bool focusGoesToNew()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->property(kStartsNewMark).toBool();
}

QAbstractButton* escapeButton(const QWidget* window)
{
    if (window->property(kKeepTypingMark).toBool())
        return nullptr;
    return closeButton(window);
}

QAbstractButton* closeButton(const QWidget* window)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QLatin1String caption : {QLatin1String("Close"), QLatin1String("Cancel")}) {
        for (QPushButton* b : buttons) {
            if (b->isVisibleTo(window) && formButtonsCaptionIs(b, caption))
                return b;
        }
    }
    return nullptr;
}

void watchEscapeOverLists()
{
    formButtonsEscapeWatch();
}

void escapePresses(QWidget* window, QAbstractButton* button)
{
    formButtonsEscapeWatch();
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    const QPointer<QAbstractButton> target(button);
    QObject::connect(esc, &QShortcut::activated, window, [target] {
        const bool listTookIt = FormButtonsEscapeWatch::escapeHadPopup;
        FormButtonsEscapeWatch::escapeHadPopup = false;
        if (listTookIt)
            return;
        if (target)
            target->click();
    });
}

void keepTypingFromEscape(QWidget* window, bool keep)
{
    window->setProperty(kKeepTypingMark, keep);
}

QHBoxLayout* row(std::initializer_list<QWidget*> buttons)
{
    auto* layout = new QHBoxLayout;
    layout->addStretch();
    for (QWidget* b : buttons)
        layout->addWidget(b);
    return layout;
}

} // namespace FormButtons
