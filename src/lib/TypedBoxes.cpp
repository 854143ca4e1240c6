/*
 * Flattens what a window's input widgets hold into one string, so that two readings can be
 * compared for a change, and asks before typed entries are dropped; it keeps no state between
 * calls.
 */
#include "TypedBoxes.h"

#include "Msg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace TypedBoxes {

QString texts(const QWidget* window)
{
    QStringList texts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
            // The line inside a list or a date box is read through its owner.
            if (!qobject_cast<const QComboBox*>(line->parentWidget()) &&
                !qobject_cast<const QAbstractSpinBox*>(line->parentWidget()))
                texts << line->text();
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            // For an editable list this is the text typed, even where it matches no entry.
            texts << list->currentText();
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
            texts << plain->toPlainText();
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
            texts << rich->toPlainText();
        } else if (const auto* date = qobject_cast<const QDateTimeEdit*>(w)) {
            // ISODate leaves out milliseconds, so a change in those alone does not show.
            texts << date->dateTime().toString(Qt::ISODate);
        } else if (const auto* box = qobject_cast<const QAbstractButton*>(w); box && box->isCheckable()) {
            texts << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    // The separator keeps box boundaries apart: "12" and "3" would otherwise join to the same
    // "123" as "1" and "23".
    return texts.join(QChar(0x1f));
}

bool mayDrop()
{
    // Any answer other than Yes counts as a refusal.
    return Msg::show(QStringLiteral("What you typed is not saved. Close without saving it?"),
                     Msg::Icon::Question, QStringLiteral("Confirmation message"),
                     Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

} // namespace TypedBoxes
