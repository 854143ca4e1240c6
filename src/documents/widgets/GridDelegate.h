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

#include <QStyledItemDelegate>
#include <functional>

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

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const GridColumn* columnOf(int col) const;
    void later(std::function<void()> action) const;

    QList<GridColumn> m_columns;
    bool m_checking = false; // Enter's check is running: the editor keeps its place
    Gate m_gate;
    Check m_check;
    Writer m_writer;
};

// Puts the one delegate over a grid: widths and hidden columns from the specs, and the grids' keys:
// any key starts editing with that key, a blank edits the cell's text, erase-left edits it less
// its last character, a single quote is dropped. Returns the delegate, owned by the view.
GridDelegate* bindGrid(QTableView* view, QList<GridColumn> columns);

} // namespace Documents
