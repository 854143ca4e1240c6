// Settlement by account: what Adjust and Remove write, their checks, and a settlement made
// meanwhile on another workstation.
#include "BillWiseFixture.h"
#include "BillWiseSettle.h"
#include "TestMain.h"
#include "db/DbError.h"

#include <QSqlQuery>

using namespace BillWiseFixture;
using BillWiseSettle::Applied;

// Bills and receipts are open items in AgA1, one row each with the side "1" for debit or "2" for
// credit; settlements are rows of AgA2 that point at an AgA1 row. The tests create items with
// item(), which returns the AgA1 key, call adjust or the remove functions, and then read both
// tables. Whoever calls adjust passes the outstanding amounts it has seen, and these have to match
// the file.
class TstBillSettle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Cuts the wait for a locked file to 100 ms, so a test that meets a lock does not stall.
    void init() { db::setBusyTimeoutMs(100); }
    void listsOfAParty();
    void adjustMovesOutstandingIntoAdjustments();
    void adjustingTwiceAddsToTheSameRow();
    void checks_data();
    void checks();
    void removeGivesAmountsBackOnAccount();
    void changedMeanwhileGetsCollision();
};

void TstBillSettle::listsOfAParty()
{
    Env env;
    const qint64 bill = item(7, 1, "1", 1000, day(2));
    item(67, 5, "2", 300, day(3));
    db::exec(g().cnYear,
             "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, AdjAmt, DocId, DocNo) values (1, ?, ?, ?, 400, "
             "67, 9)",
             {bill, kComp, kYear});
    // This bill of 50 has 60 settled against it, which leaves -10. It has to stay out of the debit
    // list and be reported by its document number, "2", among the negatives.
    const qint64 over = item(7, 2, "1", 50, day(4));
    db::exec(g().cnYear, "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, AdjAmt) values (2, ?, ?, ?, 60)",
             {over, kComp, kYear});
    const BillWiseSettle::Party p = BillWiseSettle::load(g().cnYear, kComp, kYear, kParty);
    QCOMPARE(p.debit.size(), 1);
    // 1000 less the 400 already settled.
    QCOMPARE(p.debit.at(0).amount, 600.0);
    QCOMPARE(p.credit.size(), 1);
    QCOMPARE(p.totalDr, 600.0);
    QCOMPARE(p.totalCr, 300.0);
    QCOMPARE(p.adjusted.size(), 1);
    QCOMPARE(p.adjusted.at(0).amount, 400.0);
    // The settled part keeps the bill's original amount beside it: 400 settled out of 1000.
    QCOMPARE(p.adjusted.at(0).oriAmt, 1000.0);
    QCOMPARE(p.negatives, QStringList{"2"});
    // The settlement was stored without a prefix, so its text is the bare number.
    QCOMPARE(BillWiseSettle::settlements(g().cnYear, kComp, bill).at(0).docText(), QString("9"));
}

void TstBillSettle::adjustMovesOutstandingIntoAdjustments()
{
    Env env;
    const qint64 bill = item(7, 1, "1", 1000, day(2));
    const qint64 a = item(67, 5, "2", 300, day(3));
    const qint64 b = item(67, 6, "2", 500, day(4));
    // Each Applied holds the item's key, the amount to use and what the item has outstanding. Item
    // a is used up with 300 of 300; item b gives 450 of 500 and keeps 50.
    BillWiseSettle::adjust(g().cnYear, kComp, 1, bill, 1000, true,
                           {Applied{a, 300, 300}, Applied{b, 450, 500}});
    // Both settlements hang on the bill but describe the credit document, so the side is "2",
    // while DocAmt carries the 1000 passed for the bill.
    QCOMPARE(num("select count(*) from AgA2 where AgA1Id = ? and ActEffect = '2' and DocAmt = 1000", {bill}),
             2.0);
    QCOMPARE(num("select AdjAmt from AgA2 where DocNo = 5"), 300.0);
    QCOMPARE(num("select AdjAmt from AgA2 where DocNo = 6"), 450.0);
    QCOMPARE(num("select count(*) from AgA1 where AgA1Id = ?", {a}), 0.0); // used up, deleted
    QCOMPARE(num("select DocAmt from AgA1 where AgA1Id = ?", {b}), 50.0);
    const BillWiseSettle::Party p = BillWiseSettle::load(g().cnYear, kComp, kYear, kParty);
    // 1000 less 300 and 450 leaves 250 open on the bill, and the two settlements add up to 750.
    QCOMPARE(p.debit.at(0).amount, 250.0);
    QCOMPARE(p.credit.at(0).amount, 50.0);
    QCOMPARE(p.adjusted.at(0).amount, 750.0);
}

void TstBillSettle::adjustingTwiceAddsToTheSameRow()
{
    Env env;
    const qint64 bill = item(7, 1, "1", 1000, day(2));
    const qint64 a = item(67, 5, "2", 300, day(3));
    BillWiseSettle::adjust(g().cnYear, kComp, 1, bill, 1000, true, {Applied{a, 100, 300}});
    // The second call has to state the amounts as the first one left them: the bill at 900 and the
    // receipt at 200. The old figures 1000 and 300 would no longer match the file.
    BillWiseSettle::adjust(g().cnYear, kComp, 1, bill, 900, true, {Applied{a, 50, 200}});
    QCOMPARE(num("select count(*) from AgA2"), 1.0);
    // 100 and 50 are added up in one row for the same bill and receipt.
    QCOMPARE(num("select AdjAmt from AgA2"), 150.0);
}

