// Kitchen order tickets: the first ticket of a free table opens its occupation, later ones book
// to the main table, the billing marks of general and Special items, the checks before a save,
// numbering, deletes that end the occupation, the KOT bill's marks, and failures that roll back.
#include "KotStore.h"
#include "RestaurantFixture.h"
#include "TableBoardStore.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <limits>

using KotStore::Line;
using KotStore::Ticket;

namespace {

// Five minutes after the 19:40 of the tickets, so a test can tell the ticket's own time from the
// time of the save.
const QDateTime kNow(QDate(2023, 6, 10), QTime(19, 45));

// The table is given by its number and turned into an id (3 becomes 103), but joined tables are
// given as ids, with 0 for an unused place. Mixing the two up would join a table that does not
// exist.
Ticket kotTicket(qint64 no, int table, QList<Line> lines, std::array<qint64, 4> joined = {})
{
    Ticket t;
    t.kotNo = no;
    t.date = QDate(2023, 6, 10);
    t.time = QStringLiteral("19:40");
    t.persons = 4;
    t.mainTblId = RestaurantFixture::tbl(table);
    t.joined = joined;
    t.captainId = 2;
    t.lines = std::move(lines);
    return t;
}

// The 1 and 2 are the same pair that nextKotNo gets in the numbering test; they must agree, or the
// number proposed would not follow the tickets saved here.
KotStore::SaveResult kotSave(RestaurantFixture& f, const Ticket& t)
{
    return KotStore::save(f.year, f.m, t, 1, 2, kNow);
}

} // namespace

// Each test builds its own RestaurantFixture, and a test with data rows builds one per row. That
// is why counts and ticket numbers can be compared as absolute values and the order of the tests
// does not matter.
class TstKotStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstTicketOpensTheOccupation();
    void laterTicketsBookToTheMainTable();
    void billingMarks_data();
    void billingMarks();
    void refusedTicketsWriteNothing_data();
    void refusedTicketsWriteNothing();
    void deletedNumberIsProposedAgain();
    void deleteEndsTheOccupationWithTheLastTicket();
    void editReplacesLinesAndRewritesTheOccupation();
    void billingATableWithSpecialItemsFreesIt();
    void failedSaveAndDeleteRollBack();
};

void TstKotStore::firstTicketOpensTheOccupation()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    const auto r = kotSave(f, kotTicket(1, 3, {{1, 2, 60}, {2, 1, 40}, {3, 1, 250}}, {105, 107, 0, 0}));
    QVERIFY(r.refusal.ok());
    QCOMPARE(f.count(f.year, "KOT1"), 1);
    QCOMPARE(
        db::scalar(f.year, "select group_concat(Kot2Id) from KOT2 where Kot1Id = ?", {r.kot1Id}).toString(),
        QStringLiteral("1,2,3"));
    // Joining with || gives NULL as soon as one column is NULL, so a column left unset empties the
    // whole text and fails the comparison.
    QCOMPARE(db::scalar(f.year,
                        "select KotDate || ' ' || KotTime || ' ' || KotNo || ' ' || Persons || ' ' || "
                        "CaptainId from KOT1")
                 .toString(),
             QStringLiteral("2023-06-10 19:40 1 4 2"));
    QCOMPARE(f.count(f.year, "TblTrn"), 1);
    // The occupation starts at the time of the save, 19:45, while the ticket above keeps its own
    // 19:40. Unused joined places are stored as 0, not NULL.
    QCOMPARE(db::scalar(f.year,
                        "select tbldate1 || ' ' || TblTime1 || ' ' || TblId1 || ',' || TblId2 || ',' || "
                        "TblId3 || ',' || TblId4 || ',' || TblId5 from TblTrn")
                 .toString(),
             QStringLiteral("2023-06-10 19:45 103,105,107,0,0"));
}

void TstKotStore::laterTicketsBookToTheMainTable()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    QVERIFY(kotSave(f, kotTicket(1, 3, {{1, 1, 60}}, {105, 107, 0, 0})).refusal.ok());
    // A ticket for joined table 7: booked to table 3 with its joined tables; no second occupation.
    const auto r = kotSave(f, kotTicket(2, 7, {{2, 2, 40}}));
    QVERIFY(r.refusal.ok());
    // The caller passed table 107; the result reports the main table the ticket was really booked
    // to, so a caller must go on with this id and not with its own.
    QCOMPARE(r.mainTblId, qint64(103));
    QCOMPARE(f.count(f.year, "TblTrn"), 1);
    // The second ticket named no joined tables, yet its row carries 105 and 107, taken over from
    // the running occupation.
    QCOMPARE(f.count(f.year, "KOT1", "TblId1 = 103 and TblId2 = 105 and TblId3 = 107"), 2);
    QCOMPARE(KotStore::openNumbers(f.year, 103), (QList<qint64>{1, 2}));
    // The same number for the same main table is refused; on another table it is accepted.
    QCOMPARE(kotSave(f, kotTicket(2, 5, {{1, 1, 60}})).refusal.text,
             QStringLiteral("This KOT No. already exist"));
    // Table 4 belongs to no occupation, so number 2 is free there. Table 5 was refused above
    // because it is joined to table 3: the main table is found first and the number is checked
    // against that one.
    QVERIFY(kotSave(f, kotTicket(2, 4, {{1, 1, 60}})).refusal.ok());
}

