// The bill-wise engine: pre-allocation, validation, the save of a new and an edited document, the
// cut-back of a lowered document, removal, and what another connection's work does to a save.
#include "BillWiseFixture.h"
#include "MsgRecorder.h"
#include "StatementSteps.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Transaction.h"

using namespace BillWiseFixture;
using BillWise::Status;

namespace {

// The codes stored in ActEffect for the debit and the credit side.
const QString kDr = QStringLiteral("1");
const QString kCr = QStringLiteral("2");

// A second connection to the year file, as another workstation has.
class OtherPc
{
public:
    // The connection has a fixed name, so only one object of this class may exist at a time. It
    // opens the same file as g().cnYear, so both see each other's committed work and locks. The
    // zero timeout tells the driver not to wait for a lock.
    explicit OtherPc(const QString& path)
    {
        QSqlDatabase cn = QSqlDatabase::addDatabase("QSQLITE", "other-pc");
        cn.setDatabaseName(path);
        cn.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        cn.open();
    }
    ~OtherPc()
    {
        {
            QSqlDatabase cn = QSqlDatabase::database("other-pc", false);
            cn.close();
        }
        QSqlDatabase::removeDatabase("other-pc");
    }
    QSqlDatabase cn() const { return QSqlDatabase::database("other-pc", false); }
};

// Applies this PC's proposal in a save transaction: true when the apply is refused with the
// collision message (the transaction then rolls back).
bool billWiseCollides(const BillWise::Proposal& p)
{
    // Only a CollisionError is turned into a result. Another exception leaves the function and
    // fails the test.
    try {
        db::Transaction tx(g().cnYear);
        BillWise::apply(g().cnYear, p);
        tx.commit();
        // Reached only when the proposal was applied and committed, which for a stale proposal is
        // the failure the caller looks for.
        return false;
    } catch (const db::CollisionError& e) {
        return e.description() == db::kCollisionMessage;
    }
}

} // namespace

// A save has two halves: read builds a Proposal that lists the open items of the opposite side
// with an allocation, and apply writes it, settlements to AgA2 and the rest as the document's own
// item to AgA1. Time may pass between them, so apply has to find the amounts that read saw or
// refuse with a collision. Apply leaves the commit to its caller. Each test starts from a new Env,
// so the keys and counts it expects depend only on its own items.
class TstBillWise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Keeps the wait for a locked file at 100 ms; the test with a held file would otherwise sit
    // out the full timeout.
    void init() { db::setBusyTimeoutMs(100); }
    void newDocumentSettlesOldestFirst();
    void noOpenItemsLeavesAllOnAccount();
    void editedDocumentShowsStoredAdjustments();
    void keptAdjustmentsFollowTheAmount_data();
    void keptAdjustmentsFollowTheAmount();
    void readDoesNotGrowWithTheOwnSide_data();
    void readDoesNotGrowWithTheOwnSide();
    void readDoesNotGrowWithSettledBills();
    void settledBillComesBackWhenItsSettlementGoes_data();
    void saveWithoutDialogReadsWhatItSettles_data();
    void saveWithoutDialogReadsWhatItSettles();
    void settledBillComesBackWhenItsSettlementGoes();
    void loweredBelowOthersRunsSaveNegative();
    void entryChecks_data();
    void entryChecks();
    void negativeAllocationIsRefusedAtSave();
    void prefixesDifferingInCaseAndBlanksAreOneDocument();
    void callerRollbackLeavesRowsUnchanged();
    void removalHandsBackWhatOthersSettled();
    void staleProposalGetsCollision();
    void heldFileGetsCollision();
    void ownItemChangedGetsCollision();
};

