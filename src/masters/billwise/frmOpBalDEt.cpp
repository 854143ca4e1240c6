/*
 * Edits one account's bills in a grid that holds the working copy: breakup() rebuilds the result
 * from the cells, while m_b supplies only the account and the keys of bills taken out. The caller
 * runs setBreakup, then DispInfo, and reads breakup() after the dialog is accepted. A committed
 * cell goes through cellChanged, which looks up the document kind, drops a line or refreshes the
 * totals. While m_filling is set, cellChanged and the check on leaving a row do nothing, so the
 * code can write cells itself. Ok and Cancel both pass through checkPasses.
 */
#include "frmOpBalDEt.h"

#include "BillWise.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "TypeAhead.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using DetCol = OpBalBreakup::GridCol;

QLabel* named(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

frmOpBalDEt::frmOpBalDEt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpBalDEt"));
    setWindowTitle(QStringLiteral("Bill wise break up of opening balance"));
    resize(692, 315);
    lblValActName = named(QStringLiteral("lblValActName"), this);
    lblOpAmt = named(QStringLiteral("lblOpAmt"), this);
    lblDrCr1 = named(QStringLiteral("lblDrCr1"), this);
    lblActId = named(QStringLiteral("lblActId"), this);
    lblActId->hide();
    lblOpAmtTot = named(QStringLiteral("lblOpAmtTot"), this);
    lblDrCr2 = named(QStringLiteral("lblDrCr2"), this);
    lblValOnAct = named(QStringLiteral("lblValOnAct"), this);
    lblDrCr3 = named(QStringLiteral("lblDrCr3"), this);

    m_rows =
        new Documents::GridRows(OpBalBreakup::gridColumns([] {
                                    QStringList names;
                                    // The kinds are read from cnSet1 whenever the column asks for
                                    // its list, not once when the dialog is built.
                                    for (const OpBalBreakup::DocKind& k : OpBalBreakup::docKinds(g().cnSet1))
                                        names << k.name;
                                    return names;
                                }),
                                this);
    fg = Documents::gridView(QStringLiteral("fg"), this);
    // The model must be set before the selection model is connected further down: setModel gives
    // the view a new selection model, and an earlier connection would stay with the old one.
    fg->setModel(m_rows);
    Documents::GridDelegate* editors = Documents::bindGrid(fg, m_rows->columns());
    fg->installEventFilter(this);
    // Reacts after the editor has closed, so that rows may be added or removed safely.
    connect(editors, &Documents::GridDelegate::committed, this, &frmOpBalDEt::cellChanged);
    // Enter in a cell's box moves on as Enter on the grid does, once the value is in: one Enter
    // per cell. A kind that was not found keeps the cursor where it is.
    connect(editors, &Documents::GridDelegate::entered, this, [this](int row, int col) {
        // After a kind is found, cellChanged has already moved the cursor, so the current cell is
        // no longer the one Enter was pressed in and nothing moves a second time. An index widget
        // means that the cell still has an editor open.
        if (fg->currentIndex() != m_rows->index(row, col) || fg->indexWidget(fg->currentIndex()))
            return;
        if (col == DetCol::Kind && cell(row, DetCol::DocId).isEmpty())
            return;
        // From Amount, or a column after it, the cursor wraps to Kind on the same row.
        setCurrent(row, col >= DetCol::Amount ? DetCol::Kind : col + 1);
    });
    // Checks a row when the cursor leaves it for another one; moves within the row pass unchecked.
    // The blank row at index lineCount() is not a bill yet and is skipped: with two bills, rows 0
    // and 1 are checked and row 2 is not.
    connect(fg->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                const int previousRow = previous.row();
                if (m_filling || current.row() == previousRow || previousRow < 0 ||
                    previousRow >= m_rows->lineCount())
                    return;
                // Only the kind and the amount are filled in, so checkRow has nothing else of the
                // row to judge by.
                OpBalBreakup::Bill bill;
                bill.docId = cell(previousRow, DetCol::DocId).toInt();
                bill.amount = m_rows->number(previousRow, DetCol::Amount);
                const QString message = OpBalBreakup::checkRow(bill);
                if (!message.isEmpty()) {
                    Msg::info(message, QStringLiteral("Validation message"));
                    // The way back goes through TypeAhead::later because the view is still in the
                    // middle of the change of cell that brought us here.
                    TypeAhead::later(fg, fg,
                                     [this, previousRow] { setCurrent(previousRow, DetCol::Amount); });
                }
            });

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter, which moves
    // through the grid here, could then press one of them.
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QStringLiteral("Account"), this), 0, 0);
    figures->addWidget(lblValActName, 0, 1, 1, 2);
    figures->addWidget(new QLabel(QStringLiteral("Amount"), this), 1, 0);
    figures->addWidget(lblOpAmt, 1, 1);
    figures->addWidget(lblDrCr1, 1, 2);
    figures->addWidget(new QLabel(QStringLiteral("Total of bills"), this), 2, 0);
    figures->addWidget(lblOpAmtTot, 2, 1);
    figures->addWidget(lblDrCr2, 2, 2);
    figures->addWidget(new QLabel(QStringLiteral("On account"), this), 3, 0);
    figures->addWidget(lblValOnAct, 3, 1);
    figures->addWidget(lblDrCr3, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(figures);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fg, 1);
    layout->addLayout(buttons);
}