void TstKotStore::billingMarks_data()
{
    QTest::addColumn<QList<qint64>>("products");
    QTest::addColumn<qint64>("bill1Id");
    QTest::addColumn<qint64>("bill2Id");
    // Bill1Id stands for the general items and Bill2Id for the Special ones. 0 means still to be
    // billed and -1 means the ticket has nothing of that kind; product 3 is the Special item of
    // the menu.
    QTest::newRow("Special items only") << QList<qint64>{3, 3} << qint64(-1) << qint64(0);
    QTest::newRow("both kinds") << QList<qint64>{1, 3} << qint64(0) << qint64(0);
    QTest::newRow("general items only") << QList<qint64>{1, 2} << qint64(0) << qint64(-1);
    QTest::newRow("a product not in the master counts as general")
        << QList<qint64>{3, 99} << qint64(0) << qint64(0);
}

void TstKotStore::billingMarks()
{
    QFETCH(QList<qint64>, products);
    QFETCH(qint64, bill1Id);
    QFETCH(qint64, bill2Id);
    RestaurantFixture f;
    f.tables();
    f.menu();
    QList<Line> lines;
    for (qint64 p : products)
        lines.append({p, 1, 10});
    const auto r = kotSave(f, kotTicket(1, 2, lines));
    QVERIFY(r.refusal.ok());
    QCOMPARE(db::scalar(f.year, "select Bill1Id from KOT1").toLongLong(), bill1Id);
    QCOMPARE(db::scalar(f.year, "select Bill2Id from KOT1").toLongLong(), bill2Id);
    // With a single ticket the occupation must carry the same marks as the ticket itself.
    QCOMPARE(db::scalar(f.year, "select Bill1Id from TblTrn").toLongLong(), bill1Id);
    QCOMPARE(db::scalar(f.year, "select Bill2Id from TblTrn").toLongLong(), bill2Id);
}

void TstKotStore::refusedTicketsWriteNothing_data()
{
    QTest::addColumn<QList<qint64>>("joined");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("noLines");
    QTest::addColumn<qint64>("kotNo");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Four zeros are four unused places. They are equal to each other but must not count as
    // repeated tables, or the rows below would never reach the check they are meant for.
    const QList<qint64> none{0, 0, 0, 0};
    // The focus name ends in the position of the box counted from 0. Tables repeated at positions
    // 1 and 2 point to the first of them, cmbTbl_1; the main table repeated at position 2 in the
    // next row points to cmbTbl_2.
    QTest::newRow("joined 4 and 4") << QList<qint64>{0, 104, 104, 0} << 1.0 << 60.0 << false << qint64(1)
                                    << "Table Numbers can not be repeated."
                                    << "cmbTbl_1";
    QTest::newRow("joined equal to the main table") << QList<qint64>{105, 0, 103, 0} << 1.0 << 60.0 << false
                                                    << qint64(1) << "Table Numbers can not be repeated."
                                                    << "cmbTbl_2";
    QTest::newRow("amount zero") << none << 0.0 << 60.0 << false << qint64(1) << "Amount should not be zero."
                                 << "Fg";
    QTest::newRow("no product") << none << 1.0 << 60.0 << true << qint64(1)
                                << "There should be at least one product!"
                                << "Fg";
    QTest::newRow("number zero") << none << 1.0 << 60.0 << false << qint64(0) << "Enter proper KotNo!"
                                 << "Text1_1";
    // Figures no box lets an operator type, handed to the save as a caller might.
    const QString tail =
        QStringLiteral(" is outside what this program can keep: amounts, rates and quantities "
                       "may be at most 999999999999.99. Please correct it; nothing was saved.");
    // The message shows 1e+308, the quantity itself. Multiplied by 60 it would overflow to
    // infinity, so the quantity has to be checked before the amount is looked at.
    QTest::newRow("quantity 1e308") << none << 1e308 << 60.0 << false << qint64(1)
                                    << "A figure of line 1 (1e+308)" + tail << "Fg";
    // Comparisons with NaN are false, so a test against the upper limit alone would let it
    // through; it needs a check and a message of its own.
    QTest::newRow("quantity nan")
        << none << std::numeric_limits<double>::quiet_NaN() << 60.0 << false << qint64(1)
        << "A figure of line 1 is not a number. Please correct it; nothing was saved."
        << "Fg";
    QTest::newRow("rate inf") << none << 1.0 << std::numeric_limits<double>::infinity() << false << qint64(1)
                              << "A figure of line 1 (too large)" + tail << "Fg";
    // 1e7 x 1e7 = 1e14 lies above 999999999999.99 although both factors lie well below it, so the
    // product needs its own range check.
    QTest::newRow("quantity and rate in range, amount past it")
        << none << 1e7 << 1e7 << false << qint64(1) << "A figure of line 1 (100000000000000)" + tail << "Fg";
    // -2 x -60 gives a positive amount of 120, which the zero check and the range check both
    // accept. Only a look at the sign of the quantity refuses it.
    QTest::newRow("quantity and rate negative")
        << none << -2.0 << -60.0 << false << qint64(1) << "Quantity can not be negative."
        << "Fg";
}

