// The patti window's item lines: the grid laid out and gated, the figures worked out again as
// the commission and deductions are typed, a product and its unit put on a line.

#include "frmPatti.h"

#include "AccountBoxes.h"
#include "AccountLookup.h"
#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DocumentSearch.h"
#include "DueDateBoxes.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PattiKind.h"
#include "PattiPosting.h"
#include "PattiReports.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "SessionContext.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using PattiFigures::figure;
namespace Col = PattiKind;

const QString& pattiLinesTitle()
{
    static const QString title = QStringLiteral("Information Message");
    return title;
}

} // namespace

// Sets the grid up in order of need: the column descriptions with their lists, then the rows and
// delegate bound to them, then the walk and the product pick, which take both. m_rows, m_delegate,
// m_gridEntry and m_pick are null until this has run, so no method that reads the lines may be
// called earlier.
void frmPatti::designGrid()
{
    QList<Documents::GridColumn> columns;
    for (const Entry::ItemColumn& c : PattiKind::kind().columns)
        columns << c.grid;
    // The names go on this local copy of the columns, so they must be set before bindItemGrid is
    // given it.
    columns[Col::Code].objectName = QStringLiteral("txtGrid");
    columns[Col::Name].objectName = QStringLiteral("cmbPrd");
    columns[Col::Unit].objectName = QStringLiteral("cmbUnit");
    m_products =
        Entry::ItemLists::attachLists(columns,
                                      {Col::Name, Col::Unit, -1, pattiLinesTitle(),
                                       QStringLiteral("(Populating) "), QStringLiteral("(Populating) ")},
                                      this);
    // Both lambdas ask again on each call: the first reads m_state as it is then, so the grid
    // opens and closes with the window's state without being bound anew.
    const Entry::ItemGrid grid = Entry::bindItemGrid(
        Fg, columns, [this] { return Entry::takesTyping(m_state); },
        [this](int row, int col) { return gate(row, col); }, this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    // A quantity of 0 or less keeps the editor open without a word.
    m_delegate->setColumnCheck(Col::Qty, [](int, int, const QString& typed) {
        return figure(typed) <= 0 ? Documents::Refusal::silent() : Documents::Refusal::none();
    });
    // The unit's check and writer are a pair: checkUnit leaves the id it found in m_unitFound and
    // writeUnit puts that id on the line, so the writer counts on the check having run for the
    // same text.
    m_delegate->setColumnCheck(Col::Unit, [this](int, int, const QString& t) { return checkUnit(t); });
    m_delegate->setColumnWriter(Col::Unit, [this](int r, int, const QString& t) { return writeUnit(r, t); });
    // A blank line, or one without a product, passes. A line with a product and a quantity of 0 is
    // refused with a message, and the refusal carries the grid's name, the row and the quantity
    // column.
    m_delegate->setRowCheck([this](int row) {
        if (!m_rows->isBlankRow(row) && m_rows->number(row, Col::ProductId) > 0 &&
            m_rows->number(row, Col::Qty) <= 0)
            return Documents::Refusal::info(QStringLiteral("Quantity should not be zero."),
                                            PattiStore::kValidationTitle, QStringLiteral("Fg"), row,
                                            Col::Qty);
        return Documents::Refusal::none();
    });
    connect(m_delegate, &Documents::GridDelegate::committed, this, &frmPatti::lineEntered);
    Entry::GridWalk walk;
    walk.firstColumn = Col::Code;
    walk.endColumn = Col::Name;
    walk.keyColumn = Col::ProductId;
    m_gridEntry = new Entry::GridEntry(Fg, m_rows, m_delegate, walk, this);
    Entry::ProductPick::Rules pick;
    pick.codeColumn = Col::Code;
    pick.nameColumn = Col::Name;
    pick.codeNotFound = Documents::Refusal::info(QStringLiteral("There is no product with this code!"),
                                                 PattiStore::kValidationTitle);
    // Gives the message for an unknown name itself and still returns the id of 0 or less, whereas
    // an unknown code is answered by the codeNotFound refusal set above.
    pick.byName = [](const QString& typed) {
        const qint64 id = JZUtil01::FindProductIdByName(g().cnMaster, g().intCompId, typed.trimmed());
        if (id <= 0)
            Msg::show(QStringLiteral("The following product not found in master.\r\n") + typed.trimmed(),
                      Msg::Icon::Information, QStringLiteral("Informative message"));
        return id;
    };
    pick.fill = [this](int row, int, qint64 prdId, const QString&) { fillProduct(row, prdId); };
    pick.errorTitle = pattiLinesTitle();
    pick.codeStep = QStringLiteral("(Validating) ");
    pick.nameStep = pick.codeStep;
    // The rules are moved into the pick, so every one of them has to be set before this line.
    m_pick = new Entry::ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
    // A removed line takes its amount with it, so the total, commission and net are worked out
    // again.
    connect(m_gridEntry, &Entry::GridEntry::lineRemoved, this, [this] { recalculate(); });
}

// Decides whether a cell may be entered. Columns before Pack are open on any line, Pack to Qty
// need a product, and columns after Qty need a quantity above 0 as well. With a product chosen and
// a quantity of 0, Qty itself still opens, so the quantity can be put right.
Documents::Refusal frmPatti::gate(int row, int col) const
{
    if (col < Col::Pack)
        return Documents::Refusal::none();
    if (m_rows->isBlankRow(row) || m_rows->number(row, Col::ProductId) <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select the product first."),
                                        PattiStore::kValidationTitle);
    if (col > Col::Qty && m_rows->number(row, Col::Qty) <= 0)
        return Documents::Refusal::info(QStringLiteral("Quantity can not be zero."),
                                        PattiStore::kValidationTitle);
    return Documents::Refusal::none();
}

// Reads the whole patti from the screen, has PattiStore work it out and writes the results back.
// Of the deduction boxes only the commission is rewritten; the others keep their text, which is
// why deductionLeft tidies its own box first.
void frmPatti::recalculate()
{
    const PattiStore::Patti p = pattiOnScreen();
    const PattiFigures::Figures f = PattiStore::figures(p);
    deductionBoxes[PattiFigures::Commission]->setText(
        PattiFigures::text(f.deductions[PattiFigures::Commission]));
    // The percent box is touched only when the figures changed the percent, so text just typed
    // keeps its form. Fifteen significant digits keep a derived percent close to exact: 10 / 3
    // shows as 3.33333333333333. The cursor goes to the start so that the leading digits of such a
    // long value are in view.
    if (f.commissionPercent != p.commissionPercent) {
        txtComPer->setText(QString::number(f.commissionPercent, 'g', 15));
        txtComPer->setCursorPosition(0);
    }
    LblTot->setText(PattiFigures::text(f.total));
    lblExp->setText(PattiFigures::text(f.totalDeductions));
    lblTotExp->setText(lblExp->text());
    lblNet->setText(PattiFigures::text(f.net));
}

// An empty, zero or negative percent starts no recalculation here.
void frmPatti::percentLeft()
{
    if (Entry::takesTyping(m_state) && figure(txtComPer->text()) > 0)
        recalculate();
}

// Works the opposite way to percentLeft: the amount typed is turned into a percent, which goes
// into its box before the figures are worked out again.
void frmPatti::commissionLeft()
{
    QLineEdit* amount = deductionBoxes[PattiFigures::Commission];
    if (!Entry::takesTyping(m_state) || figure(amount->text()) <= 0)
        return;
    // The amount typed makes the percent; on a total of 0 the percent stays as it was.
    const double total = PattiStore::figures(pattiOnScreen()).total;
    // The percent now in the box goes in as the third value, the one kept when the total is 0.
    const double percent = PattiFigures::percentOf(figure(amount->text()), total, figure(txtComPer->text()));
    txtComPer->setText(QString::number(percent, 'g', 15));
    txtComPer->setCursorPosition(0);
    if (total == 0)
        amount->setText(PattiFigures::text(figure(amount->text())));
    // Has to come after the percent is written, because recalculate reads the boxes and then
    // overwrites the commission amount.
    recalculate();
}

void frmPatti::deductionLeft(QLineEdit* box)
{
    if (!Entry::takesTyping(m_state))
        return;
    // The text is turned into a number and back, so the box shows the figure in the common form
    // before recalculate reads it.
    box->setText(PattiFigures::text(figure(box->text())));
    recalculate();
}

// Keeps quantity, rate and amount in step after a cell is committed. A new quantity or rate
// rewrites the amount; a typed amount stays and the rate is rewritten. With a quantity of 10,
// typing an amount of 500 leaves 500 and changes the rate. Other columns change neither, but the
// totals are still refreshed.
void frmPatti::lineEntered(int row, int col)
{
    if (m_rows->isBlankRow(row))
        return;
    const double qty = m_rows->number(row, Col::Qty);
    const double rate = m_rows->number(row, Col::Rate);
    const double factor = m_rows->number(row, Col::Factor);
    if (col == Col::Qty || col == Col::Rate)
        m_rows->setText(row, Col::Amount, PattiFigures::text(PattiFigures::lineAmount(qty, rate, factor)));
    else if (col == Col::Amount)
        m_rows->setText(
            row, Col::Rate,
            PattiFigures::text(PattiFigures::rateFromAmount(m_rows->number(row, Col::Amount), qty, factor)));
    recalculate();
}

// Puts a product on the line with a quantity of 1, its unit and the rate for the patti's date and
// party. A product that is not found leaves the line and the totals untouched.
void frmPatti::fillProduct(int row, qint64 prdId)
{
    const Globals& s = g();
    try {
        const Entry::ItemLists::ProductCells p = Entry::ItemLists::productCells(s.cnMaster, prdId);
        if (!p.found)
            return;
        m_rows->setText(row, Col::Code, p.code);
        m_rows->setText(row, Col::Name, p.name);
        m_rows->setText(row, Col::ProductId, QString::number(prdId));
        m_rows->setText(row, Col::UnitId, QString::number(p.unitId));
        m_rows->setText(row, Col::Unit, p.unitName);
        // Starting at 1 satisfies the row check and opens the columns after Qty at once; the rate
        // and the amount below are worked out for the same 1.
        m_rows->setText(row, Col::Qty, PattiFigures::text(1));
        // The party's id is kept in the box's Tag property; with no Tag set this gives 0.
        qint64 party = TxtParty->property("Tag").toLongLong();
        const double rate = mdlRptFun::GetProductRate(DTPDate->date(), prdId, party, 1, 0);
        const double factor = PattiStore::rateFactor(s.cnMaster, prdId);
        m_rows->setText(row, Col::Rate, PattiFigures::text(rate));
        m_rows->setText(row, Col::Factor, QString::number(factor));
        m_rows->setText(row, Col::Amount, PattiFigures::text(PattiFigures::lineAmount(1, rate, factor)));
    } catch (const db::DbError& e) {
        FormErrors::report(e, pattiLinesTitle(), QStringLiteral("(Validating) "));
    }
    // Reached after a reported database error too, as some cells of the line may already have been
    // written by then.
    recalculate();
}

Documents::Refusal frmPatti::checkUnit(const QString& typed)
{
    try {
        const Entry::ItemLists::TypedUnit u =
            Entry::ItemLists::typedUnit(g().cnMaster, typed, QStringLiteral("Informative message"));
        m_unitFound = u.unitId;
        return u.refusal;
    } catch (const db::DbError& e) {
        // Cleared so that writeUnit cannot put the id of an earlier unit beside this text.
        m_unitFound = 0;
        FormErrors::report(e, pattiLinesTitle(), QStringLiteral("(Validating) "));
        // The error has already been reported, so the refusal itself says nothing more.
        return Documents::Refusal::silent();
    }
}

bool frmPatti::writeUnit(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row))
        return true;
    const bool empty = typed.trimmed().isEmpty();
    m_rows->setText(row, Col::Unit, empty ? QString() : typed.trimmed());
    // Name and id change together: " Box " found as unit 7 writes "Box" and "7", while empty text
    // clears both. A name without a found id leaves the id empty.
    m_rows->setText(row, Col::UnitId, !empty && m_unitFound > 0 ? QString::number(m_unitFound) : QString());
    // The found id serves one write only, so it cannot reach the next line.
    m_unitFound = 0;
    return true;
}
