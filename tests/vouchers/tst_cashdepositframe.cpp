// The cash deposit and withdrawal windows opened from their menu items and used at the keyboard:
// the notes counted row by row (a point refused on a note's row, rupees and paise on the coins'),
// the total, the checks before a save, the rows saved, the deposit shown and counted again, and
// the withdrawal's cheque number.
#include "../settings/SettingsFixture.h"
#include "DenominationsBox.h"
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

// The notes grid as it reads: "note|count|amount" a row.
QString cashNotesShown(QTableView* grid)
{
    // Gives the whole grid as one string, so that a single comparison checks the number of rows,
    // their order and the formatting of each cell.
    QStringList rows;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        // Columns 1 to 3 are the note, its count and the amount; column 0 is left out of the text.
        for (int c = 1; c < 4; ++c)
            cells << grid->model()->index(r, c).data().toString();
        rows << cells.join(u'|');
    }
    return rows.join(u';');
}

} // namespace

// Both cases drive the real windows on a freshly opened company and then read File1, File2 and
// File4 directly, so they check what was stored as well as what is shown. The rows are read
// without a filter, so a stray extra row fails a case too.
class TstCashDepositFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        VoucherForms::registerForms();
        g().intNoEditPass = 1;
        // The note list is replaced to make the grid's rows known beforehand: one note of 500, and
        // the -1 row that the grid shows as Coins.
        db::exec(g().cnMaster, QStringLiteral("delete from NoteMst"));
        db::exec(g().cnMaster, QStringLiteral("insert into NoteMst (Note) values ('500'), ('-1')"));
    }
    void cleanup() { TestSeams::reset(); }

    void depositCountedAtTheKeyboard();
    void withdrawalAsksForItsCheque();
};

// Follows one deposit through its life: entered, refused for a wrong total, saved, shown by its
// number and saved again with nothing counted. Each stage starts from what the one before left in
// the window and in the year file, so the order of the steps matters.
void TstCashDepositFrame::depositCountedAtTheKeyboard()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuCashDep1");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Cash Deposit"));
    QVERIFY(form->notesBox);
    // The operator enters no lines in this window. The single File2 row checked further down is
    // made by the save itself.
    QVERIFY(!form->Fg->isVisible());
    QTableView* notes = form->notesBox->Fg;
    QCOMPARE(cashNotesShown(notes), QString("500|0|0.00;Coins|0.00|0.00"));

    form->cmdVchr[0]->click(); // New: no question
    VoucherKeys::settle();
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    VoucherKeys::type(form->txtActCode, "SBI");
    QCOMPARE(form->cmbActName->currentText(), QString("State Bank"));
    QCOMPARE(form->lblBalance->text(), QString("0.00 Dr"));
    VoucherKeys::type(form->txtAmt, "1550");
    QCOMPARE(form->txtAmt->text(), QString("1550.00"));
    VoucherKeys::type(form->txtRmk, "Counter cash");

    // Counted: a point on the 500's row keeps the box open; 3 notes; 50.00 in coins.
    notes->setFocus();
    // Column 2 holds the count, the cell the operator types in.
    notes->setCurrentIndex(notes->model()->index(0, 2));
    // The first key goes to the grid and opens the cell's editor, which then has the focus; the
    // later keys must go to the focus widget to land in that editor.
    QTest::keyClicks(notes, "3");
    QTest::keyClicks(QApplication::focusWidget(), ".");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // A line edit still in focus shows that Enter did not close the editor on "3.". Backspace then
    // takes off the point, and the "3" left over is accepted.
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // An accepted count moves the cursor down, here from the 500's row to the coins.
    QCOMPARE(notes->currentIndex().row(), 1);
    QTest::keyClicks(notes, "5");
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VoucherKeys::settle();
    // A note's amount is its count times its value, 3 x 500 = 1500.00, while the coins' entry is
    // the amount itself, 50.00. Together they make the 1550.00 typed as the deposit.
    QCOMPARE(cashNotesShown(notes), QString("500|3|1500.00;Coins|50.00|50.00"));
    QCOMPARE(form->notesBox->lblTotal->text(), QString("1550.00"));
    // Enter on the last row moves on to Save.
    QCOMPARE(QApplication::focusWidget(), form->cmdVchr[6]);

    // A total that differs is refused, and nothing is lost.
    VoucherKeys::type(form->txtAmt, "1600");
    // Earlier messages are dropped so that the last one read below comes from this save.
    msgs.clear();
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().title + "|" + msgs.last().text,
             QString("Validation Message|Total Amount is not matching."));
    // The window is still entering, so correcting the amount alone is enough for the next save;
    // the counted notes are not typed again.
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
    VoucherKeys::type(form->txtAmt, "1550");
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    // The bank is the header, 101 with effect 1, and cash is the line, account 1 with effect 2.
    // The withdrawal case below finds the two effects the other way round.
    QCOMPARE(TestData::rowsText(g().cnYear, "select DocId, DocNo, ActId, ActEffect, printf('%.2f', DocAmt), "
                                            "DocRmk from File1"),
             QString("62|1|101|1|1550.00|Counter cash"));
    QCOMPARE(TestData::rowsText(g().cnYear, "select GrpId, ActId, ActEffect, printf('%.2f', Amt) from File2"),
             QString("2|1|2|1550.00"));
    // For the coins, Nos holds the amount in rupees, 50, under the note value -1; for the 500 it
    // holds the number of notes.
    QCOMPARE(TestData::rowsText(g().cnYear, "select Note, Nos from File4 order by File4Id"),
             QString("500|3;-1|50"));
    // After a save the grid is back to zero counts for the next deposit.
    QCOMPARE(cashNotesShown(notes), QString("500|0|0.00;Coins|0.00|0.00"));

    // Shown again by its number, then counted again: nothing counted stores the coins' 0 row.
    VoucherKeys::type(form->txtDocNo1, "1");
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Viewing));
    QCOMPARE(form->txtAmt->text() + "|" + form->cmbActName->currentText(), QString("1550.00|State Bank"));
    QCOMPARE(cashNotesShown(notes), QString("500|3|1500.00;Coins|50.00|50.00"));
    form->cmdVchr[1]->click();
    VoucherKeys::settle();
    notes->setFocus();
    // Both rows are set to 0 but the amount stays at 1550.00. The save below still goes through,
    // so the check that refused 1600 does not hold back a deposit with nothing counted.
    for (int row : {0, 1}) {
        notes->setCurrentIndex(notes->model()->index(row, 2));
        QTest::keyClicks(notes, "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        VoucherKeys::settle();
    }
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    // The table holds this one row, so the earlier 500|3 and -1|50 were replaced, not added to. A
    // note with a count of 0 gets no row.
    QCOMPARE(TestData::rowsText(g().cnYear, "select Note, Nos from File4"), QString("-1|0"));
    VoucherKeys::type(form->txtDocNo1, "1");
    // A voucher shown again lists its stored rows, not the note list: with no row for the 500,
    // only Coins appears.
    QCOMPARE(cashNotesShown(notes), QString("Coins|0.00|0.00"));
    SettingsFixture::closeForm(form);
}

