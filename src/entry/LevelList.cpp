/*
 * Drops a product's price levels over a grid cell as a menu and waits until one is picked or the
 * menu is left. The event filter closes the menu on Enter when no action is active, so exec
 * returns null and the caller gets no level.
 */
#include "LevelList.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMenu>

namespace Entry::PriceLevels {

namespace {

// Enter on the list with no level chosen leaves it as Esc does, writing nothing.
class LevelListEnterLeaves : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = qobject_cast<QMenu*>(watched);
        if (list && event->type() == QEvent::KeyPress && !list->activeAction()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                list->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

std::optional<Level> choose(QAbstractItemView* view, const QRect& cell, const QList<Level>& levels,
                            const QString& objectName)
{
    if (levels.isEmpty())
        return std::nullopt;
    QMenu list(view);
    list.setObjectName(objectName);
    LevelListEnterLeaves enterLeaves;
    list.installEventFilter(&enterLeaves);
    // Each action carries its index into levels, so the choice is found by position and two levels
    // with equal text stay apart.
    for (int i = 0; i < levels.size(); ++i)
        list.addAction(levels[i].text)->setData(i);
    const QAction* chosen = list.exec(view->viewport()->mapToGlobal(cell.topLeft()));
    if (!chosen)
        return std::nullopt;
    // The action belongs to the menu, which still lives here; the level is returned by value.
    return levels.value(chosen->data().toInt());
}

} // namespace Entry::PriceLevels
