/*
 * Edits the opening balances of accounts in a grid whose real data is m_sheet; the grid holds just
 * text, rebuilt from the sheet by fillGrid. A finished cell goes through cellChanged into the
 * sheet, after which Enter moves the cursor on, and a confirmed side opens the account's break-up.
 * Break-ups stay on their rows until saving. Saving validates the sheet, runs the bill-wise dialog
 * for each proposal and only then writes. m_older selects a variant without stock value and
 * break-ups, whose two totals must agree. m_dirty decides whether closing asks about saving.
 */
#include "FrmOpenBal.h"

#include "AccountForms.h"
#include "AccountStore.h"
#include "Dialogs.h"
#include "FormErrors.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "Rounding.h"
#include "RptOpBal.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmOpBalDEt.h"

#include "NumberInput.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using ObCol = OpBal::GridCol;

const QString kValidationMsg = QStringLiteral("Validation message");

} // namespace

// Builds the widgets first and reads the data last, because the load fills the grid, labels and
// stock box made above. A database error during the load is reported, and the window still opens
// with the rows the sheet has by then.
FrmOpenBal::FrmOpenBal(bool older, QWidget* parent)
    : QWidget(parent), m_older(older),
      m_sheet(g().cnMaster, g().cnYear, g().intCompId, g().intYearId, g().intLocId, g().dtYearFrom)
{
    setObjectName(older ? QStringLiteral("FrmOpenBalOld") : QStringLiteral("FrmOpenBal"));
    setWindowTitle(QStringLiteral("Account Opening Balance"));
    resize(744, 385);

    m_rows = new Documents::GridRows(OpBal::gridColumns(older,
                                                        [] {
                                                            // The names are queried through this callback and
                                                            // not from a list kept by the window.
                                                            QStringList names;
                                                            for (const OpBal::Account& a :
                                                                 OpBal::accounts(g().cnMaster, g().intCompId))
                                                                names << a.name;
                                                            return names;
                                                        }),
                                     this);
    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setFont(QFont(QStringLiteral("Verdana")));
    Fg->setModel(m_rows);
    Documents::GridDelegate* editors = Documents::bindGrid(Fg, m_rows->columns());
    Fg->installEventFilter(this);
    // Edits reach the sheet after the editor has closed: a handler that rebuilds the grid or opens
    // the break-up must not run while the view is still committing the editor.
    connect(editors, &Documents::GridDelegate::committed, this, &FrmOpenBal::cellChanged);
    // Enter in a cell's box moves on as Enter on the grid does, once the box has closed and the
    // value is in: one Enter per cell. A name that found no account keeps its box (or the row
    // stays without an account), and a grid rebuilt meanwhile has moved the cursor itself.
    connect(editors, &Documents::GridDelegate::entered, this, [this](int row, int col) {
        // Either the cursor is already somewhere else or the cell still has its box open, as after
        // editName. Moving on would then pull the user away from the place just set.
        if (Fg->currentIndex() != m_rows->index(row, col) || Fg->indexWidget(Fg->currentIndex()))
            return;
        // Read from the sheet and not from the grid text, since a code or name that was refused
        // leaves the sheet's row without an account.
        const bool hasAccount = row < m_sheet.rows.size() && m_sheet.rows.at(row).actId != 0;
        if ((col == ObCol::Name || col == ObCol::Code) && !hasAccount)
            return;
        if (col == ObCol::Side) {
            // The cursor moves before sideConfirmed, which may run the modal break-up dialog and
            // return only when that is closed. The user then comes back to the next column. In the
            // older form the cursor stays on the side.
            if (!m_older)
                setCurrent(row, col + 1);
            sideConfirmed(row);
            return;
        }
        moveOnFrom(row, col);
    });

    txtOpStkVal = new QLineEdit(this);
    txtOpStkVal->setObjectName(QStringLiteral("txtOpStkVal"));
    NumberInput::apply(txtOpStkVal, NumberInput::kAmount);
    cmdGetStkVal = new QPushButton(QStringLiteral("&Get Op. Stock Value"), this);
    cmdGetStkVal->setObjectName(QStringLiteral("cmdGetStkVal"));
    lblDrTotal = new QLabel(this);
    lblDrTotal->setObjectName(QStringLiteral("lblDrTotal"));
    lblCrTotal = new QLabel(this);
    lblCrTotal->setObjectName(QStringLiteral("lblCrTotal"));
    lblOpDiffAct = new QLabel(QStringLiteral("Opening Balance Differnce"), this);
    lblOpDiffAct->setObjectName(QStringLiteral("lblOpDiffAct"));
    lblOpDiff = new QLabel(this);
    lblOpDiff->setObjectName(QStringLiteral("lblOpDiff"));
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));

    auto* figures = new QGridLayout;
    auto* stockLabel = new QLabel(QStringLiteral("Opening Stock Value"), this);
    figures->addWidget(stockLabel, 0, 0);
    figures->addWidget(txtOpStkVal, 0, 1);
    figures->addWidget(cmdGetStkVal, 0, 2);
    figures->addWidget(new QLabel(QStringLiteral("Dr Total :"), this), 1, 0);
    figures->addWidget(lblDrTotal, 1, 1);
    figures->addWidget(new QLabel(QStringLiteral("Cr Total :"), this), 2, 0);
    figures->addWidget(lblCrTotal, 2, 1);
    figures->addWidget(lblOpDiffAct, 3, 0);
    figures->addWidget(lblOpDiff, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(figures);
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdPrint);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Fg, 1);
    layout->addLayout(buttons);

    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        RptOpBal report(this);
        Dialogs::exec(report);
    });
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        // Inside an MDI area the frame has to be closed, or it would be left standing empty.
        // Closing it closes this widget as well, so closeEvent still gets to ask about unsaved
        // changes.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(txtOpStkVal, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The sheet keeps the stock value as typed text, and the difference is worked out again at
        // each keystroke.
        m_sheet.stockText = text;
        showTotals();
    });
    connect(cmdGetStkVal, &QPushButton::clicked, this, [this] {
        // Setting the text fires textChanged, so the fetched value reaches the sheet by the same
        // path as a typed one.
        txtOpStkVal->setText(
            LibFun01::FormatNumber(OpBal::openingStockValue(g().cnYear, g().intCompId, g().intYearId), 2));
    });

    if (older) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtOpStkVal, cmdGetStkVal, lblOpDiffAct, lblOpDiff, stockLabel})
            w->hide();
    }
    try {
        // Runs before the load, so that the sheet is read with the fixed accounts already seen to.
        if (!older)
            OpBal::ensureFixedAccounts(g().cnMaster, g().intCompId, g().intYearId);
        m_sheet.load(older);
        lblOpDiffAct->setText(
            db::scalar(g().cnMaster, QStringLiteral("select ActName from ActMst where ActId = 13"))
                .toString());
    } catch (const db::DbError& e) {
        reportSaveError(e);
    }
    {
        // The text comes from the sheet, so there is no need to send it back through textChanged;
        // fillGrid below shows the totals.
        const QSignalBlocker block(txtOpStkVal);
        txtOpStkVal->setText(m_sheet.stockText);
    }
    fillGrid();
    LibFun01::InstallFormKeys(this);
}