void TstBillWise::newDocumentSettlesOldestFirst()
{
    Env env;
    const qint64 a = item(67, 1, kCr, 300, day(1));
    // Created before b but dated after it, so the lines prove an order by date and not by key.
    const qint64 c = item(67, 3, kCr, 400, day(9));
    const qint64 b = item(67, 2, kCr, 500, day(5));

    BillWise::Proposal p =
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 10, kDr, day(12)), 1000, Status::New);
    QCOMPARE(p.accountName, QString("Ravi Traders"));
    QCOMPARE(p.lines.size(), 3);
    QCOMPARE(p.lines.at(0).aga1Id, a);
    QCOMPARE(p.lines.at(1).aga1Id, b);
    QCOMPARE(p.lines.at(2).aga1Id, c);
    QCOMPARE(p.lines.at(0).adjusted, 300.0);
    QCOMPARE(p.lines.at(1).adjusted, 500.0);
    // The 1000 runs out here: 300 and 500 go to the older items, and the third, open for 400, gets
    // the remaining 200.
    QCOMPARE(p.lines.at(2).adjusted, 200.0);
    QCOMPARE(p.available(), 0.0);
    QCOMPARE(p.lines.at(2).typeCode(), QString("RCPT"));

    db::Transaction tx(g().cnYear);
    BillWise::apply(g().cnYear, p);
    tx.commit();
    QCOMPARE(num("select count(*) from AgA2"), 3.0);
    QCOMPARE(
        num("select count(*) from AgA2 where DocId = 7 and DocNo = 10 and ActEffect = '1' and DocAmt = 1000"),
        3.0);
    // Nothing was left on account, so the document gets no item of its own.
    QCOMPARE(num("select count(*) from AgA1 where DocId = 7"), 0.0);
    QCOMPARE(BillWise::outstanding(g().cnYear, c), 200.0);
    QCOMPARE(BillWise::outstanding(g().cnYear, a), 0.0);
}

void TstBillWise::noOpenItemsLeavesAllOnAccount()
{
    Env env;
    item(7, 1, kDr, 250, day(1)); // same side: nothing to settle
    BillWise::Proposal p = save(doc(7, "S", 11, kDr, day(3)), 1000);
    QVERIFY(p.lines.isEmpty());
    QCOMPARE(p.available(), 1000.0);
    QCOMPARE(num("select count(*) from AgA2"), 0.0);
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 7 and DocNo = 11 and ActEffect = '1'"), 1000.0);
    // A new item on account stores eight blanks in AgA1Ext, not null.
    QCOMPARE(db::scalar(g().cnYear, "select AgA1Ext from AgA1 where DocNo = 11").toString(),
             QString(8, u' '));
}

void TstBillWise::editedDocumentShowsStoredAdjustments()
{
    Env env;
    item(67, 1, kCr, 300, day(1));            // bill A
    save(doc(7, "S", 20, kDr, day(2)), 1000); // settles A 300, own item 700
    save(doc(67, "R", 5, kCr, day(3)), 200);  // a receipt settles 200 of the invoice

    BillWise::Proposal p =
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 20, kDr, day(2)), 900, Status::Edited);
    // What the document was saved with, put together again from its settlement of 300 and its own
    // item of 700.
    QCOMPARE(p.previous, 1000.0);
    // What other documents settled on this one, here the receipt's 200. The document cannot give
    // this part away again.
    QCOMPARE(p.adjustedBy, 200.0);
    QCOMPARE(p.lines.size(), 1);
    QCOMPARE(p.lines.at(0).adjusted, 300.0);
    // Bill A has nothing outstanding in the file, but the 300 came from this very document and
    // counts as open while it is edited.
    QCOMPARE(p.lines.at(0).openAmt, 300.0);
    // 900 less its own 300 and the receipt's 200.
    QCOMPARE(p.available(), 400.0);
    // The new amount still covers the 200 that the receipt settled, so the ordinary save is
    // enough.
    QVERIFY(!p.needsSaveNegative());
    db::Transaction tx(g().cnYear);
    BillWise::apply(g().cnYear, p);
    tx.commit();
    // The own item holds 900 - 300 = 600. The receipt's 200 is not taken off here, because it
    // stands in AgA2 against this item.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 7 and DocNo = 20"), 600.0);
    QCOMPARE(num("select AdjAmt from AgA2 where DocId = 7 and DocNo = 20"), 300.0);
}

void TstBillWise::keptAdjustmentsFollowTheAmount_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("receipt"); // what a receipt settled on the bill before it was lowered
    // Settlements as key|amount pairs in the order of their AgA2 keys; keys 1 and 2 are the first
    // two items of the new file.
    QTest::addColumn<QString>("adjustments");
    QTest::addColumn<double>("own");
    QTest::newRow("unchanged") << 1000.0 << 0.0 << "1|100;2|200" << 700.0;
    QTest::newRow("raised") << 1200.0 << 0.0 << "1|100;2|200" << 900.0;
    // The first settlement keeps its 100 and the second is cut from 200 to 150, which uses up the
    // 250.
    QTest::newRow("below its adjustments") << 250.0 << 0.0 << "1|100;2|150" << 0.0;
    // The first settlement alone takes the 50; the second disappears instead of staying with 0.
    QTest::newRow("below the first") << 50.0 << 0.0 << "1|50" << 0.0;
    // What the receipt settled stays: the bill's own adjustments take only the 250 left of 550.
    QTest::newRow("below its adjustments and the receipt's") << 550.0 << 300.0 << "1|100;2|150" << 300.0;
}

