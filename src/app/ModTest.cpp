/*
 * Moves the keyboard focus one tab stop forward inside a form and colours the box it reaches,
 * giving the box it leaves its earlier palette back. That palette is kept between calls in a
 * property of the form, so each form has one remembered palette. The result is false, with focus
 * and colours untouched, when there is no suitable box to go to.
 */
#include "ModTest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVariant>

namespace ModTest {

namespace {

// The boxes the move lands on.
bool modTestTakesEntry(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// A box's editing part (a combo's or a date box's line) stands for the box.
QWidget* modTestControl(QWidget* w, const QWidget* form)
{
    while (w && w != form && !modTestTakesEntry(w) && w->parentWidget() && w->parentWidget() != form &&
           modTestTakesEntry(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

} // namespace

bool FocusNextControl(QWidget* form)
{
    QWidget* active = QApplication::focusWidget();
    if (!form || !active || !form->isAncestorOf(active))
        return false;
    active = modTestControl(active, form);
    // The control of the next tab place: hidden, disabled and focus-less controls hold none.
    QWidget* next = active->nextInFocusChain();
    // Reaching the starting control again ends the walk, as the focus chain is a ring.
    while (next && next != active &&
           (!form->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(form) ||
            !next->isEnabled() || active->isAncestorOf(next)))
        next = next->nextInFocusChain();
    next = modTestControl(next, form);
    // A tab stop of another type, such as a push button, ends the move here; the search does not
    // go on to a later box.
    if (!next || next == active || !modTestTakesEntry(next))
        return false;
    const QVariant kept = form->property("strOldBack");
    if (kept.isValid() && modTestTakesEntry(active))
        active->setPalette(kept.value<QPalette>());
    // Must be saved before the colouring below, or the cyan would be remembered as the normal
    // look.
    form->setProperty("strOldBack", QVariant::fromValue(next->palette()));
    QPalette marked = next->palette();
    const QColor lightCyan(0xC0, 0xFF, 0xFF);
    marked.setColor(QPalette::Base, lightCyan);
    marked.setColor(QPalette::Window, lightCyan);
    marked.setColor(QPalette::Button, lightCyan);
    next->setPalette(marked);
    next->setAutoFillBackground(true);
    next->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace ModTest
