/*
 * Builds the boxes of a footer's charges and reports what happens in them to the window by code.
 * Keys and focus changes arrive through eventFilter before the box handles them, while typed text
 * and leaving arrive through the signals connected in addBox. m_writing silences the signal
 * handlers while write or clear changes a box. The window's handlers are optional, so each is
 * tested before it is called.
 */
#include "ChargeBoxes.h"

#include "LibFun01Keys.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace Entry {

namespace {

bool chargeBoxesMovesOn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// A key that changes a box's text: a character, Backspace or Delete (a shortcut such as Ctrl+V too).
bool chargeBoxesChangesText(const QKeyEvent* key)
{
    // Arrows, Home and End carry no text, so the operator can still move about in a box that is
    // dropping typed keys.
    return !key->text().isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
}

} // namespace

ChargeBoxes::ChargeBoxes(QWidget* owner) : QObject(owner), m_owner(owner) {}

QLineEdit* ChargeBoxes::addBox(const QString& name, int code, const NumberInput::Range& range,
                               const Filter& filter)
{
    auto* box = new QLineEdit(m_owner);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    if (filter)
        box->setValidator(filter(box));
    else
        NumberInput::apply(box, range);
    LibFun01::SelectAllText(box);
    box->installEventFilter(this);
    // Each code may be added once: a second box under the same code would replace the first in the
    // hash, while m_order would list the code twice.
    m_boxes.insert(code, box);
    m_order.append(code);
    connect(box, &QLineEdit::textEdited, this, [this, code](const QString& text) {
        if (!m_writing && edited)
            edited(code, text);
    });
    connect(box, &QLineEdit::editingFinished, this, [this, code, box] {
        if (!m_writing && left)
            left(code, box->text());
    });
    return box;
}

QLabel* ChargeBoxes::addPair(QGridLayout* layout, int row, int column, const Pair& pair)
{
    auto* caption = new QLabel(pair.caption, m_owner);
    caption->setObjectName(pair.captionName);
    QLineEdit* rate = addBox(pair.rateName, pair.rateCode, pair.rateRange, pair.filter);
    QLineEdit* value = addBox(pair.valueName, pair.valueCode, pair.valueRange, pair.filter);
    caption->setBuddy(rate);
    layout->addWidget(caption, row, column);
    layout->addWidget(rate, row, column + 1);
    layout->addWidget(value, row, column + 2);
    return caption;
}

QList<QWidget*> ChargeBoxes::focusChain() const
{
    QList<QWidget*> chain;
    for (int code : m_order)
        chain << m_boxes.value(code);
    return chain;
}

void ChargeBoxes::write(int code, const QString& text)
{
    QLineEdit* b = box(code);
    // An unknown code is ignored. Equal text is left alone because setText would move the cursor
    // to the end and clear the undo history.
    if (!b || b->text() == text)
        return;
    m_writing = true;
    b->setText(text);
    m_writing = false;
}

void ChargeBoxes::clear()
{
    m_writing = true;
    for (QLineEdit* b : std::as_const(m_boxes))
        b->clear();
    m_writing = false;
}

void ChargeBoxes::detach()
{
    keyed = {};
    edited = {};
    left = {};
    focused = {};
    takesKeys = {};
}

int ChargeBoxes::codeOf(QObject* watched) const
{
    for (auto it = m_boxes.constBegin(); it != m_boxes.constEnd(); ++it) {
        if (it.value() == watched)
            return it.key();
    }
    return -1;
}

bool ChargeBoxes::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The filter sees every event of a box, so the type is tested before codeOf searches the
    // boxes.
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);
    const int code = codeOf(watched);
    if (code < 0)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        if (focused)
            focused(code, type == QEvent::FocusIn);
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Tab carry text of their own, so they must pass before the test below; otherwise a
    // box that drops typing would not let the operator out by keyboard.
    if (chargeBoxesMovesOn(key->key()))
        return QObject::eventFilter(watched, event);
    if (keyed)
        keyed(code);
    // takesKeys is asked only for keys that would change the text. Returning true keeps the key
    // from the box, so no `edited` follows.
    if (chargeBoxesChangesText(key) && takesKeys && !takesKeys(code))
        return true; // dropped: the charge has no base to be typed on
    return QObject::eventFilter(watched, event);
}

} // namespace Entry
