/*
 * Builds grid columns from a caption and a kind of entry, with widths reckoned from the caption's
 * length or from twips. column sets a starting width, which hideIf and showIf then overwrite in a
 * finished list.
 */
#include "GridLayout.h"

#include <algorithm>

namespace Documents {
namespace GridLayout {

int pixels(int twips)
{
    // Whole-number division drops the remainder: 1200 twips give 80 pixels, 100 give 6.
    return twips / 15;
}

int captionWidth(const QString& caption)
{
    // Blanks count as characters, so a caption from padded or paddedTo also widens its column.
    // "Qty" gives 33.
    return int(caption.size()) * 7 + 12;
}

QString padded(const char* caption, int blanks)
{
    return QString::fromLatin1(caption) + QString(blanks, QLatin1Char(' '));
}

QString paddedTo(const char* caption, int length)
{
    // The length is a minimum: a longer caption is kept whole.
    return QString::fromLatin1(caption).leftJustified(length, QLatin1Char(' '));
}

GridColumn column(int number, const QString& caption, Entry entry, bool rightAligned, const char* list)
{
    // The list name is read only for Entry::List.
    GridColumn c;
    c.number = number;
    c.caption = caption;
    c.width = captionWidth(caption);
    c.rightAligned = rightAligned;
    switch (entry) {
    case Entry::Text:
        c.editable = true;
        c.editor = EditorKind::Text;
        c.rule = CellRule::Plain;
        break;
    case Entry::Number:
        c.editable = true;
        c.editor = EditorKind::Amount;
        c.rule = CellRule::Fixed;
        c.decimals = 2;
        c.keepOnLeave = false;
        c.emptyKeepsCell = false;
        // A column sized by a short caption ("Qty") was narrower than its figures, which then
        // broke over two lines ("1." above "00"): it is at least as wide as "99999.99".
        c.width = std::max(c.width, captionWidth(QStringLiteral("99999.99")));
        break;
    case Entry::List:
        c.editable = true;
        c.editor = EditorKind::List;
        c.objectName = QString::fromLatin1(list);
        c.listTyped = true;
        break;
    case Entry::ReadOnly:
        c.editable = false;
        c.editor = EditorKind::None;
        break;
    }
    return c;
}

void hideIf(QList<GridColumn>& columns, bool condition, std::initializer_list<int> numbers)
{
    if (!condition)
        return;
    // The numbers serve as positions in the list, so each column must stand at the index equal to
    // its number.
    for (int n : numbers)
        columns[n].width = 0;
}

void showIf(QList<GridColumn>& columns, bool shown, int twips, std::initializer_list<int> numbers)
{
    // Sets the width both ways, replacing the caption's width when shown, whereas hideIf leaves
    // the columns alone when its condition is false.
    for (int n : numbers)
        columns[n].width = shown ? pixels(twips) : 0;
}

} // namespace GridLayout
} // namespace Documents
