// The receipt and payment windows opened from their menu items in the real main window and used
// at the keyboard: a bank receipt typed line by line (an amount of 0 kept open, Enter on the blank
// row's name leaving the grid), saved with its bill-wise dialogs, shown again, edited and deleted;
// the payment's question before a new voucher; a row left without its amount held back.
#include "../settings/SettingsFixture.h"
#include "Dialogs.h"
#include "DocumentListDialog.h"
#include "FrmBilAdjDoc.h"
#include "GridRows.h"
#include "LibProc02.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypeAhead.h"
#include "TypedKeys.h"
#include "VoucherForms.h"
#include "VoucherFrame.h"
#include "VoucherKeys.h"
#include "VoucherWriter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

// These ids appear as plain 110, 111 and 120 in the expected database rows further down; change
// them together.
constexpr qint64 kFrameRavi = 110;
constexpr qint64 kFrameMohan = 111;
constexpr qint64 kFrameInterest = 120;

// Adds two parties in group 4 and an income account in group 12, then two open bills for Ravi, 500
// and 300. Only the parties bring up the bill-wise dialog on a save, which is why the tests count
// one dialog for a voucher with a party and an interest line.
void frameAccounts()
{
    db::execBatch(g().cnMaster,
                  QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                                 "VALUES (?, ?, ?, 1, 1, ?)"),
                  {{kFrameRavi, QStringLiteral("Ravi Traders"), 4, QStringLiteral("RT")},
                   {kFrameMohan, QStringLiteral("Mohan Stores"), 4, QStringLiteral("MS")},
                   {kFrameInterest, QStringLiteral("Interest Received"), 12, QStringLiteral("IR")}});
    TestData::Year(g().cnYear, 1, 1)
        .billWiseItem(kFrameRavi, 7, "S", 1, "2024-05-02", 500.0)
        .billWiseItem(kFrameRavi, 7, "S", 2, "2024-05-20", 300.0);
}

// A journal voucher of the header account against Interest Received, written as a save writes it.
void frameJournal(const QString& prefix, qint64 number, const QDate& date, qint64 header, double amount)
{
    // Credits the header account and debits the interest with the same amount, so the voucher
    // balances. DocId 69 is the journal's kind; the receipt is 67 and the payment 68 in the tests
    // below.
    VoucherWriter::AccountsVoucher v;
    v.docPref = prefix;
    v.docNo = number;
    v.companyId = 1;
    v.yearId = 1;
    v.date = date;
    v.docId = 69;
    v.actId = header;
    v.grpId = 4;
    v.effect = VoucherWriter::kCredit;
    v.amount = amount;
    v.match = VoucherWriter::LineMatch::Replace;
    v.lines = {VoucherWriter::PostingLine{QString(), kFrameInterest, 12, VoucherWriter::kDebit, amount, {}}};
    TestData::Year(g().cnYear, 1, 1).voucher(v);
}

// The receipt window from its menu item in the main window with a new bank receipt "r" begun:
// State Bank, cheque 004512 of Union Bank, the cursor on the first line's name. Null when the
// window did not open.
VoucherFrame* newBankReceipt(MDIZntCor1& w)
{
    // Leaves the window in the middle of entry, so that a test can type its first line straight
    // away. The order is needed: the number starts the voucher, and the bank in the header makes
    // the cheque box available.
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(w, "mnuRctVoc1");
    if (!form)
        return nullptr;
    VoucherKeys::type(form->txtDocNo0, "r");
    // Nothing is typed, so the number the window offered after the prefix is the one taken.
    VoucherKeys::type(form->txtDocNo1, "");
    VoucherKeys::type(form->cmbActName, "State Bank");
    VoucherKeys::type(form->txtChqNo, "004512");
    VoucherKeys::type(form->cmbBnkName, "Union Bank");
    form->Fg->setFocus();
    // In this grid column 1 is the account's code, 2 its name and 4 the amount.
    form->Fg->setCurrentIndex(form->rows()->index(0, 2));
    return form;
}

// The list's lines as "number|date|name|amount", joined by ";".
QString frameSearchLines(const QTreeWidget* list)
{
    // Reads the lines from top to bottom as they are displayed, so the result shows the sort order
    // as well as the contents.
    QStringList lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        lines << item->text(DocumentListDialog::DocNoCol) + "|" + item->text(DocumentListDialog::DocDateCol) +
                     "|" + item->text(DocumentListDialog::PartyCol) + "|" +
                     item->text(DocumentListDialog::AmountCol);
    }
    return lines.join(u';');
}

} // namespace

// The tests work the real windows with key presses and button clicks. MsgRecorder collects the
// messages and answers the questions, and functions registered with Dialogs::answer() deal with
// the dialogs. VoucherKeys::settle() is called after the keys so that what they set off is done
// before anything is compared.
class TstVoucherFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and again for each data row, so each starts
    // from a newly opened company. The accounts come after openCompany() because they are written
    // through the connections it opens.
    void init()
    {
        SettingsFixture::openCompany();
        frameAccounts();
        VoucherForms::registerForms();
        g().intNoEditPass = 1;
    }
    // Runs after each test or data row, a failed one included, so that what was set up for one
    // test does not reach the next.
    void cleanup() { TestSeams::reset(); }

    void receiptAtTheKeyboard();
    void f12RightAfterEnterSavesTheLookedUpLine();
    void dialogOffersEveryOpenBill_data();
    void dialogOffersEveryOpenBill();
    void paymentAsksBeforeANewVoucher();
    void ledgerDrillDownOpensTheVoucher();
    void receiptFromASalesBillTakesOnlyAmounts();
    void partOfANameTakesTheFirstMatch();
    void journalHeaderBackToBack();
    void newTakesTheDateTypedAfterIt_data();
    void newTakesTheDateTypedAfterIt();
    void journalAtTheKeyboard();
    void journalEnterWalksTheHeaderAsItReads();
    void notesFromTheMenu_data();
    void notesFromTheMenu();
    void searchList_data();
    void searchList();
    void searchOfAnEmptyKind();
    void journalFromABillIsNotEdited();
    void headerAccountRefused_data();
    void headerAccountRefused();
};

