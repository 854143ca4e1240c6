// Accounts: ids, duplicate checks, credit and detail values as stored, a save that fails rolls
// back and says so, the group move over both files, the delete check over every year, and the
// party added on the fly by an entry form.
#include "AccountFixture.h"
#include "AccountForms.h"
#include "AccountInUse.h"
#include "AccountStore.h"
#include "BlinkingChoice.h"
#include "Dialogs.h"
#include "FrmProfitShrDist.h"
#include "MsgRecorder.h"
#include "OtherPcSave.h"
#include "PostingDefinitions.h"
#include "ShortBusyWait.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "frmActMst.h"
#include "frmSrchAct.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWindow>

using AccountStore::Account;
using AccountStore::SaveRequest;

namespace {

SaveRequest newAccount(qint64 id, const QString& name, qint64 groupId, const QString& code = QString())
{
    SaveRequest rq;
    rq.isNew = true;
    rq.account.id = id;
    rq.account.name = name;
    rq.account.groupId = groupId;
    rq.account.code = code;
    return rq;
}

QString text(const QSqlDatabase& cn, const QString& sql, const QVariantList& params = {})
{
    return db::scalar(cn, sql, params).toString();
}

const QDate kYear1(2006, 4, 1);
const QDate kYear2(2007, 4, 1);

} // namespace

class TstAccounts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void newIdIsAtLeast31();
    void duplicateNamesAndCodes();
    void creditAndDetailsAsStored();
    void failedSaveRollsBackAndReports();
    void creditBoxesTakeOnlyTheirNumbers();
    void capitalAccountSavesTheShares();
    void groupMoveFollowsInTheOpenYear();
    void failedGroupMoveLeavesBothFiles();
    void groupMoveMeetingAReaderOfTheYearLeavesBothFiles();
    void nameTakenByAnotherPcDuringTheSaveIsRefused();
    void editSavesOnlyTheAccountLoaded_data();
    void editSavesOnlyTheAccountLoaded();
    void inUseInAnyYear_data();
    void inUseInAnyYear();
    void deleteNamesTheDocumentAndDeletesNothing();
    void deleteRemovesLimitDetailsAndShare();
    void deleteRefusesReservedAndMissingYearFile();
    void deleteLooksAgainUnderItsLock_data();
    void deleteLooksAgainUnderItsLock();
    void deleteHoldsTheYearFilesItLookedAt_data();
    void deleteHoldsTheYearFilesItLookedAt();
    void addPartyOnTheFly();
    void addPartyAsksBeforeDroppingAnEdit();
    void searchAndKeyboard();
    void typingPassesTheExciseOptions();
    void everyNewAccountStartsOnTypeNone();
    void enterFromTheGroupListGoesToTheCreditAmount();
    void accountTypedBackToBackIsSaved_data();
    void accountTypedBackToBackIsSaved();
    void keysTypedWhileTheChosenGroupBlinks_data();
    void keysTypedWhileTheChosenGroupBlinks();
    void addressFrameOfTheGroupType_data();
    void addressFrameOfTheGroupType();
};

void TstAccounts::cleanup()
{
    TestSeams::reset();
}

void TstAccounts::newIdIsAtLeast31()
{
    AccountFixture f;
    QCOMPARE(AccountStore::proposeId(f.masters), 31); // the starting accounts end at 30
    db::exec(f.masters, "DELETE FROM ActMst");
    QCOMPARE(AccountStore::proposeId(f.masters), 31);
    f.addAccount(57, "Kiran Traders", 4);
    QCOMPARE(AccountStore::proposeId(f.masters), 58);
}

void TstAccounts::duplicateNamesAndCodes()
{
    AccountFixture f;
    SaveRequest a = newAccount(31, "Kiran Traders", 4, "K01");
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, a));

    struct Case
    {
        QString name, code, text, focus;
    };
    const QList<Case> cases{
        {"", "", "Please enter Account name", "txtActName"},
        {"KIRAN TRADERS", "", "This account name already exists.", "txtActName"},
        {"Kiran's Stores", "k01", "This code already exists.", "txtActCode"},
    };
    for (const Case& c : cases) {
        SaveRequest rq = newAccount(32, c.name, 4, c.code);
        auto p = AccountStore::save(f.masters, QSqlDatabase(), 1, 1, rq);
        QVERIFY2(p, qPrintable(c.text));
        QCOMPARE(p.text, c.text);
        QCOMPARE(p.title, QString("Validation message"));
        QCOMPARE(p.focus, c.focus);
    }
    SaveRequest noGroup = newAccount(32, "Ramesh", 0);
    QCOMPARE(AccountStore::save(f.masters, QSqlDatabase(), 1, 1, noGroup).text,
             QString("Please select account group."));

    // Many accounts without a code; a quote is plain data; an account keeps its own name.
    SaveRequest b = newAccount(32, "O'Brien & Sons", 5);
    SaveRequest c = newAccount(33, "D'Souza Stores", 5);
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, b));
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, c));
    a.isNew = false;
    a.account.code = "K01";
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, a));
    QCOMPARE(f.count("ActMst", "ActId > 30"), 3);
}

void TstAccounts::creditAndDetailsAsStored()
{
    AccountFixture f;
    SaveRequest rq = newAccount(31, "Kiran Traders", 4);
    rq.account.creditAmount = "12.5.3";
    rq.account.creditDays = "";
    rq.account.details.insert("MAdd1", QString(60, u'a'));
    rq.account.details.insert("MMobile", "98220 12345 67890 1");
    rq.account.details.insert("ExRegNo", "AAACV1234QXM001-EXTRA");
    rq.account.partyKind = 3;
    rq.account.mstts = 4;
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, rq));
    QCOMPARE(
        text(f.masters,
             "SELECT ActLimitDr || '|' || ActLimitDays || '|' || ActLimitExt2 || '|' || NewId FROM ActLimit "
             "WHERE ActId = 31"),
        QString("12.5|0| |1"));
    QCOMPARE(text(f.masters,
                  "SELECT length(MAdd1) || '|' || MMobile || '|' || ExRegNo || '|' || MType FROM ActDet "
                  "WHERE ActId = 31"),
             QString("50|98220 12345 678|AAACV1234QXM001-EXTR|3"));
    QCOMPARE(
        text(f.masters, "SELECT Mstts || '|' || ActType || '|' || ActUsrCode2 FROM ActMst WHERE ActId = 31"),
        QString("4||0"));

    // Read back as the window shows it; then every detail emptied removes the row, one limit row stays.
    std::optional<Account> back = AccountStore::load(f.masters, 31);
    QVERIFY(back);
    QCOMPARE(back->creditAmount, QString("12.5"));
    QCOMPARE(back->partyKind, 3);
    back->details.clear();
    back->partyKind = 2; // the kind alone keeps no row
    SaveRequest edit;
    edit.account = *back;
    edit.previousGroupId = 4;
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, edit));
    QCOMPARE(f.count("ActDet", "ActId = 31"), 0);
    QCOMPARE(f.count("ActLimit", "ActId = 31"), 1);
}

