// The stale-edit check on a small year file: a document as loaded is the same until something of
// it changes; another document under the key (another kind, prefix or number, a bill kept as
// deleted under kind 207) counts as the loaded one deleted; a save of the same document by
// someone else counts as changed.
#include "StaleEdit.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QTest>

// Takes a snapshot of a stored document with StaleEdit::read, alters the year file with plain SQL
// in place of another user's save, then asks StaleEdit::check which state the snapshot is in. The
// data-driven test runs one bill with two lines through many such alterations, each on a fresh
// file. The other tests pin the messages that go with the states, the keys that give no snapshot,
// and the same check on order and voucher tables.
class TstStaleEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void afterAnotherSave_data();
    void afterAnotherSave();
    void refusals();
    void ordersAndVouchers();
};

void TstStaleEdit::afterAnotherSave_data()
{
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<int>("state");
    const int same = int(StaleEdit::State::Same);
    const int deleted = int(StaleEdit::State::Deleted);
    const int changed = int(StaleEdit::State::Changed);
    QTest::newRow("nothing done") << QStringList{} << same;
    // The bill already holds 1180, so the update leaves equal values: stored content decides, not
    // whether a write took place.
    QTest::newRow("the same values written again")
        << QStringList{"update SP set DiscVal = 1180 where SPId = 5"} << same;
    QTest::newRow("deleted") << QStringList{"delete from SPDet where SpId = 5",
                                            "delete from SP where SPId = 5"}
                             << deleted;
    // The row and its key survive; only the kind goes from 1 to 207, and that alone makes it
    // another document.
    QTest::newRow("kept as a deleted bill")
        << QStringList{"update SP set DocId = 207 where SPId = 5"} << deleted;
    // Key 5, kind 1 and prefix A all match the loaded bill; the number, 6 against 5, tells them
    // apart.
    QTest::newRow("deleted, the key taken by a new invoice")
        << QStringList{"delete from SPDet where SpId = 5", "delete from SP where SPId = 5",
                       "insert into SP (SPId, DocId, DocPref, DocNo, DiscVal) values (5, 1, 'A', 6, 90)"}
        << deleted;
    // SPDet is left alone and prefix, number and amount are equal, so only the kind, 11 against 1,
    // can give Deleted.
    QTest::newRow("deleted, the key taken by a return of the same number")
        << QStringList{"delete from SP where SPId = 5",
                       "insert into SP (SPId, DocId, DocPref, DocNo, DiscVal) values (5, 11, 'A', 5, 1180)"}
        << deleted;
    QTest::newRow("another prefix") << QStringList{"update SP set DocPref = 'B' where SPId = 5"} << deleted;
    // ' a' matches 'A' when the document is identified, spaces and case aside, so the result is
    // not Deleted; the stored text still differs, which makes it Changed.
    QTest::newRow("a prefix in other case is the same prefix")
        << QStringList{"update SP set DocPref = ' a' where SPId = 5"} << changed;
    QTest::newRow("the header changed")
        << QStringList{"update SP set DiscVal = 1190 where SPId = 5"} << changed;
    // The header stays as loaded, so the line's quantity going from 4 to 3 must be enough.
    QTest::newRow("a line changed") << QStringList{"update SPDet set Qty = 3 where SpDetId = 2"} << changed;
    QTest::newRow("a line added")
        << QStringList{"insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty) values (9, 5, 3, 11, 1)"}
        << changed;
    // Serials, products and quantities come back equal, but line keys 1 and 2 become 11 and 12;
    // the keys are part of what is compared.
    QTest::newRow("the lines rewritten as they were, under new keys")
        << QStringList{"delete from SPDet where SpId = 5",
                       "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty) values (11, 5, 1, 10, 2)",
                       "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty) values (12, 5, 2, 11, 4)"}
        << changed;
    QTest::newRow("another document's line")
        << QStringList{"update SPDet set Qty = 8 where SpDetId = 3"} << same;
}

