// An item grid's layout as the entry windows' designs give it: each column by number, caption, the
// kind of entry it takes (text, figure, list, none) and its alignment; a width is that of its
// caption (whose blanks widen it on purpose) unless the design sets one in twips.
#pragma once

#include "GridColumn.h"

#include <QList>
#include <initializer_list>

namespace Documents {
namespace GridLayout {

enum class Entry {
    Text,     // any text, kept as typed
    Number,   // a figure, two decimals; it takes effect on Enter, after its check
    List,     // a drop-down whose box also takes a typed name
    ReadOnly, // no editor
};

// Widths of a design are given in twips; the grid takes pixels.
int pixels(int twips);

// The width a caption gives its column.
int captionWidth(const QString& caption);

// A caption followed by that many blanks.
QString padded(const char* caption, int blanks);

// A caption followed by blanks up to that many characters in all (a longer caption stays whole).
QString paddedTo(const char* caption, int length);

// A column of the layout; list names the floating editor of a list column.
GridColumn column(int number, const QString& caption, Entry entry, bool rightAligned,
                  const char* list = nullptr);

// Hides the columns (width 0) when the condition holds.
void hideIf(QList<GridColumn>& columns, bool condition, std::initializer_list<int> numbers);

// Gives the columns a width of that many twips when shown holds, else hides them.
void showIf(QList<GridColumn>& columns, bool shown, int twips, std::initializer_list<int> numbers);

} // namespace GridLayout
} // namespace Documents