// One long session in which each step uses the state left by the one before: the voucher is
// entered, saved, shown, edited and finally deleted.
void TstVoucherFrame::receiptAtTheKeyboard()
{
    // Created before the window opens, so that a message shown while opening would be counted too.
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuRctVoc1");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Receipt Voucher (WP)"));
    QCOMPARE(msgs.count(), 0);
    // A year without receipts: no prefix, and the arrows have nothing to show.
    QCOMPARE(form->txtDocNo0->text(), QString());
    form->cmdUp->click();
    QCOMPARE(msgs.last().title + "|" + msgs.last().text, QString("Search Cash Deposit|No records"));

    // A free number opens a new receipt at once.
    VoucherKeys::type(form->txtDocNo0, "r");
    // The year has no receipts yet, so the first number offered for the prefix is 1.
    QCOMPARE(form->txtDocNo1->text(), QString("1"));
    VoucherKeys::type(form->txtDocNo1, "");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    msgs.clear();
    VoucherKeys::type(form->cmbActName, "State Bank");
    // The cheque box can be used because the header is a bank; paymentAsksBeforeANewVoucher()
    // shows the opposite for cash.
    QVERIFY(form->txtChqNo->isEnabled());
    VoucherKeys::type(form->txtChqNo, "004512");
    VoucherKeys::type(form->cmbBnkName, "Union Bank");
    // Leaving the bank's name looked the bank up and filled in its code.
    QCOMPARE(form->txtBnkCode->text(), QString("UBI"));

    QTableView* grid = form->Fg;
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    VoucherKeys::cell(grid, "Ravi Traders");
    // Written as row,column: a name that was found sends the cursor directly to the amount.
    QCOMPARE(VoucherKeys::cursor(grid), QString("0,4"));
    // An amount of 0 keeps its editor open, without a word.
    QTest::keyClicks(grid, "0");
    // The keys go to whichever widget has the focus, because while a cell is being edited that is
    // its editor and not the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    QCOMPARE(msgs.count(), 0);
    // The editor still has the focus, so the 0 was not taken. The Backspace below removes it;
    // otherwise the next digits would be added to it.
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "650");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // An accepted amount moves on to the code cell of the next row.
    QCOMPARE(VoucherKeys::cursor(grid), QString("1,1"));
    // This line is entered by its code, in small letters, and the name is filled in from it.
    VoucherKeys::cell(grid, "ir");
    QCOMPARE(form->rows()->text(1, 2), QString("Interest Received"));
    QTest::keyClick(grid, Qt::Key_Return); // on to the amount
    VoucherKeys::settle();
    VoucherKeys::cell(grid, "49.5");
    // 650 + 49.50 = 699.50.
    QCOMPARE(form->lblTotal->text(), QString("699.50"));
    // Enter on the name cell of the blank row leaves the grid.
    QCOMPARE(VoucherKeys::cursor(grid), QString("2,1"));
    // The first Enter moves from the blank code to the blank name; the second one, on the name,
    // leaves the grid.
    QTest::keyClick(grid, Qt::Key_Return);
    VoucherKeys::settle();
    QCOMPARE(VoucherKeys::cursor(grid), QString("2,2"));
    QTest::keyClick(grid, Qt::Key_Return);
    VoucherKeys::settle();
    QVERIFY(!grid->hasFocus());
    QCOMPARE(msgs.count(), 0);

    // Saved: one dialog, for the party line.
    int dialogs = 0;
    // Registered before the save button is clicked, because the dialog comes up while that click
    // is being handled.
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&dialogs](QDialog& d) {
        ++dialogs;
        // Inside the lambda a failing QVERIFY returns from the lambda only; the count and the
        // message are checked again after the click.
        QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
    });
    // The buttons are used by index: 1 edits, 2 deletes, 3 searches and 6 saves.
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    QCOMPARE(dialogs, 1);
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Opened));
    // The bank, 101, is debited with the total of the lines, and the cheque is recorded as drawn
    // on bank 102.
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select DocPref, DocNo, ActId, ActEffect, printf('%.2f', DocAmt), ChqNo, "
                                "DrawnBank from File1"),
             QString("r|1|101|1|699.50|004512|102"));
    // Each line is credited, effect 2, in the order it was typed.
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select ActId, ActEffect, printf('%.2f', Amt) from File2 order by File2Id"),
             QString("110|2|650.00;120|2|49.50"));

    // Shown again by its number, edited, and deleted.
    QCOMPARE(form->txtDocNo0->text(), QString("r"));
    // The number now belongs to a stored voucher, so typing it shows that voucher where before it
    // began a new one.
    VoucherKeys::type(form->txtDocNo1, "1");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Viewing));
    QCOMPARE(form->rows()->text(0, 2) + "|" + form->rows()->text(0, 4) + "|" + form->lblTotal->text(),
             QString("Ravi Traders|650.00|699.50"));
    form->cmdVchr[1]->click();
    VoucherKeys::settle();
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(1, 4));
    // Space opens the editor on the filled amount, and the 50 typed there takes the place of
    // 49.50: 650 + 50 = 700.
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), "50");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    QCOMPARE(form->lblTotal->text(), QString("700.00"));
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    QCOMPARE(TestData::rowsText(g().cnYear, "select printf('%.2f', DocAmt) from File1"), QString("700.00"));

    // The save left the window without a voucher on show, so it is brought back by its number for
    // the delete to work on.
    VoucherKeys::type(form->txtDocNo1, "1");
    msgs.clear();
    form->cmdVchr[2]->click();
    VoucherKeys::settle();
    // No answer was queued: the recorder's own answer lets the delete go ahead, as the message
    // after it confirms.
    QCOMPARE(msgs.shown().first().title + "|" + msgs.shown().first().text,
             QString("Confirmation Message|Are you sure to delete this Voucher?"));
    QCOMPARE(msgs.last().text, QString("Voucher Deleted."));
    // The bill adjustment made by the save, in AgA2, goes with the voucher, so Ravi's bills are
    // open again.
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select (select count(*) from File1), (select count(*) from File2), "
                                "(select count(*) from AgA2)"),
             QString("0|0|0"));
    SettingsFixture::closeForm(form);
}

