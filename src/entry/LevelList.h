// The list of a product's rate or discount levels dropped over a grid cell (F3 on a rate or
// discount cell): the operator picks with the arrows and Enter, or leaves with Escape.
#pragma once

#include "PriceLevels.h"

#include <QRect>

#include <optional>

class QAbstractItemView;

namespace Entry::PriceLevels {

// Shows the levels as a list named objectName at the cell's top left (the view's viewport
// coordinates) and returns the one chosen; none when the list is empty or is left without a choice
// (Esc, or Enter with no level chosen).
std::optional<Level> choose(QAbstractItemView* view, const QRect& cell, const QList<Level>& levels,
                            const QString& objectName);

} // namespace Entry::PriceLevels
