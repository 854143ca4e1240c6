// The report formula language evaluated: binding a formula's names to the rows' columns, what its
// value depends on, its value on a row (totals over the band's scope included), and the totals
// and figures kept so that a report adds each row once.
#include "ReportExpr.h"

#include "ReportError.h"
#include "ReportFunctions.h"
#include "Rounding.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace Printing {

// Finds the running state of one total under one tag. A state whose range starts at another row
// counts as none, because its figures hold rows of an earlier group, so the caller must then
// insert afresh.
AggregateCache::State* AggregateCache::find(const void* expr, const void* data, int begin)
{
    const auto it = m_states.find(Key{expr, data});
    return it == m_states.end() || it->second.begin != begin ? nullptr : &it->second;
}

AggregateCache::State& AggregateCache::insert(const void* expr, const void* data, int begin)
{
    // An entry already there for the same key is reset in place, so a total never holds more than
    // one range. With end equal to begin no row is counted yet, and the caller's loop starts at
    // begin.
    State& s = m_states[Key{expr, data}];
    s = State();
    s.begin = begin;
    s.end = begin;
    return s;
}

// Takes down the rows' generation and count, which columnOf later checks, so that figures are
// never read for other rows or another order. A null or repeated formula gets no column; the
// columns' arrays are made only at the first keep.
FormulaFigures::FormulaFigures(const RowSet& data, std::vector<const Expr*> formulas)
    : m_data(&data), m_generation(data.generation()), m_rows(data.size())
{
    for (const Expr* f : formulas)
        if (f &&
            std::none_of(m_columns.begin(), m_columns.end(), [f](const Column& c) { return c.formula == f; }))
            m_columns.push_back(Column{f, {}, {}});
}

bool FormulaFigures::find(int column, int row, Value& out) const
{
    const Column& c = m_columns[static_cast<size_t>(column)];
    if (c.kept.empty())
        return false;
    // Other and Not both answer false: a formula that gave a text, date or boolean on this row is
    // worked out again by the caller.
    switch (c.kept[static_cast<size_t>(row)]) {
    case Kept::Number:
        out = Value::number(c.numbers[static_cast<size_t>(row)]);
        return true;
    case Kept::Null:
        out = Value();
        return true;
    default:
        return false;
    }
}

void FormulaFigures::keep(int column, int row, const Value& value)
{
    Column& c = m_columns[static_cast<size_t>(column)];
    // Both arrays are sized for all the rows at once, so that later calls, in whatever row order,
    // only write into their place.
    if (c.kept.empty()) {
        c.kept.assign(static_cast<size_t>(m_rows), Kept::Not);
        c.numbers.assign(static_cast<size_t>(m_rows), 0.0);
    }
    const auto r = static_cast<size_t>(row);
    if (value.kind == Value::Kind::Number) {
        c.numbers[r] = value.num;
        c.kept[r] = Kept::Number;
    } else {
        c.kept[r] = value.isNull() ? Kept::Null : Kept::Other;
    }
}

namespace {

// Raises the one kind of error evaluation gives, quoting the source text of the expression. It
// never returns, so callers need no value after it.
[[noreturn]] void evalFail(const Expr& e, const QString& why)
{
    throw ReportError(QStringLiteral("Error in formula \"%1\": %2.").arg(e.source, why),
                      ReportError::kFormula);
}

// The value as a condition: a Null counts as false, and a number, text or date is refused rather
// than read as true or false. A condition that gives 1 therefore throws.
bool truth(const Expr& e, const Value& v)
{
    if (v.kind == Value::Kind::Bool)
        return v.flag;
    if (v.isNull())
        return false;
    evalFail(e, QStringLiteral("a condition must be true or false, not \"%1\"").arg(v.toDisplay()));
}

} // namespace

namespace {

// The column of the rows a field names ("Table.Field"), -1 when they have none such.
int fieldColumn(const RowSet& data, const QString& name)
{
    // Only the first dot divides table from field: "A.B.C" is field "B.C" of table "A". Without a
    // dot the whole name serves as both parts.
    const int dot = static_cast<int>(name.indexOf(u'.'));
    return data.columnOf(name.left(dot).trimmed(), name.mid(dot + 1).trimmed());
}

} // namespace

