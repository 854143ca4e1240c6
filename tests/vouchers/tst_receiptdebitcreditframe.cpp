// The receipt with debit and credit lines opened from its menu item and used at the keyboard: the
// amounts a chosen line proposes under a typed header, the totals, the header following the lines
// until it is typed, the question on a header debit, a bank header's cheque columns with their
// date check, the save, the voucher shown again and edited.
#include "../settings/SettingsFixture.h"
#include "GridRows.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VoucherForms.h"
#include "VoucherFrame.h"
#include "VoucherKeys.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Opens the form ready for a new voucher with prefix "d" and no number. Returns null if the form
// didn't open, so callers check before using it.
VoucherFrame* dcOpen(MDIZntCor1& w)
{
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(w, "mnuRctVocDC1");
    if (!form)
        return nullptr;
    VoucherKeys::type(form->txtDocNo0, "d");
    VoucherKeys::type(form->txtDocNo1, "");
    return form;
}

} // namespace

// The tests work through real keyboard focus: keys go to the grid, or to whichever editor has the
// focus at that moment. Each step is settled before the cursor or a cell is read, and a cursor
// position reads "row,column", both from 0.
class TstReceiptDebitCreditFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        VoucherForms::registerForms();
        g().intNoEditPass = 1;
    }
    void cleanup() { TestSeams::reset(); }

    void typedHeaderProposesTheLines();
    void headerFollowsTheLines();
    void bankHeaderAsksEachLinesCheque();
    void receiptFormLeavesItToThisForm();
};

void TstReceiptDebitCreditFrame::typedHeaderProposesTheLines()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    VoucherFrame* form = dcOpen(*w);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Receipt Voucher (WP)"));
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    VoucherKeys::type(form->cmbActName, "Freight Inward");
    VoucherKeys::type(form->txtCrAmt, "1000");
    QCOMPARE(form->txtCrAmt->text(), QString("1000.00"));
    // An amount typed on the credit side locks the debit side, so the header can't hold both.
    QVERIFY(form->txtDebAmt->isReadOnly());

    QTableView* grid = form->Fg;
    // The cheque columns start at 6 and stay hidden here because the header isn't a bank.
    QVERIFY(grid->isColumnHidden(6));
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    VoucherKeys::cell(grid, "State Bank");
    // With the header on the credit side the line goes to the debit column, 4, and is offered the
    // whole 1000.
    QCOMPARE(form->rows()->text(0, 4) + "|" + form->rows()->text(0, 5), QString("1000.00|0.00"));
    QCOMPARE(VoucherKeys::cursor(grid), QString("0,4"));
    // Typing over the proposal leaves 400 for the next line.
    VoucherKeys::cell(grid, "600");
    QCOMPARE(VoucherKeys::cursor(grid), QString("0,5"));
    // A credit on a debit line takes no key.
    QTest::keyClicks(grid, "5");
    VoucherKeys::settle();
    // The grid still has the focus, so the key opened no editor in the credit cell.
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Return);
    VoucherKeys::settle();
    QCOMPARE(VoucherKeys::cursor(grid), QString("1,1"));
    // A new row starts in column 1; Return moves on to the account in column 2.
    QTest::keyClick(grid, Qt::Key_Return);
    VoucherKeys::settle();
    VoucherKeys::cell(grid, "Union Bank");
    // 1000 less the 600 already held.
    QCOMPARE(form->rows()->text(1, 4) + "|" + form->rows()->text(1, 5), QString("400.00|0.00"));
    // The credit total includes the header's own amount, as no line here is a credit.
    QCOMPARE(form->lblDebitTotal->text() + "|" + form->lblTotal->text(), QString("1000.00|1000.00"));
    msgs.clear();
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select DocId, DocPref, ActId, ActEffect, printf('%.2f', DocAmt) from File1"),
             QString("67|d|105|2|1000.00"));
    // These are the account keys of this company: State Bank is 101 and Union Bank 102.
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select ActId, ActEffect, printf('%.2f', Amt) from File2 order by File2Id"),
             QString("101|1|600.00;102|1|400.00"));

    // Shown again, edited: the header's credit stays as saved while a line changes side.
    VoucherKeys::type(form->txtDocNo1, "1");
    // Typing the saved number brings the voucher back, with its amount on the credit side again.
    QCOMPARE(form->txtDebAmt->text() + "|" + form->txtCrAmt->text() + "|" + form->lblTotal->text(),
             QString("0.00|1000.00|1000.00"));
    form->cmdVchr[1]->click();
    VoucherKeys::settle();
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(1, 4));
    QTest::keyClick(grid, Qt::Key_Space);
    // From here the keys go to whatever has the focus, since an editor opened on the cell takes it
    // from the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // The lines now come to 600, but the header keeps its saved 1000 and doesn't follow them.
    QCOMPARE(form->lblDebitTotal->text() + "|" + form->lblTotal->text(), QString("600.00|1000.00"));
    msgs.clear();
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    // The sides differ too, 600 against 1000, but the zero line is reported first. The refused
    // save leaves the voucher open for editing.
    QCOMPARE(msgs.last().text, QString("Debit and Credit Amount should not be zero."));
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Editing));
    SettingsFixture::closeForm(form);
}

