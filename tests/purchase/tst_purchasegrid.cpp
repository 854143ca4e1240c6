// The purchase grid's layout from the settings record: which columns each option hides, captions
// and widths, the order window without its goods received note column, and the kinds on the entry
// engine (store, side, series of their own).
#include "DocumentSeries.h"
#include "PurchaseGrid.h"
#include "PurchaseKind.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QTest>

using namespace Purchase;

namespace {

// The hidden columns of a layout, ascending, as "4 12 13 ...".
QString purchaseGridHidden(const QList<Documents::GridColumn>& columns)
{
    // A width of 0 is what marks a column as hidden. The result is ascending only because the
    // layout comes in column order, which layout() checks before it uses this text.
    QStringList hidden;
    for (const Documents::GridColumn& c : columns) {
        if (c.width == 0)
            hidden << QString::number(c.number);
    }
    return hidden.join(QLatin1Char(' '));
}

} // namespace

// The slots with a _data partner run once for each row of it, a convention of Qt Test that rests
// on the names alone. Only seriesOfTheKind needs a database.
class TstPurchaseGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first text is read by position, counted from 1: "04" sets digit 2 to 4 and "002" sets
    // digit 3 to 2. Each row names the complete hidden list, so a column that vanishes by mistake
    // fails as well.
    void layout_data()
    {
        QTest::addColumn<QString>("ext1");
        QTest::addColumn<QString>("capCol1");
        QTest::addColumn<bool>("order");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<int>("captionColumn");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        // Always hidden: 19 and the keys 38 to 42; with no row also the fourth quantity (4), the
        // second discount (14, 15), the duties (20 to 25) and the extra charge (29, 30).
        const QString keys = QStringLiteral("38 39 40 41 42");
        // A figure column is at least as wide as "99999.99" (68), however short its caption.
        QTest::newRow("no row") << ""
                                << "" << false << "4 14 15 19 20 21 22 23 24 25 29 30 " + keys << 12
                                << "Disc %" << 68;
        // Columns 12 and 13, the discount's rate and value, go together. A hidden column also
        // loses its caption, hence the empty text with width 0.
        QTest::newRow("digit 2 = 4: no line discount")
            << "04"
            << "" << false << "4 12 13 14 15 19 20 21 22 23 24 25 29 30 " + keys << 12 << "" << 0;
        QTest::newRow("digit 2 = 1: on amount")
            << "01"
            << "" << false << "4 14 15 19 20 21 22 23 24 25 29 30 " + keys << 12 << "Disc % A" << 66;
        // Hides the same columns as the row before it; only the letter in the caption tells the
        // two ways of discounting apart.
        QTest::newRow("digit 2 = 3: on quantity")
            << "03"
            << "" << false << "4 14 15 19 20 21 22 23 24 25 29 30 " + keys << 12 << "Disc % Q" << 66;
        // Without shortage columns 5 and 8 go, and the remaining quantity in column 6 is called
        // plain "Qty".
        QTest::newRow("digit 3 = 2: no shortage")
            << "002"
            << "" << false << "4 5 8 14 15 19 20 21 22 23 24 25 29 30 " + keys << 6 << "Qty" << 68;
        // The blanks after the caption belong to the expected text, since captions are compared
        // exactly.
        QTest::newRow("digit 3 = 1: with shortage")
            << "001"
            << "" << false << "4 14 15 19 20 21 22 23 24 25 29 30 " + keys << 6 << "Rec Qty      " << 103;
        // Three digits work together here: 4, 5 and 10. Compared with no row, they also hide
        // columns 7, 18 and 26 to 28.
        QTest::newRow("tax in the footer, no free qty, no exempted rate")
            << "00012000020"
            << "" << false << "4 7 14 15 18 19 20 21 22 23 24 25 26 27 28 29 30 " + keys << 5 << "Doc Qty  "
            << 75;
        // The blanks hold positions 14, 16 and 18, so the later figures stand at 15, 17 and 19.
        // The caption starts at character 11 of its own text, after "01" and eight blanks. Column
        // 30 shows it with a blank in front, column 29 without.
        QTest::newRow("duties, second discount, fourth quantity and extra charge shown")
            << "0000000000000 1 0 1"
            << "01        Cartage" << false << "19 " + keys << 30 << " Cartage" << 100;
        // The settings are those of the row above, so column 36 in the hidden list comes from the
        // order flag alone.
        QTest::newRow("the order has no goods received note column")
            << "0000000000000 1 0 1"
            << "01        Cartage" << true << "19 36 " + keys << 29 << "Cartage" << 100;
    }

    // Goes from the raw settings text through settingsFrom to the finished columns, so a row
    // covers both the reading of the digits and the layout built from them.
    void layout()
    {
        QFETCH(QString, ext1);
        QFETCH(QString, capCol1);
        QFETCH(bool, order);
        QFETCH(QString, hidden);
        QFETCH(int, captionColumn);
        QFETCH(QString, caption);
        QFETCH(int, width);
        SettingsSource source;
        source.ext1 = ext1;
        source.capCol1 = capCol1;
        source.capQty1 = QStringLiteral("Bags");
        const QList<Documents::GridColumn> columns = PurchaseGrid::columns(settingsFrom(source), order);
        // Size and numbering are checked first because the lines below index the list by column
        // number. A failed QCOMPARE leaves the slot, so a short list is not indexed past its end.
        QCOMPARE(columns.size(), PurchaseGrid::kColumnCount);
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(columns[i].number, i);
        QCOMPARE(purchaseGridHidden(columns), hidden);
        QCOMPARE(columns[captionColumn].caption, caption);
        QCOMPARE(columns[captionColumn].width, width);
        // A hidden column takes no editor.
        for (const Documents::GridColumn& c : columns)
            QVERIFY2(c.width > 0 || !c.editable, qPrintable(QString::number(c.number)));
    }

    // Works from default settings without a settings record, so it also pins the defaults, such as
    // two decimals for the rate.
    void editors()
    {
        const QList<Documents::GridColumn> c = PurchaseGrid::columns(PurchaseSettings{}, false);
        // The 70 blanks are part of the caption and have to match exactly.
        QCOMPARE(c[PurchaseGrid::kProduct].caption,
                 QStringLiteral("Product Name") + QString(70, QLatin1Char(' ')));
        QCOMPARE(c[PurchaseGrid::kProduct].objectName, QStringLiteral("cmbPrd"));
        QCOMPARE(c[PurchaseGrid::kUnit].objectName, QStringLiteral("cmbUnit"));
        QCOMPARE(c[PurchaseGrid::kTaxType].objectName, QStringLiteral("cmbPrdTax"));
        QVERIFY(c[PurchaseGrid::kQty].isNumeric());
        QVERIFY(!c[PurchaseGrid::kTotal].editable);
        QVERIFY(!c[PurchaseGrid::kProfit].editable);
        // The landing cost can be typed into but is not treated as a numeric column, unlike the
        // quantity; total and profit take no typing at all.
        QVERIFY(c[PurchaseGrid::kLandingCost].editable && !c[PurchaseGrid::kLandingCost].isNumeric());
        QCOMPARE(c[PurchaseGrid::kRate].decimals, 2);
        PurchaseSettings fourDecimals;
        // Only this setting differs from the defaults, so the four decimals of the rate column can
        // come from nowhere else.
        fourDecimals.intRateDec = 4;
        QCOMPARE(PurchaseGrid::columns(fourDecimals, false)[PurchaseGrid::kRate].decimals, 4);
    }

    // The side travels as an int and is cast again in kinds() for the comparison.
    void kinds_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("posts");
        QTest::addColumn<int>("side");
        // The blank at the end of "Purchase " is part of the expected caption.
        QTest::newRow("purchase") << int(kPurchase) << "Purchase "
                                  << "SP" << true << int(Entry::Side::Purchase);
        // A return has the same header table as a purchase, so only the document kind keeps the
        // two apart; seriesOfTheKind relies on that.
        QTest::newRow("return") << int(kPurchaseReturn) << "Purchase Return"
                                << "SP" << true << int(Entry::Side::PurchaseReturn);
        QTest::newRow("excise mfg") << int(kExciseMfgPurchase) << "Purchase Excise Mfg"
                                    << "SP" << true << int(Entry::Side::Purchase);
        QTest::newRow("labour charges") << int(kLabourPurchase) << "Purchase Labour Charges"
                                        << "SP" << true << int(Entry::Side::Purchase);
        // An order has a header table of its own, posts neither stock nor accounts, and stands on
        // the sale side.
        QTest::newRow("order") << int(kPurchaseOrder) << "Purchase Order"
                               << "SPOrd" << false << int(Entry::Side::Sale);
    }

    void kinds()
    {
        QFETCH(int, docId);
        QFETCH(QString, caption);
        QFETCH(QString, header);
        QFETCH(bool, posts);
        QFETCH(int, side);
        QVERIFY(isPurchaseKind(docId));
        const Entry::DocumentKind kind = documentKind(docId);
        QCOMPARE(kind.caption, caption);
        QCOMPARE(kind.store.header, header);
        // One flag covers both postings: a kind here posts stock and accounts together or neither.
        QCOMPARE(kind.posting.stock, posts);
        QCOMPARE(kind.posting.accounts, posts);
        QCOMPARE(int(kind.posting.side), side);
        QCOMPARE(kind.columns.size(), PurchaseGrid::kColumnCount);
        // 7 is the kind that the purchase header test saves as a sale, so it must not count as a
        // purchase.
        QVERIFY(!isPurchaseKind(7));
    }

    // Each kind walks its own series in its own table: a return's and an order's documents are
    // never a purchase's.
    void seriesOfTheKind()
    {
        TestDb t;
        const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
        // The return shares prefix "P" with the first purchase, and the order reuses key 1, which
        // is possible because orders are kept in another table.
        TestData::Year(year)
            .document(TestData::Doc(kPurchase, "P", 1).id(1).date("2024-05-02"))
            .document(TestData::Doc(kPurchaseReturn, "P", 2).id(2).date("2024-05-03"))
            .document(TestData::Doc(kPurchase, "Q", 3).id(3).date("2024-05-01"))
            .order(TestData::Doc(kPurchaseOrder, "O", 1).id(1).date("2024-05-04"));
        // Both prefixes are in the result and key 2, the return, is not. Key 1 comes before key 3
        // although its date is later, so the series does not run by date.
        QCOMPARE(Entry::readSeries(year, documentKind(kPurchase), 1, 2, QString()).keys,
                 (QList<qint64>{1, 3}));
        // Goes by date, not by key: "P" of 2 May wins over "Q" of 1 May, which has the higher key
        // 3.
        QCOMPARE(Entry::latestPrefix(year, documentKind(kPurchase), 1, 2), QStringLiteral("P"));
        QCOMPARE(Entry::readSeries(year, documentKind(kPurchaseOrder), 1, 2, QString()).keys,
                 (QList<qint64>{1}));
        QCOMPARE(Entry::latestPrefix(year, documentKind(kPurchaseOrder), 1, 2), QStringLiteral("O"));
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseGrid)
#include "tst_purchasegrid.moc"
