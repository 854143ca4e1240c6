// The six variants of the order and challan family as data: each grid's columns (caption, padded
// length, alignment, editor, hidden id columns), the challan's columns by its settings, where
// each kind is stored and what it posts, and a line's figures written into each grid and read back.
#include "GridRows.h"
#include "ItemColumns.h"
#include "OrderGrid.h"
#include "OrderKind.h"
#include "TestMain.h"

#include <QTest>

using namespace Orders;

namespace {

// One column as "<right>caption/length editor[h]": ">Qty/12N", "   /3Rh" (a hidden id column).
QString orderKindLayout(const QList<Documents::GridColumn>& columns)
{
    // Turns the column list into one line of text, so that a moved, renamed or resized column
    // shows up as a plain string difference.
    QStringList out;
    for (const Documents::GridColumn& c : columns) {
        // R is the fallback: an editor kind other than Text, Amount or List is reported as
        // read-only.
        QString editor = QStringLiteral("R");
        if (c.editor == Documents::EditorKind::Text)
            editor = QStringLiteral("T");
        else if (c.editor == Documents::EditorKind::Amount)
            editor = QStringLiteral("N");
        else if (c.editor == Documents::EditorKind::List)
            editor = QStringLiteral("L");
        // The caption is printed trimmed but its length is taken with the padding. ">Qty/12N" is
        // thus a right-aligned "Qty" padded to 12 characters with an amount editor, and a change
        // in padding alone fails the test.
        out << (c.rightAligned ? QStringLiteral(">") : QString()) + c.caption.trimmed() + u'/' +
                   QString::number(c.caption.size()) + editor +
                   (c.hidden() ? QStringLiteral("h") : QString());
    }
    return out.join(u'|');
}

} // namespace

