#include "DateBoxTyping.h"

#include "TypedDate.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace DateBoxTyping {
namespace {

// A date box typing goes to: one that shows a date and no time, and takes typing.
bool takesTypedDates(const QDateTimeEdit* box)
{
    const QDateTimeEdit::Sections shown = box->displayedSections();
    return (shown & QDateTimeEdit::DateSections_Mask) && !(shown & QDateTimeEdit::TimeSections_Mask) &&
           !box->isReadOnly() && box->isEnabled();
}

bool printable(const QKeyEvent* ke)
{
    const Qt::KeyboardModifiers mods = ke->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::NoModifier && !ke->text().isEmpty() && ke->text().at(0).isPrint();
}

// A key that goes on with the typing: a character, or Backspace taking the last one back.
bool typingKey(const QKeyEvent* ke)
{
    return printable(ke) || (ke->key() == Qt::Key_Backspace && ke->modifiers() == Qt::NoModifier);
}

// Shift and the like, pressed on their own on the way to a character.
bool modifierOnly(const QKeyEvent* ke)
{
    switch (ke->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

class DateBoxTypingFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::FocusOut) {
            if (obj == m_box)
                end();
            return false;
        }
        // A window's shortcut (the save key) takes its key before the box sees it: the date typed
        // is taken first.
        if (ev->type() == QEvent::ShortcutOverride) {
            const auto* ke = static_cast<QKeyEvent*>(ev);
            if (obj != m_box || m_typed.isEmpty() || typingKey(ke) || modifierOnly(ke))
                return false;
            if (ke->key() == Qt::Key_Escape)
                restore();
            else
                end();
            return false;
        }
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* box = qobject_cast<QDateTimeEdit*>(obj);
        if (!box || !takesTypedDates(box))
            return false;
        return key(box, static_cast<QKeyEvent*>(ev));
    }

private:
    bool key(QDateTimeEdit* box, QKeyEvent* ke)
    {
        if (box != m_box) {
            end();
            m_box = box;
        }
        if (printable(ke)) {
            typed(box, ke->text());
            ke->accept();
            return true;
        }
        if (m_typed.isEmpty() || modifierOnly(ke))
            return false;
        if (typingKey(ke)) {
            m_typed.chop(1);
            if (m_typed.isEmpty())
                restore();
            else
                show(m_typed);
            ke->accept();
            return true;
        }
        if (ke->key() == Qt::Key_Escape)
            restore();
        else
            end();
        return false;
    }

    void typed(QDateTimeEdit* box, const QString& text)
    {
        // A key within the word's interval of a refused letter is refused with it.
        if (m_refusedWord == box && m_refusedClock.isValid() &&
            m_refusedClock.elapsed() < QApplication::keyboardInputInterval()) {
            m_refusedClock.start();
            QApplication::beep();
            return;
        }
        m_refusedWord = nullptr;
        if (m_typed.isEmpty())
            m_before = box->date();
        const QString next = m_typed + text;
        const TypedDate::Reading r = TypedDate::read(next);
        switch (r.state) {
        case TypedDate::State::Refused:
            if (text.at(0).isLetter()) {
                m_refusedWord = box;
                m_refusedClock.start();
            }
            QApplication::beep();
            return;
        case TypedDate::State::Partial:
            m_typed = next;
            soFar();
            show(m_typed);
            return;
        case TypedDate::State::Complete:
            m_typed.clear();
            take(r.date);
            return;
        }
    }

    // The day, or the day and the month, typed so far are the box's date already (the rest as it
    // showed them), as the box's own typing of a part does; a year cut short changes nothing.
    void soFar()
    {
        const TypedDate::Reading r = TypedDate::read(m_typed, true, m_before);
        if (r.state == TypedDate::State::Complete && !r.yearBegun && r.date.isValid() &&
            r.date >= m_box->minimumDate() && r.date <= m_box->maximumDate())
            m_box->setDate(r.date);
    }

    // The typing is over: the date read is taken, else the box keeps its date.
    void end()
    {
        if (m_typed.isEmpty() || !m_box)
            return;
        const TypedDate::Reading r = TypedDate::read(m_typed, true, m_before);
        m_typed.clear();
        if (r.state == TypedDate::State::Complete)
            take(r.date);
        else
            refuse();
    }

    void take(const QDate& date)
    {
        if (!date.isValid() || date < m_box->minimumDate() || date > m_box->maximumDate()) {
            refuse();
            return;
        }
        m_box->setDate(date);
        shown();
    }

    void refuse()
    {
        QApplication::beep();
        restore();
    }

    void restore()
    {
        m_typed.clear();
        if (!m_box)
            return;
        m_box->setDate(m_before);
        shown();
    }

    // The box shows its date again, in its format.
    void shown() { show(m_box->locale().toString(m_box->date(), m_box->displayFormat())); }

    // The text in the box's line, without the box reading it as it changes.
    void show(const QString& text)
    {
        auto* line = m_box ? m_box->findChild<QLineEdit*>() : nullptr;
        if (!line || line->text() == text)
            return;
        const QSignalBlocker quiet(line);
        line->setText(text);
        line->setCursorPosition(int(text.size()));
    }

    QPointer<QDateTimeEdit> m_box; // the box being typed into
    QString m_typed;               // what has been typed into it since its date was last taken
    QDate m_before;                // its date before the typing
    QPointer<QDateTimeEdit> m_refusedWord;
    QElapsedTimer m_refusedClock;
};

} // namespace

void install()
{
    static QPointer<QObject> filter;
    if (filter || !qApp)
        return;
    filter = new DateBoxTypingFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace DateBoxTyping