void TstAccounts::failedSaveRollsBackAndReports()
{
    AccountFixture f;
    db::exec(f.masters,
             "CREATE TRIGGER NoDetails BEFORE INSERT ON ActDet BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    MsgRecorder boxes;
    frmActMst w;
    w.CmdNew_Click();
    QTest::keyClicks(w.txtActName, "Kiran Traders");
    w.cmbGrp->setCurrentIndex(w.cmbGrp->findData(4));
    QVERIFY(w.FrameActMst->isEnabled()); // an asset group
    QTest::keyClicks(w.detailBox("TxtCity"), "Pune");
    QVERIFY(!w.cmdSave_Click());
    QCOMPARE(boxes.last().title, QString("Information message"));
    QVERIFY(boxes.last().text.startsWith("The account could not be saved; nothing was written."));
    QVERIFY(boxes.last().text.contains("disk full"));
    QCOMPARE(f.count("ActMst", "ActId = 31"), 0);
    QCOMPARE(f.count("ActLimit"), 0);
    QCOMPARE(db::Transaction::depth(f.masters), 0);
    QCOMPARE(w.state(), frmActMst::State::New); // the typing is kept for another try
    QCOMPARE(w.txtActName->text(), QString("Kiran Traders"));
}

// "1e400" once stored infinity and 99999999999 days wrapped to 1215752191: the boxes refuse what
// their columns cannot hold as it is typed, and what is saved is what is shown.
void TstAccounts::creditBoxesTakeOnlyTheirNumbers()
{
    AccountFixture f;
    MsgRecorder boxes;
    frmActMst w;
    w.CmdNew_Click();
    QTest::keyClicks(w.txtActName, "Kiran Traders");
    w.cmbGrp->setCurrentIndex(w.cmbGrp->findData(4));
    w.txtCrAmt->clear();
    QTest::keyClicks(w.txtCrAmt, "1e400");
    QCOMPARE(w.txtCrAmt->text(), QString("1400"));
    w.txtCrAmt->clear();
    QTest::keyClicks(w.txtCrAmt, QString(400, u'9'));
    QCOMPARE(w.txtCrAmt->text(), QString(12, u'9'));
    w.txtCrDays->clear();
    QTest::keyClicks(w.txtCrDays, "99999999999");
    QCOMPARE(w.txtCrDays->text(), QString("999999999"));
    QVERIFY(w.cmdSave_Click());
    QCOMPARE(f.count("ActLimit", "ActLimitDays = 999999999 and ActLimitDr = 999999999999"), qint64(1));
}

void TstAccounts::capitalAccountSavesTheShares()
{
    AccountFixture f;
    f.addAccount(31, "Partner A Capital", 1);
    f.addAccount(32, "Partner B Capital", 1);
    QList<AccountStore::Share> asked;
    Dialogs::answer("FrmProfitShrDist", [&](QDialog& d) {
        auto& dlg = static_cast<FrmProfitShrDist&>(d);
        asked = dlg.shares();
        dlg.setShareText(0, "33.33");
        dlg.setShareText(1, "33.33");
        dlg.setShareText(2, "33.34");
        QVERIFY(dlg.pressSave());
    });
    MsgRecorder boxes;
    frmActMst w;
    w.CmdNew_Click();
    QCOMPARE(w.lblId->text(), QString("33"));
    QTest::keyClicks(w.txtActName, "Partner C Capital");
    w.cmbGrp->setCurrentIndex(w.cmbGrp->findData(1));
    QVERIFY(w.cmdSave_Click());
    QCOMPARE(asked.size(), 3); // the account being saved is among them
    QCOMPARE(asked.at(2).name, QString("Partner C Capital"));
    QCOMPARE(
        text(f.masters,
             "SELECT group_concat(ActId || '=' || CapShare, ',') FROM (SELECT * FROM ActExt ORDER BY ActId)"),
        QString("31=33.33,32=33.33,33=33.34"));

    // The dialog itself: 60 and 60 keep the user in; 33.33, 33.33, 33.34 let Save through.
    FrmProfitShrDist dlg(AccountStore::loadShares(f.masters, 1));
    QCOMPARE(dlg.windowTitle(), QString("Profit Share Distribution"));
    QCOMPARE(dlg.Fg->model()->rowCount(), 4); // three partners and the empty row
    QCOMPARE(dlg.LblNet->text(), QString("100.00"));
    dlg.setShareText(0, "60");
    dlg.setShareText(1, "60");
    dlg.setShareText(2, "0");
    QCOMPARE(dlg.LblNet->text(), QString("120.00"));
    boxes.clear();
    QVERIFY(!dlg.pressSave());
    QVERIFY(!dlg.pressClose());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QString("Please make total of all profit share as 100"));
    QCOMPARE(boxes.last().title, QString("Validation message"));
    dlg.setShareText(0, "33.33");
    dlg.setShareText(1, "33.33");
    dlg.setShareText(2, "33.34");
    QVERIFY(dlg.pressSave());
    QVERIFY(dlg.saved());
}

void TstAccounts::groupMoveFollowsInTheOpenYear()
{
    AccountFixture f;
    QSqlDatabase year = f.addYear(1, kYear1, "Y1_1.sdb");
    f.addAccount(40, "Kiran Traders", 4);
    db::exec(year, "INSERT INTO SP (SPId, NewId, OldId, DocId, Act1Id, Grp1Id, Act2Id, Grp2Id) VALUES (1, 1, "
                   "1, 7, 40, 4, 2, 6)");
    db::exec(year, "INSERT INTO File1 (File1Id, NewId, OldId, ActId, GrpId) VALUES (1, 1, 1, 40, 4)");
    db::exec(year, "INSERT INTO OpBal (OpBalId, NewId, OldId, ActId, ActGrpId) VALUES (1, 1, 1, 40, 4)");
    db::exec(year, "INSERT INTO AgA1 (AgA1Id, NewId, OldId, ActId, GrpId) VALUES (1, 1, 1, 40, 4)");

    SaveRequest rq;
    rq.account = *AccountStore::load(f.masters, 40);
    rq.account.groupId = 5;
    rq.previousGroupId = 4;
    QVERIFY(!AccountStore::save(f.masters, year, 1, 1, rq));
    QCOMPARE(text(year, "SELECT Grp1Id || '|' || Grp2Id FROM SP"), QString("5|6"));
    QCOMPARE(text(year, "SELECT GrpId FROM File1"), QString("5"));
    QCOMPARE(text(year, "SELECT ActGrpId FROM OpBal"), QString("5"));
    QCOMPARE(text(year, "SELECT GrpId FROM AgA1"), QString("5"));
    QCOMPARE(db::Transaction::depth(year), 0);
}

