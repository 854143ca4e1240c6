// Rows handed over for a table of a report template, in place of reading it from a data file:
// the table's columns, how many rows, and a row's values given to a ValueCell, from which the
// engine takes the cell it asks for (or the row whole, for a table it links to another). A report
// that holds its rows in memory gives them this way: nothing is written for its print, and nothing
// is copied for it either (a year's day book is a million rows).
//
// The Values must be of the kinds the data file's table gives back for the same row, so that a
// template prints the same from either: a number a Number, a text (ISO dates included) a Text, an
// empty field Null. ValueCell (ReportExpr.h) makes them that way from what a db::RowWriter would
// bind, and is written to as one, so the report's one mapping of a row serves both:
//
//     Printing::TableRows t;
//     t.columns = {"TmpRptId", "Party", "Amount"};
//     t.size = int(lines.size());
//     t.put = [lines](int row, Printing::ValueCell& out) {
//         const Line& l = lines.at(row);
//         out << qint64(row) + 1 << l.party << l.amount;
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
    // Every row made (tests, and a table the engine links to another), its texts kept in `texts`
    // when given.
    RowStore read(std::shared_ptr<TextPool> texts = {}) const;
};

} // namespace Printing
