// The products the stock summaries list, with what their rows show of each: chosen by sub group,
// supplier or id, the texts as the rows show them, and a product's first location by its row key.
#include "StockFixture.h"
#include "StockSummaryProducts.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

// Runs the product queries of StockSummaryProducts against edited copies of the fixture's masters
// and compares the result as text. Each data row names either groups or ids, which decides between
// ofGroups and ofIds, and may bring SQL that changes the masters before the read. One test checks
// the fields of each product, the other its rank. A null text is written as "<null>" because
// QString treats null and empty as equal in a comparison, so a mix-up of the two would otherwise
// pass unnoticed.
QString summaryProductsText(const QString& t)
{
    return t.isNull() ? QStringLiteral("<null>") : t;
}

// One product as "id|code|name|sub group|main group|unit|location|min|max".
QStringList summaryProductsLines(const QList<StockSummaryProducts::Product>& products)
{
    // The levels are doubles, and QString::number drops needless decimals, so 30.0 reads "30" in
    // the expected lines.
    QStringList out;
    for (const StockSummaryProducts::Product& p : products)
        out << QStringList{QString::number(p.id),
                           summaryProductsText(p.code),
                           summaryProductsText(p.name),
                           summaryProductsText(p.subGroup),
                           summaryProductsText(p.mainGroup),
                           summaryProductsText(p.unit),
                           summaryProductsText(p.location),
                           QString::number(p.minLevel),
                           QString::number(p.maxLevel)}
                   .join(u'|');
    return out;
}

} // namespace

class TstStockSummaryProducts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there.
    void products_data();
    void products();
    void ranks_data();
    void ranks();
};