// Looks the columns up by name and not by index, so it works before bind. A formula named here is
// not followed: its own expression has to be marked separately.
void Expr::markColumns(const RowSet& data, std::vector<char>& used) const
{
    if (op == Op::Field) {
        const int column = fieldColumn(data, name);
        if (column >= 0 && static_cast<size_t>(column) < used.size())
            used[static_cast<size_t>(column)] = 1;
    }
    for (const auto& a : args)
        a->markColumns(data, used);
}

// Resolves the names through the whole tree. It is const, yet it writes each field's column into
// the mutable index, so expressions sharing nodes share one binding; clone first to bind to other
// rows. A named formula is only checked to exist: its own expression is not bound here.
void Expr::bind(const Binder& binder) const
{
    switch (op) {
    case Op::Field: {
        index = binder.data ? fieldColumn(*binder.data, name) : -1;
        if (index < 0)
            throw ReportError(QStringLiteral("The field {%1} is not in the report's tables (formula \"%2\").")
                                  .arg(name, source),
                              ReportError::kFormula);
        break;
    }
    case Op::Formula:
        if (!binder.formulas || !binder.formulas->contains(name))
            throw ReportError(
                QStringLiteral("The formula {@%1} is not defined (formula \"%2\").").arg(name, source),
                ReportError::kFormula);
        break;
    case Op::Param:
        // The index counts from 0 and the message from 1: index 2 with two values given reports
        // that 3 are needed.
        if (index >= binder.paramCount)
            throw ReportError(QStringLiteral("The formula \"%1\" needs %2 value(s) but %3 were given.")
                                  .arg(source)
                                  .arg(index + 1)
                                  .arg(binder.paramCount),
                              ReportError::kFormula);
        break;
    default:
        break;
    }
    for (const auto& a : args)
        a->bind(binder);
}

// Looks only at this expression's own tree: a total inside a formula that it names is not seen.
bool Expr::usesAggregate() const
{
    if (op == Op::Agg)
        return true;
    for (const auto& a : args)
        if (a->usesAggregate())
            return true;
    return false;
}

namespace {

// Expects bound fields, since it goes by their index. The depth counts steps from formula to
// formula, not the nesting of operators, so a long expression does not use it up.
bool reportExprSameInEveryRow(const Expr& e, const RowSet& data, const FormulaTable* formulas, int depth)
{
    switch (e.op) {
    case Expr::Op::Field:
        return data.sameInEveryRow(e.index);
    case Expr::Op::Formula: {
        // A caller's value is one value for the whole run. Without a table, or with a name the
        // table lacks, eval gives Null on each row, which is also the same everywhere.
        if (!formulas || formulas->value(e.name))
            return true;
        const ExprPtr f = formulas->expression(e.name);
        // A formula that names itself is left to the rows, where it is refused.
        return !f || (depth < 32 && reportExprSameInEveryRow(*f, data, formulas, depth + 1));
    }
    case Expr::Op::Special:
    case Expr::Op::Agg:
        return false;
    default:
        break;
    }
    for (const auto& a : e.args)
        if (!reportExprSameInEveryRow(*a, data, formulas, depth))
            return false;
    return true;
}

} // namespace

// Declared ahead because it and reportExprOfRowOnly call each other, once for each formula named
// inside a formula.
bool formulaOfRowOnly(const Expr& formula, const FormulaTable& formulas, int depth);

namespace {

// Whether the value may be kept by row number alone. Stricter than reportExprFromRowColumns, which
// lets parameters through; a name the table does not define answers false too.
bool reportExprOfRowOnly(const Expr& e, const FormulaTable& formulas, int depth)
{
    switch (e.op) {
    case Expr::Op::Special:
    case Expr::Op::Agg:
    case Expr::Op::Param: // the values of a selection, not of every evaluation
        return false;
    case Expr::Op::Formula: {
        if (formulas.valueOfKey(e.key))
            return true;
        const Expr* f = formulas.expressionOfKey(e.key);
        return f && formulaOfRowOnly(*f, formulas, depth + 1);
    }
    default:
        break;
    }
    for (const auto& a : e.args)
        if (!reportExprOfRowOnly(*a, formulas, depth))
            return false;
    return true;
}

} // namespace

