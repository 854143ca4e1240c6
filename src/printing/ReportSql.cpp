// Turning the simple parts of a record selection into SQLite conditions.
#include "ReportSql.h"

#include "ReportError.h"

namespace Printing {
namespace {

using Op = Expr::Op;

// Amounts compare to a millionth in the selection; a condition keeps that much either side.
constexpr double kReportSqlSlack = 1e-6;

bool reportSqlIsConstant(const Expr& e, const FormulaTable* formulas, int depth)
{
    if (depth > 32)
        return false;
    switch (e.op) {
    case Op::Literal:
    case Op::Param:
        return true;
    case Op::Field:
    case Op::Agg:
    case Op::Special:
        return false;
    case Op::Formula: {
        if (!formulas)
            return false;
        if (formulas->value(e.name))
            return true;
        const ExprPtr f = formulas->expression(e.name);
        return f && reportSqlIsConstant(*f, formulas, depth + 1);
    }
    default:
        for (const auto& a : e.args)
            if (!reportSqlIsConstant(*a, formulas, depth + 1))
                return false;
        return true;
    }
}

std::optional<Value> reportSqlConstant(const Expr& e, const EvalContext& cx)
{
    if (!reportSqlIsConstant(e, cx.formulas, 0))
        return std::nullopt;
    try {
        EvalContext none = cx;
        none.row = -1;
        return e.eval(none);
    } catch (const ReportError&) {
        return std::nullopt; // the selection reports it on the first row
    }
}

bool reportSqlAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 128)
            return false;
    return true;
}

bool reportSqlOpHolds(Op op, int c)
{
    switch (op) {
    case Op::Lt:
        return c < 0;
    case Op::Le:
        return c <= 0;
    case Op::Gt:
        return c > 0;
    case Op::Ge:
        return c >= 0;
    default:
        return c == 0;
    }
}

QString reportSqlOpText(Op op)
{
    switch (op) {
    case Op::Lt:
        return QStringLiteral("<");
    case Op::Le:
        return QStringLiteral("<=");
    case Op::Gt:
        return QStringLiteral(">");
    case Op::Ge:
        return QStringLiteral(">=");
    default:
        return QStringLiteral("=");
    }
}

Op reportSqlFlip(Op op)
{
    switch (op) {
    case Op::Lt:
        return Op::Gt;
    case Op::Le:
        return Op::Ge;
    case Op::Gt:
        return Op::Lt;
    case Op::Ge:
        return Op::Le;
    default:
        return op;
    }
}

// "column op value" as the selection means it, or nothing when SQLite would compare differently.
std::optional<SqlCondition> reportSqlCompare(const SqlColumn& col, Op op, Value v)
{
    using K = Value::Kind;
    using A = SqlColumn::Affinity;
    const QString& c = col.qualified;
    if (v.isNull())
        return op == Op::Eq ? std::optional(SqlCondition{c + QStringLiteral(" IS NULL"), {}}) : std::nullopt;
    if (v.kind == K::Bool || col.affinity == A::Other)
        return std::nullopt;
    if (v.kind == K::Text && col.affinity == A::Numeric) {
        // A numeric text against a number column compares as a number; any other text never
        // equals a number, but its order against one is the evaluator's to decide.
        bool ok = false;
        const double d = v.text.trimmed().toDouble(&ok);
        if (!ok || v.text.trimmed().isEmpty())
            return std::nullopt;
        v = Value::number(d);
    }
    // A Null passes an ordering when the other side's empty value would (Null dates come first).
    const bool nullPasses = op != Op::Eq && reportSqlOpHolds(op, compareValues(Value{}, v));
    SqlCondition out;
    if (v.kind == K::Number) {
        if (col.affinity != A::Numeric)
            return std::nullopt; // "010" = 10 as numbers, not as SQLite's texts
        switch (op) {
        case Op::Eq:
            out.sql = c + QStringLiteral(" BETWEEN ? AND ?");
            out.params = {v.num - kReportSqlSlack, v.num + kReportSqlSlack};
            break;
        case Op::Le:
            out.sql = c + QStringLiteral(" <= ?");
            out.params = {v.num + kReportSqlSlack};
            break;
        case Op::Ge:
            out.sql = c + QStringLiteral(" >= ?");
            out.params = {v.num - kReportSqlSlack};
            break;
        default:
            out.sql = c + u' ' + reportSqlOpText(op) + QStringLiteral(" ?");
            out.params = {v.num};
            break;
        }
        // A text left in a number column (an empty one, say) is ordered by the selection as text.
        if (op != Op::Eq)
            out.sql = QStringLiteral("(%1 OR typeof(%2) = 'text')").arg(out.sql, c);
    } else if (v.kind == K::Text) {
        // NOCASE folds only ASCII letters, as the selection folds these.
        if (col.affinity != A::Text || !reportSqlAscii(v.text))
            return std::nullopt;
        out.sql = c + u' ' + reportSqlOpText(op) + QStringLiteral(" ? COLLATE NOCASE");
        // An empty text is bound as '' (a null QString would be bound as NULL).
        out.params = {v.text.isEmpty() ? QStringLiteral("") : v.text};
    } else if (v.kind == K::Date) {
        if (col.affinity != A::Text)
            return std::nullopt;
        // Dates are stored as ISO text, perhaps with a time; any other text is left to the selection.
        out.sql = QStringLiteral("(substr(%1, 1, 10) %2 ? OR %1 NOT GLOB "
                                 "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*')")
                      .arg(c, reportSqlOpText(op));
        out.params = {v.date.toString(Qt::ISODate)};
    } else {
        return std::nullopt;
    }
    if (nullPasses)
        out.sql = QStringLiteral("(%1 IS NULL OR %2)").arg(c, out.sql);
    return out;
}