void TstStockSummaryProducts::products_data()
{
    // The column names and types here must match the QFETCH calls in products(), and each row must
    // stream its values in this order.
    QTest::addColumn<QList<qint64>>("groups"); // empty: by the ids
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<qint64>("supplierId");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("edits"); // SQL on the masters first
    QTest::addColumn<QStringList>("expected");
    const QList<qint64> all{21, 22, 23, 24};
    // Supplier 0 sets no supplier filter. Lost Item's sub group has no main group, so that text is
    // null while the product is still listed.
    QTest::newRow("every group, levels and location")
        << all << QList<qint64>{} << qint64(0) << false << QStringList{}
        << QStringList{"1|SR1|STEEL ROD|FERROUS|METALS|Kg|Rack A|30|100",
                       "2|CW2|COPPER WIRE|NON FERROUS|METALS|Mtr|<null>|0|0",
                       "3|IS3|IRON SHEET|FERROUS|METALS|Kg|<null>|0|0",
                       "4|BT4|BOLT|FASTENERS|HARDWARE|Kg|<null>|10|200",
                       "5|LI5|LOST ITEM|ORPHANS|<null>|Kg|<null>|0|0"};
    // The groups are given as 23, 21 but the products come back as 1, 3, 4, so the order does not
    // follow the group list. Product 6 is in group 21 and is dropped only because its NewId is 2
    // while the test asks for company 1.
    QTest::newRow("two groups, another company's product left out")
        << QList<qint64>{23, 21} << QList<qint64>{} << qint64(0) << false
        << QStringList{"INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId) VALUES (6, 2, 'Other', 21)"}
        << QStringList{"1|SR1|STEEL ROD|FERROUS|METALS|Kg|Rack A|30|100",
                       "3|IS3|IRON SHEET|FERROUS|METALS|Kg|<null>|0|0",
                       "4|BT4|BOLT|FASTENERS|HARDWARE|Kg|<null>|10|200"};
    // Bolt gets a source row for supplier 502, so having a supplier at all is not enough: the id
    // must be 501.
    QTest::newRow("a supplier's products")
        << all << QList<qint64>{} << qint64(501) << false
        << QStringList{"INSERT INTO PrdSource (PrdSourceId, PrdId, ActId) VALUES (2, 4, 502)"}
        << QStringList{"1|SR1|STEEL ROD|FERROUS|METALS|Kg|Rack A|30|100"};
    // The first value of the location field by its row key; another field's value is no location.
    QTest::newRow("first location by row key")
        << QList<qint64>{21} << QList<qint64>{} << qint64(0) << false
        << QStringList{"INSERT INTO PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) VALUES (90, 1, 1, "
                       "'Rack Z')",
                       "INSERT INTO PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) VALUES (91, 3, 2, "
                       "'Blue')",
                       "INSERT INTO PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) VALUES (92, 3, 1, "
                       "' Bin 4 ')"}
        << QStringList{"1|SR1|STEEL ROD|FERROUS|METALS|Kg|Rack A|30|100",
                       "3|IS3|IRON SHEET|FERROUS|METALS|Kg| Bin 4 |0|0"};
    // Names beyond ASCII in capitals by Qt's rules, blanks trimmed; a group of no row and a unit
    // of no row read as null; '' and NULL told apart only when the texts are read as stored.
    const QStringList texts{"UPDATE PrdMst SET PrdName = ' çelik rod ', PrdCode = '' WHERE PrdId = 1",
                            "UPDATE PrdMst SET PrdGrpId = 77, PrdUnit1Id = 9, PrdCode = NULL WHERE PrdId = 2",
                            "UPDATE PrdDetFld SET PrdFldVal = '' WHERE PrdId = 1"};
    // Product 2 is missing because the edit moved it to group 77, which is not among the groups
    // asked for. The empty code and location of product 1 come back as null here.
    QTest::newRow("texts read") << all << QList<qint64>{} << qint64(0) << false << texts
                                << QStringList{"1|<null>|ÇELIK ROD|FERROUS|METALS|Kg|<null>|30|100",
                                               "3|IS3|IRON SHEET|FERROUS|METALS|Kg|<null>|0|0",
                                               "4|BT4|BOLT|FASTENERS|HARDWARE|Kg|<null>|10|200",
                                               "5|LI5|LOST ITEM|ORPHANS|<null>|Kg|<null>|0|0"};
    // The same edits read by id: product 2 is found despite its unknown group, and its NULL code
    // stays null, while the empty code and location of product 1 stay empty. The name is still
    // trimmed and put in capitals, so storedTexts does not affect it.
    QTest::newRow("texts as stored") << QList<qint64>{} << QList<qint64>{2, 1} << qint64(0) << true << texts
                                     << QStringList{"2|<null>|COPPER WIRE|<null>|<null>|<null>|<null>|0|0",
                                                    "1||ÇELIK ROD|FERROUS|METALS|Kg||30|100"};
    // Id 99 has no product and is skipped without leaving a gap; the others keep the order of the
    // request, not that of their ids.
    QTest::newRow("by ids, in their order")
        << QList<qint64>{} << QList<qint64>{4, 99, 1, 5} << qint64(0) << false << QStringList{}
        << QStringList{"4|BT4|BOLT|FASTENERS|HARDWARE|Kg|<null>|10|200",
                       "1|SR1|STEEL ROD|FERROUS|METALS|Kg|Rack A|30|100",
                       "5|LI5|LOST ITEM|ORPHANS|<null>|Kg|<null>|0|0"};
}

