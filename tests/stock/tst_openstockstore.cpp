// The opening stock's load and save: the products of the group filters, the stored lines by
// product name, one transaction that updates, adds, numbers and deletes rows of kind 85 only, one
// opening rate row per product however often it is saved, the line checks, and a loaded row that
// another PC deleted meanwhile.
#include "OpenStockStore.h"
#include "StockFixture.h"
#include "TestMain.h"

#include <limits>

namespace {

OpenStockStore::Line stockLine(qint64 prdId, double qty, qint64 unitId, double rate)
{
    OpenStockStore::Line l;
    l.prdId = prdId;
    l.qty = qty;
    l.unitId = unitId;
    l.rate = rate;
    return l;
}

QString stockRows(const QSqlDatabase& year)
{
    QStringList out;
    QSqlQuery q = db::exec(year, "select OpStkId, DocId, SrNo, PrdId, Qty, Rate from OpStk order by OpStkId");
    while (q.next())
        out << QStringLiteral("%1/%2/%3/%4/%5/%6")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
    return out.join(' ');
}

} // namespace

class TstOpenStockStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void productsOfFilters_data();
    void productsOfFilters();
    void loadAllByName();
    void saveUpdatesAddsAndDeletes();
    void severalLinesOfAProduct();
    void checks_data();
    void checks();
    void rowDeletedByAnotherPc();
};

void TstOpenStockStore::productsOfFilters_data()
{
    QTest::addColumn<qint64>("main");
    QTest::addColumn<qint64>("sub");
    QTest::addColumn<QString>("names");
    QTest::newRow("no group") << qint64(0) << qint64(0) << "Anchor Bolt Nut Washer";
    QTest::newRow("main group") << qint64(1) << qint64(0) << "Anchor Bolt Nut";
    QTest::newRow("sub group") << qint64(1) << qint64(12) << "Nut";
    QTest::newRow("sub group without products") << qint64(1) << qint64(13) << "";
}

void TstOpenStockStore::productsOfFilters()
{
    QFETCH(qint64, main);
    QFETCH(qint64, sub);
    QFETCH(QString, names);
    StockFixture f;
    QStringList got;
    for (const OpenStockStore::Product& p : OpenStockStore::products(f.m, 1, main, sub))
        got << p.name;
    QCOMPARE(got.join(' '), names);
}

void TstOpenStockStore::loadAllByName()
{
    StockFixture f;
    const QList<OpenStockStore::Line> lines =
        OpenStockStore::load(f.year, f.m, 1, 2, OpenStockStore::products(f.m, 1, 0, 0));
    // Kind 85 only, by product name; the figures as stored.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).opStkId, 5);
    QCOMPARE(lines.at(0).name, QStringLiteral("Bolt"));
    QCOMPARE(lines.at(0).code, QStringLiteral("B1"));
    QCOMPARE(lines.at(0).unit, QStringLiteral("Nos"));
    QCOMPARE(lines.at(0).qty, 5.0);
    QCOMPARE(lines.at(0).taxVal, 2.5);
    QCOMPARE(lines.at(1).opStkId, 7);
    QCOMPARE(lines.at(1).name, QStringLiteral("Washer"));
}

void TstOpenStockStore::saveUpdatesAddsAndDeletes()
{
    StockFixture f;
    // "Hardware": Bolt loaded, Anchor and Nut new.
    QList<OpenStockStore::Line> lines =
        OpenStockStore::load(f.year, f.m, 1, 2, OpenStockStore::products(f.m, 1, 1, 0));
    QCOMPARE(lines.size(), 1);
    lines[0].qty = 6;
    lines << stockLine(2, 4, 901, 7.5) << stockLine(3, 2.5, 902, 40);
    lines[2].mrp = 55;
    lines[2].taxType = 2;
    lines[2].taxRate = 4;
    QVERIFY(OpenStockStore::save(f.year, f.m, 1, 2, lines, {}).ok());
    OpenStockStore::saveRates(f.m, 1, QDate(2023, 4, 1), lines);
    QCOMPARE(stockRows(f.year), QStringLiteral("5/85/1/1/6/10 7/85/2/4/3/20 9/84/1/1/8/10 10/85/2/2/4/7.5 "
                                               "11/85/3/3/2.5/40"));
    QCOMPARE(f.count(f.year, "OpStk",
                     "OpStkId in (10, 11) and NewId = 1 and OldId = 2 and RefId = 1 and Rmk = ''"),
             2);
    QCOMPARE(db::scalar(
                 f.m, "select group_concat(PrdId || ':' || PurRate || ':' || MRP || ':' || TaxType || ':' || "
                      "TaxRate, ' ') from (select * from PrtyWRate where RateType = '1' and RateDate = "
                      "'2023-04-01' and DefType = '1' order by PrdId)")
                 .toString(),
             QStringLiteral("1:10.0:15.0:1:5.0 2:7.5:0.0:0:0.0 3:40.0:55.0:2:4.0"));

    // A second save (Anchor's line removed) keeps one rate row per product and deletes Anchor's row.
    lines = OpenStockStore::load(f.year, f.m, 1, 2, OpenStockStore::products(f.m, 1, 1, 0));
    QCOMPARE(lines.size(), 3);
    const qint64 anchor = lines.takeAt(0).opStkId;
    QCOMPARE(anchor, 10);
    QVERIFY(OpenStockStore::save(f.year, f.m, 1, 2, lines, {anchor}).ok());
    OpenStockStore::saveRates(f.m, 1, QDate(2023, 4, 1), lines);
    QCOMPARE(stockRows(f.year), QStringLiteral("5/85/1/1/6/10 7/85/2/4/3/20 9/84/1/1/8/10 11/85/2/3/2.5/40"));
    QCOMPARE(f.count(f.m, "PrtyWRate", "RateType = '1' and RateDate = '2023-04-01'"), 3);
    QCOMPARE(f.count(f.m, "PrtyWRate", "PrdId = 1"), 1);
}

