// The sales grid's column table end to end: a line with every cell filled is saved and read back
// under settings that change what is stored and how cells are rebuilt (tax in the line or in the
// footer, the exempted rate, the second discount, the pack quantity, free quantity, a tax-inclusive
// rate, a copied document). The stored row and the loaded cells are compared as text, byte for byte.
#include "SalesGrid.h"
#include "SalesLoad.h"
#include "SalesSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace SalesSaveFixture;

namespace {

// A line with a figure or text in every cell a save reads.
QStringList salesColumnsLine()
{
    // Cells missing from the table below keep whatever line() put there. Indexing a QStringList
    // does not grow it, so line() must return a row longer than the highest column used here.
    QStringList l = line(1, kProduct, 4, 25.5);
    // The figures hang together: 4 x 25.5 = 102.00, less 2.5% (2.55) is 99.45, less 1.50 on each
    // of 4 (6.00) and 0.99 is 92.46. The total of 115.29 is not the sum that a load arrives at, so
    // a total that was rebuilt can be told from one that was merely carried over.
    const QList<QPair<int, QString>> cells{
        {SalesGrid::kCode, "R1"},
        {SalesGrid::kBatch, "B-17"},
        {SalesGrid::kQty1, "2.00"},
        {SalesGrid::kFreeQty, "1"},
        {SalesGrid::kLitres, "3"},
        {SalesGrid::kRate, "306.00"},
        {SalesGrid::kSubRate, "20.00"},
        {SalesGrid::kMrp, "30.00"},
        {SalesGrid::kBasicRate, "24.00"},
        {SalesGrid::kAmount, "102.00"},
        {SalesGrid::kDiscRate, "2.5"},
        {SalesGrid::kDiscValue, "2.55"},
        {SalesGrid::kExumRate, "1.50"},
        {SalesGrid::kDisc2Rate, "1.00"},
        {SalesGrid::kDisc2Value, "0.99"},
        {SalesGrid::kSubTotal, "92.46"},
        {21, "10.00"},
        {22, "9.85"},
        {23, "2.00"},
        {24, "0.20"},
        {25, "1"},
        {SalesGrid::kHECessValue, "0.1"},
        {SalesGrid::kAddRate, "1.00"},
        {SalesGrid::kAddValue, "1.09"},
        {SalesGrid::kTaxType, "VAT"},
        {SalesGrid::kTaxRate, "5.00"},
        {SalesGrid::kTaxValue, "5.49"},
        {SalesGrid::kAdminCharge, "0.50"},
        {SalesGrid::kTotal, "115.29"},
        {SalesGrid::kRemarks, "Keep dry and away from the sun, top side up"},
        {SalesGrid::kChallanNo, "DC7"},
        {SalesGrid::kBatchId, "5"},
        {SalesGrid::kTaxTypeId, "1"},
        {SalesGrid::kRateFactor, "12"}};
    for (const auto& c : cells)
        l[c.first] = c.second;
    return l;
}

} // namespace

