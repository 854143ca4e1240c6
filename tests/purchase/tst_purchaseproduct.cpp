// A product placed on a purchase line without the window: the purchase rate's chain of sources (by
// name down to the opening stock's rate, by code not), the balance stock with the earlier lines of
// the same product, the cells each way writes (code as typed, tax class of the party's last
// purchase, the company's tax pick-up), and the stock checks of a line holding a stock entry.
#include "../settings/SettingsFixture.h"
#include "GridRows.h"
#include "PurchaseGrid.h"
#include "PurchaseProductStore.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace PurchaseGrid;
using PurchaseProductStore::Way;

namespace {

constexpr qint64 kProductSupplier = 130;
constexpr qint64 kProductOtherSupplier = 132;
constexpr qint64 kProductRice = 140;

QDate purchaseProductDay(int days)
{
    return g().dtYearFrom.addDays(days);
}

QString purchaseProductIso(int days)
{
    return purchaseProductDay(days).toString(Qt::ISODate);
}

// Two suppliers; rice "R1" in unit "Kg".
void purchaseProductMasters()
{
    db::exec(g().cnMaster, QStringLiteral("INSERT OR REPLACE INTO UnitMst (UnitId, UnitSName, UnitsName) "
                                          "VALUES (3, 'Kg', 'Kilogram')"));
    TestData::Masters(g().cnMaster)
        .account(kProductSupplier, "Sharma Suppliers", 5)
        .account(kProductOtherSupplier, "Mehta Traders", 5)
        .product(kProductRice, "Basmati Rice", {{"PrdCode", "R1"}, {"PrdUnit1Id", 3}});
}

// A purchase of rice on day `day` of the year from the party: quantity, rate, tax rate and class.
void purchaseProductBought(qint64 id, int day, qint64 party, double qty, double rate, double taxRate,
                           const QString& taxClass)
{
    TestData::Year(g().cnYear, 1, 1)
        .document(TestData::Doc(8, "PB", id)
                      .id(id)
                      .date(purchaseProductIso(day))
                      .party(party)
                      .line(TestData::Line(kProductRice, qty)
                                .rate(rate)
                                .set(QStringLiteral("Disc2Rate"), taxRate)
                                .set(QStringLiteral("PrdExt5"), QString(taxClass + QStringLiteral("000")))));
}

void purchaseProductOpening(double qty, double rate)
{
    TestData::Year(g().cnYear, 1, 1)
        .row(QStringLiteral("OpStk"), QStringLiteral("OpStkId"), 1,
             {{"NewId", 1},
              {"OldId", 1},
              {"DocId", 85},
              {"PrdId", kProductRice},
              {"Qty", qty},
              {"Rate", rate}});
}

PurchaseProductStore::Context purchaseProductContext(qint64 party, const Purchase::PurchaseSettings& s = {})
{
    PurchaseProductStore::Context ctx;
    ctx.date = purchaseProductDay(40);
    ctx.partyId = party;
    ctx.companyId = 1;
    ctx.yearId = 1;
    ctx.settings = s;
    ctx.cnMaster = g().cnMaster;
    ctx.cnYear = g().cnYear;
    return ctx;
}

Documents::GridRows* purchaseProductRows(QObject* owner, const Purchase::PurchaseSettings& s = {})
{
    return new Documents::GridRows(PurchaseGrid::columns(s, false), owner);
}

QString purchaseProductCells(const Documents::GridRows& rows, int row, std::initializer_list<int> cols)
{
    QStringList cells;
    for (int c : cols)
        cells << rows.text(row, c);
    return cells.join(u'|');
}

} // namespace

