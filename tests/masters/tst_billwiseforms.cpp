// The windows over the bill-wise engine and the opening balances: the adjustment dialog, the
// opening-balance window with its break-up, the settlement window and the report windows.
#include "BillWiseFixture.h"
#include "BillWiseForms.h"
#include "Dialogs.h"
#include "FormRegistry.h"
#include "FrmBilAdjAct.h"
#include "FrmBilAdjDoc.h"
#include "FrmOpenBal.h"
#include "FrmOpenBalOld.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "OpBalReports.h"
#include "ReportPreview.h"
#include "RptOpBal.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypedKeys.h"
#include "db/Transaction.h"
#include "frmOpBalDEt.h"
#include "frmOpnBalRpt.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <memory>

using namespace BillWiseFixture;

// Drives the bill-wise and opening-balance windows as a user would, by typed keys, direct cell
// entry and button handlers, and then checks labels, grid cells, focus, messages and stored rows.
// Tests that need data build an Env first, because the windows read their databases through the
// shared g(). Message boxes and nested dialogs are answered by a MsgRecorder and by handlers
// registered with Dialogs::answer, which must be in place before the action that opens them. The
// dialog tests seed open items, feed a proposal from BillWise::read to PopGrid and read back the
// outcome. QtTest runs the private slots in declaration order and pairs a slot with its data
// function by the _data suffix.
class TstBillWiseForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each test and before each data row, so a lock conflict gives up
    // after 100 ms instead of stalling the run.
    void init() { db::setBusyTimeoutMs(100); }
    // Runs after each test even when a QVERIFY has returned early, so the reset belongs here and
    // not at the end of a test body.
    void cleanup() { TestSeams::reset(); }
    void dialogShowsTheAllocation();
    void dialogShowsEveryColumnWhileTyping();
    void dialogRefusesTypedAmountAboveOpen();
    void dialogClosedIsCancelledNeverSilent();
    void dialogFirstKeyStartsTheBox_data();
    void dialogFirstKeyStartsTheBox();
    void dialogEnterMovesOnWithTheCursorStep();
    void dialogOnAccountTakesNoKey();
    void dialogPaintsTheCurrentCell();
    void openingBalanceWindowSavesInOneShortTransaction();
    void openingBalanceWindowRefusesKeysWithoutAccount();
    void openingBalanceNumbersAreAmounts();
    void olderFormNeedsEqualTotalsAndStaysOpen();
    void breakupWindowRefusesBillsNotAddingUp();
    void settlementWindowAdjustsTickedItems();
    void reportWindows();
    void formsAreRegistered();
};

// Checks the automatic allocation and the two ways of saving it. The open items of 300, 500 and
// 400 are filled in date order from 1000, so the third line gets only the 200 left over.
void TstBillWiseForms::dialogShowsTheAllocation()
{
    Env env;
    item(67, 1, "2", 300, day(1));
    item(67, 2, "2", 500, day(5));
    item(67, 3, "2", 400, day(9));
    FrmBilAdjDoc dlg;
    dlg.PopGrid(
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, "1", day(10)), 1000, BillWise::Status::New));
    QCOMPARE(dlg.lblAccount->text(), QString("Ravi Traders"));
    QCOMPARE(dlg.lblTotal->text(), QString("1000.00"));
    QCOMPARE(dlg.lblAdjust->text(), QString("1000.00"));
    QCOMPARE(dlg.lblUnAdjust->text(), QString("0.00"));
    // 1000 - 300 - 500 leaves 200 for the last line, although 400 is open on it.
    QCOMPARE(dlg.Fg->model()->index(2, 6).data().toString(), QString("200.00"));
    QCOMPARE(dlg.Fg->model()->index(2, 1).data().toString(), QString("09-04-2026"));
    QCOMPARE(dlg.Fg->model()->index(2, 3).data().toString(), QString("RCPT"));
    QCOMPARE(dlg.Fg->model()->index(2, 5).data().toString(), QString("Cr"));

    // Keeping everything on account empties the allocation, so the whole 1000 becomes unadjusted
    // and automatic adjusting is blocked. Saving in this state is valid, but it is reported as
    // OnAccount and not as Saved.
    dlg.ChZero->setChecked(true);
    QCOMPARE(dlg.lblUnAdjust->text(), QString("1000.00"));
    QVERIFY(!dlg.CmdAdjust->isEnabled());
    QVERIFY(dlg.CmdSaveClose_Click());
    QCOMPARE(dlg.outcome(), BillWise::Outcome::OnAccount);

    // The same dialog object is filled again. The earlier on-account choice must not survive
    // PopGrid, or the next save would again give OnAccount with nothing adjusted.
    dlg.PopGrid(
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, "1", day(10)), 1000, BillWise::Status::New));
    QVERIFY(dlg.CmdSaveClose_Click());
    QCOMPARE(dlg.outcome(), BillWise::Outcome::Saved);
    QCOMPARE(dlg.proposal().adjusted(), 1000.0);
}