// Every check starts from a docId and goes through OrderGrid or documentKind, so the grid, the
// store and the figure columns of a form are held to the same column numbers.
class TstOrderKind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("layout");
        // Without settings the extra quantity column is still there as ">/0Nh", hidden and without
        // caption. Keeping its place means the later columns have the same numbers whether it
        // shows or not.
        QTest::newRow("frmDC without settings")
            << int(kChallan)
            << "Sr./3R|Prod.Code/10T|Product Name/78L|Bal. Stk./9R|>/0Nh|>Qty/12N|Unit/13L|>Rate/23N|"
               ">Amount/10N|>Disc %/8T|>Disc Val/10T|Tax/7L|>Tax %/9N|>Tax Val/12N|>Tot "
               "Amount/27N|/3Rh|/3Rh|/0Rh";
        // This challan has no unit column, so its rate follows the quantity directly. Its total is
        // read-only, while the one of frmDC can be edited.
        QTest::newRow("frmDC171") << int(kChallan171)
                                  << "Sr./3R|Prod.Code/10T|Product Name/78L|>Qty/12N|>Rate/23N|>Amount/23N|"
                                     ">Disc Rate/9N|>Disc value/11N|>Tot Amount/17R|/4Rh";
        QTest::newRow("frmGRN")
            << int(kGoodsReceived)
            << "Sr./3R|Prod.Code/10T|Product Name/64L|>Bal Stk/9R|>Qty/12N|Unit/9L|>Rate/27N|"
               ">Amount/28N|/4Rh|/3Rh";
        QTest::newRow("FrmSO")
            << int(kSalesOrder)
            << "Sr./3R|Prod.Code/9T|Product Name/82L|>Qty/10N|Unit/10L|>Rate/14N|>Amount/19N|"
               ">Disc Rate/9N|>Disc value/11N|>Tot Amount/17R|/3Rh|/3Rh";
        // Differs from FrmSO only in the caption of column 7, "Disc %age" padded to 11 in place of
        // "Disc Rate" padded to 9.
        QTest::newRow("FrmPO: the line discount is a percentage")
            << int(kPurchaseOrder)
            << "Sr./3R|Prod.Code/9T|Product Name/82L|>Qty/10N|Unit/10L|>Rate/14N|>Amount/19N|"
               ">Disc %age/11N|>Disc value/11N|>Tot Amount/17R|/3Rh|/3Rh";
        QTest::newRow("frmQuatation") << int(kQuotation)
                                      << "Sr./3R|Prod.Code/9T|Product Name/64L|>Qty/9N|Unit/10L|>Rate/22N|"
                                         ">Amount/23N|>Disc. %/14N|>Disc Val/14N|>Tax Type/11L|>Tax %/8N|"
                                         ">Tax Val/10N|>Total Amount/23R|/3Rh|/3Rh|/0Rh";
    }
    void layout()
    {
        QFETCH(int, docId);
        QFETCH(QString, layout);
        const QList<Documents::GridColumn> columns = OrderGrid::columns(docId);
        QCOMPARE(orderKindLayout(columns), layout);
        // The other order tests size their rows by columnCount, so it has to agree with the real
        // column list.
        QCOMPARE(int(columns.size()), variant(docId)->columnCount);
        // Each column's number must equal its position, because the variant's column numbers are
        // used directly as list indexes.
        for (int n = 0; n < columns.size(); ++n)
            QCOMPARE(columns.at(n).number, n);
    }

    // The challan shows its extra quantity column, 1000 twips wide, under the caption of its own
    // row, and writes rates with the sales window's decimals.
    void challanSettings()
    {
        // Two rows feed the challan: the sales row decides the rate decimals, the challan's own
        // row the extra quantity column and its caption.
        ChallanSource source;
        source.sales.ext1 = QStringLiteral("1111111111111111311");
        source.ext1 = QStringLiteral("0000000000000000001");
        source.capQty1 = QStringLiteral("Bags");
        const ChallanSettings settings = challanSettingsFrom(source);
        const QList<Documents::GridColumn> columns = OrderGrid::columns(kChallan, settings);
        QCOMPARE(columns.at(4).caption, QStringLiteral("Bags"));
        // At 15 twips to a pixel, 1000 twips are 66.67 pixels; the fraction is dropped.
        QCOMPARE(columns.at(4).width, 66);
        QCOMPARE(columns.at(7).decimals, 3);
        // The caption "Bags" stays set, yet the column goes back to width 0: a caption alone does
        // not show it.
        source.ext1.clear();
        QCOMPARE(OrderGrid::columns(kChallan, challanSettingsFrom(source)).at(4).width, 0);
    }

    // The terms grid takes no docId, so one layout serves all the forms.
    void terms()
    {
        QCOMPARE(orderKindLayout(OrderGrid::termColumns()),
                 QStringLiteral("Sr./3R|Terms/75L|Value/82T|/3Rh"));
    }

    // The issue value counts only where stock is true. For the orders and the quotation it is a
    // filler that is never compared.
    void kinds_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<bool>("issue");
        QTest::newRow("frmDC") << int(kChallan) << "SP/SPDet" << true << true;
        QTest::newRow("frmDC171") << int(kChallan171) << "SP/SPDet" << true << true;
        QTest::newRow("frmGRN") << int(kGoodsReceived) << "SP/SPDet" << true << false;
        QTest::newRow("FrmSO") << int(kSalesOrder) << "SPOrd/SPOrdDet" << false << false;
        QTest::newRow("FrmPO") << int(kPurchaseOrder) << "SPOrd/SPOrdDet" << false << false;
        // The quotation shares its tables with the challans but posts no stock, so the store says
        // nothing about the posting.
        QTest::newRow("frmQuatation") << int(kQuotation) << "SP/SPDet" << false << false;
    }
    void kinds()
    {
        QFETCH(int, docId);
        QFETCH(QString, store);
        QFETCH(bool, stock);
        QFETCH(bool, issue);
        const Entry::DocumentKind kind = documentKind(docId);
        QCOMPARE(kind.docId, docId);
        QCOMPARE(kind.store.header + u'/' + kind.store.lines, store);
        QCOMPARE(kind.posting.stock, stock);
        QVERIFY(!kind.posting.accounts);
        // Sale is the side that issues stock, so the challans must be on it and the goods received
        // note must not.
        if (stock)
            QCOMPARE(kind.posting.side == Entry::Side::Sale, issue);
        // A kind counts only its own docId in its number series, so two forms sharing a table do
        // not use up each other's numbers.
        QCOMPARE(kind.seriesKinds(), QList<int>{docId});
    }

    // One line written into each grid by the kind's figure columns lands in the columns the
    // variant names, with the texts the grid shows, and is read back whole.
    void figures_data()
    {
        // The cells are joined by bars, so a figure's place in the text is its column number: on
        // frmDC five bars come before 2.5, which puts the quantity in column 5. An empty place is
        // a column no figure was written to.
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("cells");
        QTest::newRow("frmDC") << int(kChallan) << "|||||2.5||12.346|30.87|10.00|3.09||5.00|1.39|29.17|||";
        QTest::newRow("frmDC171") << int(kChallan171) << "|||2.5|12.35|30.87|10.00|3.09|27.78|";
        // This grid has no discount or total column, so those figures of the line are simply not
        // written.
        QTest::newRow("frmGRN") << int(kGoodsReceived) << "||||2.5||12.35|30.87||";
        QTest::newRow("FrmSO") << int(kSalesOrder) << "|||2.5||12.35|30.87|10.00|3.09|27.78||";
        QTest::newRow("FrmPO") << int(kPurchaseOrder) << "|||2.5||12.35|30.87|10.00|3.09|27.78||";
        QTest::newRow("frmQuatation")
            << int(kQuotation) << "|||2.5||12.35|30.87|10.00|3.09||5.00|1.39|29.17|||";
    }
    void figures()
    {
        QFETCH(int, docId);
        QFETCH(QString, cells);
        ChallanSource source;
        // The same settings go to each kind, but only the challan is expected to show the rate as
        // 12.346; the others round it to 12.35.
        source.sales.ext1 = QStringLiteral("0000000000000000300");
        const Entry::DocumentKind kind = documentKind(docId, challanSettingsFrom(source));
        Documents::GridRows rows(OrderGrid::columns(docId, challanSettingsFrom(source)));
        rows.appendLine();
        Documents::ItemLine line;
        // The figures fit together: 2.5 x 12.346 = 30.865, rounded to 30.87; 10 % of that is 3.09,
        // leaving 27.78; 5 % tax on it is 1.39, which makes 29.17.
        line.qty = 2.5;
        line.rate = 12.346;
        line.amount = 30.87;
        line.discRate = 10;
        line.discValue = 3.09;
        line.taxRate = 5;
        line.taxVal = 1.39;
        // A grid without a tax rate column could not account for the tax in its total, so it gets
        // 27.78 instead of 29.17.
        line.totAmount = kind.column(variant(docId)->at.taxRate) ? 29.17 : 27.78;
        Documents::LineCalcOptions options;
        options.rateDecimals = docId == kChallan ? 3 : 2;
        Entry::writeLine(kind.columns, rows, 0, line, Documents::ItemLine{}, options, -1);
        QStringList shown = rows.lines().at(0);
        // Column 0 is the serial number and not one of the line's figures, so it is blanked in
        // this copy before comparing.
        shown[0].clear();
        QCOMPARE(shown.join(u'|'), cells);
        // Quantity and amount survive the trip through the cell texts unchanged. The rate would
        // not on the two-decimal grids, where 12.346 is held as 12.35, so it is not compared.
        const Documents::ItemLine back = Entry::lineOf(kind.columns, rows, 0);
        QCOMPARE(back.qty, 2.5);
        QCOMPARE(back.amount, 30.87);
    }
};

ZENTAVO_TEST_MAIN(TstOrderKind)
#include "tst_orderkind.moc"