void TstAccounts::failedGroupMoveLeavesBothFiles()
{
    AccountFixture f;
    QSqlDatabase year = f.addYear(1, kYear1, "Y1_1.sdb");
    f.addAccount(40, "Kiran Traders", 4);
    db::exec(year, "INSERT INTO File1 (File1Id, NewId, OldId, ActId, GrpId) VALUES (1, 1, 1, 40, 4)");
    db::exec(
        year,
        "CREATE TRIGGER NoMove BEFORE UPDATE ON OpBal BEGIN SELECT RAISE(ABORT, 'year file damaged'); END");
    db::exec(year, "INSERT INTO OpBal (OpBalId, NewId, OldId, ActId, ActGrpId) VALUES (1, 1, 1, 40, 4)");

    MsgRecorder boxes;
    frmActMst w;
    w.lblId->setText("40");
    w.showFromLabel();
    w.cmdEdit_Click();
    w.cmbGrp->setCurrentIndex(w.cmbGrp->findData(5));
    QVERIFY(!w.cmdSave_Click());
    QVERIFY(boxes.last().text.contains("year file damaged"));
    QCOMPARE(text(f.masters, "SELECT ActGrpId FROM ActMst WHERE ActId = 40"), QString("4"));
    QCOMPARE(text(year, "SELECT GrpId FROM File1"), QString("4"));
    QCOMPARE(db::Transaction::depth(year), 0);
    QCOMPARE(db::Transaction::depth(f.masters), 0);
}

void TstAccounts::groupMoveMeetingAReaderOfTheYearLeavesBothFiles()
{
    AccountFixture f;
    QSqlDatabase year = f.addYear(1, kYear1, "Y1_1.sdb");
    f.addAccount(40, "Kiran Traders", 4);
    db::exec(year, "INSERT INTO File1 (File1Id, NewId, OldId, ActId, GrpId) VALUES (1, 1, 1, 40, 4)");
    // Another PC reads the year file: the year's rows cannot be written until it is done, so the
    // masters file must not be written either.
    {
        const ShortBusyWait held; // the reader outlasts the save
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "year-reader");
        reader.setDatabaseName(f.files.path("Y1_1.sdb"));
        QVERIFY(reader.open());
        QSqlQuery q(reader);
        QVERIFY(q.exec("BEGIN"));
        QVERIFY(q.exec("SELECT COUNT(*) FROM File1"));
        QVERIFY(q.next());

        SaveRequest rq;
        rq.account = *AccountStore::load(f.masters, 40);
        rq.account.groupId = 5;
        rq.previousGroupId = 4;
        QVERIFY_THROWS_EXCEPTION(db::CollisionError, AccountStore::save(f.masters, year, 1, 1, rq));
        q.finish();
        QVERIFY(q.exec("ROLLBACK"));
        reader.close();
    }
    QSqlDatabase::removeDatabase("year-reader");
    QCOMPARE(text(f.masters, "SELECT ActGrpId FROM ActMst WHERE ActId = 40"), QString("4"));
    QCOMPARE(text(year, "SELECT GrpId FROM File1"), QString("4"));
    QCOMPARE(db::Transaction::depth(year), 0);
    QCOMPARE(db::Transaction::depth(f.masters), 0);
}

void TstAccounts::nameTakenByAnotherPcDuringTheSaveIsRefused()
{
    AccountFixture f;
    f.addAccount(40, "Kiran Traders", 4);
    Documents::Refusal p;
    {
        OtherPcSave other(f.files.path("M1.sdb"),
                          {"INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, Mstts) VALUES (41, "
                           "'kiran agencies', 4, 1, 1, 1)"});
        SaveRequest rq;
        rq.account = *AccountStore::load(f.masters, 40);
        rq.account.name = "Kiran Agencies"; // renamed at the same moment on two PCs
        rq.previousGroupId = 4;
        p = AccountStore::save(f.masters, QSqlDatabase(), 1, 1, rq);
    }
    QVERIFY(p);
    QCOMPARE(p.text, QString("This account name already exists."));
    QCOMPARE(text(f.masters, "SELECT ActName FROM ActMst WHERE ActId = 40"), QString("Kiran Traders"));
}

// Two PCs show one account; the other PC saves or deletes it, then this one saves its edit. An
// edit once rewrote whatever the id held: the other PC's change was lost, a deleted account came
// back, or the next new account (which takes a deleted id) was overwritten.
void TstAccounts::editSavesOnlyTheAccountLoaded_data()
{
    QTest::addColumn<QStringList>("otherPc"); // the other PC's statements, after this one loaded
    QTest::addColumn<QString>("refusal");     // the box shown; "" when the save goes through
    QTest::addColumn<QString>("stored");      // name|limit of ActId 40 afterwards; "" when none
    const QString collision(db::kCollisionMessage);
    const QString deleted("Can't save. Somebody else has deleted this record.");
    QTest::newRow("untouched") << QStringList{} << ""
                               << "Kiran Stores|5000";
    QTest::newRow("name saved") << QStringList{"UPDATE ActMst SET ActName = 'Kiran & Co' WHERE ActId = 40"}
                                << collision << "Kiran & Co|0";
    QTest::newRow("limit saved") << QStringList{"UPDATE ActLimit SET ActLimitDr = 900 WHERE ActId = 40"}
                                 << collision << "Kiran Traders|900";
    QTest::newRow("details saved") << QStringList{"INSERT INTO ActDet (ActId, MCity) VALUES (40, 'Nasik')"}
                                   << collision << "Kiran Traders|0";
    QTest::newRow("deleted") << QStringList{"DELETE FROM ActMst WHERE ActId = 40",
                                            "DELETE FROM ActLimit WHERE ActId = 40"}
                             << deleted << "";
    QTest::newRow("deleted, id taken by a new account")
        << QStringList{"DELETE FROM ActMst WHERE ActId = 40", "DELETE FROM ActLimit WHERE ActId = 40",
                       "INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId) VALUES (40, 'Mohan Agencies', "
                       "5, 1)"}
        << collision << "Mohan Agencies|";
}