// Qt Test runs each slot below as a test, except those ending in _data, which only supply rows to
// the slot of the same name. Each test run builds its own TestDb, so row counts and ids do not
// depend on the order of the tests.
class TstSalesColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedAndReadBack_data()
    {
        // QFETCH finds these columns by name and type, so a renamed or retyped column has to
        // change in savedAndReadBack() as well.
        QTest::addColumn<int>("taxPlace");
        QTest::addColumn<int>("exum");
        QTest::addColumn<int>("disc2");
        QTest::addColumn<int>("pickMode");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cells");
        // The rate of 306 is stored as 25.5 with the factor 12 beside it, and the load multiplies
        // them back. The remark is cut to its first 35 characters. The total returns as 115.19,
        // which is 109.70 plus the tax of 5.49, and not as the 115.29 that was typed.
        QTest::newRow("tax in the line")
            << 2 << 1 << 1 << 0 << false
            << "1|1|1|10|4|1|25.5|12|2.5|2.55|5|5.49|10|0|B-17||Keep dry and away from the sun, "
               "top||1|30|B-17|0|3|1|2|1.5|0|DC7 |0|20|2|0.2|9.85|1|0.1|0|0|24|0.5|1|0.99|0|1|1.09|0|0|0|0|0"
            << "1||Rice|-5.00|B-17|2.00|4.00|1||3|306|20.00|30.00|24.00|102.00|2.500|2.55|1.50|1.00|0.99|92."
               "46|10.00|9.85|2.00|0.20|1|0.1|1.00|1.09|VAT|5.00|5.49||115.19|Keep dry and away from the "
               "sun, top|DC7|10|1|5|0|1|0|12";
        // The stored row still holds the tax (5 and 5.49) and the hidden second discount (1 and
        // 0.99), but the loaded cells show zeros for both. Without that discount the total is
        // 99.45 + 9.85 + 0.20 + 0.10 + 1.09 = 110.69.
        QTest::newRow("tax in the footer")
            << 1 << 2 << 0 << 0 << false
            << "1|1|1|10|4|1|25.5|12|2.5|2.55|5|5.49|10|0|B-17||Keep dry and away from the sun, "
               "top|||30|B-17|0|3|1|2|0|0|DC7 |0|20|2|0.2|9.85|1|0.1|0|0|24|0.5|1|0.99|0|1|1.09|0|0|0|0|0"
            << "1||Rice|-5.00|B-17|2.00|4.00|1||3|306|20.00|30.00|24.00|102.00|2.500|2.55|0.00|0.00|0.00|109."
               "70|10.00|9.85|2.00|0.20|1|0.1|1.00|1.09|0|0|0||110.69|Keep dry and away from the sun, "
               "top|DC7|10|1|0|0|0|0|12";
        // The tax of 5.49 is shown but not added on top: total and subtotal are both 109.70. This
        // is also the one case where the admin charge of 0.50 comes back in its cell.
        QTest::newRow("tax-inclusive rate")
            << 2 << 2 << 1 << 3 << false
            << "1|1|1|10|4|1|25.5|12|2.5|2.55|5|5.49|10|0|B-17||Keep dry and away from the sun, "
               "top||1|30|B-17|0|3|1|2|0|0|DC7 |0|20|2|0.2|9.85|1|0.1|0|0|24|0.5|1|0.99|0|1|1.09|0|0|0|0|0"
            << "1||Rice|-5.00|B-17|2.00|4.00|1||3|306|20.00|30.00|24.00|102.00|2.500|2.55|0.00|1.00|0.99|109."
               "70|10.00|9.85|2.00|0.20|1|0.1|1.00|1.09|VAT|5.00|5.49|0.50|109.70|Keep dry and away from the "
               "sun, top|DC7|10|1|0|0|1|0|12";
        // The stored text is the same as in the first case, so the rounding belongs to the load:
        // 5.49 becomes 5.00 and the total drops from 115.19 to 114.70.
        QTest::newRow("copied, taxes rounded")
            << 2 << 1 << 1 << 0 << true
            << "1|1|1|10|4|1|25.5|12|2.5|2.55|5|5.49|10|0|B-17||Keep dry and away from the sun, "
               "top||1|30|B-17|0|3|1|2|1.5|0|DC7 |0|20|2|0.2|9.85|1|0.1|0|0|24|0.5|1|0.99|0|1|1.09|0|0|0|0|0"
            << "1||Rice|-5.00|B-17|2.00|4.00|1||3|306|20.00|30.00|24.00|102.00|2.500|2.55|1.50|1.00|0.99|92."
               "46|10.00|9.85|2.00|0.20|1|0.1|1.00|1.09|VAT|5.00|5.00||114.70|Keep dry and away from the "
               "sun, top|DC7|10|1|5|0|1|0|12";
    }

    // A return whose Free Qty (2) and first quantity (3) the settings now hide: loaded, held with
    // the bill and saved again, it keeps both figures rather than 0.
    void hiddenQuantitiesKeptThroughARoundTrip()
    {
        // The settings change between the first save and the load, so both quantities are written
        // while shown and read while hidden.
        TestDb t;
        const Files f = make(t);
        SalesSave::Document doc = invoice();
        doc.settings.intFreeQtyOption = 1;
        doc.settings.intShowCapQty1 = 1;
        doc.lines << line(1, kProduct, 1, 10);
        doc.footer.gross = doc.footer.net = 10;
        doc.attachedReturn = returnOf(doc, 1, 4, 25.5);
        doc.attachedReturn->lines[0][SalesGrid::kFreeQty] = "2";
        doc.attachedReturn->lines[0][SalesGrid::kQty1] = "3.00";
        const qint64 billId = save(f, doc).spId;
        // Qty3 holds the free quantity and Qty4 the first quantity. The %g format prints 3 and 3.0
        // alike, so the comparison does not depend on how SQLite stored the number.
        const QString returnRow =
            "select printf('%g|%g', Qty3, Qty4) from SPDet where SpId = (select SPId from SP "
            "where DocId = ?)";
        QCOMPARE(TestData::rowsText(f.year, returnRow, {Sales::kSalesReturn}), QString("2|3"));
        const qint64 returnId =
            db::scalar(f.year, "select SPId from SP where DocId = ?", {Sales::kSalesReturn}).toLongLong();
        // From here on both columns are hidden: 2 turns free quantity off, and 0 turns the first
        // quantity off.
        doc.settings.intFreeQtyOption = 2;
        doc.settings.intShowCapQty1 = 0;
        const SalesLoad::Loaded held = SalesLoad::read(f.year, f.master, doc.settings, false, returnId, 1, 2);
        QCOMPARE(held.lines.size(), 1);
        QCOMPARE(held.lines[0][SalesGrid::kFreeQty], QString("2"));
        QCOMPARE(held.lines[0][SalesGrid::kQty1], QString("3.00"));
        // With the id set, the next save is a re-save of the stored bill and not a new one.
        doc.spId = billId;
        // Only the lines are replaced by the loaded ones; the rest of the attached return stays as
        // it was built.
        doc.attachedReturn->lines = held.lines;
        save(f, doc);
        QCOMPARE(TestData::rowsText(f.year, returnRow, {Sales::kSalesReturn}), QString("2|3"));
    }

    void savedAndReadBack()
    {
        QFETCH(int, taxPlace);
        QFETCH(int, exum);
        QFETCH(int, disc2);
        QFETCH(int, pickMode);
        QFETCH(bool, copy);
        QFETCH(QString, stored);
        QFETCH(QString, cells);
        TestDb t;
        const Files f = make(t);
        SalesSave::Document doc = invoice();
        doc.settings.intTaxPlace = taxPlace;
        doc.settings.intExumRateOption = exum;
        doc.settings.intShowDisc2 = disc2;
        doc.settings.intTaxPickMode = pickMode;
        doc.settings.intShowCapQty1 = 1;
        doc.settings.intFreeQtyOption = 1;
        // Copying and tax rounding are switched on together, so the table does not tell which of
        // the two a difference comes from.
        doc.settings.intRoundTaxes = copy ? 1 : 0;
        doc.lines << salesColumnsLine();
        doc.footer.gross = 102;
        doc.footer.net = 102;
        const qint64 id = save(f, doc).spId;
        QVERIFY(id > 0);
        // The select takes every column in table order, so a column added to SPDet changes all the
        // expected texts. The database is new and the document has one line, hence a single row.
        QCOMPARE(TestData::rowsText(f.year, "select * from SPDet"), stored);
        const SalesLoad::Loaded l = SalesLoad::read(f.year, f.master, doc.settings, false, id, 1, 2, copy);
        QCOMPARE(l.lines.size(), 1);
        // Cells are joined in column order and an empty one shows as two bars in a row, so a
        // column moved or inserted in the grid shifts the expected text.
        QCOMPARE(l.lines.first().join(QLatin1Char('|')), cells);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included here,
// after the class.
ZENTAVO_TEST_MAIN(TstSalesColumns)
#include "tst_salescolumns.moc"
