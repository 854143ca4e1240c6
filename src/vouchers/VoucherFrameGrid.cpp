// The voucher window's line grid: its columns and lists bound to the one delegate, what a cell
// takes (accounts by code or name, amounts, sides, cheques), the totals and the Enter walk.
#include "VoucherFrame.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "VoucherBoxes.h"
#include "VoucherLines.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

// The list models are filled first, then attached to a local copy of the kind's columns, and only
// then do the row model and the delegate receive those columns. The checks and writers capture
// this and read the members when they run, so a header account chosen later still counts.
void VoucherFrame::bindGrid()
{
    QList<Documents::GridColumn> columns = m_kind.columns;
    auto* lineNames = new QStandardItemModel(this);
    auto* underNames = new QStandardItemModel(this);
    auto* bankNames = new QStandardItemModel(this);
    // One try covers all the lists: a database error is reported once, the lists not yet loaded
    // stay empty, and the grid is still bound below.
    try {
        const Globals& s = g();
        Entry::loadAccounts(*lineNames, s.cnMaster, s.intCompId, m_kind.lineAccounts.types,
                            m_kind.lineAccounts.exclude);
        if (m_kind.hasUnderColumns())
            Entry::loadAccounts(*underNames, s.cnMaster, s.intCompId, m_kind.underAccounts.types,
                                m_kind.underAccounts.exclude);
        if (m_kind.at.bank >= 0)
            Entry::loadAccounts(*bankNames, s.cnMaster, s.intCompId, {QStringLiteral("BANK")});
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
    // Must run before the columns go to GridRows and the delegate, so that the name columns arrive
    // there with their list providers set.
    for (Documents::GridColumn& c : columns) {
        if (c.number == m_kind.at.name)
            c.listModel = [lineNames] { return lineNames; };
        else if (c.number == m_kind.at.underName)
            c.listModel = [underNames] { return underNames; };
        else if (c.number == m_kind.at.bank)
            c.listModel = [bankNames] { return bankNames; };
    }
    m_rows = new Documents::GridRows(columns, this);
    Fg->setModel(m_rows);
    m_delegate = Documents::bindGrid(Fg, columns);
    Documents::askWidthOfColumns(Fg);
    m_delegate->setEntryKeys(true);
    m_delegate->setGate([this](int row, int col) { return gate(row, col); });
    // The accounts of a line, and the under account of a personal line, by code or by name.
    for (int col : {m_kind.at.code, m_kind.at.name, m_kind.at.underCode, m_kind.at.underName}) {
        // A negative column number means the kind has no such column, so nothing is registered for
        // it.
        if (col < 0)
            continue;
        m_delegate->setColumnCheck(col,
                                   [this](int r, int c, const QString& t) { return checkAccount(r, c, t); });
        m_delegate->setColumnWriter(col,
                                    [this](int r, int c, const QString& t) { return writeAccount(r, c, t); });
    }
    if (m_kind.lineSides) {
        // Either side may be 0 (the other holds the line's amount); a cheque date is checked; the
        // drawn-on bank is looked up among the banks.
        m_delegate->setColumnCheck(m_kind.at.chqDate,
                                   [this](int r, int c, const QString& t) { return checkSideCell(r, c, t); });
        m_delegate->setColumnCheck(m_kind.at.bank,
                                   [this](int r, int c, const QString& t) { return checkSideCell(r, c, t); });
        m_delegate->setColumnWriter(m_kind.at.bank,
                                    [this](int r, int, const QString& t) { return writeBank(r, t); });
    } else {
        // An amount of 0 keeps the editor open, without a word.
        m_delegate->setColumnCheck(m_kind.at.amount, [](int, int, const QString& typed) {
            return Documents::CellText::leadingNumber(typed) == 0 ? Documents::Refusal::silent()
                                                                  : Documents::Refusal::none();
        });
    }
    // The last argument tells the row check whether the header is a bank account; it is evaluated
    // at each check, as m_headerGroupType changes with the header account.
    m_delegate->setRowCheck([this](int row) {
        return Vouchers::Lines::rowRefusal(*m_rows, m_kind, row, m_headerGroupType == QLatin1String("BANK"));
    });
    // Enter on the name cell of a row without account ends the entry: the focus leaves the grid.
    m_delegate->setEndsEntry([this](int row, int col) {
        return col == m_kind.at.name && m_rows->number(row, m_kind.at.actId) <= 0;
    });
    connect(m_delegate, &Documents::GridDelegate::entered, this, &VoucherFrame::cellEntered);
    connect(m_delegate, &Documents::GridDelegate::passed, this, &VoucherFrame::cellPassed);
    connect(m_delegate, &Documents::GridDelegate::committed, this, [this] { showTotal(); });
}

// ---- Grid ----

Documents::Refusal VoucherFrame::gate(int row, int col) const
{
    using Documents::Refusal;
    // A saved voucher on view takes no key but the grid's own movement.
    if (m_state != State::Entering && m_state != State::Editing)
        return Refusal::silent();
    // With amounts only, the gate opens just the amount and credit columns; accounts, cheques and
    // banks stay closed.
    if (m_amountsOnly && col != m_kind.at.amount && col != m_kind.at.credit)
        return Refusal::silent();
    // This leans on the column order: code and name must not stand right of the name column, or a
    // row without an account could never be given one.
    if (col > m_kind.at.name && m_rows->number(row, m_kind.at.actId) <= 0)
        return Refusal::info(QStringLiteral("Please select the Account first."),
                             QStringLiteral("Validation message"));
    // A line holds a debit or a credit, never both.
    if (m_kind.lineSides && ((col == m_kind.at.amount && m_rows->number(row, m_kind.at.credit) > 0) ||
                             (col == m_kind.at.credit && m_rows->number(row, m_kind.at.amount) > 0)))
        return Refusal::silent();
    if (m_kind.hasUnderColumns() && (col == m_kind.at.underCode || col == m_kind.at.underName) &&
        m_rows->text(row, m_kind.at.groupType).trimmed().toUpper() != Vouchers::Lines::kPersonal)
        return Refusal::info(QStringLiteral("Selected account is not Personal account."),
                             QStringLiteral("Validation Message"));
    return Refusal::none();
}

// Looks the typed text up and leaves the result in m_found, which writeAccount then writes without
// a second query. The writer therefore relies on this check having run for the same text just
// before it.
Documents::Refusal VoucherFrame::checkAccount(int row, int col, const QString& typed)
{
    using Documents::Refusal;
    // Cleared before anything can return, so a refused or failed lookup cannot leave an earlier
    // cell's account for the writer.
    m_found = {};
    // Empty text passes because it is how a line's account is removed; writeAccount does the
    // clearing.
    if (typed.trimmed().isEmpty())
        return Refusal::none();
    // The under account of a personal line is looked up among its own accounts, and may repeat.
    const bool under = m_kind.hasUnderColumns() && (col == m_kind.at.underCode || col == m_kind.at.underName);
    const bool byCode = col == (under ? m_kind.at.underCode : m_kind.at.code);
    try {
        const Globals& s = g();
        const Vouchers::GroupFilter& filter = under ? m_kind.underAccounts : m_kind.lineAccounts;
        m_found = Vouchers::findAccount(s.cnMaster, s.intCompId, typed, byCode, filter);
        // Part of a name stands for the first entry the name list shows for it, as Enter on the
        // open list would take.
        if (!m_found.found() && !byCode)
            m_found = Vouchers::firstAccountStartingWith(s.cnMaster, s.intCompId, typed, filter);
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
        // The database error has just been shown, so the refusal itself carries no second message.
        return Refusal::silent();
    }
    if (!m_found.found())
        return Vouchers::Lines::unknownAccount(byCode);
    if (under)
        return Refusal::none();
    // The Tag of the header's code box holds the id of the header account; it is passed along with
    // the row so that the candidate can be judged against both the header and the other lines.
    return Vouchers::Lines::accountRefusal(*m_rows, m_kind, row, m_found.actId,
                                           txtActCode->property("Tag").toLongLong());
}

// Returns whether the cell was taken. The account comes from m_found, not from the typed text, so
// part of a name ends up as the full account found for it.
bool VoucherFrame::writeAccount(int row, int col, const QString& typed)
{
    if (!m_delegate->writingByEnter())
        return false; // an account is taken only by Enter
    const bool under = m_kind.hasUnderColumns() && (col == m_kind.at.underCode || col == m_kind.at.underName);
    if (typed.trimmed().isEmpty()) {
        // Emptying an under account clears only the under account; emptying the line's own account
        // goes through clearAccount, which may change the amounts, hence the fresh total.
        if (under)
            Vouchers::Lines::setUnderAccount(*m_rows, m_kind, row, {}, QString());
        else
            Vouchers::Lines::clearAccount(*m_rows, m_kind, row);
        showTotal();
        return true;
    }
    if (!m_found.found())
        return false;
    if (under)
        Vouchers::Lines::setUnderAccount(*m_rows, m_kind, row, m_found, balanceOf(m_found.actId));
    else
        Vouchers::Lines::setAccount(*m_rows, m_kind, row, m_found, balanceOf(m_found.actId));
    // Only the line's own account brings a proposed amount; choosing an under account leaves the
    // amounts alone.
    if (m_kind.lineSides && !under)
        proposeAmount(row);
    return true;
}

// On a database error the list is empty, after the error has been reported.
QStringList VoucherFrame::noteList() const
{
    try {
        return Vouchers::Denominations::notes(g().cnMaster);
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
    return {};
}

void VoucherFrame::showTotal()
{
    if (!m_kind.lineSides) {
        lblTotal->setText(Vouchers::Lines::totalText(*m_rows, m_kind));
        return;
    }
    const Vouchers::Lines::SidePaise lines = Vouchers::Lines::sideTotals(*m_rows, m_kind);
    auto money = [](qint64 paise) { return QString::number(double(paise) / 100.0, 'f', 2); };
    if (!m_headerTyped) {
        // Until the header amounts are typed they balance the lines.
        const bool wasRestoring = m_restoring;
        // While the flag is set headerAmountLeft ignores these boxes. The former value is put back
        // afterwards, not plain false, so a caller that is itself restoring keeps its protection.
        m_restoring = true;
        txtDebAmt->setText(money(qMax<qint64>(lines.credit - lines.debit, 0)));
        txtCrAmt->setText(money(qMax<qint64>(lines.debit - lines.credit, 0)));
        m_restoring = wasRestoring;
    }
    // Rounding is needed because a decimal amount is rarely exact in binary: 0.29 times 100 comes
    // out just below 29, and cutting it off would lose a paisa.
    auto paiseOf = [](const QLineEdit* box) { return std::llround(box->text().toDouble() * 100.0); };
    lblDebitTotal->setText(money(paiseOf(txtDebAmt) + lines.debit));
    lblTotal->setText(money(paiseOf(txtCrAmt) + lines.credit));
}

// Takes a header amount when its box is left. A debit above 0 must be confirmed, and any answer
// but Yes empties it.
void VoucherFrame::headerAmountLeft(QLineEdit* box)
{
    if (m_restoring || Entry::headerCheckSkipped(m_state, this))
        return;
    if (box == txtDebAmt && txtDebAmt->text().toDouble() > 0 &&
        Msg::show(QStringLiteral(
                      "This is Receipt voucher and you are entering Debit Amount\rDo you want to continue?"),
                  Msg::Icon::Information, QStringLiteral("Question"),
                  Msg::Buttons::YesNo) != Msg::Answer::Yes)
        txtDebAmt->clear();
    // Decided after the question, since the answer may have emptied the debit. With both amounts
    // at 0 the header goes back to balancing the lines, and showTotal below refills both boxes.
    m_headerTyped = txtDebAmt->text().toDouble() > 0 || txtCrAmt->text().toDouble() > 0;
    m_restoring = true;
    if (!box->text().isEmpty())
        box->setText(LibFun01::FormatNumber(box->text().toDouble(), 2));
    m_restoring = false;
    showTotal();
}

// A chosen line proposes what the header still lacks on the other side of a typed header amount.
void VoucherFrame::proposeAmount(int row)
{
    // With both header amounts typed the debit decides. With neither, nothing is proposed, as the
    // header then follows the lines.
    const double debit = txtDebAmt->text().toDouble();
    const double credit = txtCrAmt->text().toDouble();
    if (debit <= 0 && credit <= 0)
        return;
    // A header debit is balanced by line credits, and a header credit by line debits, which stand
    // in the amount column.
    const int side = debit > 0 ? m_kind.at.credit : m_kind.at.amount;
    QList<double> held;
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        // The row's own amount is left out, so choosing its account again replaces the earlier
        // proposal instead of counting it as already held. With a header debit of 1000.00 and
        // another line's credit of 600.00, the balance is worked out from 1000.00 and that 600.00
        // alone.
        if (r != row)
            held << m_rows->number(r, side);
    }
    const double proposed = Vouchers::Lines::balancingAmount(debit > 0 ? debit : credit, held);
    m_rows->setText(row, side, QString::number(proposed, 'f', 2));
    // The other side is set to zero because a line holds one side only; a leftover amount there
    // would make the gate close the proposed cell.
    m_rows->setText(row, side == m_kind.at.credit ? m_kind.at.amount : m_kind.at.credit,
                    QStringLiteral("0.00"));
    showTotal();
}

// Serves both the cheque date and the drawn-on bank. Only the bank path touches m_found, which it
// shares with checkAccount and hands on to writeBank. Empty text passes for both, as neither is
// demanded here.
Documents::Refusal VoucherFrame::checkSideCell(int row, int col, const QString& typed)
{
    using Documents::Refusal;
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return Refusal::none();
    const Globals& s = g();
    if (col == m_kind.at.chqDate) {
        const QDate d = Vouchers::Lines::chequeDate(t);
        if (!d.isValid())
            return Refusal::info(
                QStringLiteral("Type the cheque date as day, month and year: 1-4-2005 or 1.4.2005."),
                QStringLiteral("Information message"));
        // Both ends of the financial year are accepted.
        if (d < s.dtYearFrom || d > s.dtYearTo)
            return Refusal::info(QStringLiteral("Please Enter date between financial year"),
                                 QStringLiteral("Information"));
        return Refusal::none();
    }
    m_found = {};
    try {
        const Vouchers::GroupFilter banks{{QStringLiteral("BANK")}};
        // The whole name is tried first, so a bank whose name also begins another bank's name is
        // still found as itself.
        m_found = Vouchers::findAccount(s.cnMaster, s.intCompId, t, false, banks);
        if (!m_found.found())
            m_found = Vouchers::firstAccountStartingWith(s.cnMaster, s.intCompId, t, banks);
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
        return Refusal::silent();
    }
    if (!m_found.found())
        return Refusal::with(Refusal::Icon::Warning, QStringLiteral("There is no Bank with this name!"),
                             QStringLiteral("Validation message"));
    if (m_found.actId == txtActCode->property("Tag").toLongLong())
        return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Bank Name already selected."),
                             QStringLiteral("Validation Message"));
    // The bank is compared with the accounts of the other lines, not with their drawn-on banks, so
    // several lines may name the same bank.
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        if (r != row && qint64(m_rows->number(r, m_kind.at.actId)) == m_found.actId)
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("This account is already selected."),
                                 QStringLiteral("validation Message"));
    }
    return Refusal::none();
}

