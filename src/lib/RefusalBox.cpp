#include "RefusalBox.h"

#include "Msg.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

namespace RefusalBox {

namespace {

Msg::Icon refusalBoxIcon(Documents::Refusal::Icon icon)
{
    switch (icon) {
    case Documents::Refusal::Icon::Warning:
        return Msg::Icon::Warning;
    case Documents::Refusal::Icon::Critical:
        return Msg::Icon::Critical;
    case Documents::Refusal::Icon::None:
        return Msg::Icon::None;
    case Documents::Refusal::Icon::Information:
        break;
    }
    return Msg::Icon::Information;
}

} // namespace

void show(const Documents::Refusal& refusal)
{
    // A quiet refusal has nothing to say.
    if (refusal.text.isEmpty())
        return;
    Msg::show(refusal.text, refusalBoxIcon(refusal.icon), refusal.title);
}

void show(const Documents::Refusal& refusal, QWidget* form)
{
    show(refusal);
    if (!form)
        return;
    QWidget* w = refusal.focus.isEmpty() ? nullptr : form->findChild<QWidget*>(refusal.focus);
    if (refusal.tab >= 0) {
        // The tab book that holds the control, else the window's one.
        QTabWidget* tabs = nullptr;
        for (QWidget* p = w ? w->parentWidget() : nullptr; p && p != form && !tabs; p = p->parentWidget())
            tabs = qobject_cast<QTabWidget*>(p);
        if (!tabs)
            tabs = form->findChild<QTabWidget*>();
        if (tabs)
            tabs->setCurrentIndex(refusal.tab);
    }
    if (!w)
        return;
    if (refusal.clearBox)
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->clear();
    if (refusal.row >= 0) {
        const int column = qMax(0, refusal.column);
        if (auto* table = qobject_cast<QTableWidget*>(w))
            table->setCurrentCell(refusal.row, column);
        else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            view->setCurrentIndex(view->model()->index(refusal.row, column));
    }
    w->setFocus();
}

} // namespace RefusalBox