void TstOpenStockStore::severalLinesOfAProduct()
{
    StockFixture f("0");
    const QList<OpenStockStore::Line> lines{stockLine(2, 1, 901, 5), stockLine(2, 3, 902, 6)};
    QVERIFY(OpenStockStore::save(f.year, f.m, 1, 2, lines, {}).ok());
    OpenStockStore::saveRates(f.m, 1, QDate(2023, 4, 1), lines);
    QCOMPARE(f.count(f.year, "OpStk", "PrdId = 2 and DocId = 85"), 2);
    // One rate row, from the last line of the product.
    QCOMPARE(db::scalar(f.m, "select group_concat(PurRate) from PrtyWRate where PrdId = 2").toString(),
             QStringLiteral("6.0"));
}

void TstOpenStockStore::checks_data()
{
    QTest::addColumn<qint64>("prdId");
    QTest::addColumn<qint64>("unitId");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::newRow("no product") << qint64(0) << qint64(901) << 1.0 << 0.0
                                << "Please select the product of line 2." << 2;
    QTest::newRow("no unit") << qint64(2) << qint64(0) << 1.0 << 0.0 << "Please select the unit of line 2."
                             << 4;
    QTest::newRow("no quantity") << qint64(2) << qint64(901) << 0.0 << 0.0
                                 << "Please enter the quantity of line 2." << 3;
    QTest::newRow("complete") << qint64(2) << qint64(901) << 0.5 << 0.0 << "" << -1;
    // Figures no box lets an operator type, handed to the save as a caller might.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QString tail =
        QStringLiteral(" is outside what this program can keep: amounts, rates and quantities "
                       "may be at most 999999999999.99. Please correct it; nothing was saved.");
    QTest::newRow("quantity nan") << qint64(2) << qint64(901) << nan << 0.0
                                  << "Please enter the quantity of line 2." << 3;
    QTest::newRow("quantity negative")
        << qint64(2) << qint64(901) << -4.0 << 0.0 << "Please enter the quantity of line 2." << 3;
    QTest::newRow("quantity 1e308") << qint64(2) << qint64(901) << 1e308 << 0.0
                                    << "A figure of line 2 (1e+308)" + tail << -1;
    QTest::newRow("rate nan") << qint64(2) << qint64(901) << 1.0 << nan
                              << "A figure of line 2 is not a number. Please correct it; nothing was saved."
                              << -1;
    QTest::newRow("rate inf") << qint64(2) << qint64(901) << 1.0 << std::numeric_limits<double>::infinity()
                              << "A figure of line 2 (too large)" + tail << -1;
    QTest::newRow("value past the range")
        << qint64(2) << qint64(901) << 1e7 << 1e7 << "A figure of line 2 (100000000000000)" + tail << -1;
    QTest::newRow("rate negative") << qint64(2) << qint64(901) << 1.0 << -7.5 << "Rate can not be negative."
                                   << 5;
}

void TstOpenStockStore::checks()
{
    QFETCH(qint64, prdId);
    QFETCH(qint64, unitId);
    QFETCH(double, qty);
    QFETCH(double, rate);
    QFETCH(QString, text);
    QFETCH(int, column);
    const QList<OpenStockStore::Line> lines{stockLine(1, 1, 901, 0), stockLine(prdId, qty, unitId, rate)};
    const Documents::Refusal r = OpenStockStore::check(lines);
    QCOMPARE(r.text, text);
    QCOMPARE(r.column, column);
    if (!r)
        return;
    QCOMPARE(r.row, 1);
    // The save refuses the same, and writes nothing.
    StockFixture f;
    const QString before = stockRows(f.year);
    QCOMPARE(OpenStockStore::save(f.year, f.m, 1, 2, lines, {}).text, text);
    QCOMPARE(stockRows(f.year), before);
}

void TstOpenStockStore::rowDeletedByAnotherPc()
{
    StockFixture f;
    QList<OpenStockStore::Line> lines =
        OpenStockStore::load(f.year, f.m, 1, 2, OpenStockStore::products(f.m, 1, 1, 0));
    lines << stockLine(2, 4, 901, 7.5);
    db::exec(f.year, "delete from OpStk where OpStkId = 5");
    const QString before = stockRows(f.year);
    QCOMPARE(OpenStockStore::save(f.year, f.m, 1, 2, lines, {7}).text,
             QStringLiteral("Can't save. Somebody else has deleted this record."));
    // Nothing of the save stays: Anchor not added, Washer not deleted.
    QCOMPARE(stockRows(f.year), before);
}

ZENTAVO_TEST_MAIN(TstOpenStockStore)
#include "tst_openstockstore.moc"