// Typing the adjusted amount (the last column) leaves the bill's serial and date in sight.
void TstBillWiseForms::dialogShowsEveryColumnWhileTyping()
{
    // Env comes first so that it outlives the dialog: locals are destroyed in reverse order.
    Env env;
    item(67, 1, "2", 300, day(1));
    item(67, 2, "2", 500, day(5));
    FrmBilAdjDoc dlg;
    dlg.PopGrid(
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, "1", day(10)), 1000, BillWise::Status::New));
    // Visibility and cell rectangles mean something only once the window is laid out on screen,
    // hence the wait for exposure.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QModelIndex adjusted = dlg.Fg->model()->index(1, 6);
    dlg.Fg->setCurrentIndex(adjusted);
    // Scrolling to the last column is what would push the first columns out of view if the grid
    // were too narrow. With no horizontal scroll bar, the call has nothing to move sideways.
    dlg.Fg->scrollTo(adjusted);
    QVERIFY(!dlg.Fg->horizontalScrollBar()->isVisible());
    // The whole cell rectangle has to lie inside the viewport, so a half-hidden column fails too.
    // The column number is the failure text, which tells which one was cut off.
    for (int column : {0, 1, 6})
        QVERIFY2(dlg.Fg->viewport()->rect().contains(dlg.Fg->visualRect(dlg.Fg->model()->index(1, column))),
                 qPrintable(QString::number(column)));
}

// Types 300.01 against a bill with 300.00 open, the smallest excess at two decimals. The total of
// 1000 leaves plenty of room, so only the limit of the single bill can refuse it.
void TstBillWiseForms::dialogRefusesTypedAmountAboveOpen()
{
    Env env;
    item(67, 1, "2", 300, day(1));
    MsgRecorder msgs;
    FrmBilAdjDoc dlg;
    dlg.PopGrid(
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, "1", day(10)), 1000, BillWise::Status::New));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.Fg->setFocus();
    dlg.Fg->setCurrentIndex(dlg.Fg->model()->index(0, 6));
    QTest::keyClick(dlg.Fg, '3'); // the first key opens the edit box with that key
    // The box is created by the key press, so it can be found only afterwards, as the widget that
    // now has the focus.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QTest::keyClicks(editor, "00.01");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(msgs.last().text, QString("Adjusted amount can not be more than Doc Amount."));
    QCOMPARE(msgs.last().title, QString("Validation Message"));
    // The refused text stays in the box and never reaches the model, which still holds the
    // pre-allocated 300.00.
    QCOMPARE(dlg.Fg->model()->index(0, 6).data().toString(), QString("300.00"));
    // Corrected in the same box, the value is taken.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Finding a line edit in focus again proves that the refusal left the box open. The pointer is
    // fetched anew, so the test does not depend on the earlier box still existing.
    QVERIFY(box);
    box->setText("250");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(dlg.Fg->model()->index(0, 6).data().toString(), QString("250.00"));
    // 1000 - 250 = 750: the label follows the accepted edit, not the first allocation.
    QCOMPARE(dlg.lblUnAdjust->text(), QString("750.00"));
}

// Leaving the dialog with Escape has to read as Cancelled, so a caller can tell it from a save. A
// save that fails must also return false and leave that outcome in place.
void TstBillWiseForms::dialogClosedIsCancelledNeverSilent()
{
    Env env;
    item(67, 1, "2", 300, day(1));
    FrmBilAdjDoc dlg;
    dlg.PopGrid(
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, "1", day(10)), 1000, BillWise::Status::New));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.outcome(), BillWise::Outcome::Cancelled);

    // Driven without showing it, a failing save says so to the caller.
    MsgRecorder msgs;
    BillWise::Proposal p =
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, "1", day(10)), 1000, BillWise::Status::New);
    // Raises the first line half a unit above its open 300. Setting it in the proposal bypasses
    // the edit box and its check, so the check made on saving has to catch it.
    p.lines[0].adjusted = 300.5;
    dlg.PopGrid(p);
    QVERIFY(!dlg.CmdSaveClose_Click());
    QCOMPARE(msgs.last().text, QString("Amount is greater than Doc Amount."));
    QCOMPARE(dlg.outcome(), BillWise::Outcome::Cancelled);
}

