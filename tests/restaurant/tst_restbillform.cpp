// The restaurant bill windows as the operator uses them: a parcel bill started with New, a
// Special product typed by code, Credit to a party, the footer's rates, saved; the KOT bill of a
// table's tickets settled in cash, and a refused save that keeps what was typed; the board's
// Prepare Bill that tests the table about to be billed.
#include "FormRegistry.h"
#include "GridRows.h"
#include "KotGrid.h"
#include "KotStore.h"
#include "Msg.h"
#include "RestBillForm.h"
#include "RestaurantFixture.h"
#include "RestaurantForms.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "WindowHost.h"
#include "frmTable_Status.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

// Gives a test its settings file, tables, menu and a credit party. The settings connection sits in
// the global g(), so each test has to call this before it makes a form or the board.
void restBillCompany(RestaurantFixture& f)
{
    g().cnSet = f.t.make("X1.sdb", db::FileKind::Settings);
    f.tables();
    f.menu();
    TestData::Masters(f.m).account(100, "Patel Caterers", 4,
                                   {{"ActUsrCode1", "P1"}, {"NewId", 1}, {"OldId", 2}});
    db::exec(f.m, "update ActMst set NewId = 1 where ActId in (1, 2)");
}

// Types through the grid and its row model together, so that the form's own cell handling looks up
// the product and works out the totals.
void restBillType(RestBillForm& w, int row, int col, const QString& text)
{
    RestaurantFixture::typeInGrid(w.Fg, w.rows, row, col, text);
}

// Types into a box and leaves it with Enter, as the operator does.
void restBillEnter(QWidget* box, const QString& text)
{
    // Focus comes first, since selecting and leaving the box are part of what the form reacts to.
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    // An editable combo takes its typing in an inner line edit. The keys are sent there, and box
    // is pointed at it for the Enter that follows.
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->lineEdit()->selectAll();
        box = combo->lineEdit();
    }
    // The old text is selected, so typed text replaces it. An empty text sends no key and leaves
    // the old value standing: the call is then a plain Enter through the box.
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    // Lets work that the form has queued on leaving the box run before the test looks at the
    // result.
    QCoreApplication::processEvents();
}

// Saves a ticket on table 103 with 105 joined to it, so the bill can be opened from either table.
// The forms show these as tables 3 and 5.
void restBillTicket(RestaurantFixture& f, qint64 no, QList<KotStore::Line> lines)
{
    QVERIFY(KotStore::save(f.year, f.m, f.ticket(no, 103, std::move(lines), {105, 0, 0, 0}, 2), 1, 2,
                           QDateTime::currentDateTime())
                .refusal.ok());
}

// The program's work area in small: the windows a test opens go into frames of one area, as the
// main window puts them.
class RestBillArea : public WindowHost::Host
{
public:
    // The host is registered for the whole program as soon as it is made, so one such area should
    // live at a time.
    RestBillArea()
    {
        area.resize(1200, 700);
        WindowHost::setHost(this);
    }
    // Runs before the area member is destroyed, so no window can be sent to an area that is going
    // away.
    ~RestBillArea() override { WindowHost::setHost(nullptr); }
    // The registered host is this very object, and a copy's destructor would unregister it.
    RestBillArea(const RestBillArea&) = delete;
    RestBillArea& operator=(const RestBillArea&) = delete;

    // A form the registry can't make comes back as null and never reaches the area; the caller has
    // to check the result.
    QWidget* openForm(const FormRequest& request) override
    {
        QWidget* w = FormRegistry::create(request);
        if (w)
            WindowHost::addToArea(&area, w);
        return w;
    }
    void showWindow(QWidget* window) override { WindowHost::addToArea(&area, window); }

    QMdiArea area;
};

} // namespace

// Each test makes its own fixture and company files, so the tests share no bills and can run in
// any order. They drive the real widgets and then read the files, which checks both what is shown
// and what is stored.
class TstRestBillForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parcelBillEnteredAndSaved();
    void parcelBillFetchedEditedAndDeleted();
    void creditBillEditedKeepsItsPayMode();
    void kotBillOfATableKeepsARefusedSave();
    void cardOfTheWrongKindRefused();
    void prepareBillTestsTheTableBeingBilled();
    void markingPaidAtTheBoard_data();
    void markingPaidAtTheBoard();
    void twoEntersOnTheUnpaidListMarkNothing();
    void boardTakesTheKeysBackAfterTheBill();
};