void TstKotStore::refusedTicketsWriteNothing()
{
    QFETCH(QList<qint64>, joined);
    QFETCH(double, qty);
    QFETCH(double, rate);
    QFETCH(bool, noLines);
    QFETCH(qint64, kotNo);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    RestaurantFixture f;
    f.tables();
    f.menu();
    const QList<Line> lines = noLines ? QList<Line>{} : QList<Line>{{1, qty, rate}};
    const auto r = kotSave(f, kotTicket(kotNo, 3, lines, {joined[0], joined[1], joined[2], joined[3]}));
    QCOMPARE(r.refusal.text, message);
    QCOMPARE(r.refusal.focus, focus);
    // Counts can not be negative, so a sum of 0 proves that all three tables are empty.
    QCOMPARE(f.count(f.year, "KOT1") + f.count(f.year, "KOT2") + f.count(f.year, "TblTrn"), 0);
}

void TstKotStore::deletedNumberIsProposedAgain()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    QCOMPARE(KotStore::nextKotNo(f.year, 1, 2), qint64(1));
    QVERIFY(kotSave(f, kotTicket(7, 2, {{1, 1, 60}})).refusal.ok());
    const auto eight = kotSave(f, kotTicket(8, 2, {{1, 1, 60}}));
    // The proposal is one above the highest number in use, not the first gap: 1 to 6 are free
    // here, yet 9 is proposed.
    QCOMPARE(KotStore::nextKotNo(f.year, 1, 2), qint64(9));
    KotStore::remove(f.year, eight.kot1Id);
    // With ticket 8 gone the highest number is 7, so 8 comes back. A ticket number alone therefore
    // does not identify a ticket for good; remove takes the row's id.
    QCOMPARE(KotStore::nextKotNo(f.year, 1, 2), qint64(8));
}

void TstKotStore::deleteEndsTheOccupationWithTheLastTicket()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    const auto first = kotSave(f, kotTicket(1, 3, {{1, 1, 60}}, {105, 0, 0, 0}));
    // Entered at joined table 5 but booked to table 3, so both tickets hang on one occupation.
    const auto second = kotSave(f, kotTicket(2, 5, {{3, 1, 250}}));
    KotStore::remove(f.year, first.kot1Id);
    QCOMPARE(f.count(f.year, "TblTrn"), 1);
    // The occupation is found through a joined table as well as through the main one, and it
    // outlives the ticket that opened it as long as another is open.
    QVERIFY(KotStore::occupationOf(f.year, 105).has_value());
    KotStore::remove(f.year, second.kot1Id);
    QCOMPARE(f.count(f.year, "TblTrn") + f.count(f.year, "KOT1") + f.count(f.year, "KOT2"), 0);
    QVERIFY(!KotStore::occupationOf(f.year, 105).has_value());
    QVERIFY(TableBoardStore::engagedRows(f.m, f.year).isEmpty());
}