bool formulaOfRowOnly(const Expr& formula, const FormulaTable& formulas, int depth)
{
    // rowOnly has three states: -1 not asked yet, 0 no, 1 yes. The tree is walked once, and later
    // evaluations of the formula read the flag.
    if (formula.rowOnly < 0) {
        // A formula that names itself is never kept: it is refused where it is evaluated.
        if (depth > 32)
            return false;
        // For a formula that names itself, the call at depth 33 returns false without noting
        // anything, and the calls at depths 32 to 0 then each store 0 on their way out.
        formula.rowOnly = reportExprOfRowOnly(formula, formulas, depth) ? 1 : 0;
    }
    return formula.rowOnly == 1;
}

namespace {

// Collects the columns as it walks, so on false the list may hold part of them. Columns may repeat
// here; fromRowColumns sorts that out.
bool reportExprFromRowColumns(const Expr& e, const FormulaTable& formulas, std::vector<int>& columns,
                              int depth)
{
    // A formula that names itself is left to the rows, where it is refused.
    if (depth > 32)
        return false;
    switch (e.op) {
    case Expr::Op::Special:
    case Expr::Op::Agg:
        return false;
    case Expr::Op::Field:
        // A field not bound yet has no column to name, so the whole expression is refused.
        if (e.index < 0)
            return false;
        columns.push_back(e.index);
        return true;
    case Expr::Op::Formula: {
        if (formulas.valueOfKey(e.key))
            return true;
        const Expr* f = formulas.expressionOfKey(e.key);
        return f && reportExprFromRowColumns(*f, formulas, columns, depth + 1);
    }
    default:
        break;
    }
    for (const auto& a : e.args)
        if (!reportExprFromRowColumns(*a, formulas, columns, depth))
            return false;
    return true;
}

} // namespace

bool Expr::fromRowColumns(const FormulaTable& formulas, std::vector<int>& columns) const
{
    // Gathered apart, so that a refusal halfway leaves the caller's list as it was.
    std::vector<int> found;
    if (!reportExprFromRowColumns(*this, formulas, found, 0))
        return false;
    // The caller's columns are merged with those found, rising and without repeats: 5, 2 with 2, 3
    // added become 2, 3, 5.
    columns.insert(columns.end(), found.begin(), found.end());
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return true;
}

bool Expr::sameInEveryRow(const RowSet& data, const FormulaTable* formulas) const
{
    return reportExprSameInEveryRow(*this, data, formulas, 0);
}