// A document written again with nothing chosen anew keeps what it settled, on the items it chose
// (not the oldest), as far as its amount goes; the rest stays on account.
void TstBillWise::keptAdjustmentsFollowTheAmount()
{
    QFETCH(double, amount);
    QFETCH(double, receipt);
    QFETCH(QString, adjustments);
    QFETCH(double, own);
    Env env;
    item(67, 1, kCr, 300, day(1));
    item(67, 2, kCr, 500, day(5));
    item(67, 3, kCr, 400, day(9));
    const BillWise::Document d = doc(7, "S", 20, kDr, day(12));
    BillWise::Proposal p = BillWise::read(g().cnMaster, g().cnYear, d, 1000, Status::New);
    // Drops the oldest-first allocation that read prepared, 300, 500 and 200. Otherwise the third
    // line would keep its 200 and be stored beside the two amounts chosen below.
    BillWise::acceptOnAccount(p);
    p.lines[0].adjusted = 100;
    p.lines[1].adjusted = 200;
    BillWise::apply(g().cnYear, p);
    // The receipt settles part of the 700 that the bill left on account, so the lowered bill has
    // to leave this much untouched.
    if (receipt > 0)
        save(doc(67, "", 4, kCr, day(14)), receipt);

    p = BillWise::read(g().cnMaster, g().cnYear, d, amount, Status::Edited);
    QCOMPARE(BillWise::keepAdjustments(p), BillWise::Outcome::Saved);
    BillWise::apply(g().cnYear, p);
    QCOMPARE(
        TestData::rowsText(g().cnYear, "select AgA1Id, AdjAmt from AgA2 where DocId = 7 order by AgA2Id"),
        adjustments);
    QCOMPARE(num("select coalesce(sum(DocAmt), 0) from AgA1 where DocId = 7"), own);
    // Whatever happens to the bill's amount, the receipt's settlement stays as it was.
    QCOMPARE(num("select coalesce(sum(AdjAmt), 0) from AgA2 where DocId = 67"), receipt);
}

void TstBillWise::readDoesNotGrowWithTheOwnSide_data()
{
    // The status travels as an int, which needs no metatype registration, and is cast back in the
    // test.
    QTest::addColumn<int>("status");
    QTest::newRow("new bill") << int(Status::New);
    QTest::newRow("bill saved before") << int(Status::Edited);
}

// A party's bill reads the items it may settle, the party's receipts: the party's own bills, however
// many, are never read. Its cost in SQLite's steps is the same beside 1,000 bills as beside none.
void TstBillWise::readDoesNotGrowWithTheOwnSide()
{
    QFETCH(int, status);
    Env env;
    const qint64 r1 = item(67, 1, kCr, 300, day(1));
    const qint64 r2 = item(67, 2, kCr, 400, day(3));
    const BillWise::Document bill = doc(7, "S", 20, kDr, day(12));
    // A bill edited later needs rows of its own first. It is saved at 100, which takes only part
    // of the first receipt, so both receipts are still listed in either case.
    if (Status(status) == Status::Edited)
        save(bill, 100);
    BillWise::Proposal p;
    const auto readSteps = [&] {
        // Counts from its construction, so it has to stand before the read; the proposal is left
        // in p for the checks.
        const StatementSteps steps(g().cnYear);
        p = BillWise::read(g().cnMaster, g().cnYear, bill, 1000, Status(status));
        return steps.total();
    };
    const qint64 quiet = readSteps();
    QCOMPARE(p.lines.size(), 2);
    {
        // One transaction around the 1,000 inserts spares a commit for each of them.
        db::Transaction tx(g().cnYear);
        for (int n = 100; n < 1100; ++n)
            item(7, n, kDr, 50, day(1 + n % 28, 5));
        tx.commit();
    }
    const qint64 busy = readSteps();
    QCOMPARE(p.lines.size(), 2);
    QCOMPARE(p.lines.at(0).aga1Id, r1);
    QCOMPARE(p.lines.at(1).aga1Id, r2);
    // A count above 0 shows that steps were counted at all. The margin of 10 allows for small
    // differences but not for even one step per added bill.
    QVERIFY2(quiet > 0 && busy <= quiet + 10,
             qPrintable(QStringLiteral("%1 steps beside 1,000 bills, %2 beside none").arg(busy).arg(quiet)));
}

