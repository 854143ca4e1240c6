// Opening balances of a year: totals and the difference, the save with accounts 13 and 14, the
// bill-wise items of the parties, duplicates and empty rows, and the bill-wise break-up.
#include "BillWiseFixture.h"
#include "MsgRecorder.h"
#include "OpBalBreakup.h"
#include "OpBalSheet.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Transaction.h"

using namespace BillWiseFixture;

namespace {

// The literal 1 in the DocDate query of differenceGoesToAccount13 is this same account.
constexpr qint64 kCash = 1;

// Two calls stand for two windows on the same year: a second sheet sees the first one's work only
// through the database, which is how the tests imitate both reopening and another user.
OpBal::Sheet sheet()
{
    return OpBal::Sheet(g().cnMaster, g().cnYear, kComp, kYear, 1, day(1));
}

// An actId of 0 makes an empty row. The break-up is left at its default, so a test that wants one
// assigns it to the row afterwards.
OpBal::Row row(qint64 actId, double amount, const QString& side, const QString& remark = {})
{
    OpBal::Row r;
    r.actId = actId;
    r.amount = amount;
    r.side = side;
    r.remark = remark;
    return r;
}

// The stored amount is signed, a debit positive and a credit negative: a supplier's 1000 Cr reads
// back as -1000. An account without a row reads as 0 too, so opRows is needed to tell a missing
// row from a zero one.
double opAmt(qint64 actId)
{
    return num("select OpAmt from OpBal where ActId = ?", {actId});
}

int opRows(qint64 actId)
{
    return int(num("select count(*) from OpBal where ActId = ?", {actId}));
}

// Both dates fall before the year's first day, 1 April 2026, as those of a bill brought forward
// do. The sign comes from docId, not from the amount: kind 7 counts as a debit of the party, kind
// 8 as a credit.
OpBalBreakup::Bill bill(int docId, qint64 no, double amount)
{
    OpBalBreakup::Bill b;
    b.docId = docId;
    b.docNo = no;
    b.docDate = QDate(2025, 12, 1);
    b.dueDate = QDate(2026, 1, 1);
    b.amount = amount;
    return b;
}

} // namespace

// Every test that touches the database builds its own Env, so none relies on rows left by another.
// breakupChecks has no Env because it works on values alone.
class TstOpBal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { db::setBusyTimeoutMs(100); }
    void differenceGoesToAccount13_data();
    void differenceGoesToAccount13();
    void fixedAccountsAreMadeWhenMissing();
    void partiesGetTheirOpeningItems();
    void resaveOffersWhatTheRemovalGaveBack();
    void duplicatesRefusedAndEmptyRowsSkipped();
    void breakupChecks_data();
    void breakupChecks();
    void breakupWrittenWithItsRowAndRemovedWithIt();
    void stockValueStoredForTheBalanceSheet();
    void anotherUsersLaterSaveIsNotOverwritten();
};

void TstOpBal::differenceGoesToAccount13_data()
{
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("debit");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("act13");
    QTest::addColumn<double>("act14");
    // Credits of 1000 against debits of 600 and a stock of 300 leave 100 to be made up on the
    // debit side. The stock goes to account 14, the rest to account 13.
    QTest::newRow("needs a debit") << 1000.0 << 600.0 << "300"
                                   << "100.00 Dr" << 100.0 << 300.0;
    // Here debits and stock come to 800 + 300 = 1100, which is 100 more than the credits, so
    // account 13 takes a credit, stored as -100.
    QTest::newRow("needs a credit") << 1000.0 << 800.0 << "300"
                                    << "100.00 Cr" << -100.0 << 300.0;
    // A zero difference is still shown with a side, Dr, yet neither account 13 nor account 14 gets
    // a row.
    QTest::newRow("balanced, no stock") << 1000.0 << 1000.0 << ""
                                        << "0.00 Dr" << 0.0 << 0.0;
}