// F12 (Save & Print) pressed with the name and the amount of a line, no event handled between the
// keys: the shortcut waits its turn, so the save sees the name looked up and the amount taken.
void TstVoucherFrame::f12RightAfterEnterSavesTheLookedUpLine()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = newBankReceipt(*w);
    QVERIFY(form);
    // Drops whatever was recorded while the receipt was begun, so the message read after the save
    // comes from the save.
    msgs.clear();
    int dialogs = 0;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&dialogs](QDialog& d) {
        ++dialogs;
        QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
    });
    int printWindows = 0;
    // Save & Print opens a print window after saving. It is counted and closed at once so that the
    // test can go on.
    Dialogs::answer(QStringLiteral("RptVoucherWP"), [&printWindows](QDialog& d) {
        ++printWindows;
        d.reject();
    });
    // The whole sequence is sent in one call, and settle() comes only after it. Settling between
    // the keys would give the look-up the time this test means to deny it.
    TypedKeys::type(QStringLiteral("Ravi Traders\r650\r\t"));
    VoucherKeys::settle();
    // last() is read only when something was recorded, so a save that said nothing fails on an
    // empty text.
    QCOMPARE(msgs.count() ? msgs.last().text : QString(), QString("Voucher Saved."));
    QCOMPARE(dialogs, 1);
    QCOMPARE(printWindows, 1);
    QCOMPARE(
        TestData::rowsText(g().cnYear, "select DocPref, DocNo, ActId, printf('%.2f', DocAmt) from File1"),
        QString("r|1|101|650.00"));
    QCOMPARE(TestData::rowsText(g().cnYear, "select ActId, ActEffect, printf('%.2f', Amt) from File2"),
             QString("110|2|650.00"));
    // Nothing typed ahead may still be waiting when the save is over.
    QCOMPARE(TypeAhead::heldKeys(form), 0);
    SettingsFixture::closeForm(form);
}

// Ravi's open bills are 500 and 300. The three amounts stop inside the first bill, exactly at its
// end and inside the second.
void TstVoucherFrame::dialogOffersEveryOpenBill_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("offered"); // each row: date|bill|type|open|side|adjusted
    QTest::addColumn<QString>("settled"); // each adjustment: bill|amount
    // 400 goes to S1 in full. S2 is still listed with 0.00, but no adjustment is stored for it.
    QTest::newRow("part of the oldest bill")
        << "400"
        << "02-05-2024|S1|SALE|500.00|Dr|400.00;20-05-2024|S2|SALE|300.00|Dr|0.00"
        << "1|400.00";
    QTest::newRow("the oldest bill exactly")
        << "500"
        << "02-05-2024|S1|SALE|500.00|Dr|500.00;20-05-2024|S2|SALE|300.00|Dr|0.00"
        << "1|500.00";
    // 650 - 500 = 150 is carried over to S2, so two adjustments are stored.
    QTest::newRow("into the second bill")
        << "650"
        << "02-05-2024|S1|SALE|500.00|Dr|500.00;20-05-2024|S2|SALE|300.00|Dr|150.00"
        << "1|500.00;2|150.00";
}

// The receipt's bill-wise dialog lists every open bill of the party, the amount spread over them
// oldest first: the operator may settle a later bill instead, though the amount would not reach it.
void TstVoucherFrame::dialogOffersEveryOpenBill()
{
    QFETCH(QString, amount);
    QFETCH(QString, offered);
    QFETCH(QString, settled);
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = newBankReceipt(*w);
    QVERIFY(form);
    TypedKeys::type(QStringLiteral("Ravi Traders\r") + amount + QStringLiteral("\r"));
    VoucherKeys::settle();
    QStringList rows;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&rows](QDialog& d) {
        auto& dialog = static_cast<FrmBilAdjDoc&>(d);
        const QAbstractItemModel* grid = dialog.Fg->model();
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            // Column 0 is left out; the six that follow are compared in the order given with the
            // data.
            for (int c = 1; c <= 6; ++c)
                cells << grid->index(r, c).data().toString();
            rows << cells.join(u'|');
        }
        // Saves the proposal just as it was offered, so the stored adjustments have to match the
        // amounts listed.
        QVERIFY(dialog.CmdSaveClose_Click());
    });
    msgs.clear();
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.count() ? msgs.last().text : QString(), QString("Voucher Saved."));
    QCOMPARE(rows.join(u';'), offered);
    // Each adjustment is joined to its bill to get the bill's number, and the bill date gives the
    // order, oldest first.
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select a.DocNo, printf('%.2f', j.AdjAmt) from AgA2 j join AgA1 a "
                                "on a.AgA1Id = j.AgA1Id order by a.DocDate"),
             settled);
    SettingsFixture::closeForm(form);
}

void TstVoucherFrame::paymentAsksBeforeANewVoucher()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuPayVoc1");
    QVERIFY(form);
    // The answer has to be waiting before the keys are typed: the question comes up while Enter on
    // the number is being handled.
    msgs.queueAnswer(Msg::Answer::No);
    VoucherKeys::type(form->txtDocNo0, "P");
    VoucherKeys::type(form->txtDocNo1, "");
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("New Voucher|Do you want to add new voucher?"));
    // No: the boxes go back to the voucher on screen (none).
    QCOMPARE(form->txtDocNo0->text() + "|" + form->txtDocNo1->text(), QString("|"));
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Opened));

    // The same keys again with the other answer; the boxes were emptied, so both have to be typed
    // once more.
    msgs.queueAnswer(Msg::Answer::Yes);
    VoucherKeys::type(form->txtDocNo0, "P");
    VoucherKeys::type(form->txtDocNo1, "");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    // A line left without its amount is held back.
    VoucherKeys::type(form->cmbActName, "Cash");
    // A cash header: no cheque.
    QCOMPARE(form->txtActCode->property("Tag").toLongLong(), qint64(1));
    QVERIFY(!form->txtChqNo->isEnabled());
    QCOMPARE(form->txtChqNo->text(), QString());
    msgs.clear();
    QTableView* grid = form->Fg;
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    VoucherKeys::cell(grid, "Mohan Stores");
    // Down tries to leave the row while its amount is still missing. The message says "Debit"
    // because a payment debits its lines.
    QTest::keyClick(grid, Qt::Key_Down);
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Debit Amount should not be zero."));
    // The cursor is still on the first row, so the line has to be completed or cleared before
    // going on.
    QCOMPARE(grid->currentIndex().row(), 0);
    SettingsFixture::closeForm(form);
}

