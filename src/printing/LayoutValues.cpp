// The values a layout prints and compares.
#include "LayoutValues.h"

#include "Rounding.h"

#include <cstring>

namespace Printing {

bool showsAsZero(double value, int decimals)
{
    if (decimals >= 0)
        return Rounding::halfAwayFromZero(value, decimals) == 0;
    return Rounding::samePaisa(value, 0);
}

void totalledFormulas(const Expr& e, const FormulaTable& formulas, bool inTotal,
                      std::vector<const Expr*>& out)
{
    if (inTotal && e.op == Expr::Op::Formula) {
        if (const Expr* f = formulas.expressionOfKey(e.key))
            out.push_back(f);
        return;
    }
    for (const auto& a : e.args)
        totalledFormulas(*a, formulas, inTotal || e.op == Expr::Op::Agg, out);
}

bool identical(const Value& a, const Value& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case Value::Kind::Null:
        return true;
    case Value::Kind::Number:
        return std::memcmp(&a.num, &b.num, sizeof a.num) == 0;
    case Value::Kind::Text:
        return a.text == b.text;
    case Value::Kind::Date:
        return a.date == b.date;
    case Value::Kind::Bool:
        return a.flag == b.flag;
    }
    return false;
}

} // namespace Printing
