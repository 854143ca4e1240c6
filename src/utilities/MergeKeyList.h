// Look-ups over a declared list of a merge's key columns (entries with a `table` and a `column`),
// shared by the year's list and the masters' list.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace MergeKeyList {

// The tables the list names, in their first order.
template <typename C> QStringList tables(const QList<C>& columns)
{
    QStringList out;
    for (const C& c : columns)
        if (!out.contains(QLatin1String(c.table)))
            out << QLatin1String(c.table);
    return out;
}

// The list's entry of the table's column (names compared without case); null when none.
template <typename C> const C* find(const QList<C>& columns, const QString& table, const QString& column)
{
    for (const C& c : columns) {
        if (table.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0 &&
            column.compare(QLatin1String(c.column), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace MergeKeyList