void TstBillSettle::checks_data()
{
    // Each row is checked against an item with 300 outstanding and a bill of 1000; "others" is
    // what the remaining items already take.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("others");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero") << 0.0 << 0.0 << QString("Amount can not be zero.");
    QTest::newRow("above outstanding")
        << 300.01 << 0.0 << QString("Amount can not be more than original amount.");
    // 300 is within the item, but 300 + 800 = 1100 exceeds the bill's 1000.
    QTest::newRow("total above bill")
        << 300.0 << 800.0 << QString("Total Amount can not be more than selected Adjusted Cr amount.");
    // 300 + 700 meets the bill's 1000 exactly, and an exact fit is allowed.
    QTest::newRow("fits") << 300.0 << 700.0 << QString();
}

void TstBillSettle::checks()
{
    QFETCH(double, value);
    QFETCH(double, others);
    QFETCH(QString, message);
    QCOMPARE(BillWiseSettle::checkAmount(value, 300, others, 1000, true), message);
    QCOMPARE(BillWiseSettle::checkAdjust(0, {}, 1000, true),
             QString("You have not selected any record for adjustment."));
    // Each item is within its own outstanding amount; it is the sum, 600 + 500 = 1100, that passes
    // the bill's 1000.
    QCOMPARE(BillWiseSettle::checkAdjust(2, {Applied{1, 600, 600}, Applied{2, 500, 500}}, 1000, true),
             QString("Total of Cr amount is more than Adjusted Dr Amount."));
}

void TstBillSettle::removeGivesAmountsBackOnAccount()
{
    Env env;
    const qint64 bill = item(7, 1, "1", 1000, day(2));
    const qint64 a = item(67, 5, "2", 300, day(3));
    const qint64 b = item(67, 6, "2", 500, day(4));
    // The document columns of a row of AgA1.
    const auto documentOf = [](const QString& where, const db::Params& params) {
        QSqlQuery q =
            db::exec(g().cnYear,
                     "select NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, DueDate, File1Id, "
                     "GrpId, ActId, ActEffect from AgA1 where " +
                         where,
                     params);
        QStringList texts;
        if (q.next())
            for (int i = 0; i < 12; ++i)
                texts << q.value(i).toString();
        return texts;
    };
    const QStringList used = documentOf("AgA1Id = ?", {a});
    // Proves that the row was found. Two empty lists would otherwise compare equal further down.
    QCOMPARE(used.size(), 12);
    BillWiseSettle::adjust(g().cnYear, kComp, 1, bill, 1000, true,
                           {Applied{a, 300, 300}, Applied{b, 200, 500}});
    // Item a was used up and its row deleted, so its 300 needs a new row; item b still has a row
    // with 300, which grows back to 500.
    BillWiseSettle::removeBills(g().cnYear, {bill});
    // The item used up comes back as it was, under a new key.
    QCOMPARE(documentOf("DocNo = 5 and DocId = 67", {}), used);
    QCOMPARE(num("select count(*) from AgA2"), 0.0);
    QCOMPARE(BillWise::outstanding(g().cnYear, bill), 1000.0);
    QCOMPARE(num("select DocAmt from AgA1 where DocNo = 5 and DocId = 67"), 300.0); // a new item on account
    QCOMPARE(num("select DocAmt from AgA1 where AgA1Id = ?", {b}), 500.0); // the existing item grew back

    // Uses up item b this time, so its row goes too and removeSettlements has to create it again.
    BillWiseSettle::adjust(g().cnYear, kComp, 1, bill, 1000, true, {Applied{b, 500, 500}});
    // The earlier settlements are gone, so AgA2 holds just this one row.
    const qint64 settlement = num("select AgA2Id from AgA2");
    BillWiseSettle::removeSettlements(g().cnYear, {settlement});
    // Searched by document, not by key, because the row was made anew and b no longer names it.
    QCOMPARE(num("select DocAmt from AgA1 where DocNo = 6 and DocId = 67"), 500.0);
    // A row created again carries eight blanks in AgA1Ext, not null.
    QCOMPARE(db::scalar(g().cnYear, "select AgA1Ext from AgA1 where DocNo = 6 and DocId = 67").toString(),
             QString(8, u' '));
}

void TstBillSettle::changedMeanwhileGetsCollision()
{
    Env env;
    const qint64 bill = item(7, 1, "1", 1000, day(2));
    const qint64 a = item(67, 5, "2", 300, day(3));
    // Another user settled 100 of the bill after this window loaded it.
    db::exec(g().cnYear, "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, AdjAmt) values (1, ?, ?, ?, 100)",
             {bill, kComp, kYear});
    // Taken after the other user's 100 was written, so the comparison at the end also shows that
    // this settlement survived.
    const QString before = dump();
    try {
        // Passes 1000 as outstanding while the file now gives 900. The difference is what adjust
        // has to notice.
        BillWiseSettle::adjust(g().cnYear, kComp, 1, bill, 1000, true, {Applied{a, 300, 300}});
        QFAIL("a bill changed meanwhile must not be settled");
    } catch (const db::CollisionError& e) {
        QCOMPARE(e.description(), db::kCollisionMessage);
    }
    QCOMPARE(dump(), before);
}

ZENTAVO_TEST_GUILESS_MAIN(TstBillSettle)
#include "tst_billsettle.moc"
