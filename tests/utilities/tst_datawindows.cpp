// The delete and replace windows as the operator uses them: nothing chosen deletes nothing and
// says nothing of success; the question comes before anything goes; a replace looks its masters
// up by code or name and keeps the focus on a code that is not found.
#include "Globals.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"
#include "frmDataMng.h"
#include "frmDelDat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Both tests press the real widgets while a MsgRecorder takes the messages and supplies the
// answers. Each goes from an incomplete choice, which is refused, to a question answered No and
// then Yes, and looks in the database after each answer. The steps build on the window state left
// by the ones before, so their order matters.
class TstDataWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deleteAsksAndReports();
    void replaceLooksUpThenAsks();
};

void TstDataWindows::deleteAsksAndReports()
{
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    // The company asks no edit/delete password: the question alone (the password is
    // tst_deletedata's).
    g().intNoEditPass = 1;
    // The one voucher that the cash receipt choice should find; its prefix R and number 9 appear
    // as 'R9' in the report.
    TestData::Year(f.open.year)
        .posting(
            TestData::Posting(67, "R", 9, "2008-05-04").id(9).account(1, 2, "1", 100).line(100, 4, "2", 100));
    MsgRecorder msgs;
    frmDelDat w(f.open, catalogue);
    w.show();
    // The kinds of cash transactions stay shut until the cash option is chosen.
    QVERIFY(!w.ChkRec->isEnabled());
    w.cmdYes->click();
    QCOMPARE(msgs.last().text, QString("Choose what to delete."));
    // A count of one proves that no second message, such as one of success, followed the refusal.
    QCOMPARE(msgs.count(), 1);

    w.optCashTrn->click();
    QVERIFY(w.ChkRec->isEnabled());
    w.cmdYes->click();
    QCOMPARE(msgs.last().text, QString("Tick the kinds of cash transactions to delete."));

    w.ChkRec->click();
    // The answer must be queued first, because click() runs the window's handler, question
    // included, before it returns. It serves one question; the next click finds none queued and
    // gets Yes.
    msgs.queueAnswer(Msg::Answer::No);
    w.cmdYes->click();
    QCOMPARE(msgs.last().text, QString("Are you sure you want to delete data?"));
    QCOMPARE(msgs.last().buttons, Msg::Buttons::YesNoDefaultNo);
    QVERIFY(db::exists(f.open.year, "SELECT 1 FROM File1 WHERE File1Id = 9"));

    w.cmdYes->click(); // answered Yes
    QCOMPARE(msgs.last().text, QString("Deleted sucessfully complete data."));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM File1 WHERE File1Id = 9"));
    QVERIFY(w.txtReport->toPlainText().contains("Voucher of kind 67 'R9' Dated 04-05-2008 deleted."));

    // The selected deletion takes over the window: the options are cleared and shut.
    w.chkDelSelTrn->click();
    QVERIFY(!w.optCashTrn->isChecked());
    QVERIFY(!w.Frame1->isEnabled());
    // The same button now checks the selected deletion's own options, hence a different refusal.
    w.cmdYes->click();
    QCOMPARE(msgs.last().text, QString("Please select any transaction option for to delete."));
}

void TstDataWindows::replaceLooksUpThenAsks()
{
    TestDb t;
    YearEndFixture f(t);
    // Stored in capitals and typed below as "rt01", so the lookup by code has to ignore case.
    db::exec(f.open.masters, "UPDATE ActMst SET ActUsrCode1 = 'RT01' WHERE ActId = 100");
    TestData::Year(f.open.year)
        .document(TestData::Doc(7, "", 1).id(1).date("2008-05-01").party(100).line(TestData::Line(10, 1)));
    MsgRecorder msgs;
    frmDataMng w(f.open);
    w.show();
    QVERIFY(!w.act1.code->isEnabled());
    w.cmdReplace->click();
    QCOMPARE(msgs.last().text, QString("Tick what is to be replaced."));

    w.chAct->click();
    w.cmdReplace->click();
    QCOMPARE(msgs.last().text, QString("Enter Account 1."));
    w.act1.code->setFocus();
    QTest::keyClicks(w.act1.code, "xx9");
    QTest::keyClick(w.act1.code, Qt::Key_Return);
    QCOMPARE(msgs.last().text, QString("There is no Account with this code."));
    // Typed keys add to the text already in the box, so the code that failed is cleared first.
    w.act1.code->clear();
    QTest::keyClicks(w.act1.code, "rt01");
    QTest::keyClick(w.act1.code, Qt::Key_Return);
    QCOMPARE(w.act1.name->currentText(), QString("Ravi Traders"));
    w.act2.name->setFocus();
    // The leading blank and small letters must not stop the match with Mohan Suppliers, account
    // 101.
    w.act2.name->setCurrentText(" mohan suppliers");
    QTest::keyClick(w.act2.name, Qt::Key_Return);
    QCOMPARE(w.act2.found.id, 101);

    msgs.queueAnswer(Msg::Answer::No);
    w.cmdReplace->click();
    // The question shows the names as the masters spell them, not as they were typed.
    QCOMPARE(msgs.last().text,
             QString("This will replace the account 'Ravi Traders' by 'Mohan Suppliers' in all "
                     "transactions, bill-wise items and rate definitions of this year.\rAre you "
                     "sure you want to continue?"));
    // After No the invoice still has party 100; SP holds this one document, so the query needs no
    // condition.
    QCOMPARE(db::scalar(f.open.year, "SELECT Act1Id FROM SP").toInt(), 100);
    // No answer is queued this time, so the question gets Yes and the party becomes 101.
    w.cmdReplace->click();
    QCOMPARE(db::scalar(f.open.year, "SELECT Act1Id FROM SP").toInt(), 101);
    QVERIFY(w.txtReport->toPlainText().contains("documents' parties: 1"));
}

ZENTAVO_TEST_MAIN(TstDataWindows)
#include "tst_datawindows.moc"