void TstVoucherFrame::ledgerDrillDownOpensTheVoucher()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::mainWindow();
    w->show();
    // The payment is written straight to the year file, so the window has to load something it did
    // not enter itself: cash credited with 120 and Mohan debited with it.
    VoucherWriter::AccountsVoucher v;
    v.docPref = QStringLiteral("P");
    v.docNo = 7;
    v.companyId = 1;
    v.yearId = 1;
    v.date = QDate(2024, 6, 3);
    v.docId = 68;
    v.actId = 1;
    v.grpId = 2;
    v.effect = VoucherWriter::kCredit;
    v.amount = 120;
    v.match = VoucherWriter::LineMatch::Replace;
    v.lines = {VoucherWriter::PostingLine{QString(), kFrameMohan, 4, VoucherWriter::kDebit, 120, {}}};
    TestData::Year year(g().cnYear, 1, 1);
    const qint64 file1Id = year.voucher(v).lastId();
    // Only the voucher's id and its kind, 68, are given; which window to open is worked out from
    // them.
    QVERIFY(LibProc02::GetModuleTrnFromAccounts(file1Id, 68, g().cnYear, g().cnMaster));
    auto* form = qobject_cast<VoucherFrame*>(w->mdiArea()->activeSubWindow()->widget());
    QVERIFY(form);
    // The payment's window is expected, not merely some voucher window, since one class serves
    // several kinds.
    QCOMPARE(form->objectName(), QString("frmPayVchrWP"));
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Viewing));
    QCOMPARE(form->txtDocNo0->text() + "|" + form->txtDocNo1->text() + "|" + form->rows()->text(0, 2) + "|" +
                 form->lblTotal->text(),
             QString("P|7|Mohan Stores|120.00"));
    // The payment asks its question for new vouchers only; showing a stored one stays silent.
    QCOMPARE(msgs.count(), 0);
    SettingsFixture::closeForm(form);
}

// A receipt that came from a sales bill can be edited, but only in its amounts, and the save
// passes the new amount on to the bill. A journal from a bill is refused altogether, see
// journalFromABillIsNotEdited().
void TstVoucherFrame::receiptFromASalesBillTakesOnlyAmounts()
{
    MsgRecorder msgs;
    TestData::Year year(g().cnYear, 1, 1);
    // The bill is given id 40, which the link row and the final query both refer to.
    year.document(TestData::Doc(7, "S", 9).id(40).party(kFrameRavi));
    VoucherWriter::AccountsVoucher v;
    v.docPref = QStringLiteral("R");
    v.docNo = 1;
    v.companyId = 1;
    v.yearId = 1;
    v.date = QDate(2024, 6, 3);
    v.docId = 67;
    v.actId = 1;
    v.grpId = 2;
    v.effect = VoucherWriter::kDebit;
    v.amount = 100;
    v.match = VoucherWriter::LineMatch::Replace;
    v.lines = {VoucherWriter::PostingLine{QString(), kFrameInterest, 12, VoucherWriter::kCredit, 100, {}}};
    const qint64 file1Id = year.voucher(v).lastId();
    // This row ties bill 40 to the voucher just written. The warning on edit and the change to the
    // bill both depend on it.
    year.row("MdlsDefM", "MdlDefMId", 0,
             {{"MdlId", 2}, {"MdlFrTrnId", 40}, {"EngnId", 1}, {"EngnFrTrnId", file1Id}});

    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuRctVoc1");
    QVERIFY(form);
    // A receipt exists before the window opens, so its prefix is offered; the first test, with no
    // receipts, found the box empty.
    QCOMPARE(form->txtDocNo0->text(), QString("R"));
    VoucherKeys::type(form->txtDocNo1, "1");
    form->cmdVchr[1]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Warning|This voucher is entered from Sales Bill 'S 9' ; Editing this amount, will also "
                     "change amount in Bill."));
    QVERIFY(!form->txtActCode->isEnabled());
    QVERIFY(!form->dtpDate->isEnabled());
    QTableView* grid = form->Fg;
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    // A key on an open cell would start its editor. Here the focus stays on the grid, which shows
    // that none was opened.
    QTest::keyClicks(grid, "x"); // the account takes no key
    VoucherKeys::settle();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    grid->setCurrentIndex(form->rows()->index(0, 4));
    VoucherKeys::cell(grid, "75");
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    // The line went from 100 to 75, and the amount received on the bill has followed it.
    QCOMPARE(TestData::rowsText(g().cnYear, "select printf('%.2f', AmtRct) from SP where SPId = 40"),
             QString("75.00"));
    SettingsFixture::closeForm(form);
}

// The macro needs the class only to be declared, so the tests defined below it are still part of
// the program.
ZENTAVO_TEST_MAIN(TstVoucherFrame)
#include "tst_voucherframe.moc"

