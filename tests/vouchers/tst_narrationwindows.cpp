// The narration windows as an operator uses them: Save and Delete only with a kind chosen, a
// default added then changed, a kind without one showing "No Record" with Update off, Update
// writing a kind's default into its vouchers of a group; and a new payment starting with its
// kind's default while the other voucher forms start empty.
#include "../settings/SettingsFixture.h"
#include "NarrationWindows.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VoucherForms.h"
#include "VoucherFrame.h"
#include "VoucherKeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A name the box doesn't hold fails the test and returns from this helper alone; the caller goes
// on to its next line.
void chooseEntry(QComboBox* box, const QString& name)
{
    const int at = box->findText(name);
    QVERIFY2(at >= 0, qPrintable(name));
    box->setCurrentIndex(at);
    VoucherKeys::settle();
}

} // namespace

class TstNarrationWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row. The tests count on an empty NarrSet: the first
    // default added below is expected under key 1, and others insert rows with fixed keys.
    void init()
    {
        SettingsFixture::openCompany();
        VoucherForms::registerForms();
    }
    void cleanup() { TestSeams::reset(); }

    void defaultNarrationsWindow();
    void updateNarrationWindow();
    void newPaymentTakesItsDefault_data();
    void newPaymentTakesItsDefault();
};

void TstNarrationWindows::defaultNarrationsWindow()
{
    // Declared before the window, so it is destroyed after it and is there for the window's whole
    // life.
    MsgRecorder msgs;
    frmDefNarr w;
    w.show();
    QCOMPARE(w.cmbDocName->currentIndex(), -1);
    QVERIFY(!w.cmdSave->isEnabled());
    QVERIFY(!w.cmdDel->isEnabled());
    chooseEntry(w.cmbDocName, "Payment Voucher");
    QVERIFY(w.cmdSave->isEnabled());
    QVERIFY(!w.cmdDel->isEnabled());
    // Save with an empty narration is refused but keeps the chosen kind: the next Save works
    // without choosing it again.
    w.cmdSave->click();
    QCOMPARE(msgs.last().text, QString("Please enter the Narration"));
    w.txtNarration->setText("Paid by cheque");
    w.cmdSave->click();
    QCOMPARE(msgs.last().text, QString("Narration Saved successfully."));
    // After a save the window goes back to no kind chosen, so the same entry has to be chosen
    // again to bring back what was stored.
    QCOMPARE(w.cmbDocName->currentIndex(), -1);
    QVERIFY(!w.cmdSave->isEnabled());
    chooseEntry(w.cmbDocName, "Payment Voucher");
    QCOMPARE(w.txtNarration->text(), QString("Paid by cheque"));
    QVERIFY(w.cmdDel->isEnabled());
    w.txtNarration->setText("Paid as per Ravi's letter");
    w.cmdSave->click();
    QCOMPARE(msgs.last().text, QString("Narration Updated successfully."));
    // The table was empty, so the default got key 1. The second save changed that row in place; a
    // second insert would show here as another row.
    QCOMPARE(TestData::rowsText(g().cnSet, "select NarrSetId, NewId, DocId, Narration from NarrSet"),
             QString("1|1|68|Paid as per Ravi's letter"));
    chooseEntry(w.cmbDocName, "Payment Voucher");
    // The answer has to be queued before the click, because the question comes up while the click
    // is being handled.
    msgs.queueAnswer(Msg::Answer::Yes);
    w.cmdDel->click();
    QCOMPARE(msgs.last().text, QString("Narration Deleted"));
    QCOMPARE(TestData::rowsText(g().cnSet, "select count(*) from NarrSet"), QString("0"));
}

