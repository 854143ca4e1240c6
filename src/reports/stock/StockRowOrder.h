// What the stock summaries (position, movement) share to hold their rows for the window: the
// group names as the rows show them, made once per group, and the order the window shows the rows
// in, the same as the ORDER BY their readers give over the work table.
#pragma once

#include "db/TextOrder.h"

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>

namespace StockRowOrder {

// A stored name trimmed and in capitals, as the summaries show group names; each distinct name
// made once per build.
class UpperNames
{
public:
    QString of(const QString& stored)
    {
        if (stored.isEmpty())
            return stored.trimmed().toUpper();
        auto it = m_made.constFind(stored);
        if (it == m_made.constEnd())
            it = m_made.insert(stored, stored.trimmed().toUpper());
        return *it;
    }

private:
    QHash<QString, QString> m_made;
};

// The rows by main group, sub group and product name, compared as SQLite compares the stored
// texts; rows alike in all three keep their order (the order they were written in, the row key).
template <typename Row> QList<Row> byGroupsAndName(QList<Row> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (const int c = db::binaryCompare(a.prdMnGrp, b.prdMnGrp))
            return c < 0;
        if (const int c = db::binaryCompare(a.prdSubGrp, b.prdSubGrp))
            return c < 0;
        return db::binaryLess(a.prdName, b.prdName);
    });
    return rows;
}

} // namespace StockRowOrder