// Sets the heading only; DispInfo must follow to fill the grid. The labels are more than display:
// OpDetCalNet and checkPasses read the opening amount and side back from lblOpAmt and lblDrCr1, so
// these must be set before either runs.
void frmOpBalDEt::setBreakup(const OpBalBreakup::Breakup& breakup, double opAmount, const QString& side,
                             const QString& actName)
{
    m_b = breakup;
    lblOpAmt->setText(LibFun01::FormatNumber(opAmount, 2));
    lblDrCr1->setText(side);
    lblActId->setText(QString::number(breakup.actId));
    lblValActName->setText(actName);
}

// The list has one entry per grid column, so it can be indexed by column number. A bill without a
// kind gets empty number and amount cells instead of "0" and "0.00". Side and Sign follow from the
// bill and are not read back by breakup().
QStringList frmOpBalDEt::cellsOf(const OpBalBreakup::Bill& b)
{
    QStringList cells(OpBalBreakup::GridCol::Count);
    cells[DetCol::Kind] = b.docName;
    cells[DetCol::Pref] = b.docPref;
    cells[DetCol::No] = b.docId ? QString::number(b.docNo) : QString();
    cells[DetCol::Date] = b.docDate.toString(Documents::dateFormat());
    cells[DetCol::Due] = b.dueDate.toString(Documents::dateFormat());
    cells[DetCol::Amount] = b.docId ? LibFun01::FormatNumber(b.amount, 2) : QString();
    cells[DetCol::Side] = b.sideText();
    cells[DetCol::DocId] = b.docId ? QString::number(b.docId) : QString();
    cells[DetCol::Key] = b.aga1Id ? QString::number(b.aga1Id) : QString();
    // Effect 1 gives "1", effect 2 gives "-1", and another value leaves the cell empty.
    cells[DetCol::Sign] = b.effect() == 1   ? QStringLiteral("1")
                          : b.effect() == 2 ? QStringLiteral("-1")
                                            : QString();
    cells[DetCol::ExtTail] = b.extTail;
    return cells;
}

QString frmOpBalDEt::cell(int row, int col) const
{
    return m_rows->text(row, col);
}

void frmOpBalDEt::setCurrent(int row, int col)
{
    fg->setCurrentIndex(m_rows->index(row, col));
}

// The cells are written under m_filling, and the totals are worked out once at the end, when the
// whole break-up is in the grid.
void frmOpBalDEt::DispInfo()
{
    m_filling = true;
    m_rows->clearLines();
    for (const OpBalBreakup::Bill& bill : m_b.bills)
        m_rows->appendLine(cellsOf(bill));
    m_filling = false;
    OpDetCalNet();
}

// Starts from the keys removed so far and adds what the grid shows. A row without a kind is not a
// bill, but if it carries a stored key that key joins the removed ones. For example, a row with
// kind 3 and key 41 and a row with key 42 but no kind give one bill, with 42 added to removed.
// Neither m_b nor the grid is changed, so it can be called at any time.
OpBalBreakup::Breakup frmOpBalDEt::breakup() const
{
    OpBalBreakup::Breakup b;
    b.actId = m_b.actId;
    b.removed = m_b.removed;
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        OpBalBreakup::Bill bill;
        bill.docId = cell(r, DetCol::DocId).toInt();
        bill.aga1Id = cell(r, DetCol::Key).toLongLong();
        if (bill.docId == 0) {
            if (bill.aga1Id != 0)
                b.removed << bill.aga1Id;
            continue;
        }
        bill.docName = cell(r, DetCol::Kind);
        bill.docPref = cell(r, DetCol::Pref);
        bill.docNo = qint64(m_rows->number(r, DetCol::No));
        // The dates must be parsed in the format cellsOf wrote them in; text that does not fit it
        // gives an invalid QDate.
        bill.docDate = QDate::fromString(cell(r, DetCol::Date), Documents::dateFormat());
        bill.dueDate = QDate::fromString(cell(r, DetCol::Due), Documents::dateFormat());
        bill.amount = BillWise::paisa(m_rows->number(r, DetCol::Amount));
        bill.extTail = cell(r, DetCol::ExtTail);
        b.bills << bill;
    }
    return b;
}