// Throws away the grid's lines and writes them again from m_sheet. Whatever was typed but not
// taken into the sheet disappears here, which is how a refused entry is undone on screen.
void FrmOpenBal::fillGrid()
{
    // While this is set, cellChanged returns at once, so refilling neither counts as an edit nor
    // starts another refill.
    m_filling = true;
    // Remembered because clearing the lines takes the current cell away.
    const QModelIndex current = Fg->currentIndex();
    m_rows->clearLines();
    for (const OpBal::Row& row : m_sheet.rows) {
        QStringList cells(m_rows->columnCount());
        cells[ObCol::Code] = row.code;
        cells[ObCol::Name] = row.name;
        cells[ObCol::Amount] = LibFun01::FormatNumber(row.amount, 2);
        cells[ObCol::Side] = row.side;
        cells[ObCol::Remark] = row.remark;
        // An id of 0 means none and is shown as an empty cell.
        cells[ObCol::ActId] = row.actId ? QString::number(row.actId) : QString();
        // These two columns are filled in the newer form only.
        if (!m_older) {
            cells[ObCol::OpBalId] = row.opBalId ? QString::number(row.opBalId) : QString();
            cells[ObCol::Flag] = row.withBreakup() ? QStringLiteral("1") : QString();
        }
        m_rows->appendLine(cells);
    }
    // The grid may have become shorter. A cursor that was on row 5 goes to row 4 when only rows 0
    // to 4 are left.
    if (current.isValid())
        setCurrent(qMin(current.row(), m_rows->rowCount() - 1), current.column());
    m_filling = false;
    showTotals();
}

