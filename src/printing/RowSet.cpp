// The rows a report reads (RowSet) and its named formulas (FormulaTable).
#include "ReportExpr.h"

namespace Printing {

void RowSet::addColumn(const QString& table, const QString& field)
{
    const QString key = (table + u'.' + field).toUpper();
    index.insert(key, static_cast<int>(columns.size()));
    columns << key;
    m_read.setWidth(static_cast<int>(columns.size()));
    m_generation = nextGeneration();
    m_keyValues.clear();
}

void RowSet::setRead(RowStore rows, std::vector<int> stored)
{
    Q_ASSERT(stored.empty() ? rows.width() == columns.size() : qsizetype(stored.size()) == columns.size());
    m_read = std::move(rows);
    m_stored = std::move(stored);
    m_generation = nextGeneration();
    m_held = {};
    m_keptRows.clear();
    m_kept = false;
    m_keyValues.clear();
}

void RowSet::setHeld(HeldRows rows)
{
    m_read = RowStore(static_cast<int>(columns.size()));
    m_stored.clear();
    m_held = std::move(rows);
    m_generation = nextGeneration();
    m_keptRows.clear();
    m_kept = false;
    m_keyValues.clear();
}

bool RowSet::sameInEveryRow(int column) const
{
    if (!m_held.put)
        return false;
    const std::vector<int>& same = m_held.sameInEveryRow;
    return std::find(same.begin(), same.end(), column) != same.end();
}

void RowSet::keep(std::vector<int> rows)
{
    m_generation = nextGeneration();
    if (m_held.put || !m_read.settled() || m_kept) {
        m_keptRows = std::move(rows);
        m_kept = true;
        return;
    }
    // Rows read into the store are copied into a store of their own in the order kept: the layout
    // reads them one after another as they lie rather than jumping about a year's rows (the lines
    // of a register read product by product print document by document), and the rows left out
    // are let go. Every cell keeps its bytes, so keys' values kept by their cells stay good.
    RowStore ordered(m_read.width(), m_read.texts());
    for (const int r : rows)
        ordered.copyRow(m_read, r, ordered.appendCells());
    m_read = std::move(ordered);
    m_keptRows.clear();
    m_kept = false;
}

void RowSet::keepKeyValues(std::shared_ptr<const KeyValues> values) const
{
    for (auto& kept : m_keyValues)
        if (kept->expr == values->expr) {
            kept = std::move(values);
            return;
        }
    m_keyValues.push_back(std::move(values));
}

const KeyValues* RowSet::keyValues(const Expr* expr, quint64 formulasVersion) const
{
    for (const auto& kept : m_keyValues)
        if (kept->expr == expr && kept->formulasVersion == formulasVersion)
            return kept.get();
    return nullptr;
}

int RowSet::columnOf(const QString& table, const QString& field) const
{
    return index.value((table + u'.' + field).toUpper(), -1);
}

void FormulaTable::setValue(const QString& name, const Value& value)
{
    m_values.insert(name.toUpper(), value);
    m_version = nextVersion();
}

void FormulaTable::setExpression(const QString& name, ExprPtr expr)
{
    m_exprs.insert(name.toUpper(), std::move(expr));
    m_version = nextVersion();
}

bool FormulaTable::contains(const QString& name) const
{
    const QString key = name.toUpper();
    return m_values.contains(key) || m_exprs.contains(key);
}

const Value* FormulaTable::value(const QString& name) const
{
    const auto it = m_values.constFind(name.toUpper());
    return it == m_values.constEnd() ? nullptr : &it.value();
}

ExprPtr FormulaTable::expression(const QString& name) const
{
    return m_exprs.value(name.toUpper());
}

const Value* FormulaTable::valueOfKey(const QString& key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? nullptr : &it.value();
}

const Expr* FormulaTable::expressionOfKey(const QString& key) const
{
    const auto it = m_exprs.constFind(key);
    return it == m_exprs.constEnd() ? nullptr : it.value().get();
}

quint64 FormulaTable::nextVersion()
{
    static quint64 last = 0;
    return ++last;
}

quint64 RowSet::nextGeneration()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace Printing
