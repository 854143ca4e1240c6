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

// Puts the rows in the window's order: by main group, sub group and product name, compared as
// SQLite compares the stored texts; rows alike in all three keep their order (the order they were
// made in, the row key they get). Returns where each row went: the i-th row made is now
// rows[wentTo[i]]. The rows are moved, not copied, so the held list shares them with the window's.
template <typename Row> QList<qsizetype> sortByGroupsAndName(QList<Row>& rows)
{
    // Group names come shared from one build's UpperNames: the same text is the same data.
    const auto compare = [](const QString& a, const QString& b) {
        if (a.constData() == b.constData() && a.size() == b.size() && a.isNull() == b.isNull())
            return 0;
        return db::binaryCompare(a, b);
    };
    QList<qsizetype> order(rows.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&rows, &compare](qsizetype x, qsizetype y) {
        const Row& a = rows.at(x);
        const Row& b = rows.at(y);
        if (const int c = compare(a.prdMnGrp, b.prdMnGrp))
            return c < 0;
        if (const int c = compare(a.prdSubGrp, b.prdSubGrp))
            return c < 0;
        return db::binaryLess(a.prdName, b.prdName);
    });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    QList<qsizetype> wentTo(rows.size());
    for (qsizetype k = 0; k < order.size(); ++k) {
        sorted.append(std::move(rows[order[k]]));
        wentTo[order[k]] = k;
    }
    rows = std::move(sorted);
    return wentTo;
}

} // namespace StockRowOrder