void FrmOpenBal::setCurrent(int row, int col)
{
    Fg->setCurrentIndex(m_rows->index(row, col));
}

void FrmOpenBal::showTotals()
{
    lblDrTotal->setText(LibFun01::FormatNumber(m_sheet.debitTotal(), 2));
    lblCrTotal->setText(LibFun01::FormatNumber(m_sheet.creditTotal(), 2));
    lblOpDiff->setText(m_sheet.differenceText());
}

// Enters a value without a cell editor: the text is set first, because cellChanged reads it back
// from the grid, and a side is then confirmed as Enter would do. A row outside the grid is
// ignored.
void FrmOpenBal::enterCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= m_rows->rowCount())
        return;
    m_rows->setText(row, col, text);
    cellChanged(row, col);
    if (col == ObCol::Side)
        sideConfirmed(row);
}

// With ten rows, the remark of row 3 leads to the code of row 4, while the remark of row 9 leads
// back to the code of row 9. In the older form the remark always returns to the code of its own
// row.
void FrmOpenBal::moveOnFrom(int row, int col)
{
    // One column right; from the remark to the code of the next row.
    if (col >= ObCol::Remark)
        setCurrent(m_older ? row : qMin(row + 1, m_rows->rowCount() - 1), ObCol::Code);
    else
        setCurrent(row, col + 1);
}

void FrmOpenBal::sideConfirmed(int row)
{
    // Every confirmed side opens the bill-wise break-up of the row's account.
    if (m_older || row < 0 || row >= m_sheet.rows.size() || m_sheet.rows.at(row).actId == 0)
        return;
    openBreakup(row);
}

// Carries one cell's text into the sheet and then rebuilds the grid, whether the value was taken
// or refused. Rows past the end of the sheet are blank lines: only choosing an account turns one
// into a real row, so an amount, side or remark put there is dropped.
void FrmOpenBal::cellChanged(int row, int col)
{
    if (m_filling)
        return;
    m_dirty = true;
    const QString text = m_rows->text(row, col);
    const bool isData = row < m_sheet.rows.size();
    QString unknownName;
    // Adds a single row, which is enough when the entry is on the first blank line: with three
    // rows in the sheet, row index 3 becomes valid. It is called only once an account has been
    // accepted, so a refused entry leaves no empty row behind.
    auto ensureRow = [&] {
        if (row >= m_sheet.rows.size())
            m_sheet.rows << OpBal::Row{};
    };
    // An account may stand on one row only. If it is found on another, the sheet stays unchanged
    // and the message names that row counting from 1, so index 2 is reported as row 3.
    auto takeAccount = [&](const OpBal::Account& a) {
        const int other = m_sheet.rowOfAccount(a.actId, row);
        if (other >= 0) {
            Msg::info(QStringLiteral("This is account is already selected in row ") +
                          QString::number(other + 1),
                      QStringLiteral("Validatino message"));
            return;
        }
        ensureRow();
        m_sheet.setAccount(row, a);
    };

    switch (col) {
    case ObCol::Code:
        // Clearing the code removes the whole row, whereas clearing the name further down keeps
        // the row and gives it an empty account.
        if (text.trimmed().isEmpty()) {
            if (isData)
                m_sheet.removeRow(row);
            break;
        }
        if (const OpBal::Account a = OpBal::accountByCode(g().cnMaster, g().intCompId, text); a.actId > 0)
            takeAccount(a);
        else
            Msg::info(QStringLiteral("There is no Account with this code!"), kValidationMsg);
        break;
    case ObCol::Name:
        if (text.trimmed().isEmpty()) {
            if (isData)
                m_sheet.setAccount(row, OpBal::Account{});
            break;
        }
        if (const OpBal::Account a = OpBal::accountByName(g().cnMaster, g().intCompId, text); a.actId > 0) {
            takeAccount(a);
            break;
        }
        // The name stays typed in its box, so that Enter looks it up again once the account
        // exists; while the account master is open to add it, that window keeps the keyboard.
        unknownName = text;
        if (m_older) {
            Msg::info(QStringLiteral("The following Account not found in master.\n") + text,
                      QStringLiteral("Informative message"));
        } else if (Msg::show(QStringLiteral("The following Account not found in master.\n") + text +
                                 QStringLiteral("\nDo you want to add?"),
                             Msg::Icon::Question, QString(), Msg::Buttons::YesNo) == Msg::Answer::Yes) {
            unknownName.clear();
            AccountForms::AddPartyOnTheFly(text.trimmed(), AccountStore::kDebtorsGroupId);
        }
        break;
    case ObCol::Amount:
        if (isData)
            m_sheet.rows[row].amount = BillWise::paisa(LibFun01::Val(text));
        break;
    case ObCol::Side:
        if (isData) {
            // Exactly "Cr" is a credit; other text, an empty cell included, becomes "Dr", so the
            // sheet gets one of just these two values from here.
            m_sheet.rows[row].side =
                text == QLatin1String("Cr") ? QStringLiteral("Cr") : QStringLiteral("Dr");
        }
        break;
    case ObCol::Remark:
        if (isData)
            m_sheet.rows[row].remark = text;
        break;
    default:
        break;
    }
    // The rebuild has to come before editName, since clearing the lines would take away the name
    // box that editName opens.
    fillGrid();
    if (!unknownName.isEmpty())
        editName(row, unknownName);
}

