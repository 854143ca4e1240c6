// Enter in a figure cell of an item grid on the sales columns: the typed figure is checked (the
// issue check the window gives, then the line calculation), the line it gives is held while the
// editor closes and then written into the row, the edited cell as the calculation wants it shown.
// The sales document and sales return windows take their grids' figures through it.
#pragma once

#include "ItemLine.h"
#include "LineCalcOptions.h"
#include "LineEntry.h"
#include "Refusal.h"

#include <QObject>
#include <functional>

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

class SalesLineEntry : public QObject
{
    Q_OBJECT
public:
    // The stock and batch checks of a quantity and free quantity about to be entered on a row.
    using IssueCheck = std::function<Documents::Refusal(int row, const Documents::ItemLine& line, double qty,
                                                        double freeQty)>;

    SalesLineEntry(Documents::GridRows* rows, Documents::GridDelegate* delegate,
                   const Documents::LineCalcOptions& options, IssueCheck issue, QObject* parent);

    // The check of the grid's editor on Enter (what the delegate calls).
    Documents::Refusal check(int row, int col, const QString& typed);
    // Drops a line held for an editor still closing (a new or another document shown).
    void forget() { m_pending = {}; }

private:
    void committed(int row, int col);

    Documents::GridRows* m_rows;
    const Documents::LineCalcOptions& m_options;
    IssueCheck m_issue;
    struct Pending : Entry::HeldLine
    {
        QString cellText;
    } m_pending;
};