void TstKotStore::editReplacesLinesAndRewritesTheOccupation()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    kotSave(f, kotTicket(4, 3, {{1, 1, 60}}));
    // The ticket read here goes back to save, which then rewrites the stored ticket instead of
    // adding one; the count of 1 below depends on that.
    std::optional<Ticket> t = KotStore::findOpen(f.year, 103, 4);
    QVERIFY(t.has_value());
    QCOMPARE(t->lines.size(), 1);
    t->kotNo = 99; // ignored: an edited ticket keeps its number
    t->persons = 6;
    t->captainId = 5;
    t->joined = {108, 0, 0, 0};
    t->lines = {{2, 3, 40}, {3, 1, 250}};
    QVERIFY(kotSave(f, *t).refusal.ok());
    QCOMPARE(f.count(f.year, "KOT1"), 1);
    QCOMPARE(db::scalar(f.year, "select KotNo from KOT1").toLongLong(), qint64(4));
    // The old line of product 1 is gone, so lines are replaced and not merged. Quantities are
    // stored as real numbers, which SQLite turns into text as 3.0 and 1.0.
    QCOMPARE(db::scalar(f.year, "select group_concat(PrdId || 'x' || Qty) from KOT2").toString(),
             QStringLiteral("2x3.0,3x1.0"));
    // An edit carries persons, captain and joined tables over to the occupation and works the
    // marks out again: product 1 alone gave 0 and -1, products 2 and 3 together give 0 and 0.
    QCOMPARE(db::scalar(f.year,
                        "select Persons || ' ' || CaptainId || ' ' || TblId2 || ' ' || Bill1Id || ' ' || "
                        "Bill2Id from TblTrn")
                 .toString(),
             QStringLiteral("6 5 108 0 0"));
}

void TstKotStore::billingATableWithSpecialItemsFreesIt()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    // This ticket has Special items only and is marked -1 and 0; the next has general items only
    // and is marked 0 and -1.
    kotSave(f, kotTicket(1, 3, {{3, 1, 250}}, {105, 0, 0, 0}));
    kotSave(f, kotTicket(2, 3, {{1, 1, 60}}));
    QVERIFY(TableBoardStore::hasUnbilledOccupation(f.year));
    // Bill 41 replaces the marks that are 0 and leaves each -1 alone, so the tickets end as -1 and
    // 41, and as 41 and -1. That is why each count below is 1 and not 2.
    KotStore::billTable(f.year, 103, 41);
    QCOMPARE(f.count(f.year, "KOT1", "Bill1Id = 41"), 1);
    QCOMPARE(f.count(f.year, "KOT1", "Bill2Id = 41"), 1);
    QCOMPARE(f.count(f.year, "KOT1", "Bill1Id = 0 or Bill2Id = 0"), 0);
    QCOMPARE(f.count(f.year, "TblTrn"), 0);
    QVERIFY(!TableBoardStore::hasUnbilledOccupation(f.year));
    // Neither ticket has a mark of 0 left, so neither is open any more, although both rows stay in
    // KOT1.
    QVERIFY(KotStore::openNumbers(f.year, 103).isEmpty());
}

void TstKotStore::failedSaveAndDeleteRollBack()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    const auto kept = kotSave(f, kotTicket(1, 3, {{1, 1, 60}}));
    // The second line of a save fails: nothing of the ticket stays and no transaction is left open.
    db::exec(f.year, "create trigger KotFails before insert on KOT2 when new.PrdId = 2 begin "
                     "select raise(abort, 'disk full'); end");
    // The trigger lets product 1 through and stops at product 2, so part of the ticket is already
    // written. In SQLite, raise(abort) undoes just the failing statement and keeps the transaction
    // open; taking back the rest is the work of save.
    QVERIFY_THROWS_EXCEPTION(db::DbError, kotSave(f, kotTicket(2, 4, {{1, 1, 60}, {2, 1, 40}})));
    // A transaction left open would swallow the later writes on this connection, so the depth must
    // be back to 0 even when the save throws.
    QCOMPARE(db::Transaction::depth(f.year), 0);
    QCOMPARE(f.count(f.year, "KOT1"), 1);
    QCOMPARE(f.count(f.year, "KOT2"), 1);
    QCOMPARE(f.count(f.year, "TblTrn"), 1);
    // A delete whose last step fails keeps the ticket, its lines and the occupation.
    db::exec(f.year,
             "create trigger TrnFails before delete on TblTrn begin select raise(abort, 'locked'); end");
    // This is the only ticket of table 3, so removing it also has to delete the occupation, and
    // that is where the trigger fires. The first trigger is still there but acts on inserts only.
    QVERIFY_THROWS_EXCEPTION(db::DbError, KotStore::remove(f.year, kept.kot1Id));
    QCOMPARE(db::Transaction::depth(f.year), 0);
    // One ticket, one line and one occupation make 3: everything from before the failed delete is
    // still stored.
    QCOMPARE(f.count(f.year, "KOT1") + f.count(f.year, "KOT2") + f.count(f.year, "TblTrn"), 3);
}

ZENTAVO_TEST_MAIN(TstKotStore)
#include "tst_kotstore.moc"
