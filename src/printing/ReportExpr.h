// The report layer's small formula language: record selections and the computed fields of a
// template.
//
//   {Table.Field}        a column of the current row (names compared without case)
//   {@Name}              a named formula: set by the caller as a value, or defined by the template
//   ?                    the next parameter value the caller handed over (values are data, never text)
//   12, 1.5, 'text', "text" (a quote inside is doubled), true, false
//   Date(2009,4,1)       a date
//   = <> < > <= >=       comparisons; a date compares with ISO text ("2009-04-01") as a date
//   x in [1, 2, 3]       membership
//   and or not ( )       logic;  + - * / and & (text joining)
//   Sum(x) Count() Min(x) Max(x) Avg(x)   over the rows of the band's scope (group, page, report)
//   RunningSum(x) RunningCount()           over the rows printed so far: in the page header the
//                        rows before the page (brought forward), in the page footer the rows up to
//                        the page's last (carried forward); RunningSum(x, N) starts again with
//                        each group N
//   ToText(x, decimals) Trim(x) UpperCase(x) LowerCase(x) IIf(cond, a, b)
//   Left(s, n) Mid(s, start[, n]) Right(s, n) Len(s)      start counts from 1
//   DateValue(x)         the date of an ISO text ("2023-06-01", with or without a time)
//   FormatDate(x, "dd-MM-yyyy")   a date (or ISO text) as "dd-MM-yyyy", "dd-MMM-yyyy", "dd/MM/yy", ...;
//                        a text that is no date is printed as it stands
//   AmountInWords(x[, mode])      the program's amount in words (mode 0 Indian, 1 international)
//   IndianNumber(x[, decimals])   12,34,567.00 (two decimals unless told), halves away from zero
//   Round(x[, decimals]) Abs(x)   halves away from zero
//   PageNumber  TotalPages  RecordNumber  PrintDate
//   Continued            true in a group header printed again at the top of a continuation page
//
// = and <> compare a Null only with a Null: an empty field is not equal to 0 or ''.
//
// A malformed text throws ReportError (kFormula) naming the position and what was expected; an
// unknown field or formula name is refused when the expression is bound, before any row is read.
#pragma once

#include "ReportValue.h"
#include "RowStore.h"
#include "ValueOrder.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Printing {

// The values of one row given a value at a time, in column order, as a db::RowWriter binds them,
// in the kinds a table gives back: integers and decimals a Number, a text a Text, a null QString
// (stored as NULL) or nullptr Null. Kept is either the one column asked for (the others pass by
// reference, uncopied) or the whole row, written into its cells (values past them are dropped; a
// column past the values given stays Null).
class ValueCell
{
public:
    explicit ValueCell(int column) : m_column(column) {}
    explicit ValueCell(std::span<Value> row) : m_row(row) {}
    ValueCell& operator<<(qint64 value) { return *this << double(value); }
    ValueCell& operator<<(int value) { return *this << double(value); }
    ValueCell& operator<<(double value)
    {
        if (Value* v = next())
            *v = Value::number(value);
        return *this;
    }
    ValueCell& operator<<(const QString& value)
    {
        Value* v = next();
        if (v && !value.isNull())
            *v = Value::fromText(value);
        return *this;
    }
    ValueCell& operator<<(std::nullptr_t)
    {
        next();
        return *this;
    }
    ValueCell& operator<<(const QVariant& value)
    {
        if (Value* v = next())
            *v = Value::fromVariant(value);
        return *this;
    }
    // The column's value (one column asked for).
    Value value() { return std::move(m_value); }
    // Whether a value given for this column is kept: a mapping may leave unmade a value costly to
    // make that nobody asked for.
    bool keeps(int column) const
    {
        return column == m_column || (column >= 0 && static_cast<size_t>(column) < m_row.size());
    }

private:
    Value* next()
    {
        const int at = m_at++;
        if (at == m_column)
            return &m_value;
        return static_cast<size_t>(at) < m_row.size() ? &m_row[static_cast<size_t>(at)] : nullptr;
    }
    std::span<Value> m_row;
    Value m_value;
    int m_column = -1;
    int m_at = 0;
};

