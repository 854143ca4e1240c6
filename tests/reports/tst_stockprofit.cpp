// The product-wise profit: the ledger of opening stock, purchases and sales with signed values,
// and the sale rows with the rate of their own document line and the unit cost of a basis.
#include "StockFixture.h"
#include "StockProfit.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

StockProfit::Options stockProfitMay(StockProfit::Mode mode)
{
    StockProfit::Options o;
    o.mode = mode;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.groups = {21, 22};
    return o;
}

QStringList stockProfitRun(const StockFixture& fx, const StockProfit::Options& o)
{
    StockProfit::Session s;
    QStringList out;
    for (const StockProfit::Row& r : StockProfit::readRows(fx.files.work, StockProfit::build(s, o, fx.files)))
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.prdName, r.docDate.toString(Qt::ISODate), r.docNo, r.docType, r.partyName)
                   .arg(r.rctQty)
                   .arg(r.isuQty)
                   .arg(r.rate)
                   .arg(r.profit);
    return out;
}

} // namespace

class TstStockProfit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allTransactions();
    void asPerSales();
    void twoLinesOfOneBill();
    void saleProfitFormula();
};

void TstStockProfit::allTransactions()
{
    TestDb t;
    StockFixture fx(t);
    // Excess, shortage, the kind-84 and kind-147 vouchers take no part.
    QCOMPARE(stockProfitRun(fx, stockProfitMay(StockProfit::Mode::AllTransactions)),
             (QStringList{"STEEL ROD|2023-05-01||OPST|Opening Stock|0|0|40|-1600",
                          "STEEL ROD|2023-05-03|P/ 11|PURC|Mehta Steel|20|0|42|-840",
                          "STEEL ROD|2023-05-10|S/ 5|SALE|Kumar Stores|0|30|55|1650",
                          "COPPER WIRE|2023-05-10|S/ 5|SALE|Kumar Stores|0|4|100|400"}));
}

void TstStockProfit::asPerSales()
{
    TestDb t;
    StockFixture fx(t);
    // Steel Rod sold at 55 against its last purchase at 100; Copper Wire has no cost at all.
    const QStringList rows = stockProfitRun(fx, stockProfitMay(StockProfit::Mode::AsPerSales));
    QCOMPARE(rows, (QStringList{"STEEL ROD|2023-05-10|S/ 5|SALE|Kumar Stores|30|30|55|100",
                                "COPPER WIRE|2023-05-10|S/ 5|SALE|Kumar Stores|4|4|100|0"}));
    StockProfit::Options master = stockProfitMay(StockProfit::Mode::AsPerSales);
    master.cost = StockProfit::Cost::MasterPurchase;
    // No master rate for Steel Rod: its opening stock rate; Copper Wire's master rate 80.
    QCOMPARE(stockProfitRun(fx, master),
             (QStringList{"STEEL ROD|2023-05-10|S/ 5|SALE|Kumar Stores|30|30|55|40",
                          "COPPER WIRE|2023-05-10|S/ 5|SALE|Kumar Stores|4|4|100|80"}));
    StockProfit::Options revised = stockProfitMay(StockProfit::Mode::AsPerSales);
    revised.cost = StockProfit::Cost::RevisedPurchase;
    QCOMPARE(stockProfitRun(fx, revised).first(),
             QString("STEEL ROD|2023-05-10|S/ 5|SALE|Kumar Stores|30|30|55|94.5"));
}

void TstStockProfit::twoLinesOfOneBill()
{
    TestDb t;
    StockFixture fx(t);
    // One bill with Steel Rod on two lines at 60 and 70.
    using TestData::Line;
    TestData::Year(fx.files.year)
        .stockVoucher(9, 7, "S/", 6, "2023-05-15", 502,
                      {Line(1, 2).id(10).rate(60), Line(1, 3).id(11).rate(70)})
        .document(TestData::Doc(7, {}, 0)
                      .set("DocPref", QVariant())
                      .id(5)
                      .date("2023-05-15")
                      .line(Line(1, 2).id(6).rate(60))
                      .line(Line(1, 3).id(7).rate(70)))
        .row("MdlsDefM", "MdlDefMId", 3,
             {{"MdlId", 19}, {"MdlFrTrnId", 5}, {"EngnId", 2}, {"EngnFrTrnId", 9}});
    StockProfit::Options o = stockProfitMay(StockProfit::Mode::AsPerSales);
    o.groups = {21};
    QCOMPARE(stockProfitRun(fx, o), (QStringList{"STEEL ROD|2023-05-10|S/ 5|SALE|Kumar Stores|30|30|55|100",
                                                 "STEEL ROD|2023-05-15|S/ 6|SALE|Kumar Stores|2|2|60|100",
                                                 "STEEL ROD|2023-05-15|S/ 6|SALE|Kumar Stores|3|3|70|100"}));
}

void TstStockProfit::saleProfitFormula()
{
    // A sale of 10 at 12.00 against a cost of 10.00 earns 20.00.
    StockProfit::Row r;
    r.rctQty = 10;
    r.isuQty = 10;
    r.rate = 12;
    r.profit = 10;
    QCOMPARE(StockProfit::saleProfit(r), 20.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstStockProfit)
#include "tst_stockprofit.moc"