// A customer's receipt lists the bills still open; the bills its earlier receipts settled, however
// many, are never read. Its cost in SQLite's steps is the same beside 1,000 settled bills as
// beside none.
void TstBillWise::readDoesNotGrowWithSettledBills()
{
    Env env;
    const qint64 b1 = item(7, 1, kDr, 300, day(1, 6));
    const qint64 b2 = item(7, 2, kDr, 400, day(3, 6));
    const BillWise::Document receipt = doc(13, "R", 900, kCr, day(12, 6));
    BillWise::Proposal p;
    const auto readSteps = [&] {
        const StatementSteps steps(g().cnYear);
        p = BillWise::read(g().cnMaster, g().cnYear, receipt, 500, Status::New);
        return steps.total();
    };
    const qint64 quiet = readSteps();
    QCOMPARE(p.lines.size(), 2);
    {
        db::Transaction tx(g().cnYear);
        for (int n = 100; n < 1100; ++n) {
            // These bills are dated a month before the two open ones. A read that walked the bills
            // by date and skipped settled ones would pass all 1,000 first, and the step count
            // would show it.
            const qint64 bill = item(7, n, kDr, 50, day(1 + n % 28, 5));
            // Settles the bill in full, 50 of 50, with a row written directly instead of through a
            // save; n serves as both key and document number.
            db::exec(
                g().cnYear,
                "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
                "ActId, ActEffect, DocAmt, AdjAmt) values (?, ?, ?, ?, 1, 13, 'R', ?, ?, ?, ?, ?, ?)",
                {n, bill, kComp, kYear, n, day(1 + n % 28, 5).toString(Qt::ISODate), kParty, kCr, 50, 50});
        }
        tx.commit();
    }
    const qint64 busy = readSteps();
    QCOMPARE(p.lines.size(), 2);
    QCOMPARE(p.lines.at(0).aga1Id, b1);
    QCOMPARE(p.lines.at(1).aga1Id, b2);
    // The 500 covers the first bill's 300 and then 200 of the second bill's 400, as if the settled
    // bills did not exist.
    QCOMPARE(p.lines.at(0).adjusted, 300.0);
    QCOMPARE(p.lines.at(1).adjusted, 200.0);
    QVERIFY2(quiet > 0 && busy <= quiet + 10,
             qPrintable(
                 QStringLiteral("%1 steps beside 1,000 settled bills, %2 beside none").arg(busy).arg(quiet)));
}

void TstBillWise::settledBillComesBackWhenItsSettlementGoes_data()
{
    QTest::addColumn<QString>("change"); // one statement, the settled bill's key bound
    // What the bill should have open after the change; -1 means it still counts as settled and
    // must not be listed.
    QTest::addColumn<double>("open");
    QTest::newRow("settlement deleted") << "delete from AgA2 where AgA1Id = ?" << 500.0;
    // The bill is 500, so a settlement of 350 leaves 150.
    QTest::newRow("settlement lowered") << "update AgA2 set AdjAmt = 350 where AgA1Id = ?" << 150.0;
    QTest::newRow("settlement moved off the bill") << "update AgA2 set AgA1Id = 0 where AgA1Id = ?" << 500.0;
    // A settlement counts only within its own company. Moved to company 9 it no longer covers this
    // bill, although it still names its key.
    QTest::newRow("settlement of another company") << "update AgA2 set NewId = 9 where AgA1Id = ?" << 500.0;
    QTest::newRow("bill raised") << "update AgA1 set DocAmt = 620 where AgA1Id = ?" << 120.0;
    // 0.003 rounds to 0.00, so the bill stays settled; 0.006 in the next row rounds to 0.01 and
    // opens it again.
    QTest::newRow("bill raised by less than half a paisa")
        << "update AgA1 set DocAmt = 500.003 where AgA1Id = ?" << -1.0;
    QTest::newRow("bill raised by more than half a paisa")
        << "update AgA1 set DocAmt = 500.006 where AgA1Id = ?" << 0.01;
}

