/*
 * Works out the column list and the inverse row order that the held table gives the print engine.
 */
#include "StockHeldRows.h"

namespace StockHeldRows {

QStringList columns(const Shape& shape)
{
    QStringList out{shape.key};
    for (const QString& c : QString(shape.columns).split(QStringLiteral(", ")))
        out << c;
    return out;
}

std::shared_ptr<const std::vector<int>> likelyOrder(const QList<qsizetype>& order)
{
    std::vector<int> tableRows(static_cast<size_t>(order.size()));
    bool ownOrder = true;
    for (qsizetype k = 0; k < order.size(); ++k) {
        // Order {2, 0, 1} gives tableRows {1, 2, 0}; each place from 0 to size - 1 must occur
        // once.
        tableRows[static_cast<size_t>(order.at(k))] = static_cast<int>(k);
        ownOrder = ownOrder && order.at(k) == k;
    }
    if (ownOrder)
        return nullptr;
    return std::make_shared<const std::vector<int>>(std::move(tableRows));
}

} // namespace StockHeldRows