void TstReceiptDebitCreditFrame::headerFollowsTheLines()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    VoucherFrame* form = dcOpen(*w);
    QVERIFY(form);
    VoucherKeys::type(form->cmbActName, "Freight Inward");
    QTableView* grid = form->Fg;
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    VoucherKeys::cell(grid, "State Bank");
    VoucherKeys::cell(grid, "300");
    QTest::keyClick(grid, Qt::Key_Return); // past the credit to the next line
    VoucherKeys::settle();
    QTest::keyClick(grid, Qt::Key_Return);
    VoucherKeys::settle();
    VoucherKeys::cell(grid, "Union Bank");
    QTest::keyClick(grid, Qt::Key_Return); // past the debit
    VoucherKeys::settle();
    VoucherKeys::cell(grid, "100");
    // No amount was typed in the header, so it takes the difference: 300 of debits less 100 of
    // credits is 200 on the credit side.
    QCOMPARE(form->txtDebAmt->text() + "|" + form->txtCrAmt->text(), QString("0.00|200.00"));
    QCOMPARE(form->lblDebitTotal->text() + "|" + form->lblTotal->text(), QString("300.00|300.00"));

    // A debit typed in the header asks first; No empties it, and the header follows the lines again.
    msgs.clear();
    // Queued before the typing, because the question comes up as soon as the debit is entered.
    msgs.queueAnswer(Msg::Answer::No);
    // The credit is emptied first, as an amount typed on that side makes the debit box read-only.
    form->txtCrAmt->clear();
    VoucherKeys::type(form->txtDebAmt, "50");
    QCOMPARE(
        msgs.last().title + "|" + msgs.last().text,
        QString(
            "Question|This is Receipt voucher and you are entering Debit Amount\rDo you want to continue?"));
    // After No the 50 is gone and the header is worked out from the lines again, back to 200
    // credit.
    QCOMPARE(form->txtDebAmt->text() + "|" + form->txtCrAmt->text(), QString("0.00|200.00"));
    SettingsFixture::closeForm(form);
}

