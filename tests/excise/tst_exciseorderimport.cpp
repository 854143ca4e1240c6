// A purchase order taken into the excise purchase: found by its reference (prefix and number
// apart, an ambiguous reference not found), its lines with the rate and unit they lack filled in.
#include "ExciseOrderImport.h"
#include "ExcisePurchase.h"
#include "ExcisePurchaseFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

using namespace ExcisePurchaseFixture;

// Five orders whose ids are the answers find() expects. Ids 2 to 4 build the ambiguity: Q with 7,
// Q7 with 1 and Q with 71, where the last two both read Q71. Id 5 has 3 instead of 4 as its first
// Doc argument and must not be found.
void exciseOrderImportOrders(const QSqlDatabase& year)
{
    TestData::Year y(year);
    y.order(TestData::Doc(4, "PO", 12)
                .id(1)
                .date("2024-05-02")
                .set("ActId", kSupplier)
                .set("DiscRate", 10)
                .set("DiscVal", 15)
                .set("STaxRate", 4)
                .set("STaxVal", 5.4)
                .line(TestData::Line(kRice, 10).rate(0).unit(0))
                .line(TestData::Line(kWheat, 3).rate(15).unit(1).set("Disc1Val", 5)));
    y.order(TestData::Doc(4, "Q", 7)
                .id(2)
                .date("2024-05-03")
                .set("ActId", kSupplier)
                .line(TestData::Line(kRice, 1).rate(9)));
    y.order(TestData::Doc(4, "Q7", 1)
                .id(3)
                .date("2024-05-03")
                .set("ActId", kSupplier)
                .line(TestData::Line(kRice, 1)));
    y.order(TestData::Doc(4, "Q", 71)
                .id(4)
                .date("2024-05-03")
                .set("ActId", kSupplier)
                .line(TestData::Line(kRice, 1)));
    y.order(TestData::Doc(3, "S", 5)
                .id(5)
                .date("2024-05-03")
                .set("ActId", kSupplier)
                .line(TestData::Line(kRice, 1)));
}

} // namespace

class TstExciseOrderImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<qint64>("order");
        QTest::newRow("lower case, trailing blank") << "po12 " << qint64(1);
        // Q7 can only be split into Q and 7. Taken whole as a prefix it leaves no number, so order
        // 3 does not make it ambiguous.
        QTest::newRow("prefix and number apart") << "Q7" << qint64(2);
        QTest::newRow("Q+71 and Q7+1 read alike: not found") << "Q71" << qint64(0);
        // Order 1 would match as PO and 12 if the zero were dropped.
        QTest::newRow("a leading zero is no number") << "PO012" << qint64(0);
        QTest::newRow("a sales order") << "S5" << qint64(0);
        QTest::newRow("no order") << "PO13" << qint64(0);
        QTest::newRow("no number") << "PO" << qint64(0);
    }

    void find()
    {
        QFETCH(QString, reference);
        QFETCH(qint64, order);
        TestDb t;
        const Files f = files(t);
        exciseOrderImportOrders(f.year);
        QCOMPARE(ExciseOrderImport::findOrder(f.year, 1, 2, reference), order);
    }

    void read()
    {
        TestDb t;
        const Files f = files(t);
        exciseOrderImportOrders(f.year);
        // Gives rice the first unit and the code that its order line is to pick up. Wheat gets no
        // code here, and its line comes out with that column empty.
        db::exec(f.master, "update PrdMst set PrdUnit1Id = 1, PrdCode = 'R1' where PrdId = ?", {kRice});
        QList<qint64> asked;
        // Plays the lookup of the supplier's rate: it records each product it is asked for, and
        // its 0 sends the import on to the fallback of 1.00.
        const auto rate = [&](qint64 prdId) {
            asked << prdId;
            return 0.0;
        };
        const ExciseOrderImport::Order o = ExciseOrderImport::readOrder(f.year, f.master, 1, "EX7", 2, rate);
        QVERIFY(o.found);
        QCOMPARE(o.partyId, kSupplier);
        QCOMPARE(o.date, QDate(2024, 5, 2));
        // The header's figures come over as stored, not reworked from the lines: those total 10 +
        // 45 - 5 = 50, of which 10% would be 5, not 15.
        QCOMPARE(QStringList({QString::number(o.discRate), QString::number(o.discVal),
                              QString::number(o.taxRate), QString::number(o.taxVal)})
                     .join('|'),
                 QStringLiteral("10|15|4|5.4"));
        // A line without a rate takes the supplier's purchase rate, else 1; one without a unit the
        // product's first unit.
        QCOMPARE(asked, QList<qint64>{kRice});
        QStringList text;
        for (const QStringList& l : o.lines)
            text << l.join('|');
        // Rice is 10 x 1.00 = 10.00; wheat is 3 x 15.00 = 45.00 less its own discount of 5, so
        // 40.00.
        QCOMPARE(text.join(';'),
                 QStringLiteral("1|R1|Rice|10|Kg|1.00|10.00|0.00|0.00|||10.00||||||EX7|EX7|10|1;"
                                "2||Wheat|3|Kg|15.00|45.00|0.00|5.00|||40.00||||||EX7|EX7|11|1"));
    }
};

ZENTAVO_TEST_MAIN(TstExciseOrderImport)
#include "tst_exciseorderimport.moc"
