// The shared test data builder writes what its calls name into the real tables: masters (groups,
// accounts, credit limits, product groups, products, dated rates), documents and orders with their
// lines (keys and serials given or the next free), a balanced voucher through the voucher writer,
// opening balances and bill-wise items, each under the builder's company and year.
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using TestData::rowsText;

// Each test builds rows through one chain of calls and reads them back with rowsText, which joins
// columns with "|" and rows with ";". The expected texts therefore depend on the column order and
// sorting of each query.
class TstTestData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void masters();
    void year();
};

void TstTestData::masters()
{
    TestDb t;
    const QSqlDatabase m = t.make("M1.sdb", db::FileKind::Masters);
    // The 3 given here comes back as NewId in the group, account, limit and product rows.
    TestData::Masters(m, 3)
        .group(40, "Sundry Debtors North", "CUST")
        .account(100, "Ravi Traders", 40, {{"ActUsrCode1", "RT"}})
        .creditLimit(100, 5000)
        .productGroup(7, "RICE")
        .product(10, "Basmati", {{"PrdGrpId", 7}})
        .saleRate(10, "2024-04-01", 42.5)
        .saleRate(10, "2024-05-01", 41, 100);
    QCOMPARE(rowsText(m, "select ActGrpId, ActGrpName, ActGrpType, NewId from ActGrpMst where ActGrpId = 40"),
             QString("40|Sundry Debtors North|CUST|3"));
    // ActUsrCode1 comes from the list of extra column and value pairs, which are written under the
    // names given.
    QCOMPARE(rowsText(m, "select ActId, ActName, ActGrpId, NewId, ActUsrCode1 from ActMst where ActId = 100"),
             QString("100|Ravi Traders|40|3|RT"));
    QCOMPARE(rowsText(m, "select ActId, ActLimitDr, NewId from ActLimit"), QString("100|5000|3"));
    QCOMPARE(rowsText(m, "select PrdId, PrdName, PrdGrpId, NewId from PrdMst"), QString("10|Basmati|7|3"));
    // Keys count up from 1 in call order. The last argument of saleRate lands in ActId, 0 when
    // left out: the first rate reads 0 and 42.5, the second 100 and 41.
    QCOMPARE(rowsText(m, "select PrtyWRateId, PrdId, RateType, RateDate, ActId, SalRate, DefType from "
                         "PrtyWRate order by PrtyWRateId"),
             QString("1|10|1|2024-04-01|0|42.5|1;2|10|2|2024-05-01|100|41|1"));
}

void TstTestData::year()
{
    TestDb t;
    const QSqlDatabase y = t.make("T1_2.sdb", db::FileKind::Year);
    // No company or year is named, and the rows below carry NewId 1 and OldId 2.
    TestData::Year year(y);
    year.document(TestData::Doc(7, "A", 1)
                      .id(50)
                      .date("2024-05-10")
                      .party(100)
                      .line(TestData::Line(10, 2).rate(25).unit(1))
                      .line(TestData::Line(11, 1).id(9).srNo(5)))
        .order(TestData::Doc(2, "S", 4).party(100).line(TestData::Line(10, 3)));
    // The key of the order, written last, not the document's 50: SPOrd numbers its own rows, so
    // its first free key is 1.
    QCOMPARE(year.lastId(), qint64(1));
    QCOMPARE(rowsText(y, "select SPId, DocPref, DocNo, DocId, DocDate, Act1Id, NewId, OldId from SP"),
             QString("50|A|1|7|2024-05-10|100|1|2"));
    // The first line gets key 1 and serial 1 by itself; the second keeps its given 9 and 5, and
    // its unnamed rate and unit are stored as 0.
    QCOMPARE(rowsText(y, "select SpDetId, SpId, SrNo, PrdId, Qty, Rate, UnitId from SPDet order by SrNo"),
             QString("1|50|1|10|2|25|1;9|50|5|11|1|0|0"));
    QCOMPARE(rowsText(y, "select SPOrdId, DocPref, DocNo, DocId, Act1Id from SPOrd"), QString("1|S|4|2|100"));
    QCOMPARE(rowsText(y, "select SpOrdId, SrNo, PrdId, Qty from SPOrdDet"), QString("1|1|10|3"));

    // The header's credit of 500 is balanced by one debit line of 500 on account 1. The value sets
    // no company or year; the File1 row still gets 1 and 2.
    VoucherWriter::AccountsVoucher v;
    v.docNo = 3;
    v.date = QDate(2024, 5, 11);
    v.docId = 62;
    v.actId = 100;
    v.effect = VoucherWriter::kCredit;
    v.amount = 500;
    v.lines << VoucherWriter::PostingLine{QString(), 1, 2, VoucherWriter::kDebit, 500, QString()};
    year.voucher(v).openingBalance(100, 900).billWiseItem(100, 7, "A", 1, "2024-05-10", 50);
    QCOMPARE(rowsText(y, "select DocNo, DocId, ActId, ActEffect, DocAmt, NewId, OldId from File1"),
             QString("3|62|100|2|500|1|2"));
    // The debit is stored as effect 1, against 2 for the credit in the header.
    QCOMPARE(rowsText(y, "select ActId, ActEffect, Amt from File2"), QString("1|1|500"));
    QCOMPARE(rowsText(y, "select ActId, OpAmt, NewId, OldId from OpBal"), QString("100|900|1|2"));
    // The call names no side, and the item is stored with effect 1.
    QCOMPARE(rowsText(y, "select ActId, DocId, DocPref, DocNo, DocDate, ActEffect, DocAmt from AgA1"),
             QString("100|7|A|1|2024-05-10|1|50"));
}

ZENTAVO_TEST_GUILESS_MAIN(TstTestData)
#include "tst_testdata.moc"