void TstReceiptDebitCreditFrame::bankHeaderAsksEachLinesCheque()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    VoucherFrame* form = dcOpen(*w);
    QVERIFY(form);
    VoucherKeys::type(form->cmbActName, "State Bank");
    VoucherKeys::type(form->txtDebAmt, "250");
    QTableView* grid = form->Fg;
    // A bank header brings out the cheque columns: number in 6, date in 7 and bank in 8.
    QVERIFY(!grid->isColumnHidden(6));
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    VoucherKeys::cell(grid, "Freight Inward");
    // The header is a debit this time, so the line is proposed on the credit side, in column 5.
    QCOMPARE(form->rows()->text(0, 4) + "|" + form->rows()->text(0, 5), QString("0.00|250.00"));
    grid->setCurrentIndex(form->rows()->index(0, 6));
    VoucherKeys::cell(grid, "004512");
    QCOMPARE(VoucherKeys::cursor(grid), QString("0,7"));
    msgs.clear();
    // The first key goes to the grid and opens the editor; the rest must go to the editor, which
    // then has the focus.
    QTest::keyClicks(grid, "1");
    QTest::keyClicks(QApplication::focusWidget(), "/4/2005");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    QCOMPARE(msgs.count(), 1);
    // The first date can be read but lies outside the financial year, so it is refused and the
    // editor stays open for the second, which is accepted. A date with slashes was already refused
    // above.
    for (const char* typed : {"1.4.2005", "1.4.2024"}) {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // The refused text is still in the editor, so it is selected for the new date to replace
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        VoucherKeys::settle();
    }
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Information|Please Enter date between financial year"));
    // The cell keeps the date as it was typed; the saved row below has it as 2024-04-01.
    QCOMPARE(form->rows()->text(0, 7), QString("1.4.2024"));
    QCOMPARE(VoucherKeys::cursor(grid), QString("0,8"));
    // State Bank is the header's own account, so it can't be the bank the cheque is drawn on as
    // well.
    VoucherKeys::cell(grid, "State Bank");
    QCOMPARE(msgs.last().text, QString("Bank Name already selected."));
    auto* bankBox = QApplication::focusWidget();
    QTest::keyClicks(bankBox, "");
    // The refusal keeps the editor open. Its text is set directly, whether it is a combo box or a
    // plain line edit, and Return then commits it.
    if (auto* combo = qobject_cast<QComboBox*>(bankBox))
        combo->setEditText("Union Bank");
    else if (auto* line = qobject_cast<QLineEdit*>(bankBox))
        line->setText("Union Bank");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // Column 12 holds the key of the bank named in column 8, and that key is what gets saved.
    QCOMPARE(form->rows()->text(0, 8) + "|" + form->rows()->text(0, 12), QString("Union Bank|102"));
    QCOMPARE(VoucherKeys::cursor(grid), QString("1,1"));
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select ActId, ActEffect, printf('%.2f', Amt), ChqNo, ChqDate, DrawnBank "
                                "from File2"),
             QString("105|2|250.00|004512|2024-04-01|102"));
    SettingsFixture::closeForm(form);
}

// The receipt form would post every line on its own side: it shows such a receipt but does not
// edit it.
void TstReceiptDebitCreditFrame::receiptFormLeavesItToThisForm()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    VoucherFrame* form = dcOpen(*w);
    QVERIFY(form);
    VoucherKeys::type(form->cmbActName, "Freight Inward");
    VoucherKeys::type(form->txtCrAmt, "250");
    QTableView* grid = form->Fg;
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, 2));
    VoucherKeys::cell(grid, "State Bank");
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    SettingsFixture::closeForm(form);

    auto* receipt = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuRctVoc1");
    QVERIFY(receipt);
    // The same prefix and number find the voucher from the receipt form too, which can show it.
    VoucherKeys::type(receipt->txtDocNo0, "d");
    VoucherKeys::type(receipt->txtDocNo1, "1");
    QCOMPARE(int(receipt->state()), int(VoucherFrame::State::Viewing));
    receipt->cmdVchr[1]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Edit Message|This voucher has debit and credit lines. Edit it in \"Receipt Voucher "
                     "(Debit/Credit)\"."));
    // The refused edit leaves the form viewing, so nothing can be changed or saved from here.
    QCOMPARE(int(receipt->state()), int(VoucherFrame::State::Viewing));
    SettingsFixture::closeForm(receipt);
}

ZENTAVO_TEST_MAIN(TstReceiptDebitCreditFrame)
#include "tst_receiptdebitcreditframe.moc"