// A table's rows a report holds in memory, read where they are: how many, and a row's values given
// to a ValueCell (`put(row, out)`, rows counted from 0) in the kinds a data file's table gives back
// for the same row. A cell is made when the engine asks for it; nothing is copied (TableRows.h).
struct HeldRows
{
    int size = 0;
    std::function<void(int row, ValueCell& out)> put;
    // The order the rows likely print in, when a report holds them in its window's order and
    // numbers them in its table's: each row's number once, in that order; empty when none is known.
    // The engine checks it before it sorts (rows of equal keys still print in the order read).
    std::shared_ptr<const std::vector<int>> likelyOrder;
    // What the maker of the rows knows of them by construction, so that the engine need not read
    // every row to learn it: the columns whose value is the same in every row (a report's run id,
    // the product of a product's ledger), and the column whose value rises strictly with the row's
    // number (a key numbered from 1), -1 when none.
    std::vector<int> sameInEveryRow;
    int risingColumn = -1;

    Value cell(int row, int column) const
    {
        ValueCell out(column);
        put(row, out);
        return out.value();
    }
};

class Expr;

// The values a key worked out from its row's cells alone (Expr::fromRowColumns) came to, by the
// tuple of those cells (the key's columns, rising): kept with the rows by their ordering, so that
// the layout finds where a group's key changes without working the key out again. Good for the
// formula table at `formulasVersion` while the rows hold the same cells.
struct KeyValues
{
    const Expr* expr = nullptr;
    quint64 formulasVersion = 0;
    CellTuples tuples{0};
    std::vector<Value> values; // by tuple number
};

// The rows a report reads: column names "TABLE.FIELD" in upper case, one value per column. The
// rows are those read into a store, or a held table's rows read in place; the rows kept and their
// printing order are row numbers into them, so neither the selection nor the order moves a row.
class RowSet
{
public:
    QStringList columns;
    QHash<QString, int> index; // upper-case "TABLE.FIELD" -> column

    // Columns are added before any row.
    void addColumn(const QString& table, const QString& field);
    int columnOf(const QString& table, const QString& field) const;

    // The rows in printing order.
    int size() const
    {
        if (m_kept)
            return static_cast<int>(m_keptRows.size());
        return m_held.put ? m_held.size : m_read.size();
    }
    Value at(int r, int column) const
    {
        const int row = m_kept ? m_keptRows[static_cast<size_t>(r)] : r;
        if (m_held.put)
            return m_held.cell(row, column);
        const int stored = m_stored.empty() ? column : m_stored[static_cast<size_t>(column)];
        return stored < 0 ? Value() : m_read.at(row, stored);
    }

    // The 8 bytes a row read keeps for a column: two rows whose bytes are equal hold equal values
    // there (a column not read is Null in every row). Only where cellsKept(): held rows keep none.
    bool cellsKept() const { return !m_held.put && m_read.settled(); }
    quint64 cellBits(int r, int column) const { return cell(r, column).bits(); }
    // The cell itself, its text one of texts().
    Cell cell(int r, int column) const
    {
        const int row = m_kept ? m_keptRows[static_cast<size_t>(r)] : r;
        const int stored = m_stored.empty() ? column : m_stored[static_cast<size_t>(column)];
        return stored < 0 ? Cell() : m_read.cell(row, stored);
    }
    const TextPool& texts() const { return *m_read.texts(); }

    // What the held rows say of every row (HeldRows); rows read into the store say nothing.
    bool sameInEveryRow(int column) const;
    int risingColumn() const { return m_held.put ? m_held.risingColumn : -1; }
    // Changes whenever the rows or their order do (never the same for two row sets): what is
    // worked out from a row is kept with it, and is good while it is the same.
    quint64 generation() const { return m_generation; }

    // Keys' values by the cells they are worked out from (KeyValues), kept until they are dropped
    // or the rows are set again: keeping the rows in another order keeps every row's cells.
    void keepKeyValues(std::shared_ptr<const KeyValues> values) const;
    // Those of the key for the formula table at that version; null when none are kept.
    const KeyValues* keyValues(const Expr* expr, quint64 formulasVersion) const;
    void dropKeyValues() const { m_keyValues.clear(); }

    // Rows added to the store (the columns' width) before they are read.
    RowStore& read() { return m_read; }
    // The rows read, with the store's column of each column (-1: not read, every row's is Null);
    // empty: the store holds every column in order.
    void setRead(RowStore rows, std::vector<int> stored = {});
    // A held table whose columns are all the columns, read in place.
    void setHeld(HeldRows rows);
    // Keeps these rows of the rows read, in this order; the others are not printed. Rows read into
    // the store are kept in a store of their own in that order, their cells as they were.
    void keep(std::vector<int> rows);

private:
    RowStore m_read;
    std::vector<int> m_stored;
    HeldRows m_held;
    std::vector<int> m_keptRows;
    bool m_kept = false;
    mutable std::vector<std::shared_ptr<const KeyValues>> m_keyValues;
    quint64 m_generation = nextGeneration();
    static quint64 nextGeneration();
};