void TstStaleEdit::afterAnotherSave()
{
    QFETCH(QStringList, meanwhile);
    QFETCH(int, state);
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    db::exec(year, "insert into SP (SPId, DocId, DocPref, DocNo, DiscVal) values (5, 1, 'A', 5, 1180)");
    db::exec(year, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty) values (1, 5, 1, 10, 2)");
    db::exec(year, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty) values (2, 5, 2, 11, 4)");
    // A line of document 6, there for the row that updates it; without it that update would hit
    // nothing and prove nothing.
    db::exec(year, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty) values (3, 6, 1, 10, 7)");
    // Must come before the meanwhile statements, or the snapshot would already hold their changes.
    const StaleEdit::Loaded loaded = StaleEdit::read(year, StaleEdit::kSalesTables, 5);
    QVERIFY(loaded.isSet());
    QCOMPARE(loaded.kind, 1);
    QCOMPARE(loaded.prefix, QStringLiteral("A"));
    QCOMPARE(loaded.number, qint64(5));
    for (const QString& sql : meanwhile)
        db::exec(year, sql);
    // Compared as int because the expected state is fetched from an int column.
    QCOMPARE(int(StaleEdit::check(year, StaleEdit::kSalesTables, loaded)), state);
}

void TstStaleEdit::refusals()
{
    // Same gives a refusal that is ok(), so it doesn't stop the save.
    QVERIFY(StaleEdit::refusalFor(StaleEdit::State::Same).ok());
    const Documents::Refusal deleted = StaleEdit::refusalFor(StaleEdit::State::Deleted);
    QCOMPARE(deleted.text, QStringLiteral("Can't save. Somebody else has deleted this record."));
    QCOMPARE(deleted.title, QStringLiteral("Message"));
    const Documents::Refusal changed = StaleEdit::refusalFor(StaleEdit::State::Changed);
    // The text is held to the constant in db, so the two can't drift apart; the title is spelled
    // out here.
    QCOMPARE(changed.text, QString(db::kCollisionMessage));
    QCOMPARE(changed.title, QStringLiteral("Help message - Save bill after some time"));
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    // Key 0 gives an unset snapshot, just as a key without a row does.
    QVERIFY(!StaleEdit::read(year, StaleEdit::kSalesTables, 0).isSet());
    QVERIFY(!StaleEdit::read(year, StaleEdit::kSalesTables, 4).isSet()); // no such row
}

// An order and a voucher share key 3 in one file, so a check that looked into the wrong table set
// would show here.
void TstStaleEdit::ordersAndVouchers()
{
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    db::exec(year, "insert into SPOrd (SPOrdId, DocId, DocPref, DocNo) values (3, 2, 'SO', 3)");
    db::exec(year, "insert into File1 (File1Id, DocId, DocPref, DocNo, DocAmt) values (3, 1, '', 3, 50)");
    db::exec(year, "insert into File2 (File2Id, File1Id, Amt) values (1, 3, 50)");
    const StaleEdit::Loaded order = StaleEdit::read(year, StaleEdit::kOrderTables, 3);
    const StaleEdit::Loaded voucher = StaleEdit::read(year, StaleEdit::kVoucherTables, 3);
    QCOMPARE(order.kind, 2);
    QCOMPARE(voucher.number, qint64(3));
    // Only the voucher's line moves; its header keeps 50, so Changed has to come from File2, while
    // the order stays Same.
    db::exec(year, "update File2 set Amt = 60 where File2Id = 1");
    QCOMPARE(StaleEdit::check(year, StaleEdit::kOrderTables, order), StaleEdit::State::Same);
    QCOMPARE(StaleEdit::check(year, StaleEdit::kVoucherTables, voucher), StaleEdit::State::Changed);
}

ZENTAVO_TEST_GUILESS_MAIN(TstStaleEdit)
#include "tst_staleedit.moc"