// Whoever changes a settlement or a bill, by whatever statement, a bill no longer settled is
// offered again with what is left of it.
void TstBillWise::settledBillComesBackWhenItsSettlementGoes()
{
    QFETCH(QString, change);
    QFETCH(double, open);
    Env env;
    const qint64 bill = item(7, 1, kDr, 500, day(1));
    const qint64 other = item(7, 2, kDr, 80, day(2));
    // The receipt settles the older bill in full, which leaves only the bill of 80 to offer.
    save(doc(13, "R", 1, kCr, day(3)), 500);
    const BillWise::Document next = doc(13, "R", 2, kCr, day(9));
    BillWise::Proposal p = BillWise::read(g().cnMaster, g().cnYear, next, 1000, Status::New);
    QCOMPARE(p.lines.size(), 1);
    QCOMPARE(p.lines.at(0).aga1Id, other);

    // Goes past the engine with plain SQL, so the bill can come back only if its settled state
    // follows the rows themselves.
    db::exec(g().cnYear, change, {bill});
    p = BillWise::read(g().cnMaster, g().cnYear, next, 1000, Status::New);
    if (open < 0) {
        QCOMPARE(p.lines.size(), 1);
        return;
    }
    QCOMPARE(p.lines.size(), 2);
    // The bill returns to its place by date, ahead of the younger one.
    QCOMPARE(p.lines.at(0).aga1Id, bill);
    QCOMPARE(p.lines.at(0).openAmt, open);
    QCOMPARE(p.lines.at(1).aga1Id, other);
}

void TstBillWise::saveWithoutDialogReadsWhatItSettles_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("lines"); // read for a save without the dialog
    // The lines expected follow from open bills of 300, 400 and 500, oldest first: 250 needs one,
    // 700 is exactly the first two, and 700.01 needs a third for the last paisa.
    QTest::newRow("nothing") << 0.0 << 0;
    QTest::newRow("part of the oldest bill") << 250.0 << 1;
    QTest::newRow("two bills exactly") << 700.0 << 2;
    QTest::newRow("a paisa more") << 700.01 << 3;
    // All the bills together come to 1200 + 1,000 × 50 = 51,200, so the whole list of 1,003 is
    // read.
    QTest::newRow("more than all the bills") << 99999.0 << 1003;
}

// A receipt saved with no dialog shown reads the customer's open bills only as far as its amount
// settles them, and settles them as the whole list's allocation does: its save costs the same in
// SQLite's steps beside 1,000 further open bills as beside none.
void TstBillWise::saveWithoutDialogReadsWhatItSettles()
{
    QFETCH(double, amount);
    QFETCH(int, lines);
    Env env;
    item(7, 1, kDr, 300, day(1));
    item(7, 2, kDr, 400, day(3));
    item(7, 3, kDr, 500, day(4));
    const BillWise::Document receipt = doc(13, "R", 900, kCr, day(12, 6));
    BillWise::Proposal reached;
    // Runs a complete save and takes it back, so the second run meets the same receipt as a new
    // one and both counts measure the same work.
    const auto saveSteps = [&] {
        db::Transaction tx(g().cnYear);
        const StatementSteps steps(g().cnYear);
        // This reach stops reading once the lines cover the amount. The other tests leave the
        // argument out and get the full list.
        reached = BillWise::read(g().cnMaster, g().cnYear, receipt, amount, Status::New,
                                 BillWise::Reach::WhatTheAmountSettles);
        BillWise::autoAdjust(reached);
        BillWise::apply(g().cnYear, reached);
        // Taken before the rollback, so that its work is not counted.
        const qint64 total = steps.total();
        tx.rollback();
        return total;
    };
    const qint64 quiet = saveSteps();
    {
        db::Transaction tx(g().cnYear);
        for (int n = 100; n < 1100; ++n)
            item(7, n, kDr, 50, day(1 + n % 28, 5));
        tx.commit();
    }
    const qint64 busy = saveSteps();
    QCOMPARE(reached.lines.size(), lines);
    // Reads the full list for the same receipt, to compare the short read against it.
    BillWise::Proposal all = BillWise::read(g().cnMaster, g().cnYear, receipt, amount, Status::New);
    QCOMPARE(all.lines.size(), 1003);
    for (int i = 0; i < all.lines.size(); ++i) {
        // Lines that the short read did not reach count as 0, so the full list may not allocate
        // anything beyond them.
        const double settled = i < reached.lines.size() ? reached.lines.at(i).adjusted : 0.0;
        if (i < reached.lines.size())
            QCOMPARE(reached.lines.at(i).aga1Id, all.lines.at(i).aga1Id);
        QCOMPARE(settled, all.lines.at(i).adjusted);
    }
    // The last data row has to read every bill, so its cost does grow and is not compared.
    if (lines <= 3)
        QVERIFY2(busy <= quiet + 10,
                 qPrintable(QStringLiteral("%1 steps beside 1,000 more open bills, %2 beside none")
                                .arg(busy)
                                .arg(quiet)));
}