class Expr;
using ExprPtr = std::shared_ptr<const Expr>;
enum class ReportFunction : unsigned char; // ReportFunctions.h

// Named formulas: a caller's value, or a template's expression.
class FormulaTable
{
public:
    FormulaTable() = default;
    // A copy is a table of its own: what a formula found in the other is not taken for its.
    FormulaTable(const FormulaTable& other) : m_values(other.m_values), m_exprs(other.m_exprs) {}
    FormulaTable& operator=(const FormulaTable& other)
    {
        m_values = other.m_values;
        m_exprs = other.m_exprs;
        m_version = nextVersion();
        return *this;
    }
    FormulaTable(FormulaTable&& other) noexcept
        : m_values(std::move(other.m_values)), m_exprs(std::move(other.m_exprs))
    {
        other.m_version = nextVersion();
    }
    FormulaTable& operator=(FormulaTable&& other) noexcept
    {
        m_values = std::move(other.m_values);
        m_exprs = std::move(other.m_exprs);
        m_version = nextVersion();
        other.m_version = nextVersion();
        return *this;
    }
    void setValue(const QString& name, const Value& value);
    void setExpression(const QString& name, ExprPtr expr);
    bool contains(const QString& name) const;
    const Value* value(const QString& name) const;
    ExprPtr expression(const QString& name) const;
    // The same by the name in upper case, as a formula's reference keeps it (no case folded).
    const Value* valueOfKey(const QString& key) const;
    const Expr* expressionOfKey(const QString& key) const;
    // Changes whenever the table does (never the same for two tables): a formula's reference keeps
    // what it found in the table while this is the same.
    quint64 version() const { return m_version; }

private:
    static quint64 nextVersion();
    QHash<QString, Value> m_values;
    QHash<QString, ExprPtr> m_exprs;
    quint64 m_version = nextVersion();
};

// Totals already added up, so that a total over a growing range of rows (a running total in the
// detail band, the same report total on every page) adds each row once: reports stay linear. A
// total keeps one range, the last it was asked for: a group's total is not asked for again once
// the next group begins, and a year's register has a hundred thousand groups.
class AggregateCache
{
public:
    struct State
    {
        int begin = 0;
        int end = 0; // rows [begin, end) are in the figures below
        double sum = 0;
        int count = 0;
        bool hasBest = false;
        Value best;
    };
    State* find(const void* expr, const void* tag, int begin);
    State& insert(const void* expr, const void* tag, int begin);
    void clear() { m_states.clear(); }

private:
    struct Key
    {
        const void* expr;
        const void* data;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const
        {
            return std::hash<const void*>()(k.expr) ^ (std::hash<const void*>()(k.data) << 1);
        }
    };
    std::unordered_map<Key, State, KeyHash> m_states;
};

// The figures some formulas of the row alone came to on each row of one row set: the formulas a
// total adds up. A line's amount printed on its line is then added into its document's total and
// the report's without being worked out again. Only numbers and empty values are kept (8 bytes and
// a flag a row); a formula that gives another kind is worked out each time.
class FormulaFigures
{
public:
    FormulaFigures() = default;
    // The formulas' expressions (as the formula table holds them) over the rows of `data`.
    FormulaFigures(const RowSet& data, std::vector<const Expr*> formulas);
    // The formula's column when the row is one of the rows kept for; -1 otherwise.
    int columnOf(const Expr* formula, const RowSet* data, int row) const
    {
        if (data != m_data || row < 0 || row >= m_rows)
            return -1;
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (m_columns[i].formula == formula)
                return data->generation() == m_generation ? static_cast<int>(i) : -1;
        return -1;
    }
    // The value kept in a column for the row: false when none is.
    bool find(int column, int row, Value& out) const;
    void keep(int column, int row, const Value& value);

private:
    enum class Kept : unsigned char { Not, Number, Null, Other };
    struct Column
    {
        const Expr* formula = nullptr;
        std::vector<double> numbers; // made at the first value kept
        std::vector<Kept> kept;
    };
    std::vector<Column> m_columns;
    const RowSet* m_data = nullptr;
    quint64 m_generation = 0;
    int m_rows = 0;
};