void frmOpBalDEt::OpDetCalNet()
{
    // The total is signed, debit positive: -150 shows as "150.00" and "Cr", and zero shows as
    // "Dr".
    const double total = breakup().total();
    lblOpAmtTot->setText(LibFun01::FormatNumber(qAbs(total), 2));
    lblDrCr2->setText(total < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
    const OpBalBreakup::OnAccount rest =
        OpBalBreakup::onAccount(breakup(), LibFun01::Val(lblOpAmt->text()), lblDrCr1->text());
    lblValOnAct->setText(LibFun01::FormatNumber(rest.amount, 2));
    lblDrCr3->setText(rest.side);
}

void frmOpBalDEt::removeRow(int row)
{
    // The key is kept only in the row's cells, so it has to be read before the line goes. A bill
    // not stored yet has no key and leaves nothing to remember.
    const qint64 key = cell(row, DetCol::Key).toLongLong();
    if (key > 0)
        m_b.removed << key;
    m_filling = true;
    m_rows->removeLine(row);
    m_filling = false;
    OpDetCalNet();
}

// Runs after a cell is committed, and directly from enterCell. Emptying the kind deletes the line,
// an unknown kind is reported, and a known one fills the cells that depend on it. A new amount
// refreshes the totals.
void frmOpBalDEt::cellChanged(int row, int col)
{
    if (m_filling || row >= m_rows->lineCount())
        return;
    if (col == DetCol::Kind) {
        const QString text = cell(row, DetCol::Kind);
        if (text.trimmed().isEmpty()) {
            removeRow(row);
            return;
        }
        QString exact;
        const int docId = OpBalBreakup::docKindByName(g().cnSet1, text, &exact);
        if (docId == 0) {
            // A line just begun goes again; a bill already there keeps its kind's number.
            if (cell(row, DetCol::DocId).isEmpty())
                removeRow(row);
            else
                m_rows->setText(row, DetCol::Kind, QString());
            Msg::info(QStringLiteral("The following Document not found in master.\n") + text,
                      QStringLiteral("Informative message"));
            return;
        }
        OpBalBreakup::Bill b;
        // A bill with nothing but its kind is enough for cellsOf to work out the Side and Sign
        // cells.
        b.docId = docId;
        const QStringList kindCells = cellsOf(b);
        m_filling = true;
        m_rows->setText(row, DetCol::Kind, exact);
        // Only these three cells are copied. The others in kindCells belong to an empty bill, with
        // number "0" and amount "0.00", and would overwrite what the row already holds.
        for (int c : {int(DetCol::DocId), int(DetCol::Side), int(DetCol::Sign)})
            m_rows->setText(row, c, kindCells.at(c));
        m_filling = false;
        setCurrent(row, DetCol::Pref);
    } else if (col == DetCol::Amount) {
        OpDetCalNet();
    }
}

// A row equal to lineCount() is allowed, being the blank row where a new bill begins: with two
// bills, row 2 is accepted and row 3 ignored. cellChanged is called by hand afterwards, once
// m_filling is off again, as it would otherwise return at once.
void frmOpBalDEt::enterCell(int row, int col, const QString& text)
{
    if (row > m_rows->lineCount())
        return;
    m_filling = true;
    m_rows->enter(row, col, text);
    m_filling = false;
    cellChanged(row, col);
}

// Sees the keys that reach the grid itself. Enter moves one cell on. Typing from Pref to Amount is
// refused until the row has a kind, because breakup() would skip such a row; keys without text,
// such as the arrows, pass.
bool frmOpBalDEt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fg && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = fg->currentIndex().row();
        const int col = fg->currentIndex().column();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            setCurrent(row, col >= DetCol::Amount ? DetCol::Kind : col + 1);
            return true;
        }
        if (col >= DetCol::Pref && col <= DetCol::Amount && !key->text().isEmpty() &&
            cell(row, DetCol::DocId).isEmpty()) {
            Msg::info(QStringLiteral("Please select the Doc type the proceed."),
                      QStringLiteral("Validation message"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Judges the grid as it stands now against the amount and side in the heading, and shows the
// message itself, so callers need only the result.
bool frmOpBalDEt::checkPasses()
{
    const QString message = OpBalBreakup::check(breakup(), LibFun01::Val(lblOpAmt->text()), lblDrCr1->text());
    if (message.isEmpty())
        return true;
    Msg::info(message, QStringLiteral("Validation message"));
    return false;
}

bool frmOpBalDEt::cmdOk_Click()
{
    if (!checkPasses())
        return false;
    m_closing = true;
    accept();
    return true;
}

bool frmOpBalDEt::cmdCancel_Click()
{
    if (!checkPasses())
        return false;
    m_closing = true;
    // The qualified call goes straight to QDialog and past the override below, so the check is not
    // run a second time.
    QDialog::reject();
    return true;
}

// The result of the check is not used here: the message is shown and the window closes either way.
void frmOpBalDEt::reject()
{
    // Closed by the window's close box or Escape: the check speaks, nothing is kept.
    if (!m_closing)
        checkPasses();
    QDialog::reject();
}