void TstNarrationWindows::updateNarrationWindow()
{
    MsgRecorder msgs;
    // Kind 67 has a default and kind 68 has none, which gives the window both cases to show.
    db::exec(g().cnSet, "insert into NarrSet (NarrSetId, NewId, DocId, Narration, NarrSetExt) values "
                        "(1, 1, 67, 'Received with thanks', '')");
    db::exec(g().cnMaster, "insert into ActMst (ActId, ActName, ActGrpId, NewId, OldId) values "
                           "(110, 'Ravi Traders', 4, 1, 1)");
    VoucherWriter::AccountsVoucher v;
    v.docPref = "R";
    v.docNo = 1;
    v.companyId = 1;
    v.yearId = 1;
    v.docId = 67;
    // Ten days into the year. The test sets only the end of the period, so the window's own start
    // date must not be later than this day.
    v.date = g().dtYearFrom.addDays(10);
    v.grpId = 3;
    v.actId = SettingsFixture::BankA;
    v.effect = VoucherWriter::kDebit;
    v.amount = 100;
    // The header is in group 3 and this line in group 4. Group 4 is the one chosen below, so the
    // voucher is found through its line.
    v.lines << VoucherWriter::PostingLine{QString(), 110, 4, VoucherWriter::kCredit, 100.0};
    TestData::Year(g().cnYear, 1, 1).voucher(v);

    frmUpNarr w;
    w.show();
    QVERIFY(!w.cmdUpdate->isEnabled());
    chooseEntry(w.cmbDocName, "Payment Voucher");
    QCOMPARE(w.lblNarr->text(), QString("No Record"));
    // The name is looked up by its key, so the test doesn't depend on how group 4 is spelled.
    chooseEntry(w.cmbActGrp,
                db::scalar(g().cnMaster, "select ActGrpName from ActGrpMst where ActGrpId = 4").toString());
    // A group is now chosen but the kind has no default, so there is nothing to write and Update
    // stays off.
    QVERIFY(!w.cmdUpdate->isEnabled());
    chooseEntry(w.cmbDocName, "Receipt Voucher");
    QCOMPARE(w.lblNarr->text(), QString("Received with thanks"));
    // The group chosen earlier still counts: changing to a kind with a default is enough to turn
    // Update on.
    QVERIFY(w.cmdUpdate->isEnabled());
    w.DTPToDt->setDate(g().dtYearTo);
    w.cmdUpdate->click();
    QCOMPARE(msgs.last().text, QString("Updated narrations in all selected documents"));
    QCOMPARE(TestData::rowsText(g().cnYear, "select DocRmk from File1"), QString("Received with thanks"));
    // A finished update clears the window, so a second click can't repeat it without a new choice.
    QVERIFY(!w.cmdUpdate->isEnabled());
    QCOMPARE(w.lblNarr->text(), QString());
}

void TstNarrationWindows::newPaymentTakesItsDefault_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("narration");
    QTest::newRow("payment") << "mnuPayVoc1"
                             << "Paid by cheque";
    QTest::newRow("receipt") << "mnuRctVoc1"
                             << "";
    QTest::newRow("cash deposit") << "mnuCashDep1"
                                  << "";
}

void TstNarrationWindows::newPaymentTakesItsDefault()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, narration);
    MsgRecorder msgs;
    // All three kinds have a default stored. The empty narration expected for the receipt and the
    // cash deposit therefore means the form leaves it out, not that there was none to find.
    db::exec(g().cnSet,
             "insert into NarrSet (NarrSetId, NewId, DocId, Narration, NarrSetExt) values "
             "(1, 1, 68, 'Paid by cheque', ''), (2, 1, 67, 'Received', ''), (3, 1, 62, 'Deposited', '')");
    auto w = SettingsFixture::mainWindow();
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, qPrintable(menuItem));
    QVERIFY(form);
    // The narration is read only once the form is in its Entering state, which this button starts.
    form->cmdVchr[0]->click();
    VoucherKeys::settle();
    QVERIFY(form->state() == VoucherFrame::State::Entering);
    QCOMPARE(form->txtRmk->text(), narration);
    SettingsFixture::closeForm(form);
}

ZENTAVO_TEST_MAIN(TstNarrationWindows)
#include "tst_narrationwindows.moc"