// Where an expression is evaluated: the current row, the rows of the band's scope, the page.
struct EvalContext
{
    const RowSet* data = nullptr;
    int row = -1;       // current row, -1 before the first
    int scopeBegin = 0; // rows [scopeBegin, scopeEnd) are what Sum and Count add up
    int scopeEnd = 0;
    int pageNumber = 0;
    int recordNumber = 0;
    const FormulaTable* formulas = nullptr;
    const std::vector<Value>* params = nullptr; // the caller's values for ?, made Values once
    mutable int depth = 0;                      // guards formulas that name each other
    int runEnd = -1;                            // RunningSum: rows before runEnd are printed; -1 = scopeEnd
    const std::vector<int>* groupStarts = nullptr; // [N] = first row of the current group N
    int totalPages = 0;
    bool continued = false;
    AggregateCache* aggregates = nullptr; // null = add every total up afresh
    FormulaFigures* figures = nullptr;    // null = none kept
    const void* scopeTag = nullptr;       // the band, so two bands' totals are kept apart
};

// Field and formula names an expression may use, checked when it is bound.
struct Binder
{
    const RowSet* data = nullptr;
    const FormulaTable* formulas = nullptr;
    int paramCount = 0;
};

class Expr
{
public:
    // Parses and binds; throws ReportError naming what is wrong.
    static ExprPtr compile(const QString& text, const Binder& binder, const QString& what);
    // Parses only (template formulas are bound once all of them are known).
    static ExprPtr parse(const QString& text, const QString& what);
    void bind(const Binder& binder) const;

    Value eval(const EvalContext& cx) const;
    // True for a selection: the result must be true or false.
    bool test(const EvalContext& cx) const;
    bool usesAggregate() const;
    // Whether the value cannot differ from one row of `data` to another: literals, the caller's
    // values and parameters, columns the rows hold the same in every row, and operators and
    // functions of those alone (none reads another row). Never the specials (RecordNumber,
    // PageNumber, ...) or a total.
    bool sameInEveryRow(const RowSet& data, const FormulaTable* formulas) const;
    // Marks in `used` (a flag per column of `data`) the columns the expression names, bound or not
    // yet: a report reads only the columns its template names.
    void markColumns(const RowSet& data, std::vector<char>& used) const;
    // Whether the value is worked out from the current row's columns alone (fields, literals, the
    // caller's values and parameters, formulas of the same kind; no total, no special word), and
    // those columns (bound, of the formulas named too) added to `columns`: two rows that hold the
    // same values there give the same value while the caller's values stay as they are.
    bool fromRowColumns(const FormulaTable& formulas, std::vector<int>& columns) const;

    enum class Op {
        Literal,
        Field,
        Formula,
        Param,
        Special,
        Neg,
        Not,
        And,
        Or,
        Eq,
        Ne,
        Lt,
        Le,
        Gt,
        Ge,
        In,
        Add,
        Sub,
        Mul,
        Div,
        Concat,
        List,
        Func,
        Agg
    };
    // What a function, total or special word names, found when the formula is read.
    enum class Fn : unsigned char {
        None,
        Date,
        ToText,
        Trim,
        UpperCase,
        IIf,
        Library, // one of ReportFunctions.h: `library`
        Sum,
        Count,
        Min,
        Max,
        Avg,
        RunningSum,
        RunningCount,
        PageNumber,
        RecordNumber,
        PrintDate,
        TotalPages,
        Continued
    };
    Op op = Op::Literal;
    Fn fn = Fn::None;
    ReportFunction library{};
    Value literal;
    QString name;           // field "TABLE.FIELD", formula or function name
    mutable int index = -1; // column, parameter number
    std::vector<std::shared_ptr<Expr>> args;
    QString source; // the text, for messages
    QString key;    // a formula's name in upper case, as the formula table keeps it

    // A formula whose value depends on nothing but the row (fields, literals, the caller's values
    // and formulas of the same kind) keeps its value for the last row it was worked out for: a
    // register's line amount is printed, totalled and added into another formula on each line.
    mutable signed char rowOnly = -1; // unknown until first asked
    mutable quint64 keptGeneration = 0;
    mutable int keptRow = -1;
    mutable Value kept;

    // A reference to a formula keeps what it names in the table it was last evaluated with.
    mutable quint64 foundIn = 0; // the table's version; 0: not looked up
    mutable const Value* foundValue = nullptr;
    mutable const Expr* foundExpr = nullptr;

    // A copy that shares no node with this one: binding it leaves this one's columns as they are.
    std::shared_ptr<Expr> clone() const;
};

} // namespace Printing
