/*
 * Keeps the item rows of a kitchen order ticket consistent while they are typed, and converts them
 * to and from stored lines and print lines. The functions work on GridRows alone, and bind hangs
 * them on the grid delegate: a gate before editing, a check of the typed text, a writer that
 * changes the row, then a cursor move. The hidden PrdId cell is the shared state that decides
 * whether a row counts as a product line: the gate, the row check, the cursor move and lines all
 * read it. Product data is fetched from the masters file through a ProductLookup that the window
 * supplies anew for each check and write.
 */
#include "KotGrid.h"

#include "FormErrors.h"
#include "GridDelegate.h"
#include "GridWalk.h"
#include "LibFun01Format.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QEvent>
#include <QSqlQuery>
#include <QTableView>

namespace KotGrid {

namespace {

// "#########0.00": two decimals, halves away from zero.
QString kotMoney(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

struct KotProduct
{
    qint64 id = 0;
    QString code;
    QString name;
};

// The first match by PrdId wins when several products share a code or name. The column name is
// placed in the SQL text itself, so callers must pass a fixed column name and never typed text;
// the typed value and the company are bound as parameters.
std::optional<KotProduct> kotFindProduct(const ProductLookup& p, const QString& column, const QString& typed)
{
    // COALESCE keeps products whose PrdType is null: without it the comparison with 5 would be
    // null and drop them when specials are left out.
    QSqlQuery q =
        db::exec(p.masters,
                 QStringLiteral("SELECT PrdId, PrdCode, PrdName FROM PrdMst WHERE NewId = ? AND "
                                "UPPER(TRIM(%1)) = ? %2 ORDER BY PrdId")
                     .arg(column, p.specials ? QString() : QStringLiteral("AND COALESCE(PrdType, 0) <> 5")),
                 {p.companyId, typed.trimmed().toUpper()});
    // A first match with an id of 0 or less counts as not found, because a PrdId above 0 is what
    // marks a product row everywhere else.
    if (!q.next() || q.value(0).toLongLong() <= 0)
        return std::nullopt;
    return KotProduct{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

// An emptied code or name: the row goes (a middle row; the rows below move up and the numbers stay
// 1, 2, 3), or the blank last row stays empty.
void kotClearRow(Documents::GridRows& rows, int row)
{
    if (row < rows.lineCount())
        rows.removeLine(row);
}

// Writes a found product into the row. Choosing a product again on a filled row replaces its
// figures too, so an earlier quantity goes back to 1 when figures are wanted.
void kotFill(Documents::GridRows& rows, int row, const KotProduct& prd, const ProductLookup& p)
{
    // The blank last row is not a line yet; appendLine makes one and the writes below must go to
    // the index it returns.
    if (rows.isBlankRow(row))
        row = rows.appendLine();
    rows.setText(row, PrdId, QString::number(prd.id));
    rows.setText(row, Code, prd.code);
    rows.setText(row, Name, prd.name);
    if (!p.figures)
        return;
    // Without a rate function the rate is 0, which gives an amount of 0.00 that checkRow refuses
    // when the row is left.
    const double rate = p.rate ? p.rate(prd.id, p.date) : 0.0;
    // With quantity 1 the amount equals the rate, so the same text serves both cells.
    rows.setText(row, Qty, QStringLiteral("1"));
    rows.setText(row, Rate, kotMoney(rate));
    rows.setText(row, Amount, kotMoney(rate));
}

Documents::Refusal kotNotFound(bool byName, const QString& typed)
{
    if (byName)
        return Documents::Refusal::info(QStringLiteral("The following product not found in master.\r\n") +
                                            typed,
                                        QStringLiteral("Informative message"));
    return Documents::Refusal::info(QStringLiteral("There is no product with this code!"),
                                    QStringLiteral("Validation message"));
}

// Enters the grid on the code of its current row: the serial is never typed.
class KotGridFocus : public QObject
{
public:
    // The grid is the parent and deletes this filter with itself; the rows are only pointed to and
    // must live as long as the grid.
    KotGridFocus(QTableView* grid, Documents::GridRows* rows) : QObject(grid), m_grid(grid), m_rows(rows)
    {
        grid->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acts only when the grid has no current cell or stands on the serial, so coming back to
        // any other cell leaves the cursor there. An invalid index has row -1, which qMax turns
        // into row 0.
        if (watched == m_grid && event->type() == QEvent::FocusIn &&
            (!m_grid->currentIndex().isValid() || m_grid->currentIndex().column() == Sr))
            m_grid->setCurrentIndex(m_rows->index(qMax(0, m_grid->currentIndex().row()), Code));
        // The event is passed on, so the grid still does its own focus handling.
        return false;
    }

private:
    QTableView* m_grid;
    Documents::GridRows* m_rows;
};

} // namespace

// The order of the list must match the Col enumerators, since the cells are read and written by
// those numbers.
QList<Documents::GridColumn> columns()
{
    using namespace Documents;
    GridColumn sr = column("Sr.", 40, EditorKind::None, CellRule::Serial);
    GridColumn code = column("Prod.Code", 100, EditorKind::Text);
    code.keepOnLeave = false;
    GridColumn name = column("Prod Name", 260, EditorKind::List);
    name.listTyped = true;
    name.objectName = QStringLiteral("cmbPrd");
    GridColumn qty = column("Qty", 80, EditorKind::Amount);
    qty.rightAligned = true;
    qty.keepOnLeave = false;
    qty.emptyKeepsCell = true;
    GridColumn rate = column("Rate", 90, EditorKind::Amount, CellRule::Fixed);
    rate.rightAligned = true;
    rate.keepOnLeave = false;
    rate.emptyKeepsCell = true;
    GridColumn amount = column("Amount", 110, EditorKind::Amount, CellRule::Fixed);
    amount.rightAligned = true;
    amount.keepOnLeave = false;
    amount.emptyKeepsCell = true;
    GridColumn id = column("PrdId", 0, EditorKind::None);
    QList<GridColumn> cols{sr, code, name, qty, rate, amount, id};
    // Numbers are given by position, so a column put in the middle renumbers the ones after it and
    // Col has to follow.
    for (int i = 0; i < cols.size(); ++i)
        cols[i].number = i;
    return cols;
}

RateOf saleRate()
{
    return [](qint64 prdId, const QDate& date) {
        qint64 party = 0;
        return mdlRptFun::GetProductRate(date, prdId, party, mdlRptFun::SaleRate, 0);
    };
}

// Looks the product up before touching the row, so a code that is not found leaves the row as it
// was.
Documents::Refusal enterCode(Documents::GridRows& rows, int row, const QString& typed, const ProductLookup& p)
{
    if (typed.trimmed().isEmpty()) {
        kotClearRow(rows, row);
        return {};
    }
    const std::optional<KotProduct> prd = kotFindProduct(p, QStringLiteral("PrdCode"), typed);
    if (!prd)
        return kotNotFound(false, typed);
    kotFill(rows, row, *prd, p);
    return {};
}

Documents::Refusal enterName(Documents::GridRows& rows, int row, const QString& typed, const ProductLookup& p)
{
    if (typed.trimmed().isEmpty()) {
        kotClearRow(rows, row);
        return {};
    }
    const std::optional<KotProduct> prd = kotFindProduct(p, QStringLiteral("PrdName"), typed);
    if (!prd)
        return kotNotFound(true, typed);
    kotFill(rows, row, *prd, p);
    return {};
}

// Runs the same lookup as the writers but changes nothing; empty text passes because it is a valid
// way to clear a row.
Documents::Refusal checkProduct(bool byName, const QString& typed, const ProductLookup& p)
{
    if (typed.trimmed().isEmpty() ||
        kotFindProduct(p, byName ? QStringLiteral("PrdName") : QStringLiteral("PrdCode"), typed))
        return {};
    return kotNotFound(byName, typed);
}

// Keeps quantity, rate and amount in step after one of them is typed. The column decides which of
// the other two is worked out again: the amount, or the rate when the amount itself was typed.
Documents::Refusal enterFigure(Documents::GridRows& rows, int row, int col, const QString& typed)
{
    const double value = Documents::CellText::leadingNumber(typed);
    // The blank last row has no product to price, so a figure there is refused in the same silent
    // way as 0.
    if (value == 0 || row >= rows.lineCount())
        return Documents::Refusal::silent();
    // Both are read before any cell is written, so the branches combine the new value with the
    // stored partner: quantity 3 typed beside a rate of 45.50 gives 136.50.
    const double qty = rows.number(row, Qty);
    const double rate = rows.number(row, Rate);
    switch (col) {
    case Qty:
        // The quantity keeps the text as typed, trimmed, while rate and amount are rewritten
        // through kotMoney.
        rows.setText(row, Qty, typed.trimmed());
        rows.setText(row, Amount, kotMoney(value * rate));
        break;
    case Rate:
        rows.setText(row, Rate, kotMoney(value));
        rows.setText(row, Amount, kotMoney(value * qty));
        break;
    case Amount:
        rows.setText(row, Amount, kotMoney(value));
        // An amount of 100 for quantity 3 gives a rate of 33.33; with quantity 0 the rate becomes
        // 0 instead of a division by zero.
        rows.setText(row, Rate, kotMoney(qty != 0 ? value / qty : 0));
        break;
    default:
        break;
    }
    return {};
}

// The amount is not carried in a stored line; load works it out again from quantity and rate.
QList<KotStore::Line> lines(const Documents::GridRows& rows)
{
    QList<KotStore::Line> out;
    for (int r = 0; r < rows.lineCount(); ++r) {
        // An empty or non-numeric PrdId cell converts to 0, so such rows are skipped.
        const qint64 id = rows.text(r, PrdId).toLongLong();
        if (id > 0)
            out.append({id, rows.number(r, Qty), rows.number(r, Rate)});
    }
    return out;
}

// Passes on the cell texts just as the grid shows them, and unlike lines it does not leave out
// rows without a PrdId.
QList<MdlKOTPrint::PrintLine> printLines(const Documents::GridRows& rows)
{
    QList<MdlKOTPrint::PrintLine> out;
    for (int r = 0; r < rows.lineCount(); ++r)
        out.append({rows.text(r, Name), rows.text(r, Qty), rows.text(r, Rate), rows.text(r, Amount)});
    return out;
}

// Replaces whatever the grid held, with one query to the masters file for each line.
void load(Documents::GridRows& rows, const QSqlDatabase& masters, const QList<KotStore::Line>& lines)
{
    rows.clearLines();
    for (const KotStore::Line& l : lines) {
        QSqlQuery q = db::exec(masters, QStringLiteral("SELECT PrdCode, PrdName FROM PrdMst WHERE PrdId = ?"),
                               {l.prdId});
        // A product no longer in the masters file gives an empty code and name, but its line keeps
        // PrdId, quantity and rate, so lines still returns it.
        const bool found = q.next();
        const int r = rows.appendLine();
        rows.setText(r, Code, found ? q.value(0).toString() : QString());
        rows.setText(r, Name, found ? q.value(1).toString() : QString());
        rows.setText(r, Qty, QString::number(l.qty));
        rows.setText(r, Rate, kotMoney(l.rate));
        rows.setText(r, Amount, kotMoney(l.qty * l.rate));
        rows.setText(r, PrdId, QString::number(l.prdId));
    }
}

// Rows outside the lines and rows without a product pass, so the blank last row can be left
// freely.
Documents::Refusal checkRow(const Documents::GridRows& rows, int row)
{
    if (row < 0 || row >= rows.lineCount() || rows.text(row, PrdId).toLongLong() <= 0)
        return {};
    // The test is on the amount, yet the refusal names the quantity cell as the place to correct.
    if (rows.number(row, Amount) <= 0)
        return Documents::Refusal::info(QStringLiteral("Amount should not be zero."),
                                        QStringLiteral("Validation message"), QStringLiteral("Fg"), row, Qty);
    return {};
}

// The handlers set here keep the rows pointer and a copy of lookup, so the rows, and whatever
// lookup refers to, must outlive the grid.
Documents::GridDelegate* bind(QTableView* grid, Documents::GridRows* rows,
                              std::function<ProductLookup()> lookup)
{
    Documents::GridDelegate* d = Documents::bindGrid(grid, rows->columns());
    d->setEntryKeys(true);
    // The figure columns stay shut until the row has a PrdId; the other columns are let through.
    d->setGate([rows](int row, int col) {
        if (col >= Qty && col <= Amount && rows->text(row, PrdId).toLongLong() <= 0)
            return Documents::Refusal::info(QStringLiteral("Please select the product first."),
                                            QStringLiteral("Validation message"));
        return Documents::Refusal{};
    });
    // lookup is called inside the handler and not once at binding, so a ticket date or company
    // changed later is used at the next entry.
    const auto productCheck = [lookup](bool byName) {
        return [lookup, byName](int, int, const QString& typed) {
            // A failed lookup is reported here and turned into a silent refusal, so the exception
            // does not travel into Qt's event handling and no second message appears.
            try {
                return checkProduct(byName, typed, lookup());
            } catch (const std::exception& e) {
                FormErrors::report(e, QStringLiteral("Informative message"));
                return Documents::Refusal::silent();
            }
        };
    };
    d->setColumnCheck(Code, productCheck(false));
    d->setColumnCheck(Name, productCheck(true));
    // The writer looks the product up again on its own instead of using the check's result, so it
    // needs its own handling of a failure; false reports that nothing was entered.
    const auto writeProduct = [rows, lookup](bool byName) {
        return [rows, lookup, byName](int row, int, const QString& typed) {
            try {
                return (byName ? enterName(*rows, row, typed, lookup())
                               : enterCode(*rows, row, typed, lookup()))
                    .ok();
            } catch (const std::exception& e) {
                FormErrors::report(e, QStringLiteral("Informative message"));
                return false;
            }
        };
    };
    d->setColumnWriter(Code, writeProduct(false));
    d->setColumnWriter(Name, writeProduct(true));
    // The check refuses 0 just as enterFigure does, but before anything is written. The handlers
    // take the column as an argument, so one writer serves all three.
    for (int col : {int(Qty), int(Rate), int(Amount)}) {
        d->setColumnCheck(col, [](int, int, const QString& typed) {
            return Documents::CellText::leadingNumber(typed) == 0 ? Documents::Refusal::silent()
                                                                  : Documents::Refusal{};
        });
        d->setColumnWriter(col, [rows](int row, int c, const QString& typed) {
            return enterFigure(*rows, row, c, typed).ok();
        });
    }
    d->setRowCheck([rows](int row) { return checkRow(*rows, row); });
    new KotGridFocus(grid, rows);
    // After an entry the ticket walks as every item grid: the product to the quantity, on to the
    // right, from the amount to the code of the next row.
    Entry::GridWalk walk;
    // The walk starts at the code, which leaves out the serial, and the amount jumps to the next
    // line; the handler below holds its own copy of the walk.
    walk.firstColumn = Code;
    walk.jumps = {{Amount, Entry::GridWalk::kNextLine}};
    Entry::productThenQuantity(walk, Code, Name, Qty);
    // Having the grid as context ends the connection when the grid is destroyed.
    QObject::connect(d, &Documents::GridDelegate::entered, grid, [grid, rows, walk](int row, int col) {
        // An emptied code or name removed the row: the cursor stays on the row now in its place.
        if (col <= Name && rows->text(row, PrdId).toLongLong() <= 0) {
            // Removing a row can leave its old number past the end, so the row is limited to the
            // last one.
            grid->setCurrentIndex(rows->index(qMin(row, rows->rowCount() - 1), Code));
        } else {
            const Entry::GridCell next = Entry::cellAfterEntry(columns(), walk, {row, col}, rows->rowCount());
            grid->setCurrentIndex(rows->index(next.row, next.col));
        }
        // Should this raise a focus event, the filter above leaves the cursor alone, as the
        // current cell is already set and is not a serial.
        grid->setFocus();
    });
    // Enter on a cell without an editor: on to the right; from the rate or the amount to the code
    // of the next row.
    QObject::connect(d, &Documents::GridDelegate::passed, grid, [grid, rows](int row, int col) {
        // From the rate or amount in the last row, say row 3 of rows 0 to 3, qMin keeps the target
        // at row 3, so the cursor goes to the code of that same row.
        if (col > Qty)
            grid->setCurrentIndex(rows->index(qMin(row + 1, rows->rowCount() - 1), Code));
        else
            grid->setCurrentIndex(rows->index(row, qMin(col + 1, int(Amount))));
    });
    return d;
}

} // namespace KotGrid
