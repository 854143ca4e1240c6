// Rows handed over for a table of a report template, in place of reading it from a data file:
// the table's columns, how many rows, and a cell of a row made when the engine asks for it. A report
// that holds its rows in memory gives them this way: nothing is written for its print, and nothing
// is copied for it either (a year's day book is a million rows).
//
// The Values must be of the kinds the data file's table gives back for the same row, so that a
// template prints the same from either: a number a Number, a text (ISO dates included) a Text, an
// empty field Null. ValueCell makes them that way from what a db::RowWriter would bind, and is
// written to as one: the row's values in column order, of which it keeps the one asked for.
//
//     Printing::TableRows t;
//     t.columns = {"TmpRptId", "Party", "Amount"};
//     t.size = int(lines.size());
//     t.cell = [lines](int row, int column) {
//         const Line& l = lines.at(row);
//         return (Printing::ValueCell(column) << l.id << l.party << l.amount).value();
//     };
#pragma once

#include "ReportExpr.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace Printing {

// A cell asked for a column past the values a row gives reads as Null.
struct TableRows : HeldRows
{
    QStringList columns;

    // A small table given as QVariant cells (a missing cell reads as empty), converted as read.
    static TableRows fromVariants(const QStringList& columns, const QList<QVariantList>& rows);
    // Every row made (tests, and a table the engine links to another).
    RowStore read() const;
};

// One cell of a row given a value at a time, in column order, as a db::RowWriter binds them: the
// value at the column asked for, in the kind a table gives back for it: integers and decimals a
// Number, a text a Text, a null QString (stored as NULL) Null. The other values are passed over
// without a copy.
class ValueCell
{
public:
    explicit ValueCell(int column) : m_column(column) {}
    ValueCell& operator<<(qint64 value) { return *this << double(value); }
    ValueCell& operator<<(int value) { return *this << double(value); }
    ValueCell& operator<<(double value)
    {
        if (m_at++ == m_column)
            m_value = Value::number(value);
        return *this;
    }
    ValueCell& operator<<(const QString& value)
    {
        if (m_at++ == m_column && !value.isNull())
            m_value = Value::fromText(value);
        return *this;
    }
    ValueCell& operator<<(std::nullptr_t)
    {
        ++m_at;
        return *this;
    }
    Value value() { return std::move(m_value); }

private:
    Value m_value;
    int m_column;
    int m_at = 0;
};

} // namespace Printing