void TstVoucherFrame::partOfANameTakesTheFirstMatch()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuRctVoc1");
    QVERIFY(form);
    VoucherKeys::type(form->txtDocNo0, "R");
    VoucherKeys::type(form->txtDocNo1, "");
    // With cash in the header there is no cheque or bank to fill in before the lines.
    VoucherKeys::type(form->cmbActName, "Cash");
    msgs.clear();
    QTableView* grid = form->Fg;
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    // Enter while the filtered list is open on the typed part, none of its entries chosen: the
    // key goes where the operator's key goes, to the open list if it shows.
    QTest::keyClicks(grid, "I");
    QTest::keyClicks(QApplication::focusWidget(), "nterest r");
    VoucherKeys::settle();
    QWidget* popup = QApplication::activePopupWidget();
    // The list of matches may or may not be showing when Enter comes, and an open popup is the one
    // that gets the keys, so the key is sent there if there is one.
    QTest::keyClick(popup ? popup : QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    QCOMPARE(msgs.count(), 0);
    // "Interest r" was completed to the full name, and the code was filled in with it.
    QCOMPARE(form->rows()->text(0, 1) + "|" + form->rows()->text(0, 2), QString("IR|Interest Received"));
    QCOMPARE(VoucherKeys::cursor(grid), QString("0,4"));
    // The amount typed next lands in the amount cell.
    VoucherKeys::cell(grid, "25");
    QCOMPARE(form->lblTotal->text(), QString("25.00"));
    // The amount was accepted in the first row, so the cursor is now in the code cell of a new
    // one.
    QCOMPARE(VoucherKeys::cursor(grid), QString("1,1"));
    // A part no name starts with is still refused.
    grid->setCurrentIndex(form->rows()->index(1, 2));
    VoucherKeys::cell(grid, "Qzx");
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Validation message|There is no Account with this name!"));
    // The refused text is not left behind in the row.
    QCOMPARE(form->rows()->text(1, 2), QString());
    // Closes the editor, which is still open on the refused text, before the window is closed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    VoucherKeys::settle();
    SettingsFixture::closeForm(form);
}

// Enter goes from the date to the account, then to the side below it, the amount beside the side
// and the narration: what is typed next lands in the box the operator sees next.
void TstVoucherFrame::journalEnterWalksTheHeaderAsItReads()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuJV1");
    QVERIFY(form);
    // A new journal asks for confirmation, as the payment does, so a Yes is queued ahead of the
    // number.
    msgs.queueAnswer(Msg::Answer::Yes);
    VoucherKeys::type(form->txtDocNo0, "J");
    VoucherKeys::type(form->txtDocNo1, "");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    // The side and amount boxes are looked up by object name and not as members of the frame,
    // because not all voucher windows have both.
    auto* side = form->findChild<QComboBox*>("cmbCrDr");
    auto* amount = form->findChild<QLineEdit*>("txtAmt");
    form->dtpDate->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // Enter on the date went on without changing it.
    QCOMPARE(QApplication::focusWidget(), form->txtActCode);
    VoucherKeys::type(form->txtActCode, "RT");
    QCOMPARE(form->cmbActName->currentText(), QString("Ravi Traders"));
    VoucherKeys::type(form->cmbActName, "Ravi Traders");
    // The side's list drops open as it takes the focus; Down and Enter choose "Debit".
    QCOMPARE(QApplication::focusWidget(), side->view());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // The lines always take the side opposite to the header's, so choosing Debit turns the amount
    // column's caption to Credit.
    QCOMPARE(side->currentText() + "|" + form->rows()->headerData(4, Qt::Horizontal).toString(),
             QString("Debit|Credit Amount"));
    QCOMPARE(QApplication::focusWidget(), amount);
    VoucherKeys::type(amount, "250");
    QCOMPARE(QApplication::focusWidget(), form->txtRmk);
    // Enter from the narration to the new voucher's empty grid: the code typed at once lands in
    // the first line's code cell.
    VoucherKeys::type(form->txtRmk, "Rent");
    QCOMPARE(QApplication::focusWidget(), form->Fg);
    // The first letter goes to the grid and the second to the editor it opened; together they make
    // the code MS.
    QTest::keyClicks(form->Fg, "M");
    QTest::keyClicks(QApplication::focusWidget(), "S");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    QCOMPARE(form->rows()->text(0, 1) + "|" + form->rows()->text(0, 2), QString("MS|Mohan Stores"));
    SettingsFixture::closeForm(form);
}

// The journal's header typed back to back, each key to the control that has the focus then: Enter
// walks date, account code, name, side and the amount to the narration, and the amount is kept.
void TstVoucherFrame::journalHeaderBackToBack()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuJV1");
    QVERIFY(form);
    msgs.queueAnswer(Msg::Answer::Yes);
    VoucherKeys::type(form->txtDocNo0, "J");
    VoucherKeys::type(form->txtDocNo1, "");
    form->dtpDate->setFocus();
    QStringList reached;
    // Each entry is typed and followed by Enter. An empty one leaves the control as it is: the
    // date, the name already found from the code, and the side.
    for (const QString typed : {"", "RT", "", "", "250", "Rent"}) {
        // The focus is asked for again before each character, because the first one typed may move
        // it to another widget.
        for (QChar c : typed)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // There is no settle() inside this loop, so the side is reached as the box cmbCrDr itself;
        // in journalEnterWalksTheHeaderAsItReads() its list has already dropped open.
        reached << QApplication::focusWidget()->objectName();
    }
    // One name for each Enter: the control it led to. The last is the grid, reached from the
    // narration.
    QCOMPARE(reached, (QStringList{"txtActCode", "cmbActName", "cmbCrDr", "txtAmt", "txtRmk", "Fg"}));
    QCOMPARE(form->findChild<QLineEdit*>("txtAmt")->text(), QString("250.00"));
    QCOMPARE(form->cmbActName->currentText() + "|" + form->txtRmk->text(), QString("Ravi Traders|Rent"));
    SettingsFixture::closeForm(form);
}

// Every voucher window, keys back to back with the real message boxes: New, a day typed into the
// date, Enter, the bank's code, Enter. The day lands in the date and the code in the code box,
// which finds the bank, whichever window: New asks nothing first.
void TstVoucherFrame::newTakesTheDateTypedAfterIt_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("receipt") << "mnuRctVoc1";
    QTest::newRow("receipt with debit and credit") << "mnuRctVocDC1";
    QTest::newRow("payment") << "mnuPayVoc1";
    QTest::newRow("cash deposit") << "mnuCashDep1";
    QTest::newRow("cash withdrawal") << "mnuCashWith1";
    QTest::newRow("journal") << "mnuJV1";
    QTest::newRow("debit note") << "mnuDbNt1";
    QTest::newRow("credit note") << "mnuCrNt1";
}