// Opens the name box again with the unknown name in it. The index is looked up afresh, because the
// one from before the rebuild is no longer valid, and the row is held within the grid. Once the
// editor is open, indexWidget returns it; that same test keeps the Enter handler in the
// constructor from moving on.
void FrmOpenBal::editName(int row, const QString& text)
{
    const QModelIndex index = m_rows->index(qMin(row, m_rows->rowCount() - 1), ObCol::Name);
    Fg->setCurrentIndex(index);
    Fg->setFocus();
    Fg->edit(index);
    if (auto* combo = qobject_cast<QComboBox*>(Fg->indexWidget(index)))
        combo->setEditText(text);
}

// Needs a row that exists and has an account, which sideConfirmed checks. A break-up already kept
// on the row is preferred to the stored one, so opening it again shows the edits not yet saved.
void FrmOpenBal::openBreakup(int row)
{
    OpBal::Row& r = m_sheet.rows[row];
    const OpBalBreakup::Breakup b = r.breakup ? *r.breakup
                                              : OpBalBreakup::load(g().cnYear, g().cnSet1, g().intCompId,
                                                                   g().intYearId, g().intLocId, r.actId);
    frmOpBalDEt dlg(this);
    dlg.setBreakup(b, r.amount, r.side, r.name);
    dlg.DispInfo();
    // Just the break-up is taken back, not the amount or side. It stays in memory on the row until
    // the sheet is saved; on cancel the row keeps what it had.
    if (Dialogs::exec(dlg) == QDialog::Accepted)
        m_sheet.rows[row].breakup = dlg.breakup();
    Fg->setFocus();
}

