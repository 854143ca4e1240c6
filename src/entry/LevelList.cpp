#include "LevelList.h"

#include <QAbstractItemView>
#include <QMenu>

namespace Entry::PriceLevels {

std::optional<Level> choose(QAbstractItemView* view, const QRect& cell, const QList<Level>& levels,
                            const QString& objectName)
{
    if (levels.isEmpty())
        return std::nullopt;
    QMenu list(view);
    list.setObjectName(objectName);
    for (int i = 0; i < levels.size(); ++i)
        list.addAction(levels[i].text)->setData(i);
    const QAction* chosen = list.exec(view->viewport()->mapToGlobal(cell.topLeft()));
    if (!chosen)
        return std::nullopt;
    return levels.value(chosen->data().toInt());
}

} // namespace Entry::PriceLevels
