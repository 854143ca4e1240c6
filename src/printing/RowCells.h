// The cells of a row a value is worked out from, read row after row: rows that hold the same cells
// there have the same value, so that a selection or a sort key is worked out once for them.
#pragma once

#include "ReportExpr.h"

#include <vector>

namespace Printing {

// The cells of a row a value (a selection, a sort key) is worked out from: rows that hold the same
// cells there have the same value, worked out once (a year's lines hold a few thousand days and
// documents). Not usable where the rows keep no cells (held rows) or the value reads more than its
// row (a total, a page number).
class RowCells
{
public:
    RowCells(const Expr* expr, const RowSet& rows, const FormulaTable& formulas)
    {
        m_usable = expr && rows.cellsKept() && expr->fromRowColumns(formulas, m_columns);
        m_cells.resize(m_columns.size());
    }
    bool usable() const { return m_usable; }
    int width() const { return static_cast<int>(m_columns.size()); }
    // Reads row r's cells; true when they are those of the row read before.
    bool read(const RowSet& rows, int r)
    {
        bool same = m_read;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const quint64 bits = rows.cellBits(r, m_columns[c]);
            same = same && bits == m_cells[c];
            m_cells[c] = bits;
        }
        m_read = true;
        return same;
    }
    const quint64* cells() const { return m_cells.data(); }

private:
    bool m_usable = false;
    bool m_read = false; // a row was read
    std::vector<int> m_columns;
    std::vector<quint64> m_cells;
};

} // namespace Printing