void TstBillWise::loweredBelowOthersRunsSaveNegative()
{
    Env env;
    const qint64 billA = item(67, 1, kCr, 300, day(1));
    // Settles billA with 300 and leaves 700 on account, of which the receipt in the next line
    // settles 200.
    save(doc(7, "S", 20, kDr, day(2)), 1000);
    save(doc(67, "R", 5, kCr, day(3)), 200);

    const BillWise::Document invoice = doc(7, "S", 20, kDr, day(2));
    BillWise::Proposal p = BillWise::read(g().cnMaster, g().cnYear, invoice, 150, Status::Edited);
    // 150 is less than the 200 the receipt settled, so the ordinary save cannot keep that
    // settlement and says so here.
    QVERIFY(p.needsSaveNegative());
    {
        db::Transaction tx(g().cnYear);
        // Takes the document and its new amount, not the proposal: what there is to settle is now
        // dictated by the receipt, not by the user's choice.
        BillWise::saveNegative(g().cnYear, invoice, 150);
        tx.commit();
    }
    // The whole 150 stands as the invoice's own item, and the receipt's settlement is cut to the
    // same 150, so nothing of it is left open.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 7 and DocNo = 20"), 150.0);
    QCOMPARE(num("select AdjAmt from AgA2 where DocId = 67 and DocNo = 5"), 150.0);
    // The 50 cut from the receipt goes back on its own account.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 67 and DocNo = 5 and ActEffect = '2'"), 50.0);
    // With its amount used up by the receipt, the invoice gives up its settlement of billA, which
    // is open again in full.
    QCOMPARE(num("select count(*) from AgA2 where DocId = 7"), 0.0);
    QCOMPARE(BillWise::outstanding(g().cnYear, billA), 300.0);
    // The receipt still accounts for its whole 200.
    QCOMPARE(num("select sum(AdjAmt) from AgA2 where DocId = 67 and DocNo = 5") +
                 num("select sum(DocAmt) from AgA1 where DocId = 67 and DocNo = 5"),
             200.0);
}

void TstBillWise::entryChecks_data()
{
    // Lines count from 0. Each value replaces one amount in the allocation 300, 500, 200 of a
    // document of 1000.
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("equal to open") << 0 << 300.0 << QString();
    QTest::newRow("0.01 above open") << 0 << 300.01
                                     << QString("Adjusted amount can not be more than Doc Amount.");
    QTest::newRow("negative") << 0 << -5.0 << QString("Adjusted amount can not be negative.");
    QTest::newRow("above total") << 2 << 1400.0
                                 << QString("Adjusted amount can not be more than Total Amount.");
    QTest::newRow("sum above total") << 2 << 300.0
                                     << QString("Total Adjusted amount can not be more than Total Amount.");
}

void TstBillWise::entryChecks()
{
    QFETCH(int, line);
    QFETCH(double, value);
    QFETCH(QString, message);
    Env env;
    item(67, 1, kCr, 300, day(1));
    item(67, 2, kCr, 500, day(5));
    item(67, 3, kCr, 2000, day(9));
    BillWise::Proposal p =
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 10, kDr, day(12)), 1000, Status::New);
    QCOMPARE(BillWise::checkEntry(p, line, value), message);
}

void TstBillWise::negativeAllocationIsRefusedAtSave()
{
    Env env;
    item(67, 1, kCr, 300, day(1));
    BillWise::Proposal p =
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 10, kDr, day(12)), 1000, Status::New);
    p.lines[0].adjusted = -100;
    QCOMPARE(BillWise::validate(p), QString("Adjusted amount can not be negative."));
    p.lines[0].adjusted = 300.01;
    // A value that validate would not return, so the 0 below proves that it wrote the index of the
    // faulty line.
    int bad = -2;
    QCOMPARE(BillWise::validate(p, &bad), QString("Amount is greater than Doc Amount."));
    QCOMPARE(bad, 0);
    const QString before = dump();
    db::Transaction tx(g().cnYear);
    // Apply checks the proposal itself, so a caller that skipped validate still cannot store it.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BillWise::apply(g().cnYear, p));
    // Commits on purpose: a rollback would hide rows written before the exception, while the equal
    // dump after a commit proves there were none.
    tx.commit();
    QCOMPARE(dump(), before);
}

