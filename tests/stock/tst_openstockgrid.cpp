// The opening stock grid: what a product proposes (with and without its opening rate row), the
// figures each column sets, the duplicate-product rule of the company setting, code and unit
// look-ups, and a removed stored line remembered for the save.
#include "OpenStockGrid.h"
#include "StockFixture.h"
#include "StockVoucherKind.h"
#include "TestMain.h"

namespace {

OpenStockGrid::Context stockContext(StockFixture& f, bool oneLine = true)
{
    return {f.m, 1, QDate(2023, 4, 1), oneLine, OpenStockGrid::purchaseRate()};
}

// Qty, Unit, Rate, Tax Type, TaxRate, TaxVal, MRP, Sale Rate, Amount, TaxCode
QStringList stockFigures(const Documents::GridRows& rows, int r)
{
    using C = OpenStockGrid::Col;
    QStringList cells;
    for (int c : {C::Qty, C::Unit, C::Rate, C::TaxType, C::TaxRate, C::TaxVal, C::Mrp, C::SaleRate, C::Amount,
                  C::TaxCode})
        cells << rows.text(r, c);
    return cells;
}

Documents::GridRows* stockRows(QObject* parent)
{
    return new Documents::GridRows(OpenStockGrid::columns({}, {}), parent);
}

// A column as "number|caption|width|editor|editor's name|typed list|kept on leave|entries".
QString stockColumnText(const Documents::GridColumn& c)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(c.number)
        .arg(c.caption)
        .arg(c.width)
        .arg(int(c.editor))
        .arg(c.objectName)
        .arg(int(c.listTyped))
        .arg(int(c.keepOnLeave))
        .arg(c.entries ? c.entries().join(u',') : QStringLiteral("-"));
}

} // namespace

class TstOpenStockGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void proposedValues_data();
    void proposedValues();
    void figures_data();
    void figures();
    void figureKeysNeedAProduct();
    void duplicateRule_data();
    void duplicateRule();
    void lookUps();
    void productColumns_data();
    void productColumns();
};

void TstOpenStockGrid::proposedValues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("with opening rate row")
        << "b1 " << QStringList{"1", "Nos", "10.00", "VAT", "5.00", "0.50", "15.00", "12.00", "10.50", "1"};
    QTest::newRow("without one") << "A1" << QStringList{"1",    "Nos",  "0.00", "",     "0.00",
                                                        "0.00", "0.00", "0.00", "0.00", ""};
}

void TstOpenStockGrid::proposedValues()
{
    QFETCH(QString, code);
    QFETCH(QStringList, figures);
    StockFixture f;
    QObject owner;
    Documents::GridRows* rows = stockRows(&owner);
    QList<qint64> removed;
    QVERIFY(OpenStockGrid::enterCode(*rows, 0, code, stockContext(f), removed).ok());
    QCOMPARE(stockFigures(*rows, 0), figures);
    // The code stays as typed; the name is the master's; a blank row follows.
    QCOMPARE(rows->text(0, OpenStockGrid::Code), code);
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(rows->text(1, OpenStockGrid::Sr), QStringLiteral("2"));
}