void TstVoucherFrame::newTakesTheDateTypedAfterIt()
{
    QFETCH(QString, menu);
    MsgRecorder msgs;
    // Takes out the handler the recorder put in place, so a question would come up as a real box
    // and swallow some of the keys.
    Msg::setHandler({}); // a question shows, for the keys to reach it
    // The new voucher starts from this date. Only the day, 16, is typed over it, which is why 16
    // June 2024 is expected below.
    g().varLastDocDate = QDate(2024, 6, 10);
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, qPrintable(menu));
    QVERIFY(form);
    form->txtDocNo0->setFocus();
    // New is pressed by its shortcut; then come the day with Enter and the bank's code with Enter,
    // with no pause in which the window could catch up.
    TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+N}16\rSBI\r"));
    VoucherKeys::settle();
    // No box may be left open: one would have taken keys meant for the date or the code.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    QCOMPARE(form->dtpDate->date(), QDate(2024, 6, 16));
    QCOMPARE(form->txtActCode->text() + "|" + form->cmbActName->currentText(), QString("SBI|State Bank"));
    // The last Enter was taken as well and moved the cursor on from the code.
    QVERIFY(QApplication::focusWidget() != form->txtActCode);
    // The first recorder lost its handler above, so a second one is needed, or closing a window
    // with a voucher half entered would wait for an answer.
    MsgRecorder closing; // the quit question answered
    SettingsFixture::closeForm(form);
}

void TstVoucherFrame::journalAtTheKeyboard()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuJV1");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Journal Voucher (WP)"));
    auto* side = form->findChild<QComboBox*>("cmbCrDr");
    auto* amount = form->findChild<QLineEdit*>("txtAmt");
    QVERIFY(side && amount);
    // The journal's window still has the cheque box but does not show it.
    QVERIFY(!form->txtChqNo->isVisible());
    msgs.queueAnswer(Msg::Answer::Yes);
    VoucherKeys::type(form->txtDocNo0, "J");
    VoucherKeys::type(form->txtDocNo1, "");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    // A new journal starts with the header on the credit side, so its lines are debits.
    QCOMPARE(side->currentText() + "|" + form->rows()->headerData(4, Qt::Horizontal).toString(),
             QString("Credit|Debit Amount"));
    // Turned to debit: the lines are credited.
    side->setFocus();
    // Down on the closed box moves to its next entry, Debit, without dropping the list.
    QTest::keyClick(side, Qt::Key_Down);
    VoucherKeys::settle();
    QCOMPARE(side->currentText() + "|" + form->rows()->headerData(4, Qt::Horizontal).toString(),
             QString("Debit|Credit Amount"));
    VoucherKeys::type(form->cmbActName, "Ravi Traders");
    // 1,000 in the header against a line of 999.99: a difference of 0.01 is enough for the save to
    // refuse.
    VoucherKeys::type(amount, "1000");
    QTableView* grid = form->Fg;
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    VoucherKeys::cell(grid, "Interest Received");
    VoucherKeys::cell(grid, "999.99");
    QCOMPARE(form->lblTotal->text(), QString("999.99"));
    msgs.clear();
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Validation Message|Total Amount is not matching with entered Amount."));
    VoucherKeys::type(amount, "999.99");
    int dialogs = 0;
    // Registered only now, because the refused save above stopped before it came to the bills.
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&dialogs](QDialog& d) {
        ++dialogs;
        QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
    });
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    QCOMPARE(dialogs, 1); // Ravi, the party in the header
    // Kind 69 with Ravi debited, effect 1, and the cheque number empty.
    QCOMPARE(TestData::rowsText(g().cnYear, "select DocId, DocPref, DocNo, ActId, ActEffect, printf('%.2f', "
                                            "DocAmt), ChqNo from File1"),
             QString("69|J|1|110|1|999.99|"));
    // The interest is credited, effect 2, with the same amount.
    QCOMPARE(TestData::rowsText(g().cnYear, "select ActId, ActEffect, printf('%.2f', Amt) from File2"),
             QString("120|2|999.99"));
    // Shown again: its side, its amount.
    VoucherKeys::type(form->txtDocNo1, "1");
    QCOMPARE(side->currentText() + "|" + amount->text() + "|" +
                 form->rows()->headerData(4, Qt::Horizontal).toString(),
             QString("Debit|999.99|Credit Amount"));
    SettingsFixture::closeForm(form);
}

// The note names the header's side and the amount column takes the other one: a debit note debits
// the header, so its lines are credits.
void TstVoucherFrame::notesFromTheMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected"); // title | header label | amount caption
    QTest::newRow("debit note") << "mnuDbNt1"
                                << "Debit Note (WP)|Debit :|Credit Amount";
    QTest::newRow("credit note") << "mnuCrNt1"
                                 << "Credit Note (WP)|Credit :|Debit Amount";
}

void TstVoucherFrame::notesFromTheMenu()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    // The temporary byte array lives until the end of this statement, long enough for the call to
    // use the pointer.
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, item.toLatin1().constData());
    QVERIFY(form);
    // No side box: the side is the form's; the amount box is there.
    QVERIFY(!form->findChild<QComboBox*>("cmbCrDr"));
    QVERIFY(form->findChild<QLineEdit*>("txtAmt"));
    QString label;
    // The label in front of the account has no name to go by, so it is found as the one whose
    // buddy is the code box.
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (l->buddy() == form->txtActCode)
            label = l->text();
    }
    QCOMPARE(form->windowTitle() + "|" + label + "|" + form->rows()->headerData(4, Qt::Horizontal).toString(),
             expected);
    QCOMPARE(msgs.count(), 0);
    SettingsFixture::closeForm(form);
}

