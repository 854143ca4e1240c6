// The one rule of a challan or goods received note taken by a bill: named by a bill of a taking
// kind through DCGRN, or naming its bill through LinkId; a bill of another kind, a LinkId whose
// bill is gone and the bill being saved again do not count; the bill as the refusals name it; the
// first taken of a bill's sources.
#include "SourceUse.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

// SP: sources 1 challan C1, 2 challan (form 171) D2, 3 goods received note G3, 4 challan C4 whose
// LinkId names a bill that is gone; then the bill row of the case (key 10, or 10 and 11).
QSqlDatabase sourceUseYear(TestDb& t)
{
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Year(year)
        .document(TestData::Doc(10, "C", 1).id(1).date("2024-05-01"))
        .document(TestData::Doc(171, "D", 2).id(2).date("2024-05-01"))
        .document(TestData::Doc(9, "G", 3).id(3).date("2024-05-01"))
        .document(TestData::Doc(10, "C", 4).id(4).date("2024-05-01").set("LinkId", 99));
    return year;
}

} // namespace

class TstSourceUse : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void takenBy_data()
    {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<int>("sourceKind");
        // The bills: kind, the source its DCGRN names (0 none), the source whose LinkId names it.
        QTest::addColumn<QList<int>>("bills");
        QTest::addColumn<qint64>("exceptBill");
        QTest::addColumn<QString>("taken");
        QTest::newRow("free challan") << qint64(1) << 10 << QList<int>{} << qint64(0) << "";
        QTest::newRow("invoice names the challan")
            << qint64(1) << 10 << QList<int>{7, 1, 0} << qint64(0) << "10|7|A12 Dated 05-01-2024";
        QTest::newRow("other sales bill kind 87 names it")
            << qint64(1) << 10 << QList<int>{87, 1, 0} << qint64(0) << "10|87|A12 Dated 05-01-2024";
        QTest::newRow("a kind that takes no challan names it")
            << qint64(1) << 10 << QList<int>{2, 1, 0} << qint64(0) << "";
        QTest::newRow("form 171 named by an invoice")
            << qint64(2) << 171 << QList<int>{7, 2, 0} << qint64(0) << "10|7|A12 Dated 05-01-2024";
        QTest::newRow("picked: LinkId names the invoice")
            << qint64(2) << 171 << QList<int>{7, 0, 2} << qint64(0) << "10|7|A12 Dated 05-01-2024";
        QTest::newRow("LinkId of a bill that is gone") << qint64(4) << 10 << QList<int>{} << qint64(0) << "";
        QTest::newRow("note named by a purchase")
            << qint64(3) << 9 << QList<int>{8, 3, 0} << qint64(0) << "10|8|A12 Dated 05-01-2024";
        QTest::newRow("note named by a sales bill")
            << qint64(3) << 9 << QList<int>{7, 3, 0} << qint64(0) << "";
        QTest::newRow("the bill being saved again")
            << qint64(1) << 10 << QList<int>{7, 1, 0} << qint64(10) << "";
        QTest::newRow("the bill being saved again, another bill took it too")
            << qint64(1) << 10 << QList<int>{7, 1, 0, 7, 0, 1} << qint64(10) << "11|7|A13 Dated 05-01-2024";
        QTest::newRow("named and linked: the named bill")
            << qint64(1) << 10 << QList<int>{7, 0, 1, 87, 1, 0} << qint64(0) << "11|87|A13 Dated 05-01-2024";
    }
    void takenBy()
    {
        QFETCH(qint64, source);
        QFETCH(int, sourceKind);
        QFETCH(QList<int>, bills);
        QFETCH(qint64, exceptBill);
        QFETCH(QString, taken);
        TestDb t;
        const QSqlDatabase year = sourceUseYear(t);
        for (int i = 0; i + 2 < bills.size(); i += 3) {
            const qint64 id = 10 + i / 3;
            TestData::Year(year).document(TestData::Doc(bills[i], "A", 12 + i / 3)
                                              .id(id)
                                              .date("2024-01-05")
                                              .set("DCGRN", bills[i + 1]));
            if (bills[i + 2] > 0)
                db::exec(year, "update SP set LinkId = ? where SPId = ?", {id, bills[i + 2]});
        }
        const SourceUse::Bill bill = SourceUse::takenBy(year, source, sourceKind, exceptBill);
        QCOMPARE(
            bill.found()
                ? QStringLiteral("%1|%2|%3").arg(bill.id).arg(bill.docId).arg(SourceUse::description(bill))
                : QString(),
            taken);
    }

    // A bill's save asks whether any of its sources was taken meanwhile: each source's kind is
    // read from its row; 0, repeats and the bill being saved again are passed over.
    void firstTaken()
    {
        TestDb t;
        const QSqlDatabase year = sourceUseYear(t);
        // Bill 10 (kind 7) names challan D2; bill 11 (kind 8) picked note G3.
        TestData::Year(year)
            .document(TestData::Doc(7, "A", 12).id(10).date("2024-01-05").set("DCGRN", 2))
            .document(TestData::Doc(8, "P", 13).id(11).date("2024-01-05"));
        db::exec(year, "update SP set LinkId = 11 where SPId = 3");
        QCOMPARE(SourceUse::firstTaken(year, {0, 1, 1, 4}, 0), qint64(0)); // C4's bill is gone
        QCOMPARE(SourceUse::firstTaken(year, {1, 2, 3}, 0), qint64(2));
        QCOMPARE(SourceUse::firstTaken(year, {0, 1, 2, 3}, 10), qint64(3));
        QCOMPARE(SourceUse::firstTaken(year, {3}, 11), qint64(0));
        QCOMPARE(SourceUse::firstTaken(year, {}, 0), qint64(0));
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstSourceUse)
#include "tst_sourceuse.moc"