std::optional<SqlCondition> reportSqlPart(const Expr& e, const SqlColumnLookup& lookup, const EvalContext& cx)
{
    switch (e.op) {
    case Op::Eq:
    case Op::Lt:
    case Op::Le:
    case Op::Gt:
    case Op::Ge: {
        const bool fieldLeft = e.args[0]->op == Op::Field;
        const Expr& field = fieldLeft ? *e.args[0] : *e.args[1];
        const Expr& other = fieldLeft ? *e.args[1] : *e.args[0];
        if (field.op != Op::Field)
            return std::nullopt;
        const std::optional<SqlColumn> col = lookup(field.index);
        const std::optional<Value> v = reportSqlConstant(other, cx);
        if (!col || !v)
            return std::nullopt;
        return reportSqlCompare(*col, fieldLeft ? e.op : reportSqlFlip(e.op), *v);
    }
    case Op::In: {
        if (e.args[0]->op != Op::Field)
            return std::nullopt;
        const std::optional<SqlColumn> col = lookup(e.args[0]->index);
        if (!col)
            return std::nullopt;
        SqlCondition out;
        QStringList parts;
        for (const auto& item : e.args[1]->args) {
            const std::optional<Value> v = reportSqlConstant(*item, cx);
            if (!v)
                return std::nullopt;
            const std::optional<SqlCondition> one = reportSqlCompare(*col, Op::Eq, *v);
            if (!one)
                return std::nullopt;
            parts << one->sql;
            out.params += one->params;
        }
        out.sql = parts.isEmpty() ? QStringLiteral("0") : u'(' + parts.join(QStringLiteral(" OR ")) + u')';
        return out;
    }
    case Op::Or: {
        // Every branch must be a condition of its own: the rows of any one of them are kept.
        SqlCondition out;
        QStringList parts;
        for (const auto& a : e.args) {
            const std::optional<SqlCondition> one = reportSqlPart(*a, lookup, cx);
            if (!one)
                return std::nullopt;
            parts << one->sql;
            out.params += one->params;
        }
        out.sql = u'(' + parts.join(QStringLiteral(" OR ")) + u')';
        return out;
    }
    default:
        return std::nullopt;
    }
}

void reportSqlCollect(const Expr& e, const SqlColumnLookup& lookup, const EvalContext& cx,
                      QList<SqlCondition>& out)
{
    if (e.op == Op::And) {
        for (const auto& a : e.args)
            reportSqlCollect(*a, lookup, cx, out);
        return;
    }
    if (std::optional<SqlCondition> c = reportSqlPart(e, lookup, cx))
        out << *c;
}

} // namespace

SqlColumn::Affinity affinityOf(const QString& declaredType)
{
    // SQLite's own rules, in its order.
    const QString t = declaredType.toUpper();
    if (t.contains(u"INT"))
        return SqlColumn::Affinity::Numeric;
    if (t.contains(u"CHAR") || t.contains(u"CLOB") || t.contains(u"TEXT"))
        return SqlColumn::Affinity::Text;
    if (t.contains(u"BLOB") || t.trimmed().isEmpty())
        return SqlColumn::Affinity::Other;
    return SqlColumn::Affinity::Numeric;
}

QList<SqlCondition> sqlConditions(const Expr& selection, const SqlColumnLookup& lookup,
                                  const EvalContext& constants)
{
    QList<SqlCondition> out;
    reportSqlCollect(selection, lookup, constants, out);
    return out;
}

} // namespace Printing