// Writes the name and the id together, so the bank shown and the bank stored cannot part; empty
// text clears both.
bool VoucherFrame::writeBank(int row, const QString& typed)
{
    if (!m_delegate->writingByEnter())
        return false;
    const bool empty = typed.trimmed().isEmpty();
    if (!empty && !m_found.found())
        return false;
    // The name written is the one found, which completes a bank typed only in part.
    m_rows->setText(row, m_kind.at.bank, empty ? QString() : m_found.name);
    m_rows->setText(row, m_kind.at.bankId, empty ? QString() : QString::number(m_found.actId));
    return true;
}

void VoucherFrame::showChequeColumns(bool shown)
{
    if (!m_kind.lineSides)
        return;
    // The bank column's hidden state also tells cellEntered which column ends a line, so these
    // three columns must be shown and hidden together.
    showColumns({{m_kind.at.chqNo, 110}, {m_kind.at.chqDate, 110}, {m_kind.at.bank, 220}}, shown);
}

void VoucherFrame::showUnderColumns(bool shown)
{
    if (!m_kind.hasUnderColumns())
        return;
    showColumns({{m_kind.at.underCode, 100}, {m_kind.at.underName, 220}, {m_kind.at.underBalance, 120}},
                shown);
}

// Shows the columns at their widths (pixels), or hides them; the grid asks for its new width.
void VoucherFrame::showColumns(const QList<QPair<int, int>>& widths, bool shown)
{
    for (const auto& [col, width] : widths) {
        // Visibility is kept in two places, the row model's width and the view's hidden flag, and
        // both change here; cellPassed asks both when it looks for the next column.
        m_rows->setWidth(col, shown ? width : 0);
        Fg->setColumnHidden(col, !shown);
        if (shown)
            Fg->setColumnWidth(col, width);
    }
    Documents::askWidthOfColumns(Fg);
}