namespace {

// The dialog shown over a party with open items of 300 and 500, the cursor on the first line's
// adjusted amount (300.00 pre-allocated of 600).
struct ShownDialog
{
    // Public, so a test can reach the dialog's widgets directly. It lives as long as the
    // ShownDialog, which has to be declared after the Env whose databases it reads.
    FrmBilAdjDoc dlg;
    // With the default 600, the first bill takes 300 and the second the other 300 of its 500. That
    // leaves room on the second bill but none in the total, which the tests of the total limit
    // rely on.
    explicit ShownDialog(double amount = 600)
    {
        item(67, 1, "2", 300, day(1));
        item(67, 2, "2", 500, day(5));
        dlg.PopGrid(BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, "1", day(10)), amount,
                                   BillWise::Status::New));
        dlg.show();
        // Waits for the window to be active and not merely exposed, because the tests look up
        // QApplication::focusWidget() and that needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.Fg->setFocus();
        // Column 6 is the adjusted amount. The cursor is placed after the focus is given, so the
        // focus change cannot move it away again.
        dlg.Fg->setCurrentIndex(cell(0, 6));
    }
    // Indexes are made fresh on each call and not kept, since a stored QModelIndex may go stale
    // when the model changes.
    QModelIndex cell(int row, int col) const { return dlg.Fg->model()->index(row, col); }
    QString text(int row, int col) const { return cell(row, col).data().toString(); }
};

} // namespace

// The key that opens the adjusted amount's box: a digit, sign or separator starts it, another key
// opens it empty, a blank edits the whole amount, erase-left the amount less its last character;
// in the box only digits, "." and "/" are taken.
void TstBillWiseForms::dialogFirstKeyStartsTheBox_data()
{
    QTest::addColumn<QString>("first");
    // Zero means that the row types the text in "first"; any other value is a key code pressed
    // instead, and "first" is then empty.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    // The text expected to be selected in the box; empty means that typing adds to the content
    // instead of replacing it.
    QTest::addColumn<QString>("selected");
    QTest::newRow("digit") << "2" << 0 << "2"
                           << "";
    QTest::newRow("plus") << "+" << 0 << "+"
                          << "";
    QTest::newRow("comma") << "," << 0 << ","
                           << "";
    QTest::newRow("minus") << "-" << 0 << "-"
                           << "";
    QTest::newRow("point") << "." << 0 << "."
                           << "";
    QTest::newRow("slash") << "/" << 0 << "/"
                           << "";
    QTest::newRow("letter opens it empty") << "k" << 0 << ""
                                           << "";
    // The stored amount opens fully selected, so the next figure typed replaces all of it.
    QTest::newRow("blank selects the amount") << "" << int(Qt::Key_Space) << "300.00"
                                              << "300.00";
    // The stored 300.00 loses its last character and opens as 300.0 with nothing selected, ready
    // to be continued.
    QTest::newRow("erase-left drops the last figure") << "" << int(Qt::Key_Backspace) << "300.0"
                                                      << "";
}

void TstBillWiseForms::dialogFirstKeyStartsTheBox()
{
    QFETCH(QString, first);
    QFETCH(int, key);
    QFETCH(QString, box);
    QFETCH(QString, selected);
    Env env;
    ShownDialog shown;
    if (key)
        TypedKeys::press(Qt::Key(key));
    else
        TypedKeys::type(first);
    auto* txtGrid = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(txtGrid);
    // Checks the name as well as the type, so another line edit that happens to have the focus
    // cannot pass for the grid's box.
    QCOMPARE(txtGrid->objectName(), QString("txtGrid"));
    QCOMPARE(txtGrid->text(), box);
    QCOMPARE(txtGrid->selectedText(), selected);
    // The cursor stands behind the last character in all cases, so further typing continues the
    // amount: position 1 after "2", position 6 after "300.00".
    QCOMPARE(txtGrid->cursorPosition(), box.size());
    // Letters, signs and blanks typed into the box are dropped.
    TypedKeys::type("1a-+ ,5/");
    // Of the eight characters typed, only 1, 5 and the slash get through. A box opened with "2"
    // becomes "215/", while the fully selected "300.00" is replaced and becomes "15/".
    QCOMPARE(txtGrid->text(), (selected.isEmpty() ? box : QString()) + "15/");
}

