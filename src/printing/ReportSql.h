// The part of a report's record selection that SQLite can test itself, so that a report of a few
// rows out of a large year reads only those rows (through an index where there is one).
//
// Every condition is written with "?" placeholders and its values as bound data; column names
// come from the data file's own table description, never from a formula's text. A condition may
// keep a row the selection later refuses, never the other way round: the selection is still
// tested on every row SQLite returns, so the figures are the same with or without it.
#pragma once

#include "ReportExpr.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace Printing {

struct SqlCondition
{
    QString sql;
    QVariantList params;
};

// A column of a table in the query: how SQL names it, and how SQLite compares its values.
struct SqlColumn
{
    enum class Affinity { Numeric, Text, Other };
    QString qualified; // a1."DocDate"
    Affinity affinity = Affinity::Other;
};

// The affinity SQLite gives a column of the declared type ("INTEGER", "TEXT COLLATE NOCASE", ...).
SqlColumn::Affinity affinityOf(const QString& declaredType);

// The column behind a bound field of the row set (its column number), when it is in the query.
using SqlColumnLookup = std::function<std::optional<SqlColumn>(int rowSetColumn)>;

// Conditions for the top-level "and" parts of a selection that compare a column of the query
// with a value known before any row is read (a number, a text, a date, a "?" value, a named
// formula's value). constants evaluates those values (the caller's formulas and parameters).
QList<SqlCondition> sqlConditions(const Expr& selection, const SqlColumnLookup& lookup,
                                  const EvalContext& constants);

} // namespace Printing
