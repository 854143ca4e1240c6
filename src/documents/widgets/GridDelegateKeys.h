// The keys of a grid's view before any editor is open, for the one grid delegate (bindGrid
// installs it on the view): a blank opens the editor on the cell's text, selected; erase-left
// opens it on the text less its last character (nothing on an empty cell); a single quote is
// dropped; a figure column's first key starts its box; Enter passes the cell (the window moves on)
// or ends the grid's entry; F3 and F5 go to the window; Delete and Insert do nothing (no key adds
// or removes a row); a locked grid takes no other key, and Tab leaves it. Other keys open the editor with
// themselves (the view's own "any key" trigger).
#pragma once

#include <QObject>

class QTableView;

namespace Documents {

class GridDelegate;

class GridDelegateKeys : public QObject
{
public:
    GridDelegateKeys(QTableView* view, GridDelegate* delegate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Entered from the keyboard (Enter, Tab, Backtab alike: one rule) with no current cell or with
    // the cursor on a column that takes no typing (the serial), the grid starts on the first shown
    // column that takes typing: of the current line, else of line 1. The view would otherwise take
    // the line's first column and drop the key typed next. A click picks its own cell; a grid with
    // no such column keeps the view's choice.
    void startOnEntryCell(Qt::FocusReason reason);
    // Enter on a cell: passed to the window, or the entry ends and the focus goes on.
    void enter();
    // The focus goes to the next (or previous) control of the window outside the grid.
    void leave(bool forward);
    // Opens the current cell's editor with text, the caret at its end or all of it selected.
    void openWith(const QString& text, bool selected);

    QTableView* m_view;
    const QObject* m_watched;
    GridDelegate* m_delegate;
};

} // namespace Documents
