#include "GridEntry.h"

#include "GridDelegate.h"
#include "GridRows.h"

#include <QTableView>
#include <utility>

namespace Entry {

ItemGrid bindItemGrid(QTableView* view, QList<Documents::GridColumn> columns, std::function<bool()> typing,
                      std::function<Documents::Refusal(int row, int col)> gate, QObject* owner)
{
    ItemGrid grid;
    grid.rows = new Documents::GridRows(std::move(columns), owner);
    view->setModel(grid.rows);
    grid.delegate = Documents::bindGrid(view, grid.rows->columns());
    grid.delegate->setGate([typing = std::move(typing), gate = std::move(gate)](int row, int col) {
        if (!typing())
            return Documents::Refusal::silent();
        return gate(row, col);
    });
    return grid;
}

GridEntry::GridEntry(QTableView* view, Documents::GridRows* rows, Documents::GridDelegate* delegate,
                     GridWalk walk, QObject* parent)
    : QObject(parent), m_view(view), m_rows(rows), m_delegate(delegate), m_walk(std::move(walk))
{
    delegate->setEntryKeys(true);
    if (m_walk.endColumn >= 0)
        delegate->setEndsEntry([this](int row, int col) { return endsEntry(m_walk, *m_rows, {row, col}); });
    connect(delegate, &Documents::GridDelegate::passed, this, &GridEntry::moveOn);
    connect(delegate, &Documents::GridDelegate::entered, this, [this](int row, int col) {
        Q_EMIT entered(row, col);
        if (std::exchange(m_stay, false) || emptiedKeepsCursor(*m_rows, {row, col})) {
            moveTo({qMin(row, m_rows->rowCount() - 1), col});
            return;
        }
        moveTo(shown(cellAfterEntry(m_rows->columns(), m_walk, {row, col}, m_rows->rowCount())));
    });
}

void GridEntry::moveOn(int row, int col)
{
    moveTo(shown(nextCell(m_rows->columns(), m_walk, {row, col}, m_rows->rowCount())));
}

GridCell GridEntry::shown(GridCell cell) const
{
    const auto unseen = [this](int col) {
        return m_view->isColumnHidden(col) || m_view->columnWidth(col) <= 0;
    };
    // One step a column at most: a grid whose every stop is unseen leaves the cursor where the
    // steps run out instead of walking for ever.
    for (qsizetype steps = m_rows->columns().size(); steps > 0 && unseen(cell.col); --steps) {
        const GridCell next = nextCell(m_rows->columns(), m_walk, cell, m_rows->rowCount());
        if (next == cell)
            break;
        cell = next;
    }
    return cell;
}

void GridEntry::toFirstLine()
{
    m_view->setCurrentIndex(m_rows->index(0, m_walk.firstColumn));
}

void GridEntry::moveTo(GridCell cell)
{
    m_view->setCurrentIndex(m_rows->index(cell.row, cell.col));
    m_view->setFocus();
}

void GridEntry::stayOnEnter()
{
    m_stay = m_delegate->writingByEnter();
}

bool GridEntry::removeLine(int row)
{
    if (row < 0 || row >= m_rows->lineCount())
        return false;
    m_rows->removeLine(row);
    stayOnEnter();
    Q_EMIT lineRemoved(row);
    return true;
}

} // namespace Entry