void TstOpBal::differenceGoesToAccount13()
{
    QFETCH(double, credit);
    QFETCH(double, debit);
    QFETCH(QString, stock);
    QFETCH(QString, shown);
    QFETCH(double, act13);
    QFETCH(double, act14);
    Env env;
    OpBal::Sheet s = sheet();
    s.load();
    s.rows << row(kSupplier, credit, "Cr") << row(kCash, debit, "Dr", "cash in hand");
    s.stockText = stock;
    // Both totals count the typed rows alone; the stock value enters only into the difference.
    QCOMPARE(s.creditTotal(), credit);
    QCOMPARE(s.debitTotal(), debit);
    QCOMPARE(s.differenceText(), shown);
    s.save(s.proposals());
    QCOMPARE(opRows(13), act13 == 0 ? 0 : 1);
    QCOMPARE(opRows(14), act14 == 0 ? 0 : 1);
    QCOMPARE(opAmt(13), act13);
    QCOMPARE(opAmt(14), act14);
    QCOMPARE(opAmt(kSupplier), -credit);
    QCOMPARE(opAmt(kCash), debit);
    QCOMPARE(db::scalar(g().cnYear, "select DocDate from OpBal where ActId = 1").toString(),
             QString("2026-04-01"));
    QCOMPARE(num("select ActGrpId from OpBal where ActId = ?", {kSupplier}), 5.0);

    // Reopened: accounts 13 and 14 are not rows, the stock box shows the stored value.
    OpBal::Sheet again = sheet();
    again.load();
    QCOMPARE(again.rows.size(), 2);
    QCOMPARE(again.stockText, act14 == 0 ? QString() : QString("300.00"));
    // Account 13 is not among the loaded rows, so the same text here shows that its stored amount
    // is not counted a second time.
    QCOMPARE(again.differenceText(), shown);
    QCOMPARE(db::Transaction::depth(g().cnYear), 0);
}

void TstOpBal::fixedAccountsAreMadeWhenMissing()
{
    Env env;
    db::exec(g().cnMaster, "delete from ActMst where ActId in (13, 14)");
    OpBal::ensureFixedAccounts(g().cnMaster, kComp, kYear);
    // The second call finds both accounts present and must add nothing, which the count of 2 at
    // the end checks.
    OpBal::ensureFixedAccounts(g().cnMaster, kComp, kYear);
    QCOMPARE(
        db::scalar(g().cnMaster,
                   "select ActName || '|' || ActUsrCode1 || '|' || ActGrpId from ActMst where ActId = 14")
            .toString(),
        QString("Opening Stock Value|OPSTK|0"));
    QCOMPARE(
        db::scalar(g().cnMaster, "select ActName || '|' || ActGrpId from ActMst where ActId = 13").toString(),
        QString("Opening balance difference|0"));
    QCOMPARE(db::scalar(g().cnMaster, "select count(*) from ActMst where ActId in (13, 14)").toInt(), 2);
}

void TstOpBal::partiesGetTheirOpeningItems()
{
    Env env;
    item(67, 1, "2", 300, day(3)); // a receipt of this year from the debtor, on account
    OpBal::Sheet s = sheet();
    s.rows << row(kParty, 1000, "Dr") << row(kSupplier, 450, "Cr") << row(kCash, 1450, "Cr");
    const QList<BillWise::Proposal> proposals = s.proposals();
    QCOMPARE(proposals.size(), 2); // cash has no bill-wise rows
    // DocId -1 marks the opening balance's own item, as against the items of real documents such
    // as the receipt's 67.
    QCOMPARE(proposals.at(0).doc.docId, -1);
    QCOMPARE(proposals.at(0).lines.size(), 1);
    QCOMPARE(proposals.at(0).lines.at(0).adjusted, 300.0);
    // Dialogs run between the proposals and the save, so working the proposals out must not leave
    // a transaction open meanwhile.
    QCOMPARE(db::Transaction::depth(g().cnYear), 0);
    // The creditor's dialog was not run: its whole balance stays on account.
    s.save({proposals.at(0)});
    // Of the party's 1000, the 300 settled against the receipt goes to AgA2 and only the remaining
    // 700 stays in AgA1.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = -1 and ActId = ? and ActEffect = '1'", {kParty}),
             700.0);
    QCOMPARE(num("select AdjAmt from AgA2 where DocId = -1 and ActId = ?", {kParty}), 300.0);
    QCOMPARE(num("select DocAmt from AgA1 where DocId = -1 and ActId = ? and ActEffect = '2'", {kSupplier}),
             450.0);
    QCOMPARE(num("select count(*) from AgA1 where ActId = ?", {kCash}), 0.0);
    // The two dates are joined without a separator: the opening item is both dated and due on the
    // first day of the year.
    QCOMPARE(
        db::scalar(g().cnYear, "select DocDate || DueDate from AgA1 where DocId = -1 and ActId = ?", {kParty})
            .toString(),
        QString("2026-04-012026-04-01"));
}