void TstOpenStockGrid::figures_data()
{
    // From Bolt's proposed line: Qty 1, Rate 10.00, TaxRate 5.00, TaxVal 0.50, Amount 10.50.
    QTest::addColumn<int>("firstCol"); // an entry made before, -1 none
    QTest::addColumn<QString>("firstTyped");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("figures");
    using C = OpenStockGrid::Col;
    QTest::newRow("empty quantity") << -1 << "" << int(C::Qty) << ""
                                    << QStringList{"0",    "Nos",   "10.00", "VAT",  "5.00",
                                                   "0.00", "15.00", "12.00", "0.00", "1"};
    QTest::newRow("quantity") << -1 << "" << int(C::Qty) << "3"
                              << QStringList{"3",    "Nos",   "10.00", "VAT",   "5.00",
                                             "1.50", "15.00", "12.00", "31.50", "1"};
    QTest::newRow("rate") << -1 << "" << int(C::Rate) << "20"
                          << QStringList{"1",    "Nos",   "20.00", "VAT",   "5.00",
                                         "1.00", "15.00", "12.00", "21.00", "1"};
    QTest::newRow("tax rate") << -1 << "" << int(C::TaxRate) << "12.5"
                              << QStringList{"1",    "Nos",   "10.00", "VAT",   "12.50",
                                             "1.25", "15.00", "12.00", "11.25", "1"};
    QTest::newRow("tax value") << -1 << "" << int(C::TaxVal) << "2"
                               << QStringList{"1",    "Nos",   "10.00", "VAT",   "20.00",
                                              "2.00", "15.00", "12.00", "12.00", "1"};
    QTest::newRow("tax value without goods")
        << int(C::Rate) << "0" << int(C::TaxVal) << "2"
        << QStringList{"1", "Nos", "0.00", "VAT", "5.00", "2.00", "15.00", "12.00", "2.00", "1"};
    QTest::newRow("mrp derives nothing")
        << -1 << "" << int(C::Mrp) << "99"
        << QStringList{"1", "Nos", "10.00", "VAT", "5.00", "0.50", "99.00", "12.00", "10.50", "1"};
    QTest::newRow("tax type changes no figure")
        << -1 << "" << int(C::TaxType) << "CST"
        << QStringList{"1", "Nos", "10.00", "CST", "5.00", "0.50", "15.00", "12.00", "10.50", "2"};
}

void TstOpenStockGrid::figures()
{
    QFETCH(int, firstCol);
    QFETCH(QString, firstTyped);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, figures);
    StockFixture f;
    QObject owner;
    Documents::GridRows* rows = stockRows(&owner);
    QList<qint64> removed;
    QVERIFY(OpenStockGrid::enterCode(*rows, 0, "B1", stockContext(f), removed).ok());
    if (firstCol >= 0)
        OpenStockGrid::enterFigure(*rows, 0, firstCol, firstTyped);
    if (col == OpenStockGrid::TaxType)
        OpenStockGrid::enterTaxType(*rows, 0, typed);
    else
        OpenStockGrid::enterFigure(*rows, 0, col, typed);
    QCOMPARE(stockFigures(*rows, 0), figures);
}

void TstOpenStockGrid::figureKeysNeedAProduct()
{
    StockFixture f;
    QObject owner;
    Documents::GridRows* rows = stockRows(&owner);
    QCOMPARE(OpenStockGrid::gate(*rows, 0, OpenStockGrid::Qty).text,
             QStringLiteral("Please select the product first."));
    QCOMPARE(OpenStockGrid::gate(*rows, 0, OpenStockGrid::Qty).title, QStringLiteral("Validation message"));
    QVERIFY(OpenStockGrid::gate(*rows, 0, OpenStockGrid::Code).ok());
    QVERIFY(OpenStockGrid::gate(*rows, 0, OpenStockGrid::Name).ok());
    QList<qint64> removed;
    OpenStockGrid::enterCode(*rows, 0, "B1", stockContext(f), removed);
    QVERIFY(OpenStockGrid::gate(*rows, 0, OpenStockGrid::Qty).ok());
    QVERIFY(!OpenStockGrid::gate(*rows, 1, OpenStockGrid::Amount).ok());
}

void TstOpenStockGrid::duplicateRule_data()
{
    QTest::addColumn<QString>("res7");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("one line per product") << "1"
                                          << "This product is already selected!";
    QTest::newRow("several lines allowed") << "0"
                                           << "";
}

void TstOpenStockGrid::duplicateRule()
{
    QFETCH(QString, res7);
    QFETCH(QString, refusal);
    StockFixture f(res7);
    // The rule as the window reads it from the company's settings.
    const bool oneLine =
        db::scalar(g().cnSys, "select substr(NewRes1, 7, 1) from NewMst where NewId = 1").toString() != "0";
    QObject owner;
    Documents::GridRows* rows = stockRows(&owner);
    QList<qint64> removed;
    for (const char* code : {"B1", "A1", "N1"})
        OpenStockGrid::enterCode(*rows, rows->lineCount(), code, stockContext(f, oneLine), removed);
    // Bolt (line 1) chosen again on line 3.
    QCOMPARE(OpenStockGrid::enterCode(*rows, 2, "B1", stockContext(f, oneLine), removed).text, refusal);
    QCOMPARE(rows->text(2, OpenStockGrid::Name),
             refusal.isEmpty() ? QStringLiteral("Bolt") : QStringLiteral("Nut"));
    // The same product again on the line that holds it is no duplicate.
    QVERIFY(OpenStockGrid::duplicate(*rows, 0, 1, stockContext(f, oneLine)).ok());
}

