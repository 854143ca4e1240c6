// The sales grid's layout as a table over the column map: which of the 43 numbered columns a
// company's settings show, which stay 0 wide (keeping their numbers), and the captions that follow
// the settings.
#include "GridRows.h"
#include "SalesGrid.h"
#include "TestMain.h"

#include <QTest>

using namespace Sales;
using Documents::GridColumn;

// QTest keeps every data cell by its meta type, so the settings struct is made known here, before
// addColumn and QFETCH use it. The macro belongs at global scope, hence the qualified name.
Q_DECLARE_METATYPE(Sales::InvoiceSettings)

namespace {

// Gives column numbers in layout order, not sorted, so a comparison with an ascending list checks
// the order of the shown columns as well as which they are.
QList<int> visibleOf(const QList<GridColumn>& columns)
{
    QList<int> shown;
    for (const GridColumn& c : columns)
        if (!c.hidden())
            shown << c.number;
    return shown;
}

// The columns a company without entry-form settings sees.
const QList<int> kDefaultVisible{0, 1, 2, 3, 6, 7, 8, 9, 10, 14, 15, 16, 17, 27, 28, 29, 30, 31, 33, 34, 35};

} // namespace

class TstSalesGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbersAreFixed()
    {
        // The other tests index the list with the column constants, at(SalesGrid::kRate) for one,
        // which holds only while position and number agree.
        const QList<GridColumn> columns = SalesGrid::columns(InvoiceSettings{}, false);
        QCOMPARE(columns.size(), SalesGrid::kColumnCount);
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(columns.at(i).number, i);
    }

    void visibleColumns_data()
    {
        QTest::addColumn<InvoiceSettings>("settings");
        QTest::addColumn<bool>("orderWindow");
        QTest::addColumn<QList<int>>("visible");

        QTest::newRow("no settings") << InvoiceSettings{} << false << kDefaultVisible;

        // The list comes by value, so kDefaultVisible stays as it is. A number not in the list is
        // passed over without complaint, so the drop lists must name columns that are shown by
        // default.
        auto without = [](QList<int> list, const QList<int>& drop) {
            for (int n : drop)
                list.removeAll(n);
            return list;
        };
        // Sorted after adding, because visibleOf reports in column order: column 5 appended at the
        // end would otherwise stand after 35.
        auto with = [](QList<int> list, const QList<int>& add) {
            list << add;
            std::sort(list.begin(), list.end());
            return list;
        };

        InvoiceSettings footerTax;
        footerTax.intTaxPlace = 1;
        QTest::newRow("tax in the footer") << footerTax << false << without(kDefaultVisible, {29, 30, 31});

        // Place 2 shows the same columns as untouched settings; of the values tried here only 1
        // takes the tax columns 29 to 31 away.
        InvoiceSettings rowTax;
        rowTax.intTaxPlace = 2;
        QTest::newRow("tax per row") << rowTax << false << kDefaultVisible;

        InvoiceSettings noFree;
        noFree.intFreeQtyOption = 2;
        noFree.intExumRateOption = 2;
        QTest::newRow("no free qty, no exempted rate")
            << noFree << false << without(kDefaultVisible, {7, 17});

        // With every switch on, 34 of the 43 columns show. Columns 4, 20 and 36 to 42 stay hidden
        // even then.
        InvoiceSettings all;
        all.intShowCapQty1 = 1;
        all.intSubDealer = 1;
        all.intShowMrp = 1;
        all.intShowBasicRate = 1;
        all.intShowDisc2 = 1;
        all.intShowExcise = 1;
        all.intShowAdminChrg = 1;
        QTest::newRow("every optional column")
            << all << false << with(kDefaultVisible, {5, 11, 12, 13, 18, 19, 21, 22, 23, 24, 25, 26, 32});

        for (int type : {1, 2, 3}) {
            InvoiceSettings s;
            s.intSalColType = type;
            // Layout 1 hides both 9 and 34, layout 2 only 9, layout 3 only 34.
            const QList<int> hidden = type == 1   ? QList<int>{9, 34}
                                      : type == 2 ? QList<int>{9}
                                                  : QList<int>{34};
            QTest::addRow("column layout %d", type) << s << false << without(kDefaultVisible, hidden);
        }

        // The order window is the second argument, not a setting: the same empty settings lose
        // column 35.
        QTest::newRow("order window") << InvoiceSettings{} << true << without(kDefaultVisible, {35});
    }
    void visibleColumns()
    {
        QFETCH(InvoiceSettings, settings);
        QFETCH(bool, orderWindow);
        QFETCH(QList<int>, visible);
        QCOMPARE(visibleOf(SalesGrid::columns(settings, orderWindow)), visible);
    }

    void discountCaption_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        // The captions are compared to the last blank, so the trailing one in "Disc Rate " counts.
        QTest::newRow("none") << 0 << "Disc Rate ";
        QTest::newRow("per cent of amount") << 1 << "Dis Rate A";
        QTest::newRow("per litre") << 2 << "Dis Rate L";
        QTest::newRow("per unit") << 3 << "Dis Rate Q";
        // An option outside 0 to 3 falls back to the plain caption.
        QTest::newRow("unknown") << 7 << "Disc Rate ";
    }
    void discountCaption()
    {
        QFETCH(int, option);
        QFETCH(QString, caption);
        InvoiceSettings s;
        s.intDiscOption = option;
        QCOMPARE(SalesGrid::columns(s, false).at(SalesGrid::kDiscRate).caption, caption);
    }

    // The product name gives way to the columns after it, down to its least width; it never grows
    // past its design.
    void productNameWidth_data()
    {
        QTest::addColumn<int>("designed");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("width");
        QTest::newRow("everything fits") << 579 << 700 << 1346 << 579;
        // 579 + 767 is 1346, the whole width, so nothing has to give way yet.
        QTest::newRow("exactly fits") << 579 << 767 << 1346 << 579;
        // 1346 - 1005 leaves 341, which lies between the least width and the design.
        QTest::newRow("gives way") << 579 << 1005 << 1346 << 341;
        // Only 146 would be left, so the width stops at the least, 240.
        QTest::newRow("down to its least") << 579 << 1200 << 1346 << 240;
        // The other columns alone exceed the window (600 - 1005 is negative); the result is still
        // 240, never a negative width.
        QTest::newRow("narrow window") << 579 << 1005 << 600 << 240;
        // The design also caps the least width: 146 is left and the least is 240, but a column
        // designed 120 wide stays at 120.
        QTest::newRow("designed narrower than the least") << 120 << 1200 << 1346 << 120;
    }
    void productNameWidth()
    {
        QFETCH(int, designed);
        QFETCH(int, others);
        QFETCH(int, available);
        QFETCH(int, width);
        QCOMPARE(SalesGrid::productNameWidth(designed, others, available), width);
    }

    void captionsAndEditors()
    {
        InvoiceSettings s;
        s.strCapQty1 = QStringLiteral("Bags");
        s.intRateDecimals = 3;
        const QList<GridColumn> c = SalesGrid::columns(s, false);
        QCOMPARE(c.at(SalesGrid::kQty1).caption, QStringLiteral("Bags"));
        // The caption is padded to 81 characters, 12 of text and 69 blanks, and the blanks are
        // part of the comparison.
        QCOMPARE(c.at(SalesGrid::kProduct).caption,
                 QStringLiteral("Product Name") + QString(69, QLatin1Char(' ')));
        QCOMPARE(c.at(SalesGrid::kQty).caption, QStringLiteral("Qty       "));
        QCOMPARE(c.at(SalesGrid::kProduct).objectName, QStringLiteral("cmbPrd"));
        QCOMPARE(c.at(SalesGrid::kUnit).objectName, QStringLiteral("cmbUnit"));
        QCOMPARE(c.at(SalesGrid::kTaxType).objectName, QStringLiteral("cmbPrdTax"));
        QCOMPARE(c.at(SalesGrid::kRate).decimals, 3);
        // The discount rate keeps 4 places although the rate's places were set to 3 above.
        QCOMPARE(c.at(SalesGrid::kDiscRate).decimals, 4);
        // Figures the window computes or looks up are never typed.
        for (int n : {0, 3, 4, 9, 17, 33, 36, 37, 38, 39, 40, 41, 42})
            QVERIFY2(!c.at(n).editable, qPrintable(QString::number(n)));
        // The message carries the column number, since a bare failure inside the loop would not
        // tell which column it was.
        for (int n : {1, 2, 6, 10, 15, 29, 34, 35})
            QVERIFY2(c.at(n).editable, qPrintable(QString::number(n)));
        QVERIFY(c.at(SalesGrid::kQty).rightAligned);
        QVERIFY(!c.at(SalesGrid::kRemarks).rightAligned);
    }

    // The rows of the engine take the layout as it stands: the serial column numbers the lines,
    // a figure is written with its column's places, hidden columns keep their cells.
    void rowsOverTheLayout()
    {
        Documents::GridRows rows(SalesGrid::columns(InvoiceSettings{}, false));
        QCOMPARE(rows.columnCount(), SalesGrid::kColumnCount);
        // enter() formats to the column's places, so "5" reads back as "5.00"; setText() below
        // stores its text as given.
        rows.enter(0, SalesGrid::kQty, QStringLiteral("5"));
        rows.enter(0, SalesGrid::kDiscRate, QStringLiteral("2.5"));
        rows.setText(0, SalesGrid::kProductId, QStringLiteral("17"));
        QCOMPARE(rows.text(0, SalesGrid::kSerial), QStringLiteral("1"));
        QCOMPARE(rows.text(0, SalesGrid::kQty), QStringLiteral("5.00"));
        QCOMPARE(rows.text(0, SalesGrid::kDiscRate), QStringLiteral("2.5000"));
        QCOMPARE(rows.number(0, SalesGrid::kProductId), 17.0);
        // Three cells were filled, but all in row 0, so they make one line.
        QCOMPARE(rows.lineCount(), 1);
    }
};

// The class with Q_OBJECT stands in a .cpp, so its moc file is included at the end, after the
// class it describes.
ZENTAVO_TEST_GUILESS_MAIN(TstSalesGrid)
#include "tst_salesgrid.moc"