void TstOpBal::resaveOffersWhatTheRemovalGaveBack()
{
    Env env;
    OpBal::Sheet s = sheet();
    s.rows << row(kParty, 1000, "Dr");
    // This first save has no receipt to settle against, so the whole 1000 is open for the receipt
    // that follows.
    s.save(s.proposals());
    // A receipt of 400 settles the opening balance.
    save(doc(67, "R", 1, "2", day(5)), 400);
    QCOMPARE(num("select AdjAmt from AgA2 where DocId = 67"), 400.0);

    OpBal::Sheet again = sheet();
    again.load();
    // Lowering the balance means the stored opening item must give way to a new one, although the
    // receipt has already settled 400 of it.
    again.rows[0].amount = 900;
    const QList<BillWise::Proposal> proposals = again.proposals();
    QCOMPARE(proposals.size(), 1);
    QCOMPARE(proposals.at(0).lines.size(), 1); // the receipt's 400, given back on account by the removal
    QCOMPARE(proposals.at(0).lines.at(0).openAmt, 400.0);
    QCOMPARE(proposals.at(0).lines.at(0).adjusted, 400.0);
    again.save(proposals);
    // The new balance of 900 less the 400 settled leaves 500.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = -1"), 500.0);
    QCOMPARE(num("select AdjAmt from AgA2 where DocId = -1"), 400.0);
    // Now the opening balance settles the receipt's money on account instead.
    QCOMPARE(num("select count(*) from AgA2 where DocId = 67"), 0.0);
    const qint64 receiptItem = num("select AgA1Id from AgA1 where DocId = 67");
    // The receipt's item keeps its full 400 in DocAmt, because the settlement now belongs to the
    // opening balance. Only outstanding() takes that settlement into account, so DocAmt by itself
    // does not tell what is still open.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 67"), 400.0);
    QCOMPARE(BillWise::outstanding(g().cnYear, receiptItem), 0.0);
}

void TstOpBal::duplicatesRefusedAndEmptyRowsSkipped()
{
    Env env;
    OpBal::Sheet s = sheet();
    // The row without an account carries an amount on purpose: it must be skipped for its missing
    // account, not for being zero.
    s.rows << row(kCash, 100, "Dr") << row(0, 50, "Dr") << row(kSupplier, 100, "Cr") << row(kCash, 10, "Dr");
    int bad = -1;
    QCOMPARE(s.validate(&bad), QString("This is account is already selected in row 1"));
    // The index handed back counts from 0 while the message counts from 1: the repeated cash row
    // is index 3, and the row it repeats, index 0, is called row 1.
    QCOMPARE(bad, 3);
    s.removeRow(3);
    QCOMPARE(s.validate(), QString());
    s.save(s.proposals());
    QCOMPARE(num("select count(*) from OpBal where ActId = 0"), 0.0);
    // Cash and supplier balance at 100 each. Had the empty row's 50 been counted, the difference
    // would have added a third row, for account 13.
    QCOMPARE(num("select count(*) from OpBal"), 2.0);
}

void TstOpBal::breakupChecks_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("message");
    QTest::newRow("600 + 400 against 1000 Dr") << QList<int>{7, 7} << QList<double>{600, 400} << QString();
    QTest::newRow("600 + 300 against 1000 Dr")
        << QList<int>{7, 7} << QList<double>{600, 300}
        << QString("The amount you entered is more than the opening balance amount of this account.");
    // The purchase makes the break-up's total -1000, the right size but on the wrong side for a
    // debit balance.
    QTest::newRow("a purchase against a debit")
        << QList<int>{8} << QList<double>{1000}
        << QString("The amount you entered is not matching the opening balance amount of this account.");
    // A break-up is optional: without bills the check passes, whatever the balance.
    QTest::newRow("no bills") << QList<int>{} << QList<double>{} << QString();
}

void TstOpBal::breakupChecks()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QList<double>, amounts);
    QFETCH(QString, message);
    OpBalBreakup::Breakup b;
    for (int i = 0; i < kinds.size(); ++i)
        b.bills << bill(kinds.at(i), i + 1, amounts.at(i));
    QCOMPARE(OpBalBreakup::check(b, 1000, "Dr"), message);
    QCOMPARE(OpBalBreakup::checkRow(bill(7, 1, 0)), QString("Amount should not be zero."));
}