void TstBillWise::prefixesDifferingInCaseAndBlanksAreOneDocument()
{
    Env env;
    item(67, 1, kCr, 300, day(1));
    save(doc(7, " a", 7, kDr, day(2)), 1000);
    // Saved under " a" and read back under "A": the comparison ignores case and outer blanks, so
    // the edit finds the stored rows.
    BillWise::Proposal p =
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "A", 7, kDr, day(2)), 1000, Status::Edited);
    QCOMPARE(p.previous, 1000.0);
    QCOMPARE(p.lines.size(), 1);
    QCOMPARE(p.lines.at(0).storedAdj, 300.0);
    {
        db::Transaction tx(g().cnYear);
        // A third spelling, now with the blank behind the letter, has to remove the same document.
        BillWise::removeDocument(g().cnYear, doc(7, "A ", 7, kDr, day(2)));
        tx.commit();
    }
    QCOMPARE(num("select count(*) from AgA1 where DocId = 7"), 0.0);
    QCOMPARE(num("select count(*) from AgA2"), 0.0);
    // The prefix is stored as the document gave it.
    save(doc(7, " a", 8, kDr, day(2)), 50);
    // The removal opened the item of 300 again, so the 50 settles against it and leaves a row in
    // AgA2 to look at.
    QCOMPARE(db::scalar(g().cnYear, "select DocPref from AgA2 where DocNo = 8").toString(), QString(" a"));
}

void TstBillWise::callerRollbackLeavesRowsUnchanged()
{
    Env env;
    item(67, 1, kCr, 300, day(1));
    save(doc(7, "S", 20, kDr, day(2)), 1000);
    const QString before = dump();
    BillWise::Proposal p =
        BillWise::read(g().cnMaster, g().cnYear, doc(67, "R", 5, kCr, day(3)), 200, Status::New);
    {
        db::Transaction tx(g().cnYear);
        BillWise::apply(g().cnYear, p);
        // The same connection sees its own uncommitted rows. Without this check an apply that
        // wrote nothing would pass as well.
        QVERIFY(dump() != before);
        // the caller's own write fails: no commit
    }
    // The transaction went out of scope without a commit, which rolls everything back; this works
    // only because apply does not commit by itself.
    QCOMPARE(dump(), before);
}

void TstBillWise::removalHandsBackWhatOthersSettled()
{
    Env env;
    save(doc(7, "S", 20, kDr, day(2)), 1000); // all on account
    save(doc(67, "R", 5, kCr, day(3)), 400);  // settles 400 of it
    save(doc(67, "R", 6, kCr, day(4)), 100);  // settles 100 more
    // Gives receipt 6 an item of its own beforehand, so the two receipts take different ways when
    // the invoice goes.
    db::exec(
        g().cnYear,
        "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, ActId, ActEffect, DocAmt) "
        "values (90, ?, ?, 1, 67, 'R', 6, ?, '2', 25)",
        {kComp, kYear, kParty}); // receipt 6 already has 25 on account
    {
        db::Transaction tx(g().cnYear);
        BillWise::removeDocument(g().cnYear, doc(7, "S", 20, kDr, day(2)));
        tx.commit();
    }
    QCOMPARE(num("select count(*) from AgA2"), 0.0);
    QCOMPARE(num("select count(*) from AgA1 where DocId = 7"), 0.0);
    // Receipt 5 was settled completely and had no item left, so its 400 comes back as a new one.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 67 and DocNo = 5"), 400.0);
    // Receipt 6 already has item 90, so its 100 is added to the 25 there instead of making a
    // second item.
    QCOMPARE(num("select DocAmt from AgA1 where AgA1Id = 90"), 125.0);
    // Removing a document without rows changes nothing.
    const QString before = dump();
    BillWise::removeDocument(g().cnYear, doc(7, "S", 99, kDr, day(2)));
    QCOMPARE(dump(), before);
}

