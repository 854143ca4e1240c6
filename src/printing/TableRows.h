// Rows handed over for a table of a report template, in place of reading it from a data file:
// the table's columns and a function that appends its rows, one Value per column, each time the
// engine reads the table. A report that holds its rows in memory gives them this way and nothing is
// written for its print; the engine takes the Values as they are made, with no copy between.
//
// The Values must be of the kinds the data file's table gives back for the same row, so that a
// template prints the same from either: a number a Number, a text (ISO dates included) a Text, an
// empty field Null. ValueRow makes them that way from what a db::RowWriter would bind.
//
//     Printing::TableRows t;
//     t.columns = {"TmpRptId", "Party", "Amount"};
//     t.fill = [rows](Printing::TableRows::Rows& out) {
//         for (const Line& l : rows)
//             out.push_back((Printing::ValueRow(3) << l.id << l.party << l.amount).take());
//     };
#pragma once

#include "ReportExpr.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace Printing {

struct TableRows
{
    using Rows = std::vector<std::vector<Value>>;
    QStringList columns;
    // Appends the table's rows to `out`, in their order as the table's rowid would give it. Called
    // once each time the engine reads the table; may be empty (no rows).
    std::function<void(Rows& out)> fill;

    // A small table given as QVariant cells (a missing cell reads as empty), converted as read.
    static TableRows fromVariants(const QStringList& columns, const QList<QVariantList>& rows);
    // The rows the engine would read.
    Rows read() const;
};

// One row of Values, a column at a time, in the kinds a table gives back for what a db::RowWriter
// binds: integers and decimals a Number, a text a Text, a null QString (stored as NULL) Null.
class ValueRow
{
public:
    explicit ValueRow(int width) { m_values.reserve(static_cast<size_t>(width)); }
    ValueRow& operator<<(qint64 value) { return *this << double(value); }
    ValueRow& operator<<(int value) { return *this << double(value); }
    ValueRow& operator<<(double value)
    {
        m_values.push_back(Value::number(value));
        return *this;
    }
    ValueRow& operator<<(const QString& value)
    {
        m_values.push_back(value.isNull() ? Value() : Value::fromText(value));
        return *this;
    }
    ValueRow& operator<<(std::nullptr_t)
    {
        m_values.emplace_back();
        return *this;
    }
    // The row made; the maker is left empty.
    std::vector<Value> take() { return std::move(m_values); }

private:
    std::vector<Value> m_values;
};

} // namespace Printing