void TstVoucherFrame::searchList_data()
{
    QTest::addColumn<QString>("pick"); // what is done in the list
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("shown"); // prefix|number after the list closed (no number: nothing)
    // The opening order is by number as text: "10" comes before "2" because 1 is less than 2.
    // Several of the rows below share this listing.
    const QString byNumber = "J  10|05/Jun/2024|Mohan Stores|1250.50;J  2|20/Jun/2024|Ravi Traders|100.00;"
                             "J  3|01/Jun/2024|Ravi Traders|12.00";
    // Untouched, Ok hands back the lowest number though "J  10" heads the list sorted as text.
    QTest::newRow("ok untouched") << "ok" << byNumber << "J|2";
    QTest::newRow("enter untouched") << "enter" << byNumber << "J|2";
    // The start is on J 2, the second line, so one Down leads to J 3. From the top of the list it
    // would have led to J 2.
    QTest::newRow("down, enter") << "down enter" << byNumber << "J|3";
    // The heading sorts by date, which brings 1 June to the top, and Home then moves to that line.
    QTest::newRow("date heading, home, ok")
        << "date home ok"
        << "J  3|01/Jun/2024|Ravi Traders|12.00;J  10|05/Jun/2024|Mohan Stores|1250.50;"
           "J  2|20/Jun/2024|Ravi Traders|100.00"
        << "J|3";
    // Esc hands nothing back: the prefix stays and the number box is empty, even though Down had
    // moved to another line.
    QTest::newRow("down, esc") << "down esc" << byNumber << "J|";
}

void TstVoucherFrame::searchList()
{
    QFETCH(QString, pick);
    QFETCH(QString, lines);
    QFETCH(QString, shown);
    // Entered in an order that is neither by number nor by date, so the orders expected in the
    // list have to come from sorting.
    frameJournal("J", 2, QDate(2024, 6, 20), kFrameRavi, 100);
    frameJournal("J", 10, QDate(2024, 6, 5), kFrameMohan, 1250.5);
    frameJournal("J", 3, QDate(2024, 6, 1), kFrameRavi, 12);
    // Another kind's voucher is not listed.
    frameJournal("J", 4, QDate(2024, 6, 1), kFrameRavi, 12);
    // Turns voucher 4 into a kind other than the journal's 69. The number is used once, so no
    // other voucher is touched.
    db::exec(g().cnYear, QStringLiteral("update File1 set DocId = 70 where DocNo = 4"));
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuJV1");
    QVERIFY(form);
    QString listed;
    QString headings;
    // Everything done in the list happens inside this function, which runs while the click on the
    // search button is being handled; the results are carried out through the captured strings.
    Dialogs::answer(QStringLiteral("frmSearchVchrWP"), [&](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwDoc"));
        QStringList shownHeadings;
        for (int c = 0; c < list->columnCount(); ++c) {
            // Hidden columns are left out, so the headings compared are those the operator sees.
            if (!list->isColumnHidden(c))
                shownHeadings << list->headerItem()->text(c);
        }
        headings = d.windowTitle() + "|" + shownHeadings.join(u',');
        // Moves and sorts are done here. The closing words, ok, enter and esc, match none of the
        // branches and are dealt with after the lines have been read.
        for (const QString& step : pick.split(u' ')) {
            // Emits the header's own signal in place of a mouse click on the heading.
            if (step == "date")
                Q_EMIT list->header()->sectionClicked(DocumentListDialog::DocDateCol);
            else if (step == "home")
                QTest::keyClick(list, Qt::Key_Home);
            else if (step == "down")
                QTest::keyClick(list, Qt::Key_Down);
        }
        // Read before the dialog is closed, and after the sort, so that it shows the order the
        // operator picks from.
        listed = frameSearchLines(list);
        if (pick.endsWith("enter"))
            QTest::keyClick(list, Qt::Key_Return);
        else if (pick.endsWith("esc"))
            QTest::keyClick(list, Qt::Key_Escape);
        else
            d.findChild<QPushButton*>(QStringLiteral("cmdDoc0"))->click();
    });
    form->cmdVchr[3]->click();
    VoucherKeys::settle();
    QCOMPARE(headings, QString("Search for Voucher|Voucher No,Voucher Date,Name,Amount"));
    QCOMPARE(listed, lines);
    QCOMPARE(form->txtDocNo0->text() + "|" + form->txtDocNo1->text(), shown);
    QCOMPARE(msgs.count(), 0);
    SettingsFixture::closeForm(form);
}