class TstPurchaseProduct : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        purchaseProductMasters();
    }
    void cleanup() { SettingsFixture::finish(); }

    // Each source is tried only while the rate found so far is 0.
    void rateChain_data()
    {
        QTest::addColumn<QString>("sources"); // own, other, opening
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<double>("rate");
        QTest::newRow("the party's last purchase first") << "own other opening" << false << 9.0;
        QTest::newRow("then anyone's last purchase") << "other opening" << false << 8.5;
        QTest::newRow("then the opening stock, by name") << "opening" << false << 7.25;
        QTest::newRow("by code never the opening stock") << "opening" << true << 0.0;
        QTest::newRow("nothing at all") << "" << false << 0.0;
    }
    void rateChain()
    {
        QFETCH(QString, sources);
        QFETCH(bool, byCode);
        QFETCH(double, rate);
        const QStringList s = sources.split(u' ', Qt::SkipEmptyParts);
        if (s.contains(QStringLiteral("own")))
            purchaseProductBought(1, 10, kProductSupplier, 5, 9, 0, QStringLiteral("01"));
        if (s.contains(QStringLiteral("other")))
            purchaseProductBought(2, 20, kProductOtherSupplier, 5, 8.5, 0, QStringLiteral("01"));
        if (s.contains(QStringLiteral("opening")))
            purchaseProductOpening(20, 7.25);
        QCOMPARE(PurchaseProductStore::purchaseRate(purchaseProductContext(kProductSupplier), kProductRice,
                                                    byCode),
                 rate);
    }

    // By name: the product's code and unit, quantity 1, the rate of the chain, the party's last tax
    // class, the closing stock (the opening 20); the balance stock of a second line of the product
    // counts the first line's quantity.
    void fillByNameTwice()
    {
        purchaseProductOpening(20, 7.25);
        purchaseProductBought(1, 10, kProductSupplier, 5, 9, 5, QStringLiteral("01"));
        QObject owner;
        Documents::GridRows* rows = purchaseProductRows(&owner);
        rows->appendLine();
        const PurchaseProductStore::Context ctx = purchaseProductContext(kProductSupplier);
        PurchaseProductStore::fill(ctx, *rows, 0, kProduct, kProductRice, Way::EnterName);
        QCOMPARE(purchaseProductCells(*rows, 0,
                                      {kCode, kProduct, kStock, kQty, kUnit, kUnitId, kRate, kAmount,
                                       kTaxType, kTaxTypeId, kTotal}),
                 QStringLiteral("R1|Basmati Rice|20|1.00|Kg|3|9.00|9.00|VAT|1|9.00"));
        rows->setText(0, kQty, QStringLiteral("4"));
        rows->appendLine();
        PurchaseProductStore::fill(ctx, *rows, 1, kProduct, kProductRice, Way::EnterName);
        QCOMPARE(rows->text(1, kStock), QStringLiteral("24"));
    }

    // By code the code stays as typed, the tax rate is the party's last; a party that never bought
    // the product gives no class, and the line shows none.
    void fillByCode_data()
    {
        QTest::addColumn<qint64>("party");
        QTest::addColumn<QString>("cells"); // code|rate|tax class|id|tax rate
        QTest::newRow("the party's last purchase") << kProductSupplier << "r1|9.00|CST|2|5.00";
        QTest::newRow("a party that never bought it") << kProductOtherSupplier << "r1|9.00||0|0.00";
    }
    void fillByCode()
    {
        QFETCH(qint64, party);
        QFETCH(QString, cells);
        purchaseProductBought(1, 10, kProductSupplier, 5, 9, 5, QStringLiteral("02"));
        QObject owner;
        Documents::GridRows* rows = purchaseProductRows(&owner);
        rows->appendLine();
        PurchaseProductStore::fill(purchaseProductContext(party), *rows, 0, kCode, kProductRice, Way::Code,
                                   QStringLiteral("r1"));
        QCOMPARE(purchaseProductCells(*rows, 0, {kCode, kRate, kTaxType, kTaxTypeId, kTaxRate}), cells);
    }

    // The company's tax pick-up by name: 1 the general rate row with a tax rate, 2 the latest
    // purchase; no class found leaves the party's.
    void taxPickUp_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("rateRow");
        QTest::addColumn<QString>("cells"); // tax class|id|tax rate
        QTest::newRow("general rate row") << 1 << true << "LST|3|12.5";
        QTest::newRow("no general rate row: the party's class") << 1 << false << "VAT|1|";
        // The class of anyone's latest purchase, the rate of the party's.
        QTest::newRow("last purchase") << 2 << false << "CST|2|5.00";
        QTest::newRow("no pick-up") << 0 << true << "VAT|1|";
    }
    void taxPickUp()
    {
        QFETCH(int, mode);
        QFETCH(bool, rateRow);
        QFETCH(QString, cells);
        purchaseProductBought(1, 10, kProductSupplier, 5, 9, 5, QStringLiteral("01"));
        purchaseProductBought(2, 20, kProductOtherSupplier, 5, 9, 4, QStringLiteral("02"));
        if (rateRow)
            TestData::Masters(g().cnMaster)
                .row(QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId"), 1,
                     {{"NewId", 1},
                      {"PrdId", kProductRice},
                      {"RateType", "1"},
                      {"DefType", "1"},
                      {"RateDate", purchaseProductIso(5)},
                      {"TaxType", 3},
                      {"TaxRate", 12.5}});
        Purchase::PurchaseSettings s;
        s.intTaxPickUpMode = mode;
        QObject owner;
        Documents::GridRows* rows = purchaseProductRows(&owner, s);
        rows->appendLine();
        PurchaseProductStore::fill(purchaseProductContext(kProductSupplier, s), *rows, 0, kProduct,
                                   kProductRice, Way::EnterName);
        QCOMPARE(purchaseProductCells(*rows, 0, {kTaxType, kTaxTypeId, kTaxRate}), cells);
    }

    // A line holding stock entry 3 bought 10 on day 30 that a sale took 8 of on day 39.
    void stockChecks_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("exum");
        QTest::addColumn<QString>("answer");
        QTest::newRow("received cut to 7") << int(kQty) << "7"
                                           << "2"
                                           << "Message|New Quantity results in  negative stock.";
        QTest::newRow("received cut to 8") << int(kQty) << "8"
                                           << "2"
                                           << "taken";
        QTest::newRow("free quantity -3 on received 10") << int(kFreeQty) << "-3"
                                                         << "2"
                                                         << "Message|New Quantity results in negative stock.";
        QTest::newRow("free quantity -2 on received 10") << int(kFreeQty) << "-2"
                                                         << "2"
                                                         << "taken";
        QTest::newRow("no exempted rate: not tested") << int(kQty) << "1"
                                                      << "0"
                                                      << "taken";
        QTest::newRow("exempted rate cleared") << int(kExumRate) << "0"
                                               << "2"
                                               << "|Can't make zero. Some Transactions are using this entry.";
        QTest::newRow("exempted rate changed") << int(kExumRate) << "3"
                                               << "2"
                                               << "taken";
    }
    void stockChecks()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, exum);
        QFETCH(QString, answer);
        const QSqlDatabase y = g().cnYear;
        db::exec(y,
                 QStringLiteral("INSERT INTO SP (SPId, NewId, OldId, DocId, DocDate, UpStk) VALUES "
                                "(1, 1, 1, 8, ?, '1'), (2, 1, 1, 7, ?, '1')"),
                 {purchaseProductIso(30), purchaseProductIso(39)});
        db::exec(
            y,
            QStringLiteral("INSERT INTO PrdEntDet (PrdEntDetId, PrdEntId, NewId, OldId, GdnId, LocId, DocId, "
                           "SpId, DocDate, BasQty) VALUES (1, 3, 1, 1, 1, 1, 8, 1, ?, 10), "
                           "(2, 3, 1, 1, 1, 1, 7, 2, ?, 8)"),
            {purchaseProductIso(30), purchaseProductIso(39)});
        QObject owner;
        Documents::GridRows* rows = purchaseProductRows(&owner);
        QStringList cells(kColumnCount);
        cells[kProductId] = QString::number(kProductRice);
        cells[kQty] = QStringLiteral("10");
        cells[kExumRate] = exum;
        cells[kBatchId] = QStringLiteral("3");
        rows->appendLine(cells);
        PurchaseProductStore::Context ctx = purchaseProductContext(kProductSupplier);
        ctx.date = purchaseProductDay(30);
        const Documents::Refusal r = PurchaseProductStore::stockRefusal(ctx, *rows, 0, col, typed, 1, 1);
        QCOMPARE(r.refused() ? r.title + u'|' + r.text : QStringLiteral("taken"), answer);
        if (col == kExumRate && r.refused())
            QCOMPARE(r.icon, Documents::Refusal::Icon::Critical);
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseProduct)
#include "tst_purchaseproduct.moc"
