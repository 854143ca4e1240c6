#include "CalcSteps.h"

#include "Rounding.h"

namespace Documents {

CalcSteps& CalcSteps::add(const QString& name, Step step)
{
    m_steps.append({name, std::move(step)});
    return *this;
}

void CalcSteps::runLine(GridRows& rows, int row) const
{
    if (row < 0 || row >= rows.lineCount())
        return;
    for (const auto& step : m_steps)
        step.second(rows, row);
}

void CalcSteps::runAll(GridRows& rows) const
{
    for (int r = 0; r < rows.lineCount(); ++r)
        runLine(rows, r);
}

QStringList CalcSteps::names() const
{
    QStringList out;
    for (const auto& step : m_steps)
        out << step.first;
    return out;
}

double columnTotal(const GridRows& rows, int col)
{
    double total = 0.0;
    for (int r = 0; r < rows.lineCount(); ++r)
        total += rows.number(r, col);
    // Sums of two-place cells carry binary noise; the total is the paisa figure they add up to.
    return Rounding::halfAwayFromZero(total, qMax(2, rows.column(col).decimals));
}

} // namespace Documents