// The withdrawal shares the deposit's frame but has no notes box, and its save insists on a cheque
// number. The case first saves without one to see the refusal, then with one.
void TstCashDepositFrame::withdrawalAsksForItsCheque()
{
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuCashWith1");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Cash Withdraw"));
    QVERIFY(!form->notesBox);
    QVERIFY(form->cmdUp->isHidden());
    QVERIFY(form->cmdDown->isHidden());
    form->cmdVchr[0]->click();
    VoucherKeys::settle();
    // The account is chosen by name here, and the code box must follow; the deposit case goes the
    // other way, from code to name.
    VoucherKeys::type(form->cmbActName, "Union Bank");
    QCOMPARE(form->txtActCode->text(), QString("UBI"));
    VoucherKeys::type(form->txtAmt, "2500");
    QVERIFY(form->txtChqNo->isEnabled());
    msgs.clear();
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().title + "|" + msgs.last().text, QString("Validation Message|Enter Cheque No."));
    // The refusal puts the cursor in the box that is missing its value, so the operator can type
    // straight on.
    QCOMPARE(QApplication::focusWidget(), form->txtChqNo);
    VoucherKeys::type(form->txtChqNo, "000123");
    form->cmdVchr[6]->click();
    VoucherKeys::settle();
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    // The cheque number is compared as text: its leading zeros must survive the save.
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select DocId, ActId, ActEffect, printf('%.2f', DocAmt), ChqNo from File1"),
             QString("63|102|2|2500.00|000123"));
    QCOMPARE(TestData::rowsText(g().cnYear, "select ActId, ActEffect from File2"), QString("1|1"));
    // No stepping through the series: PgUp in the prefix box shows nothing and says nothing.
    form->txtDocNo0->setFocus();
    // Both number boxes are emptied first, so that a voucher brought up by the paging keys would
    // show itself in the number or the amount.
    form->txtDocNo0->clear();
    form->txtDocNo1->clear();
    msgs.clear();
    QTest::keyClick(form->txtDocNo0, Qt::Key_PageUp);
    QTest::keyClick(form->txtDocNo0, Qt::Key_PageDown);
    VoucherKeys::settle();
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(form->txtDocNo1->text(), QString());
    QCOMPARE(form->txtAmt->text(), QString());
    SettingsFixture::closeForm(form);
}

ZENTAVO_TEST_MAIN(TstCashDepositFrame)
#include "tst_cashdepositframe.moc"
