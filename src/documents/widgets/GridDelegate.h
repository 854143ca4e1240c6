// The one floating editor of every item grid: the editor a cell gets, what Enter does and how the
// typed text is written all follow the cell's column (GridColumn). A number column takes digits
// only, an amount column digits, "." and "/", a list column a drop-down as wide as its longest
// entry, a date column a picker. Enter runs the window's check and keeps the editor open on a
// refusal; leaving a number box other than by Enter drops its edit.
//
// A window never reacts to an edit while the editor is still committing: `committed` and
// `entered` are delivered queued, after the view has closed the editor, so a handler may rebuild
// the rows or open a modal window safely.
#pragma once

#include "GridColumn.h"
#include "Refusal.h"

#include <QColor>
#include <QHash>
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QCompleter;
class QTableView;

namespace Documents {

class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Asked before an editor opens; a refusal is shown and no editor opens.
    using Gate = std::function<Refusal(int row, int col)>;
    // Asked on Enter with the typed text; a refusal is shown and the editor stays open.
    using Check = std::function<Refusal(int row, int col, const QString& typed)>;
    // Takes the typed text instead of the model (a window that looks the text up itself), after
    // the editor has closed; returns false when it refused it, so Enter does not move on.
    using Writer = std::function<bool(int row, int col, const QString& typed)>;

    GridDelegate(QList<GridColumn> columns, QObject* parent);

    const QList<GridColumn>& columns() const { return m_columns; }
    void setGate(Gate gate) { m_gate = std::move(gate); }
    void setCheck(Check check) { m_check = std::move(check); }
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    // A column of its own: the check and writer of that column instead of the grid's.
    void setColumnCheck(int col, Check check) { m_columnChecks.insert(col, std::move(check)); }
    void setColumnWriter(int col, Writer writer) { m_columnWriters.insert(col, std::move(writer)); }
    // While a writer runs: true when Enter wrote the cell, false when the editor was left (Tab, a
    // click elsewhere), where a window may do what leaving means to it.
    bool writingByEnter() const { return m_writingByEnter; }
    // Asked before the cursor leaves a row for another; a refusal is shown and the cursor goes back.
    using RowCheck = std::function<Refusal(int row)>;
    void setRowCheck(RowCheck check) { m_rowCheck = std::move(check); }
    // The row check also runs on the current row when the focus leaves the grid for another box of
    // its form (not for its own editor, a list's pop-up, a message, another window or a button,
    // which acts on its own); a refusal is shown and the focus goes back to the grid.
    void setRowCheckOnLeavingGrid(bool on) { m_rowCheckOnLeave = on; }
    // Asked whether Enter on a cell (no editor open) ends the grid's entry: the focus then goes to
    // the next control instead of the next cell.
    using EndsEntry = std::function<bool(int row, int col)>;
    void setEndsEntry(EndsEntry ends) { m_endsEntry = std::move(ends); }
    // The keys of an item entry grid: Enter on a cell passes it (`passed`) or ends the entry, F3
    // and F5 go to the window (`functionKey`), Delete and Insert do nothing; and its look: the
    // cell under the cursor light cyan (kEntryCellBack) while the grid has the focus, every other
    // cell white, so the operator sees where the next key lands. Off, those keys keep the view's
    // own meaning (a list grid activates its row on Enter) and the view its own colours.
    void setEntryKeys(bool on) { m_entryKeys = on; }
    static constexpr QRgb kEntryCellBack = 0xFFC0FFFF; // red 192, green 255, blue 255
    // A locked grid takes no key but Enter (which still ends the entry, without the cursor's step),
    // Tab and Backtab (which leave the grid) and Escape: the cursor stays and no editor opens.
    void setLocked(bool on) { m_locked = on; }

    // The row check when the cursor moves from one row to another (bindGrid connects it).
    void rowChanging(QTableView* view, const QModelIndex& current, const QModelIndex& previous);

    // Shows a refusal in the program's message box.
    static void show(const Refusal& refusal);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

Q_SIGNALS:
    // A cell's text was written from its editor (queued: the editor is closed by then).
    void committed(int row, int col);
    // Enter took the cell's entry (queued); the window moves on from here.
    void entered(int row, int col);
    // Enter on a cell with no editor open: the window moves the cursor on.
    void passed(int row, int col);
    // A key the grid leaves to its window (F3, F5) on a cell with no editor open.
    void functionKey(int row, int col, int key);
    // Enter on a cell ends the grid's entry (setEndsEntry): the window may step the cursor before
    // the focus goes on to the next control.
    void endingEntry(int row, int col);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    friend class GridDelegateKeys;
    const GridColumn* columnOf(int col) const;
    // Runs action once the view has finished with the editor, holding the keys typed meanwhile.
    void later(QWidget* window, std::function<void()> action) const;
    // The focus has left the view (setRowCheckOnLeavingGrid).
    void focusLeaving(QAbstractItemView* view, Qt::FocusReason reason);

    QList<GridColumn> m_columns;
    bool m_checking = false; // Enter's check is running: the editor keeps its place
    Gate m_gate;
    Check m_check;
    Writer m_writer;
    QHash<int, Check> m_columnChecks;
    QHash<int, Writer> m_columnWriters;
    RowCheck m_rowCheck;
    EndsEntry m_endsEntry;
    bool m_entryKeys = false;
    bool m_locked = false;
    bool m_returning = false; // the cursor is being put back on a refused row
    bool m_rowCheckOnLeave = false;
    bool m_writingByEnter = false;
};

// The filter of a long typed list: the entries that begin with what was typed (any case), as a
// pop-up under the box, found by binary search in a list ordered by name.
namespace GridListFilter {
QCompleter* make(QAbstractItemModel* model, QObject* parent);
}

// A grid's view in a window (a child of parent): Enter is the grid's own (the window does not move
// on with it), no row header.
QTableView* gridView(const QString& name, QWidget* parent);

// Puts the one delegate over a grid: widths and hidden columns from the specs, and the grids' keys:
// any key starts editing with that key, a blank edits the cell's text, erase-left edits it less
// its last character, a single quote is dropped. Returns the delegate, owned by the view.
GridDelegate* bindGrid(QTableView* view, QList<GridColumn> columns);

// The grid asks to be as wide as its shown columns (within the screen's available width), so a
// window laid out around it shows every column without scrolling sideways.
void askWidthOfColumns(QTableView* view);

} // namespace Documents