void TstVoucherFrame::searchOfAnEmptyKind()
{
    frameJournal("J", 1, QDate(2024, 6, 20), kFrameRavi, 100); // a journal: not the debit note's
    MsgRecorder msgs;
    auto w = SettingsFixture::mainWindow();
    w->show();
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuDbNt1");
    QVERIFY(form);
    QString enabled;
    Dialogs::answer(QStringLiteral("frmSearchVchrWP"), [&](QDialog& d) {
        // List, Ok and Cancel in that order, each as 1 when it can be used and 0 when not. They
        // are read before Escape closes the dialog.
        enabled = QString("%1|%2|%3")
                      .arg(d.findChild<QTreeWidget*>(QStringLiteral("lvwDoc"))->isEnabled())
                      .arg(d.findChild<QPushButton*>(QStringLiteral("cmdDoc0"))->isEnabled())
                      .arg(d.findChild<QPushButton*>(QStringLiteral("cmdDoc1"))->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    form->cmdVchr[3]->click();
    VoucherKeys::settle();
    // The empty list is reported by a single message, and leaving the dialog adds no other.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Search for Voucher|There is no Debit Note (WP)."));
    // With nothing to pick, the list and Ok are disabled and only the way out is left.
    QCOMPARE(enabled, QString("0|0|1"));
    QCOMPARE(form->txtDocNo1->text(), QString());
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Opened));
    SettingsFixture::closeForm(form);
}

void TstVoucherFrame::journalFromABillIsNotEdited()
{
    TestData::Year year(g().cnYear, 1, 1);
    // Bill 40 carries LinkId 5 and the journal gets the same value below; the delete at the end
    // has to clear it on the bill.
    year.document(TestData::Doc(7, "SB", 12).id(40).party(kFrameRavi).set("LinkId", 5));
    frameJournal("J", 1, QDate(2024, 6, 20), kFrameRavi, 100);
    // Without a condition this sets all vouchers, which here is the single journal just written.
    db::exec(g().cnYear, QStringLiteral("update File1 set LinkId = 5"));
    // Names the journal by its id, 1: it is the first voucher written to the year.
    year.row("MdlsDefM", "MdlDefMId", 0,
             {{"MdlId", 2}, {"MdlFrTrnId", 40}, {"EngnId", 1}, {"EngnFrTrnId", 1}});
    MsgRecorder msgs;
    auto w = SettingsFixture::mainWindow();
    w->show();
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuJV1");
    QVERIFY(form);
    VoucherKeys::type(form->txtDocNo0, "J");
    VoucherKeys::type(form->txtDocNo1, "1");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Viewing));
    msgs.clear();
    form->cmdVchr[1]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Edit Message|Can't Edit. This voucher is entered from Sales Bill 'SB12'"));
    // An error here, where the receipt from a bill only warns and lets the amounts be changed. The
    // window stays in viewing, so nothing can be typed.
    QCOMPARE(int(msgs.last().icon), int(Msg::Icon::Critical));
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Viewing));

    // Deleted after both questions: the bill's link goes back to 0.
    msgs.clear();
    // Two answers for two questions: the first about the bill, the second about the delete itself.
    // With the closing "Voucher Deleted." that makes the three messages counted.
    msgs.queueAnswer(Msg::Answer::Yes);
    msgs.queueAnswer(Msg::Answer::Yes);
    form->cmdVchr[2]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.count(), 3);
    QCOMPARE(
        msgs.shown().at(0).title + "|" + msgs.shown().at(0).text,
        QString("Warning|This Voucher is entered from Sales Bill 'SB12' ; Deleting this will also change "
                "amount in Bill.\n Continue Process?"));
    QCOMPARE(msgs.last().text, QString("Voucher Deleted."));
    // Looks at both ends at once: the bill's link is 0 and File1 holds no voucher.
    QCOMPARE(
        TestData::rowsText(g().cnYear, "select LinkId, (select count(*) from File1) from SP where SPId = 40"),
        QString("0|0"));
    SettingsFixture::closeForm(form);
}

void TstVoucherFrame::headerAccountRefused_data()
{
    QTest::addColumn<QString>("item");
    // Some boxes cannot be tried on an empty voucher, so this column says what has to be filled in
    // first.
    QTest::addColumn<QString>("before"); // "bank": the header's bank first; "line": a line of Mohan Stores
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // title | text
    const QString code = "Validation message|There is no Account with this code!";
    const QString name = "Validation message|There is no Account with this name!";
    // The title has a capital M here and a small one in the two texts above. The comparison is
    // case-sensitive, so the difference has to be kept.
    const QString held = "Validation Message|Account Name already selected.";
    QTest::newRow("unknown code") << "mnuRctVoc1"
                                  << ""
                                  << "txtActCode"
                                  << "ZZ" << code;
    QTest::newRow("unknown name") << "mnuRctVoc1"
                                  << ""
                                  << "cmbActName"
                                  << "Qzx" << name;
    QTest::newRow("unknown bank code") << "mnuRctVoc1"
                                       << "bank"
                                       << "txtBnkCode"
                                       << "ZZ" << code;
    QTest::newRow("unknown bank name") << "mnuRctVoc1"
                                       << "bank"
                                       << "cmbBnkName"
                                       << "Qzx" << name;
    // Mohan Stores is a valid account, but a line already holds it: the same account cannot stand
    // in the header as well.
    QTest::newRow("code a line holds") << "mnuJV1"
                                       << "line"
                                       << "txtActCode"
                                       << "MS" << held;
    QTest::newRow("name a line holds") << "mnuJV1"
                                       << "line"
                                       << "cmbActName"
                                       << "Mohan Stores" << held;
}

// An account the header's boxes cannot take is said in the box's words, and the keyboard stays in
// the box with no account taken.
void TstVoucherFrame::headerAccountRefused()
{
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, item.toLatin1().constData());
    QVERIFY(form);
    // The journal asks before a new voucher and uses this answer; the receipt does not ask and
    // leaves it unused.
    msgs.queueAnswer(Msg::Answer::Yes);
    VoucherKeys::type(form->txtDocNo0, "V");
    VoucherKeys::type(form->txtDocNo1, "");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    // The cheque's bank can be entered only when the header is a bank, so State Bank goes in
    // first.
    if (before == "bank") {
        VoucherKeys::type(form->cmbActName, "State Bank");
        QVERIFY(form->txtBnkCode->isEnabled());
    } else if (before == "line") {
        // The line is entered before the header here, so that the header's account is the one
        // refused.
        form->Fg->setFocus();
        form->Fg->setCurrentIndex(form->rows()->index(0, 1));
        VoucherKeys::cell(form->Fg, "MS");
        QCOMPARE(form->rows()->text(0, 2), QString("Mohan Stores"));
    }
    // Kept for comparison: State Bank's id in the "bank" rows, and 0 where no header account was
    // taken yet.
    const qint64 headerBefore = form->txtActCode->property("Tag").toLongLong();
    msgs.clear();
    auto* target = form->findChild<QWidget*>(box);
    QVERIFY(target);
    VoucherKeys::type(target, typed);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().title + "|" + msgs.last().text, expected);
    QCOMPARE(int(msgs.last().icon), int(Msg::Icon::Warning));
    QWidget* focus = QApplication::focusWidget();
    // For a combo box the focus may sit on a widget inside it, so a child of the box counts as
    // staying in it.
    QVERIFY(focus == target || target->isAncestorOf(focus));
    // The refused entry has not replaced or cleared the account the header had.
    QCOMPARE(form->txtActCode->property("Tag").toLongLong(), headerBefore);
    // An invalid QVariant means the property is not set: no drawn bank was taken from the unknown
    // code.
    if (box == "txtBnkCode")
        QCOMPARE(form->txtBnkCode->property("Tag"), QVariant());
    SettingsFixture::closeForm(form);
}
