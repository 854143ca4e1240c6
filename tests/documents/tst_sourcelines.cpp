// Reading the document a new one is made from: an order named by its typed number (kinds in order
// of preference, the party column, other company or year left out), its lines as stored, and a
// line's product with its unit (the line's own, else the product's first one).
#include "SourceLines.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Each test builds its own fixture, an empty masters file and an empty year file, and fills only
// what its case reads. The order look-up and the picked lines are given the year file alone, so
// nothing in their results can come from the masters. Only the order lines are given both files.
struct SourceLinesFiles
{
    // Must stay the first member: the two handles below are made by calling it in their
    // initializers, and members are initialized in declaration order and destroyed in reverse.
    TestDb t;
    QSqlDatabase master = t.make(QStringLiteral("Master.sdb"), db::FileKind::Masters);
    QSqlDatabase year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
};

// Orders: key 1 kind 3 "S4" of party 100 (ActId); key 2 kind 2 "S4" of party 200 (Act1Id only);
// key 3 kind 2 "W5" of party 200 (Act1Id only); key 4 kind 4 "P6" of party 300; key 5 kind 4 "P6"
// of another year; key 6 kind 4 "P7" of another company. Order 1 carries its footer.
void sourceLinesOrders(const QSqlDatabase& year)
{
    // No company or year is passed here, and the tests find these rows under company 1, year 2.
    // Order 2's prefix is stored in lower case, so finding it by "S4" needs the stored side
    // compared without regard to case too.
    TestData::Year(year)
        .order(TestData::Doc(3, "S", 4)
                   .id(1)
                   .date("2024-05-03")
                   .set("ActId", 100)
                   .set("DiscRate", 2.5)
                   .set("DiscVal", 12.75)
                   .set("STaxRate", 4)
                   .set("STaxVal", 20.4)
                   .set("AddOthRate", 1)
                   .set("AddOthVal", 5.1)
                   .set("LessOthRate", 0.5)
                   .set("LessOthVal", 2.55))
        .order(TestData::Doc(2, "s", 4).id(2).date("2024-05-04").party(200))
        .order(TestData::Doc(2, "W", 5).id(3).date("2024-05-05").party(200))
        .order(TestData::Doc(4, "P", 6).id(4).date("2024-05-06").set("ActId", 300));
    // The same kind and number as order 4, but in year 3. Its party 301 makes a look-up that
    // ignores the year visible in the result.
    TestData::Year(year, 1, 3).order(TestData::Doc(4, "P", 6).id(5).set("ActId", 301));
    // P7 exists under company 2 only, so a search for company 1 must come back empty.
    TestData::Year(year, 2, 2).order(TestData::Doc(4, "P", 7).id(6).set("ActId", 302));
}

} // namespace

