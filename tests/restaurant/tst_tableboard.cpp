// The table status board: which tables are engaged, since when and joined to which, the KOT
// bills waiting for their payment mark, and marking one paid.
#include "KotStore.h"
#include "RestaurantFixture.h"
#include "TableBoardStore.h"
#include "TestMain.h"

class TstTableBoard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void joinedTablesListEachOther();
    void unpaidBillsAndTheirMark();
    void tableNumbers();
};

void TstTableBoard::joinedTablesListEachOther()
{
    RestaurantFixture f;
    f.tables();
    db::exec(f.m, "insert into SecMst (SecId, SecName) values (1, 'Garden')");
    db::exec(f.m, "update TblMst set SecId = 1 where TblNo = 7");
    db::exec(
        f.year,
        "insert into TblTrn (TblTrnId, TblId1, TblId2, TblId3, TblId4, TblId5, TblTime1, Bill1Id, "
        "Bill2Id) values (1, 103, 105, 107, 0, 0, '19:45', 0, -1), (2, 102, 0, 0, 0, 999, '20:05', 0, -1)");
    const QList<TableBoardStore::EngagedRow> rows = TableBoardStore::engagedRows(f.m, f.year);
    QStringList shown;
    for (const auto& r : rows)
        shown << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r.section)
                     .arg(r.tblNo)
                     .arg(r.status, r.joinedTo)
                     .arg(r.tblId);
    // Tables by section, then number; an id of a table that is gone is left out.
    QCOMPARE(shown, (QStringList{"|2|Engaged since 20:05|Self|102", "|3|Engaged since 19:45|5,7|103",
                                 "|5|Engaged since 19:45|3,7|105", "Garden|7|Engaged since 19:45|3,5|107"}));
}

void TstTableBoard::unpaidBillsAndTheirMark()
{
    RestaurantFixture f;
    f.tables();
    db::exec(
        f.year,
        "insert into HotBill1 (Bill1Id, NewId, OldId, BillType, BillPrefix, BillNo, HotBill1Ext1, TblId1, "
        "NetAmt) values (1, 1, 2, '1', 'K', 12, '0', 103, 450.5), (2, 1, 2, '1', '', 13, '1', 104, 90), "
        "(3, 1, 2, '2', '', 14, ' ', 0, 70), (4, 1, 2, '1', '', 15, '0xy', 106, 20), "
        // Only KOT bills wait for payment: a party bill whose status happens to begin with "0" does not.
        "(5, 1, 2, '3', '', 16, '0', 105, 10)");
    QList<TableBoardStore::UnpaidBill> bills = TableBoardStore::unpaidBills(f.m, f.year, 1, 2);
    QCOMPARE(bills.size(), 2);
    QCOMPARE(bills.at(0).tblNo, qint64(3));
    QCOMPARE(bills.at(0).billNo, QStringLiteral("K12"));
    QCOMPARE(bills.at(0).netAmt, 450.5);
    QVERIFY(TableBoardStore::billPending(f.year, 103));
    QVERIFY(!TableBoardStore::billPending(f.year, 104));
    QVERIFY(!TableBoardStore::billPending(f.year, 105));
    TableBoardStore::markBillPaid(f.year, 4);
    QCOMPARE(db::scalar(f.year, "select HotBill1Ext1 from HotBill1 where Bill1Id = 4").toString(),
             QStringLiteral("1xy"));
    bills = TableBoardStore::unpaidBills(f.m, f.year, 1, 2);
    QCOMPARE(bills.size(), 1);
}

void TstTableBoard::tableNumbers()
{
    RestaurantFixture f;
    QVERIFY(TableBoardStore::noTables(f.m));
    f.tables();
    QVERIFY(!TableBoardStore::noTables(f.m));
    QCOMPARE(TableBoardStore::tableIdOfNumber(f.m, 4), std::optional<qint64>(104));
    QCOMPARE(TableBoardStore::tableIdOfNumber(f.m, 12), std::nullopt);
    QCOMPARE(TableBoardStore::tableNumberOf(f.m, 109), qint64(9));
}

ZENTAVO_TEST_MAIN(TstTableBoard)
#include "tst_tableboard.moc"