void TstAccounts::editSavesOnlyTheAccountLoaded()
{
    QFETCH(QStringList, otherPc);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    AccountFixture f;
    f.addAccount(40, "Kiran Traders", 4, "K01");
    db::exec(f.masters, "INSERT INTO ActLimit (ActLimitId, NewId, ActLimitDr, ActLimitDays, ActId) VALUES "
                        "(1, 1, 0, 0, 40)");
    MsgRecorder boxes;
    frmActMst w;
    w.lblId->setText("40");
    w.showFromLabel();
    w.cmdEdit_Click();
    w.txtActName->setText("Kiran Stores");
    w.txtCrAmt->setText("5000");
    for (const QString& sql : otherPc)
        db::exec(f.masters, sql);

    QCOMPARE(w.cmdSave_Click(), refusal.isEmpty());
    const QString now =
        text(f.masters, "SELECT ActName || '|' || ifnull((SELECT CAST(ActLimitDr AS INTEGER) FROM ActLimit "
                        "WHERE ActLimit.ActId = ActMst.ActId), '') FROM ActMst WHERE ActId = 40");
    QCOMPARE(now, stored);
    QCOMPARE(db::Transaction::depth(f.masters), 0);
    if (refusal.isEmpty())
        return;
    QCOMPARE(boxes.last().text, refusal);
    // The typing is kept for the operator to copy or retype after searching the account again.
    QCOMPARE(w.state(), frmActMst::State::Editing);
    QCOMPARE(w.txtActName->text(), QString("Kiran Stores"));
    QCOMPARE(w.txtCrAmt->text(), QString("5000"));
}

void TstAccounts::inUseInAnyYear_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("detail");
    const QString year2 =
        " contains this account in financial year 01-04-2007 - 31-03-2008 , therefore it can't be delete";
    QTest::newRow("sales invoice party")
        << "Y2"
        << "INSERT INTO SP (NewId, OldId, DocId, DocPref, DocNo, Act1Id) VALUES (1, 2, 7, 'A', 12, 40)"
        << "SALE prefix A number 12" + year2;
    QTest::newRow("party named on a cash bill") << "Y2"
                                                << "INSERT INTO SP (NewId, OldId, DocId, DocPref, DocNo, "
                                                   "Act1Id, CNTId) VALUES (1, 2, 7, 'C', 3, 1, 40)"
                                                << "SALE prefix C number 3" + year2;
    QTest::newRow("voucher salesman") << "Y2"
                                      << "INSERT INTO File1 (NewId, OldId, DocId, DocPref, DocNo, ActId, "
                                         "SManId) VALUES (1, 2, 15, 'R', 4, 1, 40)"
                                      << "RCPT prefix R number 4" + year2;
    QTest::newRow("voucher line") << "Y2"
                                  << "INSERT INTO File1 (File1Id, NewId, OldId, DocId, DocPref, DocNo, "
                                     "ActId) VALUES (9, 1, 2, 64, 'J', 5, 1);"
                                     "INSERT INTO File2 (File1Id, ActId) VALUES (9, 40)"
                                  << "JV prefix J number 5" + year2;
    QTest::newRow("stock journal")
        << "Y2"
        << "INSERT INTO SF1 (NewId, OldId, DocId, DocPrefix, DocNo, PartyId) VALUES (1, 2, 52, 'S', 6, 40)"
        << "EXSTK prefix S number 6" + year2;
    QTest::newRow("opening balance")
        << "Y2"
        << "INSERT INTO OpBal (NewId, OldId, DocPref, DocNo, ActId, OpAmt) VALUES (1, 2, 'OB', 1, 40, 500)"
        << "OPBL prefix OB number 1" + year2;
    QTest::newRow("bill-wise item")
        << "Y2"
        << "INSERT INTO AgA1 (NewId, OldId, DocId, DocPref, DocNo, ActId) VALUES (1, 2, 7, 'A', 13, 40)"
        << "SALE prefix A number 13" + year2;
    QTest::newRow("bill-wise adjustment")
        << "Y2"
        << "INSERT INTO AgA2 (NewId, OldId, DocId, DocPref, DocNo, ActId) VALUES (1, 2, 15, 'R', 7, 40)"
        << "RCPT prefix R number 7" + year2;
    QTest::newRow("order")
        << "Y2"
        << "INSERT INTO SPOrd (NewId, OldId, DocId, DocPref, DocNo, Act1Id) VALUES (1, 2, 2, 'SO', 8, 40)"
        << "SALE prefix SO number 8" + year2;
    QTest::newRow("party-wise rate")
        << "M"
        << "INSERT INTO PrtyWRate (NewId, PrdId, RateType, ActId) VALUES (1, 5, '2', 40)"
        << "";
    QTest::newRow("buy-down definition")
        << "M"
        << "INSERT INTO ActDef1 (NewId, SupActId, ByDnActId) VALUES (1, 0, 40)"
        << "";
    QTest::newRow("credit-note definition")
        << "M"
        << "INSERT INTO ActDef2 (NewId, CrdActId1, CrdActId2) VALUES (1, 3, 40)"
        << "";
    // A posting definition of any year of the company: its documents would post to an account gone.
    QTest::newRow("posting definition")
        << "S"
        << "INSERT INTO TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) VALUES (3, 1, 2, '2007-04-01', 7);"
           "INSERT INTO TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) VALUES (3, 2, '1', 40)"
        << "The posting definition of Sales invoice - Standard dated 01-04-2007 names this account, "
           "therefore "
           "it can't be delete";
    QTest::newRow("product source") << "M"
                                    << "INSERT INTO PrdSource (PrdId, ActId) VALUES (5, 40)"
                                    << "";
}

void TstAccounts::inUseInAnyYear()
{
    QFETCH(QString, file);
    QFETCH(QString, sql);
    QFETCH(QString, detail);
    AccountFixture f;
    f.addYear(1, kYear1, "Y1_1.sdb");
    QSqlDatabase year2 = f.addYear(2, kYear2, "Y1_2.sdb");
    f.addAccount(40, "Kiran Traders", 4);
    QCOMPARE(AccountInUse::check(40, 1, f.sys, f.masters, f.settings, g().strDataPath).inUse, false);
    for (const QString& statement : sql.split(';'))
        db::exec(file == "M" ? f.masters : file == "S" ? f.settings : year2, statement);
    db::close(f.files.path("Y1_2.sdb")); // not the open year: the check opens it and closes it again
    const AccountInUse::Result r = AccountInUse::check(40, 1, f.sys, f.masters, f.settings, g().strDataPath);
    QVERIFY(r.inUse);
    QCOMPARE(r.detail ? r.detail.text : QString(), detail);
    QVERIFY(!db::isOpen(f.files.path("Y1_2.sdb")));
    QVERIFY(db::isOpen(f.files.path("Y1_1.sdb")));
    if (r.detail) {
        QCOMPARE(r.detail.title, QString("Deletion Message"));
        QCOMPARE(r.detail.icon, Documents::Refusal::Icon::Critical);
    }
    // Another company's rows or another year's ids do not count.
    QCOMPARE(AccountInUse::check(41, 1, f.sys, f.masters, f.settings, g().strDataPath).inUse, false);
}

