#include "TypeAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace TypeAhead {
namespace {

// A key as it was pressed, to be pressed again.
struct TypeAheadKey
{
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    quint16 count = 1;
};

// The keys a top-level window holds while moves made later are still to run. It watches the
// application's key presses only while a move is pending, and is installed after every form's
// own keyboard filter, so it sees a key before they do.
class TypeAheadHold : public QObject
{
public:
    explicit TypeAheadHold(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("typeAheadHold"));
    }
    ~TypeAheadHold() override
    {
        if (m_watching && qApp)
            qApp->removeEventFilter(this);
    }

    static TypeAheadHold* of(QWidget* widget)
    {
        QWidget* window = widget->window();
        auto* hold =
            window->findChild<TypeAheadHold*>(QStringLiteral("typeAheadHold"), Qt::FindDirectChildrenOnly);
        return hold ? hold : new TypeAheadHold(window);
    }

    int held() const { return int(m_keys.size()); }

    void begin()
    {
        ++m_pending;
        if (!m_watching) {
            qApp->installEventFilter(this);
            m_watching = true;
        }
    }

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
        // Only a key as it comes from the keyboard, at the control it is given to: not a form's
        // own handing of a key to a control, nor a key a control left to its parent.
        if (m_pending == 0 || ev->type() != QEvent::KeyPress || !ev->spontaneous() || !obj->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(obj);
        const QWidget* focus = QApplication::focusWidget();
        if (widget->window() != m_window || (focus ? widget != focus : widget != m_window))
            return false;
        const auto* ke = static_cast<QKeyEvent*>(ev);
        m_keys.append({ke->key(), ke->modifiers(), ke->text(), ke->isAutoRepeat(), ke->count()});
        return true;
    }

private:
    // The held keys, in order, to the control with the focus, until a key starts another move
    // (the rest wait for it) or none is left.
    void release()
    {
        const QPointer<TypeAheadHold> alive(this);
        while (alive && m_pending == 0 && !m_keys.isEmpty()) {
            const TypeAheadKey k = m_keys.takeFirst();
            QWidget* target = QApplication::focusWidget();
            if (!target)
                continue; // no control takes keys: they go where a key would have gone
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text, k.autoRepeat, k.count);
            QCoreApplication::sendEvent(target, &press);
        }
        if (alive && m_pending == 0 && m_watching) {
            qApp->removeEventFilter(this);
            m_watching = false;
        }
    }

    QWidget* m_window;
    int m_pending = 0;
    bool m_watching = false;
    QList<TypeAheadKey> m_keys;
};

} // namespace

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
                               ~Ends()
                               {
                                   if (hold)
                                       hold->end();
                               }
                           } ends{hold};
                           if (context)
                               action();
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
    const auto* hold = window->window()->findChild<TypeAheadHold*>(QStringLiteral("typeAheadHold"),
                                                                   Qt::FindDirectChildrenOnly);
    return hold ? hold->held() : 0;
}

} // namespace TypeAhead