namespace {

// A text written part after part into one buffer: a joined key (a document's date, series and
// padded numbers) is made as one text rather than a text for each of its parts and joins.
using JoinedText = QVarLengthArray<QChar, 128>;

void appendView(JoinedText& out, QStringView part)
{
    out.append(part.data(), part.size());
}

// Appends what e's value prints as where it is joined (its toDisplay()): the parts of a join, the
// text ToText makes and the part Left or Right keeps of a text are written in place, worked out in
// the order eval works them out; any other value as eval gives it.
void appendJoined(const Expr& e, const EvalContext& cx, JoinedText& out)
{
    using Op = Expr::Op;
    using Fn = Expr::Fn;
    // The parser's nesting to the left is undone by a loop: for ((a & b) & c) the list takes c,
    // then b, and stops at a. Writing a and then the list from its end gives a, b, c, without one
    // call inside another for each join.
    if (e.op == Op::Concat) {
        QVarLengthArray<const Expr*, 16> rights;
        const Expr* leftmost = &e;
        while (leftmost->op == Op::Concat) {
            rights.push_back(leftmost->args[1].get());
            leftmost = leftmost->args[0].get();
        }
        appendJoined(*leftmost, cx, out);
        for (qsizetype i = rights.size() - 1; i >= 0; --i)
            appendJoined(*rights[i], cx, out);
        return;
    }
    if (e.op == Op::Func && e.fn == Fn::ToText) {
        const Value v = e.args[0]->eval(cx);
        // A text is printed as it stands, whatever the decimals. Their expression is still
        // evaluated, so that an error in it is raised just as eval would raise it.
        if (v.kind == Value::Kind::Text) {
            if (e.args.size() > 1)
                e.args[1]->eval(cx);
            appendView(out, v.text);
            return;
        }
        // Without a second argument a number gets two decimals, and any other kind gets -1. The
        // ToText case of eval holds the same rule, and the two must change together or a joined
        // text would differ from one printed alone.
        const int decimals = e.args.size() > 1 ? static_cast<int>(e.args[1]->eval(cx).toNumber())
                                               : (v.kind == Value::Kind::Number ? 2 : -1);
        appendView(out, v.toDisplay(decimals));
        return;
    }
    if (e.op == Op::Func && e.fn == Fn::Library &&
        (e.library == ReportFunction::Left || e.library == ReportFunction::Right)) {
        // The text is written in full at the buffer's end and cut there; start protects what
        // earlier parts wrote. With start 3, eight characters written and 5 to keep, Right erases
        // positions 3 to 5, and Left shortens the buffer to 8.
        const qsizetype start = out.size();
        appendJoined(*e.args[0], cx, out);
        // Worked out after the text, as eval orders the arguments. A negative count keeps nothing,
        // and one at or above the length leaves the text whole.
        const qsizetype keep = std::max(0, static_cast<int>(std::lround(e.args[1]->eval(cx).toNumber())));
        const qsizetype length = out.size() - start;
        if (keep < length) {
            if (e.library == ReportFunction::Right)
                out.erase(out.begin() + start, out.begin() + start + (length - keep));
            else
                out.resize(start + keep);
        }
        return;
    }
    const Value v = e.eval(cx);
    if (v.kind == Value::Kind::Text)
        appendView(out, v.text);
    else
        appendView(out, v.toDisplay());
}

// The figure e's value comes to where arithmetic takes it (eval(cx).toNumber()): a line's amount
// worked out of its quantity, rate and discounts makes no value for each of its parts. A column
// as read is taken from its cell; what is not arithmetic is worked out by eval.
double numberOf(const Expr& e, const EvalContext& cx)
{
    using Op = Expr::Op;
    // Takes only the operators whose result is always a figure. Add is left to eval, which may
    // join texts or move a date instead, and so is Div, with its check for zero.
    switch (e.op) {
    case Op::Literal:
        return e.literal.toNumber();
    case Op::Field: {
        const RowSet* rows = cx.data;
        // The cell is read directly only when each check that eval makes is met. Otherwise eval
        // decides: Null for a row out of range, an error for an unbound field, the value itself
        // for held rows.
        if (rows && rows->cellsKept() && cx.row >= 0 && cx.row < rows->size() && e.index >= 0 &&
            e.index < static_cast<int>(rows->columns.size())) {
            const Cell c = rows->cell(cx.row, e.index);
            // A cell without a figure that is not Null, such as a text, goes on to eval for its
            // conversion.
            if (const std::optional<double> figure = c.figure())
                return *figure;
            if (c.isNull())
                return 0;
        }
        break;
    }
    case Op::Neg:
        return -numberOf(*e.args[0], cx);
    case Op::Sub:
        return numberOf(*e.args[0], cx) - numberOf(*e.args[1], cx);
    case Op::Mul:
        return numberOf(*e.args[0], cx) * numberOf(*e.args[1], cx);
    default:
        break;
    }
    return e.eval(cx).toNumber();
}

} // namespace

bool Expr::test(const EvalContext& cx) const
{
    // A selection that comes to Null leaves the row out; one that gives neither true nor false
    // throws.
    return truth(*this, eval(cx));
}