void TstOpBal::breakupWrittenWithItsRowAndRemovedWithIt()
{
    Env env;
    TestDb& t = env.t;
    // The break-up's load takes this catalogue connection, so it has to be set before the load
    // further down.
    g().cnSet1 = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    OpBal::Sheet s = sheet();
    s.rows << row(kParty, 1000, "Dr");
    OpBalBreakup::Breakup b;
    b.actId = kParty;
    b.bills << bill(7, 11, 600) << bill(7, 12, 400);
    s.rows[0].breakup = b;
    QVERIFY(s.proposals().isEmpty()); // its bills come from the break-up: no dialog
    s.save({});
    // Each bill becomes a debit item under its own document kind, and the single item with DocId
    // -1 is not written; having both would count the party's balance twice.
    QCOMPARE(num("select count(*) from AgA1 where AgA1Ext = '31      ' and ActEffect = '1' and DocId = 7"),
             2.0);
    QCOMPARE(num("select count(*) from AgA1 where DocId = -1"), 0.0);

    OpBal::Sheet again = sheet();
    again.load();
    // The loaded row is asked only for its flag; the bills themselves are read by
    // OpBalBreakup::load.
    QVERIFY(again.rows.at(0).breakupFlag);
    const OpBalBreakup::Breakup stored = OpBalBreakup::load(g().cnYear, g().cnSet1, kComp, kYear, 1, kParty);
    QCOMPARE(stored.bills.size(), 2);
    // Only the kind's number was given when the bill was made; the name is filled in by the load.
    QCOMPARE(stored.bills.at(0).docName, QString("Sales Invoice"));
    QCOMPARE(stored.total(), 1000.0);

    // A receipt settles 100 of the first bill; then the row is removed: its bills go, the
    // receipt's 100 goes back to it on account.
    save(doc(67, "R", 3, "2", day(6)), 100);
    again.removeRow(0);
    again.save({});
    QCOMPARE(num("select count(*) from AgA1 where DocId = 7"), 0.0);
    QCOMPARE(num("select count(*) from AgA2"), 0.0);
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 67 and DocNo = 3"), 100.0);
    QCOMPARE(num("select count(*) from OpBal"), 0.0);
}

void TstOpBal::anotherUsersLaterSaveIsNotOverwritten()
{
    Env env;
    OpBal::Sheet mine = sheet();
    // This load must come before the other user's save, since the collision is about rows that
    // changed after the sheet was read.
    mine.load();
    // Another user opens the sheet too, types a balance and saves first.
    OpBal::Sheet theirs = sheet();
    theirs.load();
    theirs.rows << row(kCash, 500, "Dr", "counted by Asha");
    theirs.save(theirs.proposals());

    mine.rows << row(kSupplier, 200, "Cr");
    // Both sheets share one connection, so no lock stands between them: the collision comes from
    // comparing what was loaded with what is stored now.
    QVERIFY_THROWS_EXCEPTION(db::CollisionError, mine.save(mine.proposals()));
    QCOMPARE(opAmt(kCash), 500.0);
    QCOMPARE(opRows(kSupplier), 0);
    QCOMPARE(mine.rows.size(), 1); // what was typed stays, to be saved after a fresh look
    // The refused save must leave no transaction open, as the other sheet saves next on the same
    // connection.
    QCOMPARE(db::Transaction::depth(g().cnYear), 0);

    // The one who saved may save again: the sheet knows its own rows.
    theirs.rows[0].amount = 550;
    theirs.save(theirs.proposals());
    QCOMPARE(opAmt(kCash), 550.0);
}

void TstOpBal::stockValueStoredForTheBalanceSheet()
{
    Env env;
    db::exec(
        g().cnYear,
        "insert into OpStk (OpStkId, NewId, OldId, Qty, Rate) values (1, ?, ?, 10, 12.5), (2, ?, ?, 4, 50)",
        {kComp, kYear, kComp, kYear});
    // 10 × 12.5 + 4 × 50 = 125 + 200 = 325.
    QCOMPARE(OpBal::openingStockValue(g().cnYear, kComp, kYear), 325.0);
    OpBal::Sheet::storeStockValue(g().cnSet, g().cnYear, kComp, kYear);
    // Storing again must reuse the row of this company and year, not add a second one.
    OpBal::Sheet::storeStockValue(g().cnSet, g().cnYear, kComp, kYear);
    QCOMPARE(db::scalar(g().cnSet, "select count(*) from StkSet").toInt(), 1);
    QCOMPARE(
        db::scalar(g().cnSet, "select OpStkValBS from StkSet where NewId = ? and OldId = ?", {kComp, kYear})
            .toDouble(),
        325.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstOpBal)
#include "tst_opbal.moc"