// Follows one bill from New to the saved rows. The footer is typed both ways, first as rates and
// then as an amount, to show that each side recalculates the other.
void TstRestBillForm::parcelBillEnteredAndSaved()
{
    RestaurantFixture f;
    restBillCompany(f);
    RestBillForm w(RestBillStore::BillType::Parcel, -1, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Until New is clicked the form is idle, and neither the grid nor Save can be used.
    QVERIFY(!w.Fg->isEnabled());
    QVERIFY(!w.cmdSave->isEnabled());
    w.cmdNew->click(); // New starts the bill at once: no question
    QCOMPARE(f.msgs.count(), 0);
    QCOMPARE(w.txtDoc[1]->text(), QString("1"));
    // The next free number is filled in and locked, so it can't be changed while the bill is being
    // entered.
    QVERIFY(!w.txtDoc[1]->isEnabled());
    QVERIFY(w.cmdSave->isEnabled());
    restBillEnter(w.cmbPayMode, "credit");
    QCOMPARE(w.cmbPayMode->currentText(), QString("Credit"));
    // The party is found by its code without regard to case: p1 finds the account whose code is
    // P1.
    restBillEnter(w.txtDoc[4], "p1");
    QCOMPARE(w.cmbPartyName->currentText(), QString("Patel Caterers"));
    restBillType(w, 0, KotGrid::Code, "sp"); // a Special product is sold over the parcel counter
    QCOMPARE(w.rows->text(0, KotGrid::Name), QString("Chef Special"));
    restBillType(w, 0, KotGrid::Qty, "4");
    // 4 pieces come to 1000.00, so the product's rate is 250.
    QCOMPARE(w.lblGross->text(), QString("1000.00"));
    restBillEnter(w.txtDoc[5], "10");
    // Both rates are taken on the gross of 1000: 100 off and 50 added make 950. The 5 percent is
    // not taken on the discounted 900, which would give 45.
    restBillEnter(w.txtDoc[7], "5");
    QCOMPARE(w.txtDoc[6]->text(), QString("100.00"));
    QCOMPARE(w.txtDoc[8]->text(), QString("50.00"));
    QCOMPARE(w.lblNet->text(), QString("950.00"));
    // An amount typed by hand sets the rate back: 250 of 1000 is 25.00 percent. The added 50 stays
    // as it was, so the net is 1000 - 250 + 50 = 800.
    restBillEnter(w.txtDoc[6], "250");
    QCOMPARE(w.txtDoc[5]->text(), QString("25.00"));
    QCOMPARE(w.lblNet->text(), QString("800.00"));
    w.cmdSave->click();
    QCOMPARE(f.msgs.last().text, QString("Bill Saved"));
    // The stored rate must be the recalculated 25, not the 10 typed at first. Party 100 and pay
    // mode 2 show that the credit choice reached the file.
    QCOMPARE(db::scalar(f.year,
                        "select BillType || '|' || BillNo || '|' || PartyId || '|' || PayMode || '|' || "
                        "DiscRate || '|' || NetAmt from HotBill1")
                 .toString(),
             QString("2|1|100|2|25.0|800.0"));
    // The voucher is posted to the party's account for the net amount, not for the gross.
    QCOMPARE(db::scalar(f.year, "select ActId || '|' || DocAmt from File1").toString(), QString("100|800.0"));
    // Back to idle, the form open for the next bill.
    QVERIFY(w.isVisible());
    QVERIFY(w.cmdNew->isEnabled());
    QCOMPARE(w.rows->lineCount(), 0);
}

void TstRestBillForm::parcelBillFetchedEditedAndDeleted()
{
    RestaurantFixture f;
    restBillCompany(f);
    {
        // The first form is gone before the second is made, so what the second one shows can only
        // have come from the files.
        RestBillForm first(RestBillStore::BillType::Parcel, -1, f.m, f.year);
        first.show();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        first.cmdNew->click();
        // Only the code is typed; the bill still nets 60.00 when fetched, which is one Dosa at 60.
        restBillType(first, 0, KotGrid::Code, "ds");
        first.cmdSave->click();
        QCOMPARE(f.msgs.last().text, QString("Bill Saved"));
    }
    RestBillForm w(RestBillStore::BillType::Parcel, -1, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A number of no bill, answered No, puts back what was there (nothing).
    f.msgs.queueAnswer(Msg::Answer::No);
    // The answer has to be queued before this Enter, because the question is asked and answered
    // while the key is handled.
    restBillEnter(w.txtDoc[1], "7");
    QCOMPARE(f.msgs.last().text, QString("Do you want to add new Parcel Bill?"));
    QCOMPARE(w.txtDoc[1]->text(), QString());
    // The saved number loads the bill.
    restBillEnter(w.txtDoc[1], "1");
    QCOMPARE(w.rows->lineCount(), 1);
    QCOMPARE(w.rows->text(0, KotGrid::Name), QString("Dosa"));
    QCOMPARE(w.lblNet->text(), QString("60.00"));
    // A fetched bill is shown for reading only, and its lines can be changed only after Edit.
    QVERIFY(!w.Fg->isEnabled());
    QVERIFY(w.cmdEdit->isEnabled());
    w.cmdEdit->click();
    QVERIFY(w.Fg->isEnabled());
    // The number stays locked during the edit, so the bill can't be saved under another one.
    QVERIFY(!w.txtDoc[1]->isEnabled());
    restBillType(w, 0, KotGrid::Qty, "3");
    QCOMPARE(w.lblNet->text(), QString("180.00"));
    w.cmdSave->click();
    QCOMPARE(f.msgs.last().text, QString("Bill Saved"));
    // The edit keeps bill id 1 and number 1, and only the amount changes: 3 x 60 = 180.
    QCOMPARE(db::scalar(f.year, "select Bill1Id || '|' || BillNo || '|' || NetAmt from HotBill1").toString(),
             QString("1|1|180.0"));
    // The voucher keeps its id as well and follows the new net.
    QCOMPARE(db::scalar(f.year, "select File1Id || '|' || DocAmt from File1").toString(), QString("1|180.0"));
    // Saving emptied the form, so the bill has to be fetched again before it can be deleted.
    restBillEnter(w.txtDoc[1], "1");
    // No answer is queued here, and the fixture's own reply lets the delete go on. The bill, its
    // stock rows, its vouchers and the links between them must all go together, so each table is
    // counted.
    w.cmdDelete->click();
    QCOMPARE(f.msgs.last().text, QString("Are you sure to delete the Parcel Bill?"));
    for (const char* table : {"HotBill1", "HotBill2", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        QCOMPARE(f.count(f.year, table), 0);
    QVERIFY(w.cmdNew->isEnabled());
    QCOMPARE(w.rows->lineCount(), 0);
}

// A saved credit bill opened for editing shows "Credit", and Enter through the box keeps it: the
// edit must not turn the party's bill into a cash sale.
void TstRestBillForm::creditBillEditedKeepsItsPayMode()
{
    // The bill is saved, fetched and edited in the same form, so nothing left over from the first
    // entry may disturb the second.
    RestaurantFixture f;
    restBillCompany(f);
    RestBillForm w(RestBillStore::BillType::Parcel, -1, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.cmdNew->click();
    restBillEnter(w.cmbPayMode, "credit");
    restBillEnter(w.txtDoc[4], "p1");
    restBillType(w, 0, KotGrid::Code, "ds");
    w.cmdSave->click();
    QCOMPARE(f.msgs.last().text, QString("Bill Saved"));
    restBillEnter(w.txtDoc[1], "1");
    QCOMPARE(w.cmbPayMode->currentText(), QString("Credit"));
    w.cmdEdit->click();
    // Nothing is typed, so this is Enter over the text already in the box.
    restBillEnter(w.cmbPayMode, "");
    QCOMPARE(w.cmbPayMode->currentText(), QString("Credit"));
    // The Tag holds the mode as a number, and it must agree with the text shown: 2 here, the same
    // value the saved row carries.
    QCOMPARE(w.cmbPayMode->property("Tag").toInt(), 2);
    restBillType(w, 0, KotGrid::Qty, "2");
    w.cmdSave->click();
    QCOMPARE(f.msgs.last().text, QString("Bill Saved"));
    // Mode and party are unchanged after the edit, and the amount follows the new quantity: 2 x 60
    // = 120.
    QCOMPARE(db::scalar(f.year, "select PayMode || '|' || PartyId || '|' || NetAmt from HotBill1").toString(),
             QString("2|100|120.0"));
    QCOMPARE(db::scalar(f.year, "select ActId || '|' || DocAmt from File1").toString(), QString("100|120.0"));
}

// Two tickets of a joined table go onto one bill. The first save is refused and must write
// nothing, and the second goes through from the same form without the lines being entered again.
void TstRestBillForm::kotBillOfATableKeepsARefusedSave()
{
    RestaurantFixture f;
    restBillCompany(f);
    restBillTicket(f, 1, {{1, 2, 60}, {2, 1, 40}});
    restBillTicket(f, 2, {{1, 1, 60}});
    // The form is opened with the joined table 105, yet it finds the tickets' main table: 3 is
    // shown as the table and 5 as the one joined.
    RestBillForm w(RestBillStore::BillType::Kot, 105, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.lblTableNo->text(), QString("3"));
    QCOMPARE(w.lblJn[0]->text(), QString("5"));
    // Equal products are merged across tickets. Dosa 2 + 1 makes 3, Idli stays 1, so three ticket
    // lines become two: 3 x 60 + 40 = 220.
    QCOMPARE(w.rows->lineCount(), 2);
    QCOMPARE(w.rows->text(0, KotGrid::Qty), QString("3"));
    QCOMPARE(w.lblGross->text(), QString("220.00"));
    QCOMPARE(w.txtDoc[1]->text(), QString("1"));
    // Cash makes the cash account the party.
    QCOMPARE(w.txtDoc[4]->property("Tag").toLongLong(), 1);
    // Credit without a party is refused, and the bill stays on the form.
    restBillEnter(w.cmbPayMode, "Credit");
    // The text is cleared directly because typing an empty string would leave the old party in the
    // box; the Enter that follows makes the form take the empty name.
    w.cmbPartyName->setEditText(QString());
    restBillEnter(w.cmbPartyName, "");
    w.cmdSave->click();
    QCOMPARE(f.msgs.last().text, QString("Enter Party Name"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.rows->lineCount(), 2);
    QCOMPARE(f.count(f.year, "HotBill1"), 0);
    // Both tickets are still unbilled, so the refusal left no mark on them.
    QCOMPARE(f.count(f.year, "KOT1", "Bill1Id = 0"), 2);
    // Going back to cash is enough to fill the party again: the saved bill carries account 1.
    restBillEnter(w.cmbPayMode, "cash");
    w.cmdSave->click();
    QCOMPARE(f.msgs.last().text, QString("Bill Saved"));
    QCOMPARE(
        db::scalar(f.year, "select PartyId || '|' || NetAmt || '|' || HotBill1Ext1 from HotBill1").toString(),
        QString("1|220.0|0"));
    // Both tickets now point to the bill, and the table's running entry is gone.
    QCOMPARE(f.count(f.year, "KOT1", "Bill1Id = 1"), 2);
    QCOMPARE(f.count(f.year, "TblTrn"), 0);
    // A bill for a table closes its form once saved, while the parcel form stays open for the next
    // one.
    QVERIFY(!w.isVisible());
}

void TstRestBillForm::cardOfTheWrongKindRefused()
{
    RestaurantFixture f;
    restBillCompany(f);
    // One card of each type, so that a card can exist in the master and still be wrong for the
    // chosen mode.
    db::exec(f.m,
             "insert into CrdMst (CrdId, CrdName, CrdType) values (1, 'Visa', '1'), (2, 'Rupay Debit', '2')");
    restBillTicket(f, 1, {{1, 2, 60}});
    RestBillForm w(RestBillStore::BillType::Kot, 103, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    restBillEnter(w.cmbPayMode, "Cheque");
    QCOMPARE(f.msgs.last().text, QString("Payment Mode is not acceptable."));
    restBillEnter(w.cmbPayMode, "credit card");
    QVERIFY(w.cmbCrdName->isEnabled());
    QCOMPARE(w.cmbCrdName->count(), 1); // the credit cards only
    // This card is in the master, but as a debit card. The refusal leaves the Tag at 0, so no card
    // id is held.
    restBillEnter(w.cmbCrdName, "Rupay Debit");
    QCOMPARE(f.msgs.last().text, QString("Card Name is not Valid."));
    QCOMPARE(w.cmbCrdName->property("Tag").toLongLong(), 0);
    restBillEnter(w.cmbCrdName, "visa");
    QCOMPARE(w.cmbCrdName->property("Tag").toLongLong(), 1);
    // Leaving the card mode also drops the card id, or a cash bill would keep the card chosen
    // earlier.
    restBillEnter(w.cmbPayMode, "Cash");
    QVERIFY(!w.cmbCrdName->isEnabled());
    QCOMPARE(w.cmbCrdName->property("Tag").toLongLong(), 0);
}

void TstRestBillForm::prepareBillTestsTheTableBeingBilled()
{
    RestaurantFixture f;
    restBillCompany(f);
    restBillTicket(f, 1, {{1, 2, 60}});
    // Table 7 needs a ticket of its own, so that there is something to bill when it is typed.
    QVERIFY(KotStore::save(f.year, f.m, f.ticket(1, 107, {{2, 1, 40}}), 1, 2, QDateTime::currentDateTime())
                .refusal.ok());
    // Table 3's earlier bill is still unpaid; table 7 has none.
    db::exec(f.year,
             "insert into HotBill1 (Bill1Id, NewId, OldId, BillType, BillNo, HotBill1Ext1, TblId1, NetAmt) "
             "values (9, 1, 2, '1', 1, '0', 103, 10)");
    // The board is made after the tickets and the unpaid bill are in the file, so it starts with
    // both.
    frmTable_Status board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    // The list's first row (table 3) stays selected while table 7 is typed.
    board.tablelist->setCurrentItem(board.tablelist->topLevelItem(0));
    // The typed number has to win over the selected row. If the board tested the selection, table
    // 7 would be refused for table 3's bill.
    board.txtTableNo->setFocus();
    board.txtTableNo->selectAll();
    QTest::keyClicks(board.txtTableNo, "7");
    // Messages shown so far are counted, so the loop looks only at those caused by the key.
    const int shown = f.msgs.count();
    QTest::keyClick(&board, Qt::Key_F3);
    QCoreApplication::processEvents();
    for (int i = shown; i < f.msgs.count(); ++i)
        QVERIFY2(!f.msgs.shown().at(i).text.startsWith("One Bill for this Table"),
                 qPrintable(f.msgs.shown().at(i).text));
    // Table 3 itself is refused.
    board.txtTableNo->setFocus();
    board.txtTableNo->selectAll();
    QTest::keyClicks(board.txtTableNo, "3");
    QTest::keyClick(&board, Qt::Key_F3);
    QCoreApplication::processEvents();
    // Only the opening words are compared; the rest of the message is left open.
    QVERIFY(f.msgs.last().text.startsWith("One Bill for this Table is Already Pending for Payment"));
}

void TstRestBillForm::markingPaidAtTheBoard_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("unpaidLeft");
    // Yes changes only the first character of the mark, 0ab to 1ab, and keeps what follows it. One
    // of the two bills then leaves the unpaid list, while No leaves both.
    QTest::newRow("Yes") << int(Msg::Answer::Yes) << "1ab" << 1;
    QTest::newRow("No") << int(Msg::Answer::No) << "0ab" << 2;
}

void TstRestBillForm::markingPaidAtTheBoard()
{
    QFETCH(int, answer);
    RestaurantFixture f;
    restBillCompany(f);
    db::exec(f.year,
             "insert into HotBill1 (Bill1Id, NewId, OldId, BillType, BillNo, HotBill1Ext1, TblId1, NetAmt) "
             "values (4, 1, 2, '1', 7, '0ab', 103, 240), (5, 1, 2, '1', 8, '0', 105, 950)");
    frmTable_Status board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    // Both marks begin with 0, so both bills count as unpaid, whatever follows the 0.
    QCOMPARE(board.LVBillStts->topLevelItemCount(), 2);
    board.LVBillStts->setFocus();
    board.LVBillStts->setCurrentItem(board.LVBillStts->topLevelItem(0));
    // The answer travels through the data table as an int and is turned back into the enum here.
    f.msgs.queueAnswer(Msg::Answer(answer));
    QTest::keyClick(board.LVBillStts, Qt::Key_Return);
    QCOMPARE(f.msgs.last().text, QString("Is bill No. 7 of table No. 3 of amount 240.00 paid ?"));
    QTEST(db::scalar(f.year, "select HotBill1Ext1 from HotBill1 where Bill1Id = 4").toString(), "mark");
    QTEST(board.LVBillStts->topLevelItemCount(), "unpaidLeft");
    // The last row is table 5 in both cases: after Yes it is the only one left, after No it is the
    // second.
    QCOMPARE(board.LVBillStts->topLevelItem(board.LVBillStts->topLevelItemCount() - 1)->text(0),
             QString("5"));
}

// Enter on an unpaid bill asks whether it is paid, a second Enter answers the real box's default:
// No, so the bill stays unpaid.
void TstRestBillForm::twoEntersOnTheUnpaidListMarkNothing()
{
    RestaurantFixture f;
    restBillCompany(f);
    db::exec(f.year,
             "insert into HotBill1 (Bill1Id, NewId, OldId, BillType, BillNo, HotBill1Ext1, TblId1, NetAmt) "
             "values (4, 1, 2, '1', 1, '0', 101, 456)");
    frmTable_Status board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    board.LVBillStts->setFocus();
    board.LVBillStts->setCurrentItem(board.LVBillStts->topLevelItem(0));
    // The fixture's handler would answer at once without a box, and the default button would never
    // be tried.
    Msg::setHandler({}); // the question shown, for the keys to answer
    // The first Enter falls on the list and opens the question, the second falls on the question
    // itself.
    TypedKeys::typeThroughQuestions(QStringLiteral("\r\r"));
    TypedKeys::settle();
    // No box may be left open; otherwise the unchanged mark would only mean that the question was
    // never answered.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(db::scalar(f.year, "select HotBill1Ext1 from HotBill1 where Bill1Id = 4").toString(),
             QString("0"));
    QCOMPARE(board.LVBillStts->topLevelItemCount(), 1);
}

// Prepare Bill opens the table's bill in the work area beside the table master opened before the
// board; the bill saved, its window goes and the board has the keys, on its table list, with the
// bill among the unpaid ones.
void TstRestBillForm::boardTakesTheKeysBackAfterTheBill()
{
    RestaurantFixture f;
    restBillCompany(f);
    // The windows below are opened by name, and the registry can make them only after this call.
    RestaurantForms::registerForms();
    restBillTicket(f, 1, {{1, 2, 60}});
    // Declared after the fixture, so the area and its windows are destroyed before the files they
    // use.
    RestBillArea host;
    host.area.show();
    QVERIFY(QTest::qWaitForWindowActive(&host.area));
    // This window is there to compete: when the bill closes, the area could just as well bring
    // this one to the front.
    QVERIFY(WindowHost::openForm(FormRequest{.formName = QStringLiteral("frmTblMaster")}));
    auto* board = qobject_cast<frmTable_Status*>(
        WindowHost::openForm(FormRequest{.formName = QStringLiteral("frmTable_Status")}));
    QVERIFY(board);
    QCOMPARE(board->LVBillStts->topLevelItemCount(), 0);
    board->txtTableNo->setFocus();
    board->txtTableNo->selectAll();
    QTest::keyClicks(board->txtTableNo, "3");
    QTest::keyClick(board->txtTableNo, Qt::Key_F3);
    TypedKeys::settle();
    // The bill is reached as the area's front window, which also proves that it was opened there
    // and made active.
    QMdiSubWindow* front = host.area.activeSubWindow();
    auto* bill = front ? qobject_cast<RestBillForm*>(front->widget()) : nullptr;
    QVERIFY(bill);
    QCOMPARE(bill->lblTableNo->text(), QString("3"));
    bill->cmdSave->click();
    QCOMPARE(f.msgs.last().text, QString("Bill Saved"));
    // The closed window leaves the area only later, through the event loop, so the count is waited
    // for: the table master and the board remain. From here on the bill pointer must not be used.
    QTRY_VERIFY(host.area.subWindowList().size() == 2);
    TypedKeys::settle();
    QVERIFY(host.area.activeSubWindow() && host.area.activeSubWindow()->widget() == board);
    // Being the active window is not enough: the keys must land on the table list. The cast gives
    // both sides of the comparison the same type.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(board->tablelist));
    QCOMPARE(board->LVBillStts->topLevelItemCount(), 1);
    QCOMPARE(board->LVBillStts->topLevelItem(0)->text(0), QString("3"));
}

ZENTAVO_TEST_MAIN(TstRestBillForm)
#include "tst_restbillform.moc"
