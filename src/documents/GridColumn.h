// One column of an item grid, as data: its fixed number, the editor it takes, the rule that writes
// its cell text and the range a number in it may have. A form describes its grid as a list of
// these; the rows (GridRows) and the one grid delegate read everything from them, so a new entry
// window adds columns, not code.
#pragma once

class QAbstractItemModel;

#include "LeadingNumber.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <limits>

namespace Documents {

// What the floating editor of a cell is.
enum class EditorKind {
    None,   // the cell is never edited (serial, keys, computed figures)
    Text,   // free text, never a single quote
    Amount, // digits, "." and "/" (a decimal figure)
    Number, // digits only (a bill or document number)
    List,   // a drop-down over the column's entries; editable when `listTyped`
    Date,   // a date picker; the cell shows dateFormat()
};

// How typed text becomes the cell's text.
enum class CellRule {
    Plain,   // as typed, without single quotes
    Fixed,   // the leading number with exactly `decimals` places: "5" -> "5.0000" (4 places)
    Trimmed, // the leading number rounded to `decimals` places, trailing zeros dropped: "5.50" -> "5.5"
    Whole,   // the leading whole number: "101" -> "101", "101.00" -> "101"
    Serial,  // the row's number, counted from 1; written by the rows, never typed
};

struct GridColumn
{
    int number = 0;     // the column's fixed number; hidden columns keep theirs
    QString objectName; // the floating editor's objectName (txtGrid when empty)
    QString caption;    // header text; a window may set it from its settings
    int width = 80;     // pixels; 0 hides the column
    int decimals = 2;   // places for Fixed and Trimmed cells
    // Places a number typed into the column may have (-1: `decimals`). A figure the calculation
    // takes as typed (the rate) accepts more places than its cell shows.
    int typedDecimals = -1;
    bool editable = false;
    EditorKind editor = EditorKind::None;
    CellRule rule = CellRule::Plain;
    bool rightAligned = false;
    // Leaving the cell other than by Enter keeps what was typed (true) or drops it (false: the
    // number boxes of the entry grids take a value only on Enter, after its check).
    bool keepOnLeave = true;
    // An emptied number box leaves the cell as it was (true) or blanks it (false).
    bool emptyKeepsCell = false;
    // Enter that leaves the cell empty keeps the cursor on it: a choice cleared (a unit) is picked
    // again before the line goes on.
    bool emptiedKeepsCursor = false;
    // The range a number typed into the column must lie in (Amount and Number editors).
    double minimum = 0.0;
    double maximum = 999999999999.0;
    // Entries of a List column, read when the editor opens.
    std::function<QStringList()> entries;
    // Or a model the window keeps (a long list loaded once), shared by every editor of the column;
    // its first column is the text. The typed text then filters the list letter by letter when
    // `listFiltered`.
    std::function<QAbstractItemModel*()> listModel;
    bool listFiltered = false;
    bool listTyped = false;          // the list's box also takes a typed name, looked up by the form
    bool listFirstWhenEmpty = false; // a typed list's box opened on an empty cell offers its first entry
    // The keys of a settlement grid's figure box (an Amount column): the key that opens the box
    // starts it when it is a digit or one of "+,-./" and opens it empty otherwise; in the box only
    // digits, "." and "/" are taken, key by key, and Enter reads the figure the text begins with.
    bool figureKeys = false;

    bool hidden() const { return width <= 0; }
    bool isNumeric() const
    {
        return rule == CellRule::Fixed || rule == CellRule::Trimmed || rule == CellRule::Whole;
    }
};

// A column with its caption, width, editor and cell rule; editable when it has an editor. The
// rest (range, decimals, entries, object name) is set on the value it returns.
GridColumn column(const char* caption, int width, EditorKind editor, CellRule rule = CellRule::Plain);

// The text a date cell shows.
inline QString dateFormat()
{
    return QStringLiteral("dd-MMM-yyyy");
}

namespace CellText {

// The number a cell's text begins with, as the grids read a figure back ("101.00 Dr" -> 101,
// "abc" -> 0): the shared reader of src/lib, under the grid's name.
inline double leadingNumber(const QString& text)
{
    return NumberText::leadingNumber(text);
}

// The cell text the column's rule writes for what was typed. An empty or blank entry leaves a
// numeric cell blank.
QString write(const GridColumn& column, const QString& typed);

// "" when a number typed into the column lies within its range and is finite, else the message
// that refuses it. Text, list and date columns take anything.
QString rangeProblem(const GridColumn& column, const QString& typed);

} // namespace CellText

} // namespace Documents