void TstOpenStockGrid::lookUps()
{
    StockFixture f;
    QObject owner;
    Documents::GridRows* rows = stockRows(&owner);
    QList<qint64> removed;
    QCOMPARE(OpenStockGrid::enterCode(*rows, 0, "ZZ", stockContext(f), removed).text,
             QStringLiteral("There is no product with this code!"));
    QCOMPARE(rows->lineCount(), 0);
    QCOMPARE(OpenStockGrid::productByName(stockContext(f), "  nut "), std::optional<qint64>(3));
    QVERIFY(!OpenStockGrid::productByName(stockContext(f), "Nuts"));

    OpenStockGrid::enterCode(*rows, 0, "N1", stockContext(f), removed);
    QCOMPARE(OpenStockGrid::enterUnit(*rows, 0, "Box", f.m).text,
             QStringLiteral("The following Unit not found in master.\r\nBox"));
    QCOMPARE(rows->text(0, OpenStockGrid::Unit), QStringLiteral("Kgs"));
    QVERIFY(OpenStockGrid::enterUnit(*rows, 0, "nos", f.m).ok());
    QCOMPARE(rows->text(0, OpenStockGrid::UnitId), QStringLiteral("901"));

    // A stored line emptied by its code leaves the grid and is remembered for the save; the
    // numbers stay 1, 2, 3.
    OpenStockStore::Line stored;
    stored.opStkId = 5;
    stored.prdId = 1;
    stored.name = "Bolt";
    OpenStockGrid::show(*rows, {stored, stored});
    rows->setText(1, OpenStockGrid::Ref, QString());
    QVERIFY(OpenStockGrid::enterCode(*rows, 0, "", stockContext(f), removed).ok());
    QCOMPARE(removed, QList<qint64>{5});
    QCOMPARE(rows->lineCount(), 1);
    QCOMPARE(rows->text(0, OpenStockGrid::Sr), QStringLiteral("1"));
}

void TstOpenStockGrid::productColumns_data()
{
    QTest::addColumn<bool>("voucher"); // the stock vouchers' grid, else the opening stock's
    QTest::addColumn<QStringList>("expected");
    // Editor kinds: 1 Text, 4 List.
    QTest::newRow("opening stock") << false
                                   << QStringList{"1|Prod.Code|70|1||0|0|-",
                                                  "2|Prod Name|250|4|cmbPrd|1|1|P1,P2",
                                                  "4|Unit|56|4|cmbUnit|1|1|Nos,Kg"};
    QTest::newRow("stock voucher") << true
                                   << QStringList{"1|Prod.Code|90|1||0|0|-",
                                                  "2|Prod Name|360|4|cmbPrd|1|1|P1,P2",
                                                  "4|Unit|70|4|CmbUnit|1|1|Nos,Kg"};
}

// The product's code, name and unit columns of both stock grids: each its own widths and unit box,
// the lists they are given.
void TstOpenStockGrid::productColumns()
{
    QFETCH(bool, voucher);
    QFETCH(QStringList, expected);
    const auto products = [] { return QStringList{"P1", "P2"}; };
    const auto units = [] { return QStringList{"Nos", "Kg"}; };
    const QList<Documents::GridColumn> cols =
        voucher ? StockVoucher::columns(products, units) : OpenStockGrid::columns(products, units);
    QStringList shown;
    for (int c : {1, 2, 4})
        shown << stockColumnText(cols.at(c));
    QCOMPARE(shown, expected);
}

ZENTAVO_TEST_MAIN(TstOpenStockGrid)
#include "tst_openstockgrid.moc"
