// The rows that pass a report's selections, each selection worked out as seldom as its value can
// differ.
#include "RowSelection.h"

#include "RowCells.h"

namespace Printing {
namespace {

// A selection of the rows. One whose value cannot differ from row to row (the run's id against
// the caller's, say) is tested on the first row that reaches it, which decides for every row; one
// worked out from its row's cells alone is tested once for the rows that hold the same cells.
class RowSelection
{
public:
    RowSelection(ExprPtr expr, const RowSet& rows, const FormulaTable& formulas)
        : m_expr(std::move(expr)), m_once(m_expr && m_expr->sameInEveryRow(rows, &formulas)),
          m_cells(m_once ? nullptr : m_expr.get(), rows, formulas), m_tuples(m_cells.width())
    {
    }
    bool passes(const EvalContext& cx)
    {
        if (!m_expr)
            return true;
        if (m_decided)
            return m_passes;
        if (m_cells.usable()) {
            m_cells.read(*cx.data, cx.row);
            const auto t = static_cast<size_t>(m_tuples.number(m_cells.cells()));
            if (t == m_byTuple.size())
                m_byTuple.push_back(m_expr->test(cx) ? 1 : 0);
            return m_byTuple[t] != 0;
        }
        const bool pass = m_expr->test(cx);
        m_decided = m_once;
        m_passes = pass;
        return pass;
    }

private:
    ExprPtr m_expr;
    bool m_once = false;
    bool m_decided = false; // m_passes holds for every row
    bool m_passes = false;
    RowCells m_cells;
    CellTuples m_tuples;
    std::vector<char> m_byTuple; // whether the rows of each tuple pass
};

} // namespace

std::vector<int> selectRows(EvalContext cx, const ExprPtr& own, const ExprPtr& caller)
{
    const RowSet& rs = *cx.data;
    RowSelection ownRows(own, rs, *cx.formulas);
    RowSelection callerRows(caller, rs, *cx.formulas);
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(rs.size()));
    for (int r = 0; r < rs.size(); ++r) {
        cx.row = r;
        if (ownRows.passes(cx) && callerRows.passes(cx))
            kept.push_back(r);
    }
    return kept;
}

} // namespace Printing
