#include "OptionGroups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace OptionGroups {

namespace {

// An option Qt groups by its parent: auto-exclusive and in no QButtonGroup.
bool optionGroupsByParent(const QAbstractButton* b)
{
    return b->autoExclusive() && b->isCheckable() && !b->group();
}

} // namespace

std::vector<int> readingOrder(const QList<QRect>& rects)
{
    std::vector<int> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&rects](int a, int b) { return rects[a].center().y() < rects[b].center().y(); });
    // Options of one row may differ in height; a row is what starts level with its first option.
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        const int rowBottom = rects[*rowStart].bottom();
        auto rowEnd = std::find_if(rowStart, order.end(),
                                   [&rects, rowBottom](int i) { return rects[i].center().y() > rowBottom; });
        std::stable_sort(rowStart, rowEnd, [&rects](int a, int b) { return rects[a].x() < rects[b].x(); });
        rowStart = rowEnd;
    }
    return order;
}

QList<QAbstractButton*> groupOf(QAbstractButton* option)
{
    QList<QAbstractButton*> members;
    if (QButtonGroup* group = option->group(); group && group->exclusive()) {
        members = group->buttons();
    } else if (option->autoExclusive() && option->parentWidget()) {
        const QList<QAbstractButton*> siblings =
            option->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        for (QAbstractButton* b : siblings) {
            if (optionGroupsByParent(b))
                members << b;
        }
    } else {
        return {};
    }
    QWidget* window = option->window();
    QList<QAbstractButton*> shown;
    QList<QRect> places;
    for (QAbstractButton* b : members) {
        if (b->window() != window || !b->isVisible() || !b->isEnabled())
            continue;
        shown << b;
        places << QRect(b->mapTo(window, QPoint(0, 0)), b->size());
    }
    QList<QAbstractButton*> ordered;
    for (const int i : readingOrder(places))
        ordered << shown[i];
    return ordered;
}

void separateNested(QWidget* form)
{
    QList<QWidget*> parents{form};
    parents += form->findChildren<QWidget*>();
    for (QWidget* parent : std::as_const(parents)) {
        QList<QAbstractButton*> own;
        bool nested = false;
        for (QAbstractButton* b : parent->findChildren<QAbstractButton*>()) {
            if (!optionGroupsByParent(b))
                continue;
            if (b->parentWidget() == parent)
                own << b;
            else
                nested = true;
        }
        if (own.isEmpty() || !nested)
            continue;
        auto* group = new QButtonGroup(parent);
        for (QAbstractButton* b : std::as_const(own))
            group->addButton(b);
    }
}

bool step(QAbstractButton* option, bool forward)
{
    const QList<QAbstractButton*> group = groupOf(option);
    const qsizetype at = group.indexOf(option);
    if (at < 0 || group.size() < 2)
        return false;
    const QPointer<QAbstractButton> next = group[(at + (forward ? 1 : group.size() - 1)) % group.size()];
    if (!next->isChecked())
        next->click();
    // After its click, which may have sent the focus on to the box the option asks for.
    if (next && next->isVisible() && next->isEnabled())
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QAbstractButton* entryFor(QAbstractButton* option)
{
    if (option->isChecked())
        return nullptr;
    for (QAbstractButton* b : groupOf(option)) {
        if (b->isChecked())
            return b;
    }
    return nullptr;
}

bool arrowKey(QAbstractButton* option, int key)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return step(option, true);
    case Qt::Key_Up:
    case Qt::Key_Left:
        return step(option, false);
    default:
        return false;
    }
}

} // namespace OptionGroups
