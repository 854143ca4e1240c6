// The keyboard walk of an item grid in a window: the grid's one delegate hands over each Enter
// (an entry taken, or a cell passed with no editor open) and the cursor goes where the walk says
// (GridWalk); Enter on the product cell of a line without a product leaves the grid. The window
// hears of each entry taken before the cursor moves, to bring its footer up to date.
#pragma once

#include "GridWalk.h"
#include "Refusal.h"

#include <QObject>

#include <functional>

class QTableView;

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

namespace Entry {

// An item grid's rows and its one delegate.
struct ItemGrid
{
    Documents::GridRows* rows = nullptr;
    Documents::GridDelegate* delegate = nullptr;
};

// The rows of the columns (a child of owner) shown in the view through its one delegate, whose
// gate takes no key while typing() is false (a saved document on show: the cursor still moves) and
// else asks gate.
ItemGrid bindItemGrid(QTableView* view, QList<Documents::GridColumn> columns, std::function<bool()> typing,
                      std::function<Documents::Refusal(int row, int col)> gate, QObject* owner);

class GridEntry : public QObject
{
    Q_OBJECT
public:
    GridEntry(QTableView* view, Documents::GridRows* rows, Documents::GridDelegate* delegate, GridWalk walk,
              QObject* parent);

    const GridWalk& walk() const { return m_walk; }

    // The cursor to the first line's first column (the grid not focused): a new document's start.
    void toFirstLine();

    // The cursor to the cell after (row, col), the grid focused.
    void moveOn(int row, int col);

    // Removes a line whose product was cleared; the blank last row stays. Returns whether it went.
    // The Enter that cleared it leaves the cursor where it is.
    bool removeLine(int row);

    // The Enter whose entry is being taken leaves the cursor where it is (an emptied cell).
    void stayOnEnter();

Q_SIGNALS:
    // An entry was taken in the cell (before the cursor moves on).
    void entered(int row, int col);
    // A line went; the rows after it moved up.
    void lineRemoved(int row);

private:
    void moveTo(GridCell cell);
    // The cell itself, or the next the walk stops on when the view does not show its column (the
    // company's field definitions hide grid columns in the view, not in the layout).
    GridCell shown(GridCell cell) const;

    QTableView* m_view;
    Documents::GridRows* m_rows;
    Documents::GridDelegate* m_delegate;
    GridWalk m_walk;
    bool m_stay = false; // the entry being taken emptied its cell or line: the cursor stays
};

} // namespace Entry