// An empty id list selects ofGroups; with ids given, the groups and supplier of the row are not
// used.
void TstStockSummaryProducts::products()
{
    QFETCH(QList<qint64>, groups);
    QFETCH(QList<qint64>, ids);
    QFETCH(qint64, supplierId);
    QFETCH(bool, stored);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, expected);
    TestDb t;
    StockFixture fx(t);
    // The edits must run before the first read. They do not reach the next data row, as the
    // database and fixture are built anew on every call.
    for (const QString& sql : edits)
        db::exec(fx.files.masters, sql);
    StockSummaryProducts::Columns columns;
    columns.location = true;
    columns.levels = true;
    columns.storedTexts = stored;
    const QList<StockSummaryProducts::Product> products =
        ids.isEmpty() ? StockSummaryProducts::ofGroups(fx.files.masters, 1, groups, supplierId, columns)
                      : StockSummaryProducts::ofIds(fx.files.masters, 1, ids, columns);
    QCOMPARE(summaryProductsLines(products), expected);
    // Without the location and levels asked for, neither is read.
    columns.location = false;
    columns.levels = false;
    // The same choice is read again from unchanged masters, so only the two switches differ. Steel
    // Rod, for one, had Rack A, 30 and 100 in the first read of the unedited rows.
    for (const StockSummaryProducts::Product& p :
         ids.isEmpty() ? StockSummaryProducts::ofGroups(fx.files.masters, 1, groups, supplierId, columns)
                       : StockSummaryProducts::ofIds(fx.files.masters, 1, ids, columns)) {
        // Testing for null and not for empty matters: with storedTexts still set, a location that
        // was read as '' would be empty but not null.
        QVERIFY(p.location.isNull());
        QCOMPARE(p.minLevel, 0.0);
        QCOMPARE(p.maxLevel, 0.0);
    }
}

// Each product's place in the window's order: null main group first, then by main group, sub
// group and name (in capitals, as the rows show it).
void TstStockSummaryProducts::ranks_data()
{
    QTest::addColumn<QList<qint64>>("groups"); // empty: by the ids
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("expected"); // "id:rank" in the list's order
    const QList<qint64> all{21, 22, 23, 24};
    const QStringList renamed{"UPDATE PrdMst SET PrdName = 'anvil' WHERE PrdId = 1"};
    // Lost Item has no main group and gets 0, Bolt in HARDWARE 1. In METALS, FERROUS comes before
    // NON FERROUS: Iron Sheet 2, Steel Rod 3, Copper Wire 4.
    QTest::newRow("every group") << all << QList<qint64>{} << QStringList{} << "1:3,2:4,3:2,4:1,5:0";
    // Ranks count only the products returned, so Steel Rod is 2 here against 3 in the full list,
    // and the unknown id 99 uses up no rank.
    QTest::newRow("by ids") << QList<qint64>{} << QList<qint64>{4, 99, 1, 5} << QStringList{}
                            << "4:1,1:2,5:0";
    // The new name is in small letters on purpose: by character code "anvil" would sort after any
    // name starting with a capital. Compared in capitals it passes Iron Sheet, and the two swap
    // ranks 2 and 3.
    QTest::newRow("a name moved up") << all << QList<qint64>{} << renamed << "1:2,2:4,3:3,4:1,5:0";
    QTest::newRow("a name moved up, by ids")
        << QList<qint64>{} << QList<qint64>{3, 1} << renamed << "3:1,1:0";
}

// The list keeps its own order and the rank is carried as a value, so both are checked together in
// one string.
void TstStockSummaryProducts::ranks()
{
    QFETCH(QList<qint64>, groups);
    QFETCH(QList<qint64>, ids);
    QFETCH(QStringList, edits);
    QFETCH(QString, expected);
    TestDb t;
    StockFixture fx(t);
    for (const QString& sql : edits)
        db::exec(fx.files.masters, sql);
    // Default columns are enough, since a rank depends on the groups and the name and not on
    // location or levels.
    const QList<StockSummaryProducts::Product> products =
        ids.isEmpty() ? StockSummaryProducts::ofGroups(fx.files.masters, 1, groups, 0, {})
                      : StockSummaryProducts::ofIds(fx.files.masters, 1, ids, {});
    QStringList got;
    for (const StockSummaryProducts::Product& p : products)
        got << QStringLiteral("%1:%2").arg(p.id).arg(p.rank);
    QCOMPARE(got.join(u','), expected);
}

ZENTAVO_TEST_GUILESS_MAIN(TstStockSummaryProducts)
#include "tst_stocksummaryproducts.moc"