void TstAccounts::deleteNamesTheDocumentAndDeletesNothing()
{
    AccountFixture f;
    f.addYear(1, kYear1, "Y1_1.sdb");
    f.addYear(2, kYear2, "Y1_2.sdb");
    f.addAccount(40, "Kiran Traders", 4);
    QSqlDatabase year1 = db::openDataFile(f.files.path("Y1_1.sdb"), db::FileKind::Year);
    db::exec(year1,
             "INSERT INTO SP (NewId, OldId, DocId, DocPref, DocNo, Act1Id) VALUES (1, 1, 7, 'A', 12, 40)");
    MsgRecorder boxes;
    frmActMst w;
    w.lblId->setText("40");
    w.showFromLabel();
    w.cmdDel_Click();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(
        boxes.shown().at(0).text,
        QString("SALE prefix A number 12 contains this account in financial year 01-04-2006 - 31-03-2007 , "
                "therefore it can't be delete"));
    QCOMPARE(boxes.shown().at(1).text, AccountInUse::kGeneralMessage);
    QCOMPARE(boxes.shown().at(1).title, QString("Deletion Message"));
    QCOMPARE(f.count("ActMst", "ActId = 40"), 1);
    QCOMPARE(w.state(), frmActMst::State::Shown);
}

void TstAccounts::deleteRemovesLimitDetailsAndShare()
{
    AccountFixture f;
    f.addYear(1, kYear1, "Y1_1.sdb");
    Dialogs::answer("FrmProfitShrDist", [](QDialog& d) {
        auto& dlg = static_cast<FrmProfitShrDist&>(d);
        dlg.setShareText(dlg.shares().size() - 1, "100");
        QVERIFY(dlg.pressSave());
    });
    SaveRequest rq = newAccount(31, "Partner A Capital", 1);
    rq.account.details.insert("MCity", "Pune");
    rq.shares = QList<AccountStore::Share>{{31, "Partner A Capital", 100}};
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, rq));
    QCOMPARE(f.count("ActExt", "ActId = 31"), 1);

    MsgRecorder boxes;
    boxes.queueAnswer(Msg::Answer::No);
    frmActMst w;
    w.lblId->setText("31");
    w.showFromLabel();
    w.cmdDel_Click(); // No: nothing happens
    QCOMPARE(boxes.last().text, QString("Are you sure you want to delete?"));
    QCOMPARE(f.count("ActMst", "ActId = 31"), 1);
    w.cmdDel_Click(); // Yes
    QCOMPARE(w.state(), frmActMst::State::Idle);
    for (const char* table : {"ActMst", "ActLimit", "ActDet", "ActExt"})
        QCOMPARE(f.count(table, "ActId = 31"), 0);

    // The next account that gets id 31 starts with a clean credit limit.
    SaveRequest again = newAccount(31, "Ramesh", 4);
    QVERIFY(!AccountStore::save(f.masters, QSqlDatabase(), 1, 1, again));
    QCOMPARE(f.count("ActLimit", "ActId = 31"), 1);
}

void TstAccounts::deleteRefusesReservedAndMissingYearFile()
{
    AccountFixture f;
    f.addYear(1, kYear1, "Y1_1.sdb");
    db::exec(f.sys, "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) VALUES (2, 1, '2007-04-01', "
                    "'2008-03-31', 'Gone.sdb')");
    f.addAccount(40, "Kiran Traders", 4);
    MsgRecorder boxes;
    frmActMst w;
    w.lblId->setText("26");
    w.showFromLabel();
    w.cmdDel_Click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Upto 30 are reserved accounts, those cannot be edited or deleted."));
    QCOMPARE(boxes.last().title, QString("Validation message"));

    boxes.clear();
    w.lblId->setText("40");
    w.showFromLabel();
    w.cmdDel_Click();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.shown().at(0).text, QString("File Gone.sdb not found"));
    QCOMPARE(boxes.shown().at(0).title, QString("validation Message"));
    QCOMPARE(f.count("ActMst", "ActId = 40"), 1);
}

// Another PC starts using the account while "Are you sure?" is open (after the window's check):
// a bill with its voucher line to the party in a year other than the open one, or a posting
// definition naming it, both written on the other PC's own connection; or its save is still
// under way, holding the year file, when Yes is pressed. The delete looks again under its lock and
// deletes nothing: the in-use words, or the collision message.
void TstAccounts::deleteLooksAgainUnderItsLock_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("shown");
    const QString general = AccountInUse::kGeneralMessage;
    QTest::newRow("a bill and its voucher line posted")
        << "bill"
        << QStringList{"SALE prefix A number 12 contains this account in financial year 01-04-2007 - "
                       "31-03-2008 , therefore it can't be delete",
                       general};
    QTest::newRow("a posting definition naming it")
        << "definition"
        << QStringList{"The posting definition of Sales invoice - Standard dated 01-04-2006 names this "
                       "account, therefore it can't be delete",
                       general};
    QTest::newRow("a save under way on the year file")
        << "saving" << QStringList{QString(db::kCollisionMessage)};
}