Value Expr::eval(const EvalContext& cx) const
{
    switch (op) {
    case Op::Literal:
        return literal;
    case Op::Field:
        // No current row (row -1, before the first) is an ordinary state and gives Null, while an
        // unbound field on a real row is a mistake in the set-up and throws.
        if (!cx.data || cx.row < 0 || cx.row >= cx.data->size())
            return {};
        if (index < 0 || index >= static_cast<int>(cx.data->columns.size()))
            evalFail(*this, QStringLiteral("the field {%1} is not bound to the report's rows").arg(name));
        return cx.data->at(cx.row, index);
    case Op::Formula: {
        if (!cx.formulas)
            return {};
        // What was found are bare pointers into the table, so its version is compared before
        // either is used. A caller's value goes before the template's expression of the same name.
        if (foundIn != cx.formulas->version()) {
            foundValue = cx.formulas->valueOfKey(key);
            foundExpr = foundValue ? nullptr : cx.formulas->expressionOfKey(key);
            foundIn = cx.formulas->version();
        }
        if (foundValue)
            return *foundValue;
        const Expr* f = foundExpr;
        if (!f)
            return {};
        // The depth is shared by the whole evaluation and counts the references now open: those at
        // depths 0 to 32 go through, and the next throws instead of exhausting the stack.
        if (cx.depth > 32)
            evalFail(*this, QStringLiteral("the formula {@%1} refers to itself").arg(name));
        // The value on the formula is good for one row of one generation. As no two row sets share
        // a generation, row 5 of another set is not mistaken for this one.
        const bool keeps = cx.data && formulaOfRowOnly(*f, *cx.formulas, 0);
        if (keeps && f->keptRow == cx.row && f->keptGeneration == cx.data->generation())
            return f->kept;
        Value v;
        // The second store: the formula itself remembers only its last row, while the figures hold
        // a number or Null for each row. A total added up later finds there what the detail lines
        // worked out.
        const int figures = keeps && cx.figures ? cx.figures->columnOf(f, cx.data, cx.row) : -1;
        if (figures >= 0 && cx.figures->find(figures, cx.row, v))
            return v;
        ++cx.depth;
        v = f->eval(cx);
        --cx.depth;
        // Kept only after a full evaluation, so a formula that threw leaves no value behind.
        if (keeps) {
            f->kept = v;
            f->keptRow = cx.row;
            f->keptGeneration = cx.data->generation();
            if (figures >= 0)
                cx.figures->keep(figures, cx.row, v);
        }
        return v;
    }
    case Op::Param:
        if (!cx.params || index >= static_cast<int>(cx.params->size()))
            return {};
        return (*cx.params)[static_cast<size_t>(index)];
    case Op::Special:
        switch (fn) {
        case Fn::PageNumber:
            return Value::number(cx.pageNumber);
        case Fn::RecordNumber:
            return Value::number(cx.recordNumber);
        case Fn::TotalPages:
            return Value::number(cx.totalPages);
        case Fn::Continued:
            return Value::boolean(cx.continued);
        default:
            return Value::fromDate(QDate::currentDate());
        }
    case Op::Neg:
        return Value::number(-numberOf(*args[0], cx));
    case Op::Not:
        return Value::boolean(!truth(*this, args[0]->eval(cx)));
    case Op::And:
        // The right side is not evaluated once the left is false, and for Or below once it is
        // true. A test such as {T.Qty} <> 0 and {T.Amt} / {T.Qty} > 5 thus never divides by zero.
        return Value::boolean(truth(*this, args[0]->eval(cx)) && truth(*this, args[1]->eval(cx)));
    case Op::Or:
        return Value::boolean(truth(*this, args[0]->eval(cx)) || truth(*this, args[1]->eval(cx)));
    case Op::Eq:
        return Value::boolean(equalValues(args[0]->eval(cx), args[1]->eval(cx)));
    case Op::Ne:
        return Value::boolean(!equalValues(args[0]->eval(cx), args[1]->eval(cx)));
    case Op::Lt:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) < 0);
    case Op::Le:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) <= 0);
    case Op::Gt:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) > 0);
    case Op::Ge:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) >= 0);
    case Op::In: {
        // The value is worked out once and the items in order up to the first match. The items are
        // read straight from the List node, which is never evaluated itself here.
        const Value v = args[0]->eval(cx);
        for (const auto& item : args[1]->args)
            if (equalValues(v, item->eval(cx)))
                return Value::boolean(true);
        return Value::boolean(false);
    }
    case Op::Add: {
        const Value a = args[0]->eval(cx);
        const Value b = args[1]->eval(cx);
        // Two figures add up even when one came as text (a blank or a number kept in a text):
        // only a text that is no figure joins, and `&` is the way to join texts.
        const auto words = [](const Value& v) {
            return v.kind == Value::Kind::Text && !v.text.trimmed().isEmpty() &&
                   !numericText(v.text, nullptr);
        };
        // Tested before dates and figures: one real word on either side turns the whole into a
        // join, so 'A' + 1 gives A1, while '7' + 5 gives 12.
        if (words(a) || words(b))
            return Value::fromText(a.toDisplay() + b.toDisplay());
        // Only a date on the left is moved, by whole days: the fraction is dropped, so adding 2.9
        // adds 2.
        if (a.kind == Value::Kind::Date && b.kind != Value::Kind::Date)
            return Value::fromDate(a.date.addDays(static_cast<qint64>(b.toNumber())));
        return Value::number(a.toNumber() + b.toNumber());
    }
    case Op::Sub:
        return Value::number(numberOf(*args[0], cx) - numberOf(*args[1], cx));
    case Op::Mul:
        return Value::number(numberOf(*args[0], cx) * numberOf(*args[1], cx));
    case Op::Div: {
        // The divisor comes first, so a zero is refused before the dividend is worked out. An
        // empty field counts as 0 and is refused as well.
        const double d = numberOf(*args[1], cx);
        if (d == 0)
            evalFail(*this, QStringLiteral("division by zero"));
        return Value::number(numberOf(*args[0], cx) / d);
    }
    case Op::Concat: {
        // A chain of joins (a & b & c ...) is made into its text at once, its parts worked out
        // from the left as they are written.
        JoinedText text;
        appendJoined(*this, cx, text);
        return Value::fromText(QString(text.data(), text.size()));
    }
    case Op::List:
        // A list has no value of its own; In reads its items.
        return {};
    case Op::Func:
        switch (fn) {
        case Fn::Date: {
            // Fractions are cut off, not rounded. QDate does not carry over, so Date(2023,2,30) is
            // refused instead of becoming a day in March.
            const int y = static_cast<int>(args[0]->eval(cx).toNumber());
            const int m = static_cast<int>(args[1]->eval(cx).toNumber());
            const int d = static_cast<int>(args[2]->eval(cx).toNumber());
            const QDate date(y, m, d);
            if (!date.isValid())
                evalFail(*this, QStringLiteral("Date(%1,%2,%3) is not a date").arg(y).arg(m).arg(d));
            return Value::fromDate(date);
        }
        case Fn::ToText: {
            const Value v = args[0]->eval(cx);
            const int decimals = args.size() > 1 ? static_cast<int>(args[1]->eval(cx).toNumber())
                                                 : (v.kind == Value::Kind::Number ? 2 : -1);
            return Value::fromText(v.toDisplay(decimals));
        }
        case Fn::Trim: {
            // The argument is put together in the buffer, so trimming a chain of joins makes one
            // text, the trimmed one.
            JoinedText text;
            appendJoined(*args[0], cx, text);
            return Value::fromText(QStringView(text.data(), text.size()).trimmed().toString());
        }
        case Fn::UpperCase:
            return Value::fromText(args[0]->eval(cx).toDisplay().toUpper());
        case Fn::IIf:
            // Only the branch chosen is evaluated, so IIf({T.Qty} = 0, 0, {T.Amt} / {T.Qty}) does
            // not fail on a zero quantity.
            return truth(*this, args[0]->eval(cx)) ? args[1]->eval(cx) : args[2]->eval(cx);
        default: {
            // Rounding what arithmetic gives (never nothing) takes its figure as it is.
            if (fn == Fn::Library && library == ReportFunction::Round &&
                (args[0]->op == Op::Sub || args[0]->op == Op::Mul || args[0]->op == Op::Neg)) {
                // Round(2.5 * 1.25, 2) takes 3.125 from numberOf and gives 3.13. A plain field
                // does not come this way: it may be Null, and what to do with that is left to the
                // library function.
                const double figure = numberOf(*args[0], cx);
                const int decimals =
                    args.size() > 1 ? static_cast<int>(std::lround(args[1]->eval(cx).toNumber())) : 0;
                return Value::number(Rounding::halfAwayFromZero(figure, decimals));
            }
            // All arguments are evaluated, from left to right, before the call. Up to four need no
            // allocation.
            QVarLengthArray<Value, 4> values;
            for (const auto& a : args)
                values.push_back(a->eval(cx));
            return callReportFunction(library, std::span<const Value>(values.data(), values.size()), source);
        }
        }
    case Op::Agg: {
        // Running totals ignore where the band's scope begins: they start at row 0, or at a
        // group's first row, and end at the rows printed so far.
        const bool running = fn == Fn::RunningSum || fn == Fn::RunningCount;
        int begin = cx.scopeBegin;
        int end = cx.scopeEnd;
        const bool counting = fn == Fn::Count || fn == Fn::RunningCount;
        const int valueArgs = counting ? 0 : 1;
        if (running) {
            begin = 0;
            end = cx.runEnd >= 0 ? cx.runEnd : cx.scopeEnd;
            // An argument beyond the value is the group level: the second of RunningSum, the first
            // of RunningCount. It is read from the node without evaluation, so it has to be a
            // literal; 0 means the whole report.
            if (static_cast<int>(args.size()) > valueArgs) {
                const int level = static_cast<int>(args.back()->literal.num);
                if (level > 0) {
                    // Entry N belongs to group N, so with three entries levels 1 and 2 are
                    // accepted and 3 is refused.
                    if (!cx.groupStarts || level >= static_cast<int>(cx.groupStarts->size()))
                        evalFail(*this, QStringLiteral("the report has no group %1").arg(level));
                    // A group may start past the rows printed so far: with its start at 40 and the
                    // end at 37, the range becomes the empty one at 37 and not a backward one.
                    begin = std::min((*cx.groupStarts)[static_cast<size_t>(level)], end);
                }
            }
        }
        // Without an argument each row counts; Count(x) counts the rows where x is not Null. The
        // argument of RunningCount is its level, never a value to count.
        const Expr* arg = valueArgs ? args[0].get() : (args.empty() || running ? nullptr : args[0].get());
        AggregateCache::State fresh;
        fresh.end = begin;
        AggregateCache::State* st = nullptr;
        if (cx.aggregates) {
            // Subreports have rows of their own: the band tells them apart as well.
            const void* tag = cx.scopeTag ? cx.scopeTag : cx.data;
            // A kept range can grow but not shrink, since a row cannot be taken out of a Min or
            // Max. With rows 0 to 49 added, a request up to 80 adds 50 to 79, and one up to 30
            // starts again.
            st = cx.aggregates->find(this, tag, begin);
            if (!st || st->end > end)
                st = &cx.aggregates->insert(this, tag, begin);
        } else {
            st = &fresh;
        }
        // A copy, so that the caller's current row stays put. The argument may name formulas with
        // totals of their own that add entries to the cache; st stays valid, because an
        // unordered_map does not move its elements when it grows.
        EvalContext inner = cx;
        for (int r = st->end; r < end; ++r) {
            inner.row = r;
            if (!arg) {
                ++st->count;
                continue;
            }
            const Value v = arg->eval(inner);
            // A Null takes no part in the sum or the count, so the average of 10, Null and 20 is
            // 15 and not 10.
            if (v.isNull())
                continue;
            ++st->count;
            st->sum += v.toNumber();
            // The least or greatest value so far, for Min and Max alone.
            if ((fn == Fn::Min || fn == Fn::Max) &&
                (!st->hasBest ||
                 (fn == Fn::Min ? compareValues(v, st->best) < 0 : compareValues(v, st->best) > 0))) {
                st->best = v;
                st->hasBest = true;
            }
        }
        // Marks the rows as added, so that the next call goes on from here. The larger of the two
        // is taken so that an empty range does not pull the end back before its begin.
        st->end = std::max(st->end, end);
        if (counting)
            return Value::number(st->count);
        // Over no values a sum is 0, while Avg, Min and Max give Null.
        if (fn == Fn::Sum || fn == Fn::RunningSum)
            return Value::number(st->sum);
        if (fn == Fn::Avg)
            return st->count ? Value::number(st->sum / st->count) : Value{};
        return st->hasBest ? st->best : Value{};
    }
    }
    return {};
}

std::shared_ptr<Expr> Expr::clone() const
{
    // The member copy still points to the same argument nodes; the loop then replaces each pointer
    // with a clone, down to the leaves.
    auto copy = std::make_shared<Expr>(*this);
    for (auto& a : copy->args)
        a = a->clone();
    return copy;
}

} // namespace Printing
