// Enter in a figure cell of an item grid, by the kind's column table: the typed figure goes through
// the family's line calculation, the line it gives is held while the editor closes and then
// written into the row (the figures that changed and the cell entered), and the window hears of
// it to bring its footer up to date. One for every window whose grid is a column table.
#pragma once

#include "DocumentKind.h"
#include "Refusal.h"

#include <QObject>

#include <functional>

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

namespace Entry {

// A line worked out for the cell being entered, held until the editor has closed.
struct HeldLine
{
    bool valid = false;
    int row = -1;
    int col = -1;
    Documents::ItemLine before;
    Documents::ItemLine after;
};

class LineEntry : public QObject
{
    Q_OBJECT
public:
    // The family's calculation of a figure typed into a line (refusals included).
    using Calc = std::function<Documents::LineCalc::Outcome(Documents::LineCalc::Field field,
                                                            const Documents::ItemLine& before, double typed)>;
    // The options the line is written with, read at each entry (a setting may change them).
    using Options = std::function<Documents::LineCalcOptions()>;

    // Installs itself as the delegate's check of every cell and hears of each entry committed.
    LineEntry(Documents::GridRows* rows, Documents::GridDelegate* delegate, QList<ItemColumn> columns,
              Calc calc, Options options, QObject* parent);

    // The check of the typed text: a column with no figure of its own passes; a figure the
    // calculation refuses is refused (without a word when it says none).
    Documents::Refusal check(int row, int col, const QString& typed);
    // Writes the line held for (row, col) into the row; false when none is held for it.
    bool commit(int row, int col);
    // Drops a line held for an editor still closing (a new or another document shown).
    void forget() { m_pending = {}; }

Q_SIGNALS:
    // A figure was written into the row.
    void entered(int row, int col);

private:
    Documents::GridRows* m_rows;
    QList<ItemColumn> m_columns;
    Calc m_calc;
    Options m_options;
    HeldLine m_pending;
};

} // namespace Entry
