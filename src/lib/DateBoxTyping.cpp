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
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString text = ke->text();
        if (mods == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint()) {
            typed(box, text);
            ke->accept();
            return true;
        }
        if (m_typed.isEmpty())
            return false;
        if (ke->key() == Qt::Key_Backspace && mods == Qt::NoModifier) {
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