void TstBillWise::staleProposalGetsCollision()
{
    Env env;
    TestDb& t = env.t;
    const qint64 bill = item(7, 1, kDr, 500, day(1)); // an invoice outstanding 500
    // Declared after env, so its connection is closed before the test files are cleared away.
    OtherPc other(t.path("Y1_2.sdb"));

    // This PC's receipt dialog is open on the bill; the other PC settles the same bill and saves.
    BillWise::Proposal mine =
        BillWise::read(g().cnMaster, g().cnYear, doc(67, "R", 1, kCr, day(5)), 500, Status::New);
    QCOMPARE(mine.lines.at(0).adjusted, 500.0);
    BillWise::Proposal theirs =
        BillWise::read(g().cnMaster, other.cn(), doc(67, "R", 2, kCr, day(5)), 500, Status::New);
    {
        db::Transaction tx(other.cn());
        BillWise::apply(other.cn(), theirs);
        tx.commit();
    }
    const QString before = dump();
    QVERIFY2(billWiseCollides(mine), "a settlement of a bill settled meanwhile must not be saved");
    QCOMPARE(dump(), before);
    // The bill is settled once for its 500, not twice for 1000.
    QCOMPARE(num("select sum(AdjAmt) from AgA2 where AgA1Id = ?", {bill}), 500.0);

    // Run again, the dialog offers nothing more on that bill; the whole receipt stays on account.
    BillWise::Proposal again =
        BillWise::read(g().cnMaster, g().cnYear, doc(67, "R", 1, kCr, day(5)), 500, Status::New);
    // Reading again gives a proposal that fits the file as it is now, which is the way on after a
    // collision.
    QVERIFY(again.lines.isEmpty());
}

void TstBillWise::heldFileGetsCollision()
{
    Env env;
    TestDb& t = env.t;
    const qint64 bill = item(7, 1, kDr, 500, day(1));
    OtherPc other(t.path("Y1_2.sdb"));
    BillWise::Proposal theirs =
        BillWise::read(g().cnMaster, other.cn(), doc(67, "R", 2, kCr, day(5)), 500, Status::New);
    BillWise::Proposal mine =
        BillWise::read(g().cnMaster, g().cnYear, doc(67, "R", 1, kCr, day(5)), 500, Status::New);
    // The other connection writes and stays uncommitted until after this PC's attempt, so the file
    // is locked for writing throughout.
    db::Transaction held(other.cn());
    BillWise::apply(other.cn(), theirs);
    try {
        // Starting the transaction stands inside the try as well, so it makes no difference which
        // step meets the lock.
        db::Transaction tx(g().cnYear);
        BillWise::apply(g().cnYear, mine);
        tx.commit();
        QFAIL("the other save holds the file");
    } catch (const db::CollisionError& e) {
        // A locked file has to reach the user as the same collision message as a changed amount,
        // not as a raw database error.
        QCOMPARE(e.description(), db::kCollisionMessage);
    }
    // The refused attempt must not have disturbed the save that held the file: it still commits,
    // and its receipt 2 is the only one on the bill.
    held.commit();
    QCOMPARE(num("select count(*) from AgA2 where AgA1Id = ?", {bill}), 1.0);
    QCOMPARE(num("select DocNo from AgA2 where AgA1Id = ?", {bill}), 2.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstBillWise)
#include "tst_billwise.moc" // Two PCs edit one bill: this PC's dialog read the bill's own item at 500; the other PC saves the
// bill first at 700. This PC's settlement relied on the 500 and is refused; nothing it would have
// written is there.
void TstBillWise::ownItemChangedGetsCollision()
{
    Env env;
    TestDb& t = env.t;
    {
        // Saves the bill at 500. There is no opposite item to settle, so all of it becomes the
        // bill's own item.
        BillWise::Proposal first =
            BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, kDr, day(1)), 500, Status::New);
        db::Transaction tx(g().cnYear);
        BillWise::apply(g().cnYear, first);
        tx.commit();
    }
    OtherPc other(t.path("Y1_2.sdb"));
    // Both edits start from the stored 500, one going to 600 and the other to 700. Neither settles
    // anything, so the only thing that can be out of date is the bill's own item.
    BillWise::Proposal mine =
        BillWise::read(g().cnMaster, g().cnYear, doc(7, "S", 1, kDr, day(1)), 600, Status::Edited);
    BillWise::Proposal theirs =
        BillWise::read(g().cnMaster, other.cn(), doc(7, "S", 1, kDr, day(1)), 700, Status::Edited);
    {
        db::Transaction tx(other.cn());
        BillWise::apply(other.cn(), theirs);
        tx.commit();
    }
    const QString before = dump();
    QVERIFY2(billWiseCollides(mine), "a settlement read before another PC saved the bill must not be saved");
    QCOMPARE(dump(), before);
    // The 700 saved first stands; the 600 has not replaced it.
    QCOMPARE(num("select DocAmt from AgA1 where DocId = 7 and DocNo = 1"), 700.0);
}
