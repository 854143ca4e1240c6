// A window's line calculation as an ordered list of named steps over the rows: each step reads
// cells by their leading number and writes its result through the column's rule, so every figure
// is rounded where it is written to a cell, in the order the window computes them. The footer
// then sums what the lines show.
#pragma once

#include "GridRows.h"

#include <functional>

namespace Documents {

class CalcSteps
{
public:
    using Step = std::function<void(GridRows& rows, int row)>;

    CalcSteps& add(const QString& name, Step step);
    // Runs every step, in order, over one line.
    void runLine(GridRows& rows, int row) const;
    // Runs the steps over every line.
    void runAll(GridRows& rows) const;
    QStringList names() const;

private:
    QList<QPair<QString, Step>> m_steps;
};

// The sum of a column over the lines, as the cells show it (each cell already rounded).
double columnTotal(const GridRows& rows, int col);

} // namespace Documents
