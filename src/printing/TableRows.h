// Rows handed over for a table of a report template, in place of reading it from a data file:
// the table's columns and a function that appends its rows, one Value per column, each time the
// engine reads the table. A report that holds its rows in memory gives them this way and nothing is
// written for its print; the engine keeps the Values where they are written, with no copy between.
//
// The Values must be of the kinds the data file's table gives back for the same row, so that a
// template prints the same from either: a number a Number, a text (ISO dates included) a Text, an
// empty field Null. ValueRow makes them that way from what a db::RowWriter would bind, and is
// written to as one: a row's cells, then next().
//
//     Printing::TableRows t;
//     t.columns = {"TmpRptId", "Party", "Amount"};
//     t.fill = [rows](Printing::RowStore& out) {
//         out.reserve(rows.size());
//         Printing::ValueRow row(out);
//         for (const Line& l : rows) {
//             row << l.id << l.party << l.amount;
//             row.next();
//         }
//     };
#pragma once

#include "ReportExpr.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace Printing {

struct TableRows
{
    QStringList columns;
    // Appends the table's rows to `out` (as wide as the columns), in their order as the table's
    // rowid would give it. Called once each time the engine reads the table; may add no row.
    std::function<void(RowStore& out)> fill;

    // A small table given as QVariant cells (a missing cell reads as empty), converted as read.
    static TableRows fromVariants(const QStringList& columns, const QList<QVariantList>& rows);
    // The rows the engine would read.
    RowStore read() const;
};

// Rows written into a store a cell at a time, in the kinds a table gives back for what a
// db::RowWriter binds: integers and decimals a Number, a text a Text, a null QString (stored as
// NULL) Null. A row short of the store's width reads the rest as Null; cells past it are dropped.
class ValueRow
{
public:
    explicit ValueRow(RowStore& out) : m_out(out) {}
    ValueRow& operator<<(qint64 value) { return *this << double(value); }
    ValueRow& operator<<(int value) { return *this << double(value); }
    ValueRow& operator<<(double value) { return put(Value::number(value)); }
    ValueRow& operator<<(const QString& value)
    {
        return put(value.isNull() ? Value() : Value::fromText(value));
    }
    ValueRow& operator<<(std::nullptr_t) { return put(Value()); }
    // The row is done (a row given no cell is all Nulls); the next cell starts another.
    void next()
    {
        if (!m_open)
            m_out.appendRow();
        m_open = false;
    }

private:
    ValueRow& put(Value&& value)
    {
        if (!m_open) {
            m_row = m_out.appendRow();
            m_column = 0;
            m_open = true;
        }
        if (m_column < m_row.size())
            m_row[m_column++] = std::move(value);
        return *this;
    }

    RowStore& m_out;
    std::span<Value> m_row;
    size_t m_column = 0;
    bool m_open = false;
};

} // namespace Printing