// The tests share no rows, so keys may repeat between them and they can run in any order.
class TstSourceLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findOrder_data()
    {
        // The kinds are tried in list order: S4 exists as kind 3 and as kind 2, and swapping the
        // list changes the answer from order 1 to order 2.
        QTest::addColumn<QList<int>>("kinds");
        // Whether Act1Id may supply the party when ActId has none.
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // key|party|date
        QTest::newRow("preferred kind first") << QList<int>{3, 2} << true << " s4 "
                                              << "1|100|2024-05-03";
        QTest::newRow("other preference") << QList<int>{2, 3} << true << "S4"
                                          << "2|200|2024-05-04";
        // No kind 3 order is numbered W5, so the search goes on to kind 2 and finds order 3.
        QTest::newRow("party from Act1Id") << QList<int>{3, 2} << true << "w5"
                                           << "3|200|2024-05-05";
        // The same order without the fallback: it is still found, with party 0. A zero party
        // therefore does not mean that no order was found; a zero key does.
        QTest::newRow("party ActId only") << QList<int>{3, 2} << false << "W5"
                                          << "3|0|2024-05-05";
        QTest::newRow("kind not asked for") << QList<int>{3, 2} << true << "P6"
                                            << "0|0|";
        QTest::newRow("of the open year only") << QList<int>{4} << false << "p6"
                                               << "4|300|2024-05-06";
        QTest::newRow("another company's") << QList<int>{4} << false << "P7"
                                           << "0|0|";
        // The digits of S4 without its prefix match nothing.
        QTest::newRow("number alone") << QList<int>{3, 2} << true << "4"
                                      << "0|0|";
        QTest::newRow("no kinds") << QList<int>{} << true << "S4"
                                  << "0|0|";
    }
    void findOrder()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(bool, fallback);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        SourceLinesFiles f;
        sourceLinesOrders(f.year);
        const SourceLines::Order o = SourceLines::findOrder(f.year, {kinds, fallback}, 1, 2, typed);
        // An invalid date prints as empty text, so a miss reads "0|0|".
        QCOMPARE(QStringLiteral("%1|%2|%3").arg(o.orderId).arg(o.partyId).arg(o.date.toString(Qt::ISODate)),
                 found);
    }

    void orderFooter()
    {
        SourceLinesFiles f;
        sourceLinesOrders(f.year);
        // The order is stored without lines, so the amounts can only come from its own columns.
        // All eight values differ, so two fields swapped in the reading would fail the comparison.
        const SourceLines::Order o = SourceLines::findOrder(f.year, {{3}, false}, 1, 2, QStringLiteral("S4"));
        QCOMPARE(QList<double>(
                     {o.discRate, o.discVal, o.sTaxRate, o.sTaxVal, o.aoRate, o.aoVal, o.loRate, o.loVal}),
                 QList<double>({2.5, 12.75, 4, 20.4, 1, 5.1, 0.5, 2.55}));
    }

    // The lines in serial order, each with its product; a line without a unit takes the product's
    // first unit; a product the masters do not hold leaves code, name and unit empty.
    void orderLines()
    {
        SourceLinesFiles f;
        TestData::Masters(f.master)
            .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 5,
                 {{QStringLiteral("UnitSName"), "Kg"}})
            .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 6,
                 {{QStringLiteral("UnitSName"), "Bag"}})
            .product(10, QStringLiteral("Rice"),
                     {{QStringLiteral("PrdCode"), "R1"}, {QStringLiteral("PrdUnit1Id"), 5}})
            .product(11, QStringLiteral("Dal"),
                     {{QStringLiteral("PrdCode"), "D1"}, {QStringLiteral("PrdUnit1Id"), 5}});
        // The lines are added as 2, 1, 3 to show that the serial number decides the order. Dal has
        // its own unit 6 (Bag), which must win over the product's 5 (Kg). Its discount is
        // consistent: 2.5 at 40 is 100, and 10 percent of that is 10.
        TestData::Year(f.year).order(
            TestData::Doc(4, "P", 6)
                .id(4)
                .line(
                    TestData::Line(11, 2.5).srNo(2).unit(6).rate(40).set("Disc1Rate", 10).set("Disc1Val", 10))
                .line(TestData::Line(10, 3).srNo(1).rate(0))
                .line(TestData::Line(99, 1).srNo(3).rate(7.125)));
        QStringList got;
        for (const SourceLines::OrderLine& l : SourceLines::orderLines(f.year, f.master, 4))
            got << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
                       .arg(l.serial)
                       .arg(l.prdId)
                       .arg(l.qty)
                       .arg(l.storedQty)
                       .arg(l.rate)
                       .arg(l.discRate)
                       .arg(l.discValue)
                       .arg(l.product.code, l.product.name)
                       .arg(l.product.unitId)
                       .arg(l.product.unitName);
        // Rice has no unit on its line and gets 5, Kg, from the product. Product 99 is in no
        // master row, yet its line is kept with its quantity and rate, and its unit is 0.
        QCOMPARE(got, QStringList({QStringLiteral("1|10|3|3|0|0|0|R1|Rice|5|Kg"),
                                   QStringLiteral("2|11|2.5|2.5|40|10|10|D1|Dal|6|Bag"),
                                   QStringLiteral("3|99|1|1|7.125|0|0|||0|")}));
        // An order key that is not in the file gives an empty list.
        QVERIFY(SourceLines::orderLines(f.year, f.master, 5).isEmpty());
    }

    // Picked sources: source by source in the order given, each line in serial order, naming its
    // source; a source of another company gives none.
    void pickedLines()
    {
        SourceLinesFiles f;
        TestData::Year(f.year)
            .document(TestData::Doc(10, " c ", 3)
                          .id(1)
                          .line(TestData::Line(11, 2)
                                    .srNo(2)
                                    .rate(7.5)
                                    .set("RateFac", 0.5)
                                    .set("Disc1Rate", 10)
                                    .set("Disc1Val", 1.5)
                                    .set("Disc2Rate", 4)
                                    .set("PrdExt5", "2 VAT"))
                          .line(TestData::Line(10, 1).srNo(1).unit(6).rate(3)))
            .document(TestData::Doc(9, "G", 4).id(2).line(TestData::Line(12, 4).rate(2)));
        // Source 3 belongs to company 2. It is asked for between the two others, so leaving it out
        // must not stop the reading of source 1 after it.
        TestData::Year(f.year, 2, 2).document(TestData::Doc(10, "C", 5).id(3).line(TestData::Line(10, 9)));
        QStringList got;
        // A null PrdExt5 is spelled out, because as text it would look the same as an empty value.
        for (const SourceLines::PickedLine& l : SourceLines::pickedLines(f.year, {2, 3, 1}, 1, 2))
            got << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12")
                       .arg(l.sourceId)
                       .arg(l.prefix)
                       .arg(l.number)
                       .arg(l.prdId)
                       .arg(l.unitId)
                       .arg(l.qty)
                       .arg(l.rate)
                       .arg(l.rateFac)
                       .arg(l.disc1Rate)
                       .arg(l.disc1Value)
                       .arg(l.disc2Rate)
                       .arg(l.prdExt5.isNull() ? QStringLiteral("null") : l.prdExt5.toString());
        // The prefix comes back as stored, blanks and lower case included. A line without a unit
        // keeps 0 here, unlike in the order lines, where the product's first unit is filled in.
        QCOMPARE(got, QStringList({QStringLiteral("2|G|4|12|0|4|2|0|0|0|0|null"),
                                   QStringLiteral("1| c |3|10|6|1|3|0|0|0|0|null"),
                                   QStringLiteral("1| c |3|11|0|2|7.5|0.5|10|1.5|4|2 VAT")}));
    }
};

ZENTAVO_TEST_MAIN(TstSourceLines)
#include "tst_sourcelines.moc"
