// What the stock summaries (position, movement) share to hold their rows for the window: the
// group names as the rows show them, made once per group, and the order the window shows the rows
// in, the same as the ORDER BY their readers give over the work table.
#pragma once

#include "db/TextOrder.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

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

// Whether a row (or product) of main group mnA, sub group subA and name nameA comes before one of
// mnB, subB, nameB in the window's order: by main group, sub group and product name, compared as
// SQLite compares the stored texts (the ORDER BY the readers give over the work table).
inline bool groupsAndNameLess(const QString& mnA, const QString& subA, const QString& nameA,
                              const QString& mnB, const QString& subB, const QString& nameB)
{
    // Group names come shared from one read's UpperNames: the same text is the same data.
    const auto compare = [](const QString& a, const QString& b) {
        if (a.constData() == b.constData() && a.size() == b.size() && a.isNull() == b.isNull())
            return 0;
        return db::binaryCompare(a, b);
    };
    if (const int c = compare(mnA, mnB))
        return c < 0;
    if (const int c = compare(subA, subB))
        return c < 0;
    return db::binaryLess(nameA, nameB);
}

// Puts the rows in the window's order, given each row's rank: its product's place in that order
// among all the products listed (distinct, below rankCount), rows in the products' order. Rows
// alike in group and name thus keep the order they were made in (the row key they get). Returns
// where each row went: the i-th row made is now rows[wentTo[i]]. The rows are moved, not copied,
// so the held list shares them with the window's.
template <typename Row>
QList<qsizetype> placeByRank(QList<Row>& rows, const QList<qsizetype>& ranks, qsizetype rankCount)
{
    std::vector<qsizetype> rowAt(size_t(rankCount), -1);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rowAt[size_t(ranks.at(i))] = i;
    QList<Row> sorted;
    sorted.reserve(rows.size());
    QList<qsizetype> wentTo(rows.size());
    for (qsizetype at : rowAt) {
        if (at < 0)
            continue;
        wentTo[at] = sorted.size();
        sorted.append(std::move(rows[at]));
    }
    rows = std::move(sorted);
    return wentTo;
}

} // namespace StockRowOrder