void VoucherFrame::moveTo(int row, int col)
{
    Fg->setFocus();
    Fg->setCurrentIndex(m_rows->index(row, col));
}

// Runs after Enter has taken a cell: refreshes the totals, then chooses the next cell. The row may
// lie past the end by now, so it is held to the last row before use.
void VoucherFrame::cellEntered(int row, int col)
{
    showTotal();
    if (m_kind.lineSides) {
        // After the last column shown (the bank, or the credit without cheques): the next line.
        const int last = Fg->isColumnHidden(m_kind.at.bank) ? m_kind.at.credit : m_kind.at.bank;
        // With cheques hidden the credit column ends the line. With them shown the walk goes on
        // through the cheque cells to the bank, and only then to the next line's code.
        if (col >= last) {
            moveTo(qMin(row + 1, m_rows->rowCount() - 1), m_kind.at.code);
            return;
        }
        cellPassed(qMin(row, m_rows->rowCount() - 1), col);
        return;
    }
    if (col == m_kind.at.amount) {
        // After the amount: the next line (receipt), or column 1 of the same line (payment).
        moveTo(m_kind.wrapToNextRow ? qMin(row + 1, m_rows->rowCount() - 1) : row, m_kind.at.code);
        return;
    }
    if (row >= m_rows->rowCount())
        row = m_rows->rowCount() - 1;
    cellPassed(row, col);
}

// Moves on from a cell without touching the totals. In kinds without line sides the amount
// normally ends the line, but a personal line goes on from there to its under account, until the
// under name is reached.
void VoucherFrame::cellPassed(int row, int col)
{
    // Enter moves on to the next column that takes a key; past the amount, to the next line.
    if (!m_kind.lineSides && col >= m_kind.at.amount &&
        !(m_kind.hasUnderColumns() && col < m_kind.at.underName &&
          m_rows->text(row, m_kind.at.groupType) == Vouchers::Lines::kPersonal)) {
        moveTo(qMin(row + 1, m_rows->rowCount() - 1), m_kind.at.code);
        return;
    }
    // Read-only and hidden columns are stepped over, so the same walk serves the grid with or
    // without its cheque or under columns.
    int next = col + 1;
    while (next < m_rows->columnCount() &&
           (!m_rows->column(next).editable || m_rows->column(next).hidden() || Fg->isColumnHidden(next)))
        ++next;
    // Nothing further right takes a key, so the walk goes to the code cell of the next line, or of
    // the same line when it is the last.
    if (next >= m_rows->columnCount())
        moveTo(qMin(row + 1, m_rows->rowCount() - 1), m_kind.at.code);
    else
        moveTo(row, next);
}