void TstAccounts::deleteLooksAgainUnderItsLock()
{
    QFETCH(QString, other);
    QFETCH(QStringList, shown);
    AccountFixture f;
    f.addYear(1, kYear1, "Y1_1.sdb");
    f.addYear(2, kYear2, "Y1_2.sdb");
    db::close(f.files.path("Y1_2.sdb"));
    f.addAccount(40, "Kiran Traders", 4);

    // The other PC's connections: the year file it posts to and the settings file.
    const QString otherYearName = QStringLiteral("accounts-other-year");
    const QString otherSetName = QStringLiteral("accounts-other-settings");
    {
        QSqlDatabase otherYear = QSqlDatabase::addDatabase("QSQLITE", otherYearName);
        otherYear.setDatabaseName(f.files.path("Y1_2.sdb"));
        QVERIFY(otherYear.open());
        QSqlDatabase otherSet = QSqlDatabase::addDatabase("QSQLITE", otherSetName);
        otherSet.setDatabaseName(db::filePath(f.settings));
        QVERIFY(otherSet.open());
        std::unique_ptr<ShortBusyWait> shortWait;
        QStringList texts;
        bool asked = false;
        Msg::setHandler([&](const Msg::Shown& m) {
            if (m.text != u"Are you sure you want to delete?") {
                texts << m.text;
                return Msg::Answer::Ok;
            }
            asked = true;
            if (other == u"bill") {
                TestData::Year(otherYear, 1, 2)
                    .document(TestData::Doc(7, "A", 12).date("2007-05-02").party(40))
                    .posting(TestData::Posting(7, "A", 12, "2007-05-02")
                                 .account(2, 26, "2", 500)
                                 .line(40, 4, "1", 500));
            } else if (other == u"definition") {
                PostingDefs::Accounts accounts(PostingDefs::amountKinds().size(), 0);
                accounts[0] = 40; // its VAT
                PostingDefs::save(otherSet, f.masters, 1, 1, 7, kYear1, accounts);
            } else {
                shortWait = std::make_unique<ShortBusyWait>(); // the other save outlasts the delete
                QSqlQuery(otherYear).exec("BEGIN IMMEDIATE");
            }
            return Msg::Answer::Yes;
        });
        frmActMst w;
        w.lblId->setText("40");
        w.showFromLabel();
        w.cmdDel_Click();
        Msg::setHandler({});
        QSqlQuery(otherYear).exec("ROLLBACK");
        QVERIFY(asked);
        QCOMPARE(texts, shown);
        QCOMPARE(f.count("ActMst", "ActId = 40"), 1);
        QCOMPARE(w.state(), frmActMst::State::Shown);
        // The year file the delete looked into is closed again, and no lock of it is left.
        QVERIFY(!db::isOpen(f.files.path("Y1_2.sdb")));
        QCOMPARE(db::Transaction::depth(g().cnYear), 0);
        QCOMPARE(db::Transaction::depth(f.settings), 0);
        QCOMPARE(db::Transaction::depth(f.masters), 0);
        if (other == u"saving") {
            // Once the other save is over, the account goes.
            shortWait.reset();
            MsgRecorder boxes;
            w.cmdDel_Click();
            QCOMPARE(boxes.last().text, QString("Are you sure you want to delete?"));
            QCOMPARE(f.count("ActMst", "ActId = 40"), 0);
        }
        otherYear.close();
        otherSet.close();
    }
    QSqlDatabase::removeDatabase(otherYearName);
    QSqlDatabase::removeDatabase(otherSetName);
}

// Once the delete has looked at the year files again under its lock, no other PC begins a write on
// any of them until the delete has committed: neither on the open year's file nor on a year file the
// look opened itself. Afterwards the files are free again.
void TstAccounts::deleteHoldsTheYearFilesItLookedAt_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the open year's file") << "Y1_1.sdb";
    QTest::newRow("a year file the look opened") << "Y1_2.sdb";
}

