// The bill-wise rebuild: an open item beyond its document's amount released, adjustments beyond a
// posting line deleted, a short open item made up; and last year's bills removed.
#include "BillWiseRepair.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

namespace {

constexpr qint64 kCustomer = 100;

// An adjustment made by the document (kind, prefix, number) of `docAmt` against the item.
void applied(YearEndFixture& f, qint64 aga1Id, int docId, const QString& prefix, qint64 number, double docAmt,
             double adjAmt, qint64 file1Id = 0)
{
    TestData::Year(f.open.year)
        .row("AgA2", "AgA2Id", 0,
             {{"AgA1Id", aga1Id},
              {"NewId", 1},
              {"OldId", 2},
              {"LocId", 1},
              {"DocId", docId},
              {"DocPref", prefix},
              {"DocNo", number},
              {"DocDate", "2008-06-01"},
              {"File1Id", file1Id},
              {"ActId", kCustomer},
              {"GrpId", 4},
              {"ActEffect", "2"},
              {"DocAmt", docAmt},
              {"AdjAmt", adjAmt}});
}

// Sale S/5 of 10,000 to the customer, as a document and its open item; returns the item.
qint64 bill(YearEndFixture& f, const QString& date = "2008-05-10")
{
    TestData::Year y(f.open.year);
    y.document(TestData::Doc(2, "S", 5).date(date).party(kCustomer));
    y.billWiseItem(kCustomer, 2, "S", 5, date, 10000, {{"GrpId", 4}});
    return y.lastId();
}

// A sales return SR/1 (kind 90) to the customer, posted with a line of `amount` on the customer.
qint64 salesReturn(YearEndFixture& f, double amount)
{
    TestData::Year y(f.open.year);
    y.document(TestData::Doc(90, "SR", 1).date("2008-07-01").party(kCustomer));
    y.posting(TestData::Posting(90, "SR", 1, "2008-07-01")
                  .account(2, 6, "1", amount)
                  .line(kCustomer, 4, "2", amount));
    return y.lastId();
}

QString items(const YearEndFixture& f)
{
    return TestData::rowsText(f.open.year, "select DocId, DocPref, DocNo, DocAmt from AgA1 order by AgA1Id");
}

} // namespace

class TstBillWiseRepair : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openItemBeyondDocumentReleased();
    void excessAdjustmentsDeleted();
    void shortOpenItemMadeUp();
    void missingOpenItemAdded();
    void lastYearBillsRemoved();
};

void TstBillWiseRepair::openItemBeyondDocumentReleased()
{
    TestDb t;
    YearEndFixture f(t);
    const qint64 invoice = bill(f);
    TestData::Year y(f.open.year);
    y.posting(
        TestData::Posting(67, "R", 1, "2008-06-01").account(1, 2, "1", 1000).line(kCustomer, 4, "2", 1000));
    const qint64 voucher = y.lastId();
    applied(f, invoice, 67, "R", 1, 1000, 1000, voucher);
    y.billWiseItem(kCustomer, 67, " r ", 1, "2008-06-01", 300, {{"ActEffect", "2"}, {"File1Id", voucher}});
    const QList<YearEnd::StepReport> r = BillWiseRepair::rebuild(f.open);
    QCOMPARE(r.size(), 12);
    QCOMPARE(r[5].lines, QStringList{"Open items beyond their document's amount released: 1"});
    QCOMPARE(items(f), QString("2|S|5|10000"));
    QCOMPARE(TestData::rowsText(f.open.year, "select DocId, AdjAmt from AgA2"), QString("67|1000"));
}

void TstBillWiseRepair::excessAdjustmentsDeleted()
{
    TestDb t;
    YearEndFixture f(t);
    const qint64 invoice = bill(f);
    salesReturn(f, 1000);
    for (double amount : {400.0, 500.0, 300.0})
        applied(f, invoice, 90, "SR", 1, 1000, amount);
    const QList<YearEnd::StepReport> r = BillWiseRepair::rebuild(f.open);
    QCOMPARE(r[9].lines, QStringList{"Adjustments beyond a posting line deleted: 1"});
    QCOMPARE(TestData::rowsText(f.open.year, "select DocId, AdjAmt from AgA2 order by AgA2Id"),
             QString("90|400;90|500"));
}

void TstBillWiseRepair::shortOpenItemMadeUp()
{
    TestDb t;
    YearEndFixture f(t);
    const qint64 invoice = bill(f);
    salesReturn(f, 1000);
    TestData::Year(f.open.year)
        .billWiseItem(kCustomer, 90, "SR", 1, "2008-07-01", 200, {{"ActEffect", "2"}, {"GrpId", 4}});
    applied(f, invoice, 90, "SR", 1, 1000, 700);
    const QList<YearEnd::StepReport> r = BillWiseRepair::rebuild(f.open);
    QCOMPARE(r[10].lines, QStringList{"Short open items made up: 1"});
    QCOMPARE(items(f), QString("2|S|5|10000;90|SR|1|300"));
    // A second run finds nothing more to do.
    for (const YearEnd::StepReport& again : BillWiseRepair::rebuild(f.open))
        QVERIFY2(again.lines.value(0).endsWith(": 0"), qPrintable(again.lines.value(0)));
}

// A sales return posted on the customer with neither an open item nor an adjustment of its own: the
// whole of its posting line becomes its open item, once.
void TstBillWiseRepair::missingOpenItemAdded()
{
    TestDb t;
    YearEndFixture f(t);
    bill(f);
    salesReturn(f, 1000);
    const QList<YearEnd::StepReport> r = BillWiseRepair::rebuild(f.open);
    QCOMPARE(r[11].lines, QStringList{"Missing open items added: 1"});
    QCOMPARE(items(f), QString("2|S|5|10000;90|SR|1|1000"));
    QCOMPARE(TestData::rowsText(f.open.year, "select ActId, ActEffect from AgA1 where DocId = 90"),
             QString("100|2"));
    for (const YearEnd::StepReport& again : BillWiseRepair::rebuild(f.open))
        QVERIFY2(again.lines.value(0).endsWith(": 0"), qPrintable(again.lines.value(0)));
}

void TstBillWiseRepair::lastYearBillsRemoved()
{
    TestDb t;
    YearEndFixture f(t);
    // A bill carried from the year before, settled by a receipt of this year, and a bill of this year.
    const qint64 old = bill(f, "2008-02-10");
    applied(f, old, 67, "R", 4, 2500, 2500);
    TestData::Year(f.open.year).billWiseItem(kCustomer, 2, "S", 6, "2008-08-10", 800, {{"AgA1Ext", "12"}});
    const YearEnd::StepReport r = BillWiseRepair::removeUnadjustedBills(f.open);
    QCOMPARE(r.lines, QStringList{"1 bills of last year removed."});
    QCOMPARE(TestData::rowsText(
                 f.open.year,
                 "select DocId, DocPref, DocNo, DocAmt, ActEffect, AgA1Ext from AgA1 order by AgA1Id"),
             QString("2|S|6|800|1|12;67|R|4|2500|2|        "));
    QCOMPARE(db::scalar(f.open.year, "select count(*) from AgA2").toInt(), 0);
}

ZENTAVO_TEST_MAIN(TstBillWiseRepair)
#include "tst_billwiserepair.moc"
