/*
 * Notes which control had the focus as a window is deactivated and compares it with the one
 * focused on reactivation. If they differ, the control gets a focus event with another reason in
 * place of the original.
 */
#include "FocusReturn.h"

#include <QApplication>
#include <QFocusEvent>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace FocusReturn {
namespace {

class FocusReturnFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (!obj->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(obj);
        if (ev->type() == QEvent::WindowDeactivate && widget->isWindow()) {
            left(widget) = widget->focusWidget();
            return false;
        }
        if (ev->type() != QEvent::FocusIn ||
            static_cast<QFocusEvent*>(ev)->reason() != Qt::ActiveWindowFocusReason)
            return false;
        // Taking the note also clears it, so one deactivation affects one return at most.
        const QPointer<QWidget> was = std::exchange(left(widget->window()), nullptr);
        if (!was || was == widget)
            return false;
        // This event passes through the filter again, but its reason is not
        // ActiveWindowFocusReason, so it goes on to the widget.
        QFocusEvent moved(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(widget, &moved);
        return true;
    }

private:
    // The control that had the focus when window was last left; windows gone are forgotten.
    QPointer<QWidget>& left(QWidget* window)
    {
        // The reference returned points into the list, so use it before the next call, which may
        // remove or append entries.
        m_left.removeIf([](const auto& at) { return !at.first; });
        for (auto& at : m_left)
            if (at.first == window)
                return at.second;
        m_left.append({window, nullptr});
        return m_left.last().second;
    }

    QList<QPair<QPointer<QWidget>, QPointer<QWidget>>> m_left;
};

} // namespace

void install()
{
    static QPointer<QObject> filter;
    if (filter || !qApp)
        return;
    filter = new FocusReturnFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace FocusReturn