// Enter in the grid moves on to the buttons as Tab does, the cursor stepping right first; from the
// adjusted amount it steps back to the line's date. Keys typed back to back: the amount, its
// Enter, then Enter again.
void TstBillWiseForms::dialogEnterMovesOnWithTheCursorStep()
{
    Env env;
    MsgRecorder msgs;
    ShownDialog shown;
    // The first Enter belongs to the box and stores 250; the second must reach the grid. Sending
    // them without a pause shows that the focus is back in the grid before the second one arrives.
    TypedKeys::type("250\r\r");
    TypedKeys::settle();
    QCOMPARE(shown.text(0, 6), QString("250.00"));
    // 600 - 250 - 300 = 50: the amount freed on the first bill is not passed on to the second.
    QCOMPARE(shown.dlg.lblUnAdjust->text(), QString("50.00"));
    QCOMPARE(QApplication::focusWidget(), shown.dlg.CmdAdjust);
    QCOMPARE(shown.dlg.Fg->currentIndex(), shown.cell(0, 1));
    QCOMPARE(msgs.count(), 0);

    shown.dlg.Fg->setFocus();
    // From a middle column the step is simply one to the right, 3 to 4, in contrast to the wrap
    // from column 6 to column 1 above.
    shown.dlg.Fg->setCurrentIndex(shown.cell(1, 3));
    TypedKeys::type("\r");
    QCOMPARE(shown.dlg.Fg->currentIndex(), shown.cell(1, 4));
    QCOMPARE(QApplication::focusWidget(), shown.dlg.CmdAdjust);

    // A refused amount keeps the box open with what was typed: the next Enter is the box's again.
    shown.dlg.Fg->setFocus();
    shown.dlg.Fg->setCurrentIndex(shown.cell(1, 6));
    // 400 is within the 500 open on this bill, but together with the 250 on the first line it
    // makes 650, above the total of 600. So it is the limit on the total that answers here, not
    // the one on the bill.
    TypedKeys::type("400\r");
    QCOMPARE(msgs.last().text, QString("Total Adjusted amount can not be more than Total Amount."));
    QCOMPARE(msgs.last().title, QString("Validation Message"));
    QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("400"));
    QCOMPARE(shown.text(1, 6), QString("300.00"));
}

// Everything kept on account: no key moves the cursor or opens the box; Enter still moves on.
void TstBillWiseForms::dialogOnAccountTakesNoKey()
{
    Env env;
    ShownDialog shown;
    // Set after the dialog is filled, since filling gives each line its share; ticking it brings
    // the first line from 300.00 down to 0.00.
    shown.dlg.ChZero->setChecked(true);
    shown.dlg.Fg->setFocus();
    shown.dlg.Fg->setCurrentIndex(shown.cell(0, 6));
    // The set covers each way a key could act: a digit, a blank and an erase would open the box,
    // while arrows and Home would move the cursor.
    for (Qt::Key key :
         {Qt::Key_5, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Down, Qt::Key_Left, Qt::Key_Home})
        TypedKeys::press(key);
    QCOMPARE(QApplication::focusWidget(), shown.dlg.Fg);
    QCOMPARE(shown.dlg.Fg->currentIndex(), shown.cell(0, 6));
    QCOMPARE(shown.text(0, 6), QString("0.00"));
    TypedKeys::type("\r");
    // Unlike the normal case, the cursor takes no step here; only the focus moves.
    QCOMPARE(shown.dlg.Fg->currentIndex(), shown.cell(0, 6));
    QCOMPARE(QApplication::focusWidget(), shown.dlg.ChZero); // Auto Adjust is disabled
    // Shift+Tab comes back to the grid; Shift+Tab again leaves it instead of walking its cells.
    TypedKeys::press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), shown.dlg.Fg);
    TypedKeys::press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(shown.dlg.Fg->currentIndex(), shown.cell(0, 6));
    QVERIFY(QApplication::focusWidget() != shown.dlg.Fg);
    QCOMPARE(shown.dlg.lblUnAdjust->text(), QString("600.00"));
}

