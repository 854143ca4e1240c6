// Purchases numbered and dated as their party's bills: the voucher, stock entry, batch movements
// and bill-wise item follow; a bill number that is no whole number, a bill date outside the year
// or a number another purchase has is left alone and listed; a second run changes nothing more.
#include "PurchaseBillNumbers.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

// Seeds one year with four purchases, of which only the first can take its party's number and
// date, and hangs a full set of dependent records on that one. The job then runs twice over the
// same database, so the second run starts from what the first left. Both runs are judged by their
// report lines and by one string gathered from five tables.
class TstPurchaseBillNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numberedAsThePartysBills();
};

void TstPurchaseBillNumbers::numberedAsThePartysBills()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    // The document's own number and date are kept apart from the party's, so a purchase that was
    // skipped still shows its old pair.
    const auto purchase = [&](qint64 id, qint64 number, const QString& date, const QString& billNo,
                              const QString& billDate) {
        y.document(TestData::Doc(8, "P", number)
                       .id(id)
                       .date(date)
                       .party(101)
                       .set("BillNo", billNo)
                       .set("BillDate", billDate)
                       .line(TestData::Line(10, 1)));
    };
    purchase(1, 1, "2008-06-01", "501", "2008-05-28");
    purchase(2, 2, "2008-06-02", "A1", "2008-05-29");
    purchase(3, 3, "2008-06-03", "77", "2008-03-20");
    // The leading space matters: the text still reads as 501, so it clashes with the first
    // purchase instead of failing as no whole number.
    purchase(4, 4, "2008-06-04", " 501", "2008-05-30");
    y.stockVoucher(10, 8, "P", 1, "2008-06-01", 101, {TestData::Line(10, 1)});
    y.posting(
        TestData::Posting(8, "P", 1, "2008-06-01").id(20).account(101, 5, "2", 100).line(3, 7, "1", 100));
    // These two rows tie purchase 1 to its stock entry 10 and its voucher 20.
    y.row("MdlsDefM", "MdlDefMId", 1, {{"MdlId", 2}, {"MdlFrTrnId", 1}, {"EngnId", 2}, {"EngnFrTrnId", 10}});
    y.row("MdlsDefM", "MdlDefMId", 2, {{"MdlId", 2}, {"MdlFrTrnId", 1}, {"EngnId", 1}, {"EngnFrTrnId", 20}});
    y.row("PrdEntDet", "PrdEntDetId", 1,
          {{"SpId", 1}, {"DocId", 8}, {"DocNo", 1}, {"DocDate", "2008-06-01"}});
    y.billWiseItem(101, 8, "P", 1, "2008-06-01", 100);

    const QStringList skipped{
        "Left alone:", "    Purchase P2 of 2008-06-02: the party's bill number 'A1' is not a whole number.",
        "    Purchase P3 of 2008-06-03: the party's bill date '2008-03-20' is not in the year.",
        "    Purchase P4 of 2008-06-04: another purchase already has the number 501."};
    const YearEnd::StepReport first = PurchaseBillNumbers::run(f.open);
    // Purchases left alone do not make the step a failure.
    QVERIFY(!first.failed);
    QCOMPARE(first.lines, QStringList{"1 purchases numbered and dated as their party's bills."} + skipped);
    // The inner ORDER BY fixes the order of the joined purchases. In SQLite a NULL operand makes
    // the whole concatenation NULL, so a lost dependent row fails the comparison too.
    const QString state = "SELECT (SELECT group_concat(DocNo || ' ' || DocDate, ';') FROM (SELECT * FROM SP "
                          "ORDER BY SPId)) || '|' || "
                          "(SELECT DocNo || ' ' || DocDate FROM File1) || '|' || (SELECT DocNo || ' ' || "
                          "DocDate FROM SF1) || '|' || "
                          "(SELECT DocNo || ' ' || DocDate FROM PrdEntDet) || '|' || (SELECT DocNo || ' ' || "
                          "DocDate FROM AgA1)";
    const QString after =
        "501 2008-05-28;2 2008-06-02;3 2008-06-03;4 2008-06-04|501 2008-05-28|501 2008-05-28|"
        "501 2008-05-28|501 2008-05-28";
    QCOMPARE(db::scalar(f.open.year, state).toString(), after);

    const YearEnd::StepReport second = PurchaseBillNumbers::run(f.open);
    // Purchase 1 now counts as done already, while the other three are reported again in the same
    // words.
    QCOMPARE(second.lines, QStringList({"0 purchases numbered and dated as their party's bills.",
                                        "1 purchases had their party's number and date already."}) +
                               skipped);
    QCOMPARE(db::scalar(f.open.year, state).toString(), after);
}

ZENTAVO_TEST_MAIN(TstPurchaseBillNumbers)
#include "tst_purchasebillnumbers.moc"