// Handles keys pressed on the grid itself. Enter is consumed here, so the view does not act on it
// too.
bool FrmOpenBal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Fg && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = Fg->currentIndex().row();
        const int col = Fg->currentIndex().column();
        const bool hasAccount = row >= 0 && row < m_sheet.rows.size() && m_sheet.rows.at(row).actId != 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter on a name without an account is the way out of the grid: the focus goes to the
            // next widget instead of to the amount.
            if (!m_older && col == ObCol::Name && !hasAccount) {
                focusNextChild();
            } else if (col == ObCol::Side && hasAccount && !m_older) {
                // Enter on the side as it stands confirms it, as the side box's Enter does.
                setCurrent(row, col + 1);
                sideConfirmed(row);
            } else {
                moveOnFrom(row, col);
            }
            return true;
        }
        // From the amount to the remark, typing needs an account first. Keys that carry no text,
        // such as the arrows, pass, so the cursor can still move across a blank line.
        if (col >= ObCol::Amount && col <= ObCol::Remark && !hasAccount && !key->text().isEmpty()) {
            Msg::info(QStringLiteral("Please select the Account first."), kValidationMsg);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Serves loading errors as well as saving errors. When reportCommon returns true the error has
// been dealt with, and a second message would be one too many.
void FrmOpenBal::reportSaveError(const std::exception& ex)
{
    if (FormErrors::reportCommon(ex, QStringLiteral("Help message - Save bill after some time")))
        return;
    Msg::show(FormErrors::saveFailureText(QStringLiteral("(Saving): "), ex), Msg::Icon::Warning,
              QStringLiteral("Informative message"));
}

// Writes nothing: it is the extra check of the older form, run before the common part of
// CmdSave_Click.
bool FrmOpenBal::saveOlder()
{
    if (!Rounding::samePaisa(m_sheet.debitTotal(), m_sheet.creditTotal())) {
        Msg::info(QStringLiteral("'Dr Total' is not matching with 'Cr Total'"),
                  QStringLiteral("Validation Message"));
        Fg->setFocus();
        return false;
    }
    return true;
}

// The steps go from checks to questions to writing, so each early return before the save leaves
// the opening balances unwritten. The result tells closeEvent whether the window may go.
bool FrmOpenBal::CmdSave_Click()
{
    if (m_older && !saveOlder())
        return false;
    int badRow = -1;
    const QString problem = m_sheet.validate(&badRow);
    if (!problem.isEmpty()) {
        Msg::info(problem, QStringLiteral("Validatino message"));
        setCurrent(badRow, ObCol::Name);
        return false;
    }
    try {
        QList<BillWise::Proposal> proposals = m_sheet.proposals();
        // Taken by reference because run puts the user's allocation into p, and the save below
        // needs the changed list. Cancelling one dialog gives up the whole save, including the
        // allocations already confirmed in this loop.
        for (BillWise::Proposal& p : proposals) {
            if (FrmBilAdjDoc::run(p, this) == BillWise::Outcome::Cancelled) {
                Msg::info(QStringLiteral("The bill wise adjustment of ") + p.accountName +
                          QStringLiteral(" was closed without saving. The opening balances are not saved."));
                return false;
            }
        }
        m_sheet.save(proposals, m_older, g().dtYearFrom);
    } catch (const std::exception& e) {
        reportSaveError(e);
        return false;
    }
    // Cleared only after the save has succeeded, and before CmdClose is clicked below; otherwise
    // closeEvent would ask about changes that are already stored.
    m_dirty = false;
    m_saved = true;
    // A separate step after the balances are stored. If it fails, the error is shown, but the save
    // still counts as done and the result stays true.
    if (!m_older && g().cnSet.isValid()) {
        try {
            OpBal::Sheet::storeStockValue(g().cnSet, g().cnYear, g().intCompId, g().intYearId);
        } catch (const db::DbError& e) {
            reportSaveError(e);
        }
    }
    Msg::show(QStringLiteral("Records Saved."), Msg::Icon::Information, QString());
    fillGrid();
    // When closeEvent itself asked for the save, the window is already closing, and clicking Close
    // would start a second close inside the first.
    if (!m_older && !m_inClose)
        CmdClose->click();
    return true;
}

void FrmOpenBal::closeEvent(QCloseEvent* event)
{
    if (m_dirty) {
        m_inClose = true;
        const Msg::Answer a = Msg::show(QStringLiteral("Do you want to save the changes?"),
                                        Msg::Icon::Question, QString(), Msg::Buttons::YesNoCancel);
        // The save runs only for Yes. Cancel, or a save that fails or is given up, keeps the
        // window open; No closes it and drops the changes.
        const bool stay = a == Msg::Answer::Cancel || (a == Msg::Answer::Yes && !CmdSave_Click());
        m_inClose = false;
        if (stay) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