void TstAccounts::deleteHoldsTheYearFilesItLookedAt()
{
    QFETCH(QString, file);
    AccountFixture f;
    f.addYear(1, kYear1, "Y1_1.sdb");
    f.addYear(2, kYear2, "Y1_2.sdb");
    db::close(f.files.path("Y1_2.sdb"));
    f.addAccount(40, "Kiran Traders", 4);
    const QString otherName = QStringLiteral("accounts-held-year");
    {
        // The other PC's connection, which gives up at once on a locked file.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", otherName);
        other.setDatabaseName(f.files.path(file));
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("PRAGMA busy_timeout = 0"));
        bool looked = false;
        bool beganMeanwhile = true;
        const AccountStore::Removal r = AccountStore::remove(f.masters, 40, [&](AccountInUse::Hold& hold) {
            const AccountInUse::Result use =
                AccountInUse::check(40, 1, f.sys, f.masters, f.settings, g().strDataPath, &hold);
            looked = true;
            QSqlQuery q(other);
            beganMeanwhile = q.exec("BEGIN IMMEDIATE");
            if (beganMeanwhile)
                q.exec("ROLLBACK");
            return use;
        });
        QVERIFY(looked);
        QVERIFY(!beganMeanwhile);
        QVERIFY(r.removed);
        QCOMPARE(f.count("ActMst", "ActId = 40"), 0);
        QSqlQuery q(other);
        QVERIFY(q.exec("BEGIN IMMEDIATE"));
        QVERIFY(q.exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(otherName);
}

void TstAccounts::addPartyOnTheFly()
{
    AccountFixture f;
    AccountForms::registerForms();
    MsgRecorder boxes;
    frmActMst* w = AccountForms::AddPartyOnTheFly("kiran o'brien traders", AccountStore::kDebtorsGroupId);
    QVERIFY(w);
    QCOMPARE(w->state(), frmActMst::State::New);
    QCOMPARE(w->txtActName->text(), QString("KIRAN O'BRIEN TRADERS"));
    QVERIFY(!w->txtActName->isReadOnly());
    QCOMPARE(w->cmbGrp->currentData().toLongLong(), 4);
    QCOMPARE(w->lblId->text(), QString("31"));
    QVERIFY(w->cmdSave_Click());
    // The caller finds the new row by its name.
    QCOMPARE(text(f.masters, "SELECT ActId FROM ActMst WHERE ActName = ?", {"KIRAN O'BRIEN TRADERS"}),
             QString("31"));
    QCOMPARE(boxes.count(), 0);
    w->close();
    delete w;
}

void TstAccounts::addPartyAsksBeforeDroppingAnEdit()
{
    AccountFixture f;
    AccountForms::registerForms();
    f.addAccount(40, "Kiran Traders", 4, "K01");
    MsgRecorder boxes;
    auto* w = new frmActMst;
    w->show();
    w->lblId->setText("40");
    w->showFromLabel();
    w->cmdEdit_Click();
    w->txtCrAmt->setText("5000");
    w->detailBox("TxtCity")->setText("Pune");
    w->OptMod->setChecked(true);

    boxes.queueAnswer(Msg::Answer::No);
    QCOMPARE(AccountForms::AddPartyOnTheFly("Suresh Stores", 5), nullptr);
    QCOMPARE(boxes.last().title, QString("Confirmation message"));
    QCOMPARE(w->state(), frmActMst::State::Editing);
    QCOMPARE(w->txtActName->text(), QString("Kiran Traders"));
    QCOMPARE(w->txtCrAmt->text(), QString("5000"));

    boxes.queueAnswer(Msg::Answer::Yes);
    QCOMPARE(AccountForms::AddPartyOnTheFly("Suresh Stores", 5), w);
    QCOMPARE(w->state(), frmActMst::State::New);
    QCOMPARE(w->txtActName->text(), QString("SURESH STORES"));
    QCOMPARE(w->cmbGrp->currentData().toLongLong(), 5);
    QCOMPARE(w->lblId->text(), QString("41"));
    QCOMPARE(w->txtActCode->text(), QString()); // nothing of the old account carried over
    QCOMPARE(w->txtCrAmt->text(), QString());
    QCOMPARE(w->detailBox("TxtCity")->text(), QString());
    QVERIFY(!w->OptMod->isChecked() && !w->OptNonMod->isChecked());
    QVERIFY(w->cmdSave_Click()); // no stale code to collide with
    QCOMPARE(text(f.masters, "SELECT ActGrpId FROM ActMst WHERE ActName = 'SURESH STORES'"), QString("5"));
    QCOMPARE(text(f.masters, "SELECT ActUsrCode1 FROM ActMst WHERE ActId = 40"), QString("K01"));
    delete w;
}

void TstAccounts::searchAndKeyboard()
{
    AccountFixture f;
    f.addAccount(40, "Kiran Traders", 4, "K01");
    f.addAccount(41, "Alpha Stores", 4);
    MsgRecorder boxes;
    frmActMst w;
    {
        frmSrchAct dlg({w.lblId, w.txtActName, w.txtActCode}, &w);
        QCOMPARE(dlg.windowTitle(), QString("Search Accounts"));
        QCOMPARE(dlg.lvS->topLevelItemCount(),
                 10); // eight starting accounts and two more; 13 and 14 left out
        QCOMPARE(dlg.lvS->topLevelItem(0)->text(0), QString("Alpha Stores"));
        QVERIFY(dlg.selectId(40));
        dlg.pressSelect();
    }
    QCOMPARE(w.lblId->text(), QString("40"));
    w.showFromLabel();
    QCOMPARE(w.state(), frmActMst::State::Shown);
    QCOMPARE(w.txtActCode->text(), QString("K01"));
    QCOMPARE(w.txtCrAmt->text(), QString("0")); // no limit row yet
    {
        frmSrchAct dlg({w.lblId, w.txtActName, w.txtActCode}, &w);
        dlg.pressClose();
    }
    QCOMPARE(w.lblId->text(), QString());
    QCOMPARE(w.txtActName->text(), QString());
    w.showFromLabel(); // an emptied search leaves nothing shown to edit or delete
    QCOMPARE(w.state(), frmActMst::State::Idle);

    // Typing: the name refuses a quote, the credit box keeps digits and the point only.
    w.show();
    w.CmdNew_Click();
    QTest::keyClicks(w.txtActName, "O'Neil");
    QCOMPARE(w.txtActName->text(), QString("ONeil"));
    QTest::keyClicks(w.txtCrAmt, "1a2.5");
    QCOMPARE(w.txtCrAmt->text(), QString("12.5"));
    QCOMPARE(boxes.count(), 0);
}

void TstAccounts::typingPassesTheExciseOptions()
{
    AccountFixture f;
    MsgRecorder boxes;
    frmActMst w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.CmdNew_Click();
    QTest::keyClicks(w.txtActName, "Kiran Traders");
    w.cmbGrp->setCurrentIndex(w.cmbGrp->findData(4));
    QVERIFY(w.FrameActMst->isEnabled());

    // Tab and Enter after the credit days go on to the address, which takes what is typed.
    w.txtCrDays->setFocus();
    QTest::keyClick(w.txtCrDays, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.detailBox("TxtAdd1"));
    w.txtCrDays->setFocus();
    QTest::keyClick(w.txtCrDays, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.detailBox("TxtAdd1"));
    QTest::keyClicks(QApplication::focusWidget(), "12 Station Road");
    QCOMPARE(w.detailBox("TxtAdd1")->text(), QString("12 Station Road"));

    // The options answer their letters.
    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(w.OptMod->isChecked());
    QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(w.OptNonMod->isChecked());
    QVERIFY(!w.OptMod->isChecked());
    QCOMPARE(boxes.count(), 0);
}

// The Type list starts on "None" for every new account: the first of the window and the one
// after a save alike (the second was blank).
void TstAccounts::everyNewAccountStartsOnTypeNone()
{
    AccountFixture f;
    MsgRecorder boxes;
    frmActMst w;
    QStringList types;
    for (const char* name : {"Kiran Traders", "Mohan Stores"}) {
        w.CmdNew_Click();
        types << w.CboMType->currentText();
        w.txtActName->setText(QString::fromLatin1(name));
        w.cmbGrp->setCurrentIndex(w.cmbGrp->findData(4));
        w.detailBox("TxtAdd1")->setText(QStringLiteral("Station Road"));
        QVERIFY(w.cmdSave_Click());
    }
    QCOMPARE(types.join(u'|'), QString("None|None"));
    QCOMPARE(db::scalar(g().cnMaster,
                        "select group_concat(MType, '|') from (select MType from ActDet d join ActMst a "
                        "on a.ActId = d.ActId where a.ActName in ('Kiran Traders', 'Mohan Stores') "
                        "order by a.ActName)")
                 .toString(),
             QString("4|4"));
}

// The group chosen from its open list with Enter, keys typed back to back through the window as
// the keyboard gives them (the offer to the shortcuts first, then the press to whichever box has
// the focus by then): the credit amount takes the next figure, the address what follows (the
// press of the list's Enter landed in the credit amount and moved on again).
void TstAccounts::enterFromTheGroupListGoesToTheCreditAmount()
{
    AccountFixture f;
    MsgRecorder boxes;
    frmActMst w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.CmdNew_Click();
    w.txtActName->setFocus();
    QWindow* keyboard = w.windowHandle();
    const QString group = w.cmbGrp->itemText(w.cmbGrp->findData(4));
    const auto type = [keyboard](const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(keyboard, c == u'\r' ? Qt::Key_Return : Qt::Key(c.toUpper().unicode()));
    };
    type(QStringLiteral("kiran\rkt1\r"));
    QTest::keyClick(keyboard, Qt::Key_F4);
    QVERIFY(w.cmbGrp->view()->isVisible());
    type(group.toLower());
    type(QStringLiteral("\r5000\r30\rstation\r"));
    QCOMPARE(w.cmbGrp->currentData().toLongLong(), 4);
    QCOMPARE(w.txtActName->text() + u'|' + w.txtActCode->text() + u'|' + w.txtCrAmt->text() + u'|' +
                 w.txtCrDays->text() + u'|' + w.detailBox("TxtAdd1")->text(),
             QString("kiran|kt1|5000|30|station"));
    QCOMPARE(QApplication::focusWidget(), w.detailBox("TxtAdd2"));
    QCOMPARE(boxes.count(), 0);
}

// A whole account typed back to back through the window as the keyboard gives keys (the group's
// list opening on Tab, its name typed into it and Enter), then Alt+S: each box keeps what was typed
// into it, as saved. The window system hands over the keys it holds at once; what they left to do
// (the list opening) is handled between two keys only where a row says: after every key, after the
// group's name and Enter (the list opens once the cursor has gone on), within the group's name.
void TstAccounts::accountTypedBackToBackIsSaved_data()
{
    QTest::addColumn<QString>("handledAfter"); // the keys after which the events are handled
    QTest::newRow("keys handed over at once") << "";
    QTest::newRow("keys handed over one by one") << "*";
    QTest::newRow("the list opening after the group's Enter") << "{Return}";
    QTest::newRow("the list opening within the group's name") << "n";
}

void TstAccounts::accountTypedBackToBackIsSaved()
{
    QFETCH(QString, handledAfter);
    AccountFixture f;
    MsgRecorder boxes;
    frmActMst w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.cmdNew->setFocus();
    QWindow* keyboard = w.windowHandle();
    bool inGroup = false;
    const auto handled = [&](const QString& k) {
        if (handledAfter == u'*' || (inGroup && k == handledAfter))
            QCoreApplication::processEvents();
    };
    const auto key = [&](Qt::Key k, const char* name, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(keyboard, k, m);
        handled(QLatin1String(name));
    };
    const auto type = [&](const char* text) {
        for (const char* c = text; *c; ++c) {
            QTest::keyClick(keyboard, *c);
            handled(QString(QLatin1Char(*c)));
        }
    };
    key(Qt::Key_N, "{Alt+N}", Qt::AltModifier);
    type("Kiran Traders");
    key(Qt::Key_Tab, "{Tab}");
    type("KT1");
    key(Qt::Key_Tab, "{Tab}");
    inGroup = true;
    type("Sundry Cred");
    key(Qt::Key_Return, "{Return}");
    inGroup = false;
    key(Qt::Key_Tab, "{Tab}");
    key(Qt::Key_Tab, "{Tab}");
    for (const char* line : {"12 Station Road", "Near Bus Stand", "Shivaji Nagar", "Pune", "411001"}) {
        type(line);
        key(Qt::Key_Tab, "{Tab}");
    }
    type("Maharashtra");
    key(Qt::Key_S, "{Alt+S}", Qt::AltModifier);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(
        TestData::rowsText(
            f.masters,
            "select a.ActName, a.ActUsrCode1, a.ActGrpId, d.MAdd1, d.MAdd2, d.MAdd3, d.MCity, "
            "d.MPin, d.MState from ActMst a join ActDet d on d.ActId = a.ActId where a.ActId = 31"),
        QString("Kiran Traders|KT1|5|12 Station Road|Near Bus Stand|Shivaji Nagar|Pune|411001|Maharashtra"));
}

// Under a desktop style that blinks the chosen group, the keys after the group's Enter reach the
// program while its list is still closing: the next Tab (typed as Enter is let go), or more. They
// land where typed. Each row: how many of them (all when negative).
void TstAccounts::keysTypedWhileTheChosenGroupBlinks_data()
{
    QTest::addColumn<int>("whileClosing");
    QTest::newRow("the Tab after Enter") << 1;
    QTest::newRow("the two Tabs and the address") << 17;
    QTest::newRow("every key after Enter") << -1;
}

void TstAccounts::keysTypedWhileTheChosenGroupBlinks()
{
    QFETCH(int, whileClosing);
    AccountFixture f;
    MsgRecorder boxes;
    BlinkingChoice style;
    frmActMst w;
    w.cmbGrp->setStyle(&style);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.cmdNew->setFocus();
    QWindow* keyboard = w.windowHandle();
    const auto type = [&](const QString& keys) {
        for (QChar c : keys) {
            if (c == u'\t')
                QTest::keyClick(keyboard, Qt::Key_Tab);
            else
                QTest::keyClick(keyboard, c.toLatin1());
            QCoreApplication::processEvents();
        }
    };
    QTest::keyClick(keyboard, Qt::Key_N, Qt::AltModifier);
    type("Kiran Traders\tKT1\tSundry Cred");
    QVERIFY(w.cmbGrp->view()->isVisible());
    const QString after("\t\t12 Station Road\tNear Bus Stand\tShivaji Nagar\tPune\t411001\tMaharashtra");
    const int n = whileClosing < 0 ? int(after.size()) : whileClosing;
    bool typed = false;
    QMetaObject::invokeMethod(
        &w,
        [&] {
            type(after.left(n));
            typed = true;
        },
        Qt::QueuedConnection);
    QTest::keyClick(keyboard, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(typed);
    type(after.mid(n));
    QTest::keyClick(keyboard, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(
        TestData::rowsText(
            f.masters, "select a.ActName, a.ActUsrCode1, a.ActGrpId, l.ActLimitDays, d.MAdd1, d.MAdd2, "
                       "d.MAdd3, d.MCity, d.MPin, d.MState from ActMst a join ActDet d on d.ActId = a.ActId "
                       "join ActLimit l on l.ActId = a.ActId where a.ActId = 31"),
        QString(
            "Kiran Traders|KT1|5|0|12 Station Road|Near Bus Stand|Shivaji Nagar|Pune|411001|Maharashtra"));
}

// The address frame opens for the accounts of party groups, those of type Customer and Supplier
// among them: the address typed at the keyboard is saved with the account. Each row: the group's
// type, whether the frame opens.
void TstAccounts::addressFrameOfTheGroupType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("open");
    QTest::newRow("customer") << "CUST" << true;
    QTest::newRow("supplier") << "SUPL" << true;
    QTest::newRow("employee") << "EMPY" << true;
    QTest::newRow("sales") << "SALE" << false;
    QTest::newRow("party") << "PRTY" << false;
}

void TstAccounts::addressFrameOfTheGroupType()
{
    QFETCH(QString, type);
    QFETCH(bool, open);
    AccountFixture f;
    TestData::Masters(f.masters).group(40, "Local Debtors", type);
    MsgRecorder boxes;
    frmActMst w;
    w.CmdNew_Click();
    QTest::keyClicks(w.txtActName, "Sharma Kirana");
    w.cmbGrp->setCurrentIndex(w.cmbGrp->findData(40));
    QCOMPARE(w.FrameActMst->isEnabled(), open);
    QTest::keyClicks(w.detailBox("TxtAdd1"), "12 Station Road");
    QTest::keyClicks(w.detailBox("TxtCity"), "Nagpur");
    QVERIFY(w.cmdSave_Click());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(TestData::rowsText(f.masters,
                                "select a.ActGrpId, d.MAdd1, d.MCity from ActMst a left join ActDet d on "
                                "d.ActId = a.ActId where a.ActName = 'Sharma Kirana'"),
             open ? QString("40|12 Station Road|Nagpur") : QString("40||"));
}

ZENTAVO_TEST_MAIN(TstAccounts)
#include "tst_accounts.moc"
