#include "DateBoxTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QPointer>

namespace DateBoxTab {
namespace {

// The date box a key is given to: the box itself or the line inside it.
QDateTimeEdit* dateBoxOf(QObject* obj)
{
    if (auto* box = qobject_cast<QDateTimeEdit*>(obj))
        return box;
    return obj->parent() ? qobject_cast<QDateTimeEdit*>(obj->parent()) : nullptr;
}

class DateBoxTabFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        const auto* ke = static_cast<QKeyEvent*>(ev);
        if ((ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab) ||
            (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QDateTimeEdit* box = dateBoxOf(obj);
        if (!box || box->isWindow())
            return false;
        QWidget* holder = box->parentWidget();
        // A cell's editor: the grid's delegate takes the key.
        if (!holder || (holder->parentWidget() && qobject_cast<QAbstractItemView*>(holder->parentWidget())))
            return false;
        // The window's own walk from the box, as a Tab pressed on any plain box goes: the box's
        // holder hands it to its window's focus chain.
        QKeyEvent walk(QEvent::KeyPress, ke->key(), ke->modifiers(), ke->text());
        QCoreApplication::sendEvent(holder, &walk);
        return true;
    }
};

} // namespace

void install()
{
    static QPointer<QObject> filter;
    if (filter || !qApp)
        return;
    filter = new DateBoxTabFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace DateBoxTab