// The cell under the cursor is light cyan while the grid has the focus; the cell left is white.
void TstBillWiseForms::dialogPaintsTheCurrentCell()
{
    Env env;
    ShownDialog shown;
    // Reads the painted result instead of a model role, so it also covers what the delegate draws.
    // The sample lies three pixels inside the cell's corner, clear of the grid line.
    const auto colourOf = [&](int row, int col) {
        const QRect r = shown.dlg.Fg->visualRect(shown.cell(row, col));
        return QColor(shown.dlg.Fg->viewport()->grab().toImage().pixel(r.left() + 3, r.top() + 3));
    };
    QCOMPARE(colourOf(0, 6), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(colourOf(1, 6), QColor(Qt::white));
    // Moving down has to repaint both cells: the new one gains the colour and the old one loses
    // it.
    TypedKeys::press(Qt::Key_Down);
    QCOMPARE(colourOf(1, 6), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(colourOf(0, 6), QColor(Qt::white));
}

// Follows one entry from the grid to the stored rows: a supplier at 1000 Cr, cash at 600 Dr and an
// opening stock of 300. The accounts do not balance, and the window saves the remainder as a
// difference instead of refusing.
void TstBillWiseForms::openingBalanceWindowSavesInOneShortTransaction()
{
    Env env;
    MsgRecorder msgs;
    int dialogs = 0;
    Dialogs::answer("FrmBilAdjDoc", [&](QDialog& d) {
        ++dialogs;
        // The dialog waits for the user with no transaction open on the year file.
        auto& dlg = static_cast<FrmBilAdjDoc&>(d);
        // Doubles as the check on the transaction: if one were open, the dialog would be rejected
        // and the save expected below would fail.
        if (db::Transaction::depth(g().cnYear) == 0) {
            dlg.ChZero->setChecked(true); // all on account
            QVERIFY(dlg.CmdSaveClose_Click());
        } else {
            d.reject(); // closed without saving
        }
    });
    int breakups = 0;
    Dialogs::answer("frmOpBalDEt", [&](QDialog& d) {
        ++breakups;
        d.accept();
    });
    FrmOpenBal form;
    // Entry by code in column 1 fills in the account name in column 2, and a fresh empty row is
    // added below for the next account.
    form.enterCell(0, 1, "mehta");
    QCOMPARE(form.Fg->model()->index(0, 2).data().toString(), QString("Mehta Suppliers"));
    QCOMPARE(form.Fg->model()->rowCount(), 2);
    form.enterCell(0, 3, "1000");
    form.enterCell(0, 4, "Cr");
    form.enterCell(1, 2, "cash");
    form.enterCell(1, 3, "600");
    form.enterCell(1, 4, "Dr");
    // The break-up window has come up once for each of the two accounts, cash included.
    QCOMPARE(breakups, 2);
    form.txtOpStkVal->setText("300");
    QCOMPARE(form.lblDrTotal->text(), QString("600.00"));
    QCOMPARE(form.lblCrTotal->text(), QString("1000.00"));
    // The stock counts as a debit in the difference but not in the debit total: 1000 - 600 - 300 =
    // 100, needed on the debit side.
    QCOMPARE(form.lblOpDiff->text(), QString("100.00 Dr"));
    QCOMPARE(form.lblOpDiffAct->text(), QString("Opening balance difference"));
    QCOMPARE(db::Transaction::depth(g().cnYear), 0);
    // The same account again by name is refused at once.
    form.enterCell(2, 2, "Mehta Suppliers");
    QCOMPARE(msgs.last().text, QString("This is account is already selected in row 1"));
    // The refused name leaves the third row as the empty one, so no fourth row is added.
    QCOMPARE(form.Fg->model()->rowCount(), 3);

    QVERIFY(form.CmdSave_Click());
    QCOMPARE(dialogs, 1); // the creditor; cash has no bill-wise rows
    QCOMPARE(msgs.last().text, QString("Records Saved."));
    // Account 13 receives the balancing difference and account 14 the opening stock. Amounts are
    // signed, debit positive and credit negative, so 600 + 300 + 100 - 1000 comes to zero.
    QCOMPARE(num("select OpAmt from OpBal where ActId = 13"), 100.0);
    QCOMPARE(num("select OpAmt from OpBal where ActId = 14"), 300.0);
    QCOMPARE(num("select OpAmt from OpBal where ActId = ?", {kSupplier}), -1000.0);
    // The bill-wise row of an opening balance carries document id -1. Its amount is stored without
    // a sign; the side is in ActEffect.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = -1 and ActEffect = '2'"), 1000.0);
    QCOMPARE(db::scalar(g().cnSet, "select count(*) from StkSet").toInt(), 1);
}

// A negative opening stock saved an unbalanced sheet and "1e400" an infinite amount: the stock box
// and the grid's amount editor take amounts to the paisa and nothing else (a negative in the grid is
// refused on Enter).
void TstBillWiseForms::openingBalanceNumbersAreAmounts()
{
    Env env;
    MsgRecorder msgs;
    FrmOpenBal form;
    form.txtOpStkVal->clear();
    // Keys are sent one by one because setText would not go through a validator in the same way.
    // The minus is dropped and the 5 stays.
    QTest::keyClicks(form.txtOpStkVal, "-5");
    QCOMPARE(form.txtOpStkVal->text(), QString("5"));
    QAbstractItemDelegate* delegate = form.Fg->itemDelegateForIndex(form.Fg->model()->index(0, 3));
    QVERIFY(delegate);
    // The editor is created straight from the delegate, so the view does not manage it and the
    // test owns it. Declared after the form, it is destroyed first and removes itself from its
    // parent viewport, so nothing is deleted twice.
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(form.Fg->viewport(), QStyleOptionViewItem(), form.Fg->model()->index(0, 3)));
    auto* box = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(box);
    QTest::keyClicks(box, "1e400");
    // Only the letter is dropped; the figures around it close up to 1400, an ordinary finite
    // amount.
    QCOMPARE(box->text(), QString("1400"));
    box->clear();
    // A typed minus stays in the editor (dropped unseen, "-12.34" was taken as 12.34); the
    // column's range refuses the negative on Enter.
    QTest::keyClicks(box, "-12.345");
    // The third decimal is not accepted, so the amount is cut at two places and not rounded to
    // -12.35.
    QCOMPARE(box->text(), QString("-12.34"));
}

// Covers two refusals: an amount typed in a row without an account, and a save whose bill-wise
// dialog is cancelled. Neither may leave a row behind, and the entries stay in the window as
// unsaved changes.
void TstBillWiseForms::openingBalanceWindowRefusesKeysWithoutAccount()
{
    Env env;
    MsgRecorder msgs;
    FrmOpenBal form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Fg->setFocus();
    form.Fg->setCurrentIndex(form.Fg->model()->index(0, 3));
    QTest::keyClick(form.Fg, '5');
    QCOMPARE(msgs.last().text, QString("Please select the Account first."));
    QCOMPARE(msgs.last().title, QString("Validation message"));

    // A cancelled bill-wise dialog saves nothing.
    Dialogs::answer("FrmBilAdjDoc", [](QDialog& d) { d.reject(); });
    Dialogs::answer("frmOpBalDEt", [](QDialog& d) { d.accept(); });
    form.enterCell(0, 2, "Ravi Traders");
    form.enterCell(0, 3, "500");
    // Cancelling the bill-wise dialog cancels the whole save, so the account's balance is not
    // stored without its bill-wise row.
    QVERIFY(!form.CmdSave_Click());
    QCOMPARE(num("select count(*) from OpBal"), 0.0);
    QCOMPARE(num("select count(*) from AgA1"), 0.0);
    QVERIFY(form.isDirty());
    // The answer is queued before closing because a window with unsaved changes asks about them.
    // No discards them, so the close succeeds and the table stays empty.
    msgs.queueAnswer(Msg::Answer::No);
    QVERIFY(form.close());
    QCOMPARE(num("select count(*) from OpBal"), 0.0);
}

// Here totals that differ by 1 are refused, where the other window would book the difference. A
// correct save leaves the form open, so it can be repeated.
void TstBillWiseForms::olderFormNeedsEqualTotalsAndStaysOpen()
{
    Env env;
    MsgRecorder msgs;
    Dialogs::answer("FrmBilAdjDoc",
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    FrmOpenBalOld form;
    form.enterCell(0, 2, "Cash");
    // No side is entered for this row; it counts as a debit, since 1000 against a credit of 1000
    // is accepted further down.
    form.enterCell(0, 3, "1000");
    form.enterCell(1, 2, "Ravi Traders");
    form.enterCell(1, 3, "999");
    form.enterCell(1, 4, "Cr");
    QVERIFY(!form.CmdSave_Click());
    QCOMPARE(msgs.last().text, QString("'Dr Total' is not matching with 'Cr Total'"));
    QCOMPARE(num("select count(*) from OpBal"), 0.0);
    // Closing with the refused changes keeps the window open.
    msgs.queueAnswer(Msg::Answer::Yes);
    // Yes asks for a save, the totals still differ, so the save fails and the close is refused
    // with it.
    QVERIFY(!form.close());
    form.enterCell(1, 3, "1000");
    QVERIFY(form.CmdSave_Click());
    QVERIFY(form.CmdSave_Click()); // saving twice rewrites the rows
    // Two accounts give two rows after two saves; adding instead of replacing would give four.
    QCOMPARE(num("select count(*) from OpBal"), 2.0);
    QCOMPARE(db::scalar(g().cnYear, "select min(DocDate) from OpBal").toString(), QString("2026-04-01"));
    // Accounts 13 and 14, which the other window uses for difference and stock, get no row from
    // this one.
    QCOMPARE(num("select count(*) from OpBal where ActId in (13, 14)"), 0.0);
    QCOMPARE(num("select DocAmt from AgA1 where DocId = -1"), 1000.0);
    QVERIFY(form.close());
}

// The bills of a break-up must add up to the balance of the account, here 1000 Dr. Neither OK nor
// Cancel gets out while they do not.
void TstBillWiseForms::breakupWindowRefusesBillsNotAddingUp()
{
    Env env;
    g().cnSet1 = env.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    MsgRecorder msgs;
    frmOpBalDEt dlg;
    OpBalBreakup::Breakup b;
    b.actId = kParty;
    // The balance, side and account name are passed in before DispInfo shows them; the break-up
    // itself starts without bills.
    dlg.setBreakup(b, 1000, "Dr", "Ravi Traders");
    dlg.DispInfo();
    // The document kind is matched without regard to case, as the second row shows with its
    // capitals. A match takes over the account's side and adds an empty row.
    dlg.enterCell(0, 0, "sales invoice");
    QCOMPARE(dlg.fg->model()->index(0, 6).data().toString(), QString("Dr"));
    QCOMPARE(dlg.fg->model()->rowCount(), 2);
    dlg.enterCell(0, 5, "600");
    dlg.enterCell(1, 0, "Sales Invoice");
    dlg.enterCell(1, 5, "300");
    QCOMPARE(dlg.lblOpAmtTot->text(), QString("900.00"));
    // 600 + 300 = 900, so 100 of the 1000 is covered by no bill and shows as on account.
    QCOMPARE(dlg.lblValOnAct->text(), QString("100.00"));
    QVERIFY(!dlg.cmdOk_Click());
    QCOMPARE(msgs.last().text,
             QString("The amount you entered is more than the opening balance amount of this account."));
    QVERIFY(!dlg.cmdCancel_Click());
    dlg.enterCell(1, 5, "400");
    QVERIFY(dlg.cmdOk_Click());
    // The empty row at the bottom is not a bill: three rows in the grid give two bills.
    QCOMPARE(dlg.breakup().bills.size(), 2);
    QCOMPARE(dlg.breakup().total(), 1000.0);
    dlg.enterCell(2, 0, "no such kind");
    QCOMPARE(msgs.last().text, QString("The following Document not found in master.\nno such kind"));
}

// Settles one debit bill of 1000 against receipts of 300 and 500, the second only in part. Each
// side is then checked for what is left open.
void TstBillWiseForms::settlementWindowAdjustsTickedItems()
{
    Env env;
    const qint64 bill = item(7, 1, "1", 1000, day(2));
    item(67, 5, "2", 300, day(3));
    item(67, 6, "2", 500, day(4));
    MsgRecorder msgs;
    FrmBilAdjAct form;
    form.CboParty->setEditText("ravi traders");
    QVERIFY(form.partyNameEntered());
    QCOMPARE(form.TxtParty->text(), QString("RAVI"));
    QCOMPARE(form.LUnAdDr->topLevelItemCount(), 1);
    QCOMPARE(form.LUnAdCr->topLevelItemCount(), 2);
    QCOMPARE(form.lblTotCr->text(), QString("800.00"));
    // Ticking a debit first fixes the direction of the settlement and locks the debit list, so
    // further ticks can come only from the credits.
    form.LUnAdDr->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QCOMPARE(form.mode(), FrmBilAdjAct::Mode::DebitBill);
    QVERIFY(!form.LUnAdDr->isEnabled());
    form.LUnAdCr->topLevelItem(0)->setCheckState(0, Qt::Checked);
    form.LUnAdCr->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // 800 is the sum of both receipts but more than the 500 of this one, and the limit applies to
    // the single item.
    QVERIFY(!form.setApplyAmount(form.LUnAdCr, 1, "800"));
    QCOMPARE(msgs.last().text, QString("Amount can not be more than original amount."));
    QVERIFY(form.setApplyAmount(form.LUnAdCr, 1, "450"));
    form.CmdAdjust_Click();
    // 1000 - 300 - 450 = 250 stays open on the bill, in the stored data as well as in the list
    // below.
    QCOMPARE(BillWise::outstanding(g().cnYear, bill), 250.0);
    QCOMPARE(form.LUnAdDr->topLevelItem(0)->text(4), QString("250.00"));
    // The receipt of 300 is used up and leaves the list; the one of 500 stays with 50 open.
    QCOMPARE(form.LUnAdCr->topLevelItemCount(), 1);
    QCOMPARE(form.LToAd->topLevelItem(0)->text(4), QString("750.00"));

    form.TxtParty->setText("nobody");
    QVERIFY(!form.partyCodeEntered());
    QCOMPARE(msgs.last().text, QString("There is no party with this code."));
}

void TstBillWiseForms::reportWindows()
{
    Env env;
    // The apostrophe and the ampersand have to reach the report formula unchanged, so a quoting or
    // escaping mistake would show.
    g().strCompName = "O'Brien & Sons";
    // Previews open in the host, which keeps them with the request that made them.
    HostRecorder host;
    // Looks up the newest preview at each call. A request kept from an earlier click would still
    // describe the earlier report.
    const auto shown = [&host] { return host.last<Printing::ReportPreview>()->request(); };
    MsgRecorder msgs;
    RptOpBal reg;
    QVERIFY(reg.cmdOk_Click());
    QCOMPARE(shown().destination(), Printing::Destination::Window);
    QCOMPARE(shown().reportFileName(), QString("RptOpBal.rpt"));
    QCOMPARE(shown().formula("CompName").toString(), QString("O'Brien & Sons"));
    QCOMPARE(shown().dataFile(0), g().strYearDb);
    // The order of the data files matters to the report: year file first, master second.
    QCOMPARE(shown().dataFile(1), g().strMasterDb);
    reg.optFile->setChecked(true);
    QVERIFY(!reg.cmdOk_Click());
    QCOMPARE(msgs.last().text, QString("Please enter correct file name."));
    // The count is still 1, so the refused run neither opened a preview nor fell back to the
    // screen.
    QCOMPARE(host.windows.size(), 1);
    const QString registerFile = env.t.path("register.pdf");
    reg.txtFileName->setText(registerFile);
    QVERIFY(reg.cmdOk_Click());
    QCOMPARE(host.windows.size(), 1); // written to the file, no window
    QVERIFY(QFileInfo(registerFile).size() > 0);

    frmOpnBalRpt rpt;
    QVERIFY(rpt.optScreen->isChecked());
    QVERIFY(!rpt.txtFileName->isEnabled());
    QVERIFY(rpt.cmdOk_Click());
    QCOMPARE(shown().reportFileName(), QString("RptOpnBal.rpt"));
    // The trailing space is part of the title and is compared exactly.
    QCOMPARE(shown().formula("RptTitle").toString(), QString("Opening Balance Report "));

    // The templates themselves build on a saved year.
    db::exec(g().cnYear, "insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (1, ?, ?, ?, -250)",
             {kComp, kYear, kSupplier});
    const Printing::ReportRequest rq =
        OpBalReports::request(OpBalReports::Kind::Register, 2, env.t.path("ob.pdf"));
    // Runs the requests directly, without a window, so a fault in building a report is not mixed
    // up with one in the form. A file size above zero shows that output was really written.
    QVERIFY(OpBalReports::run(rq));
    QVERIFY(QFileInfo(env.t.path("ob.pdf")).size() > 0);
    QVERIFY(OpBalReports::run(OpBalReports::request(OpBalReports::Kind::Report, 2, env.t.path("ob2.pdf"))));
}

void TstBillWiseForms::formsAreRegistered()
{
    // Must come before the lookups, which search the registry by name.
    BillWiseForms::registerForms();
    // The names are compared as strings, so renaming a form also means changing its entry here.
    // The name is the failure text too and shows which form is absent.
    for (const char* name : {"FrmBilAdjAct", "FrmOpenBal", "FrmOpenBalOld", "RptOpBal", "frmOpnBalRpt"})
        QVERIFY2(FormRegistry::has(QString::fromLatin1(name)), name);
}

// The Q_OBJECT class is declared in a source file and not in a header, so its meta-object code has
// to be included after it, as the last line does.
ZENTAVO_TEST_MAIN(TstBillWiseForms)
#include "tst_billwiseforms.moc"
