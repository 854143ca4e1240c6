// A purchase grid row recalculated after an entry: the cells the calculation changed are rewritten
// as their columns show them (money with two decimals, the rate with the rate decimals, the
// sub-total as it results), every other cell keeps its stored text.
#include "PurchaseGrid.h"
#include "PurchaseLineCells.h"
#include "TestMain.h"

#include <QTest>

using namespace PurchaseGrid;

// Checks the step between stored cell texts and the line calculation: texts are read into figures,
// and only the changed ones are written back.
class TstPurchaseLineCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recalculate_data()
    {
        QTest::addColumn<QString>("settings"); // disc option, tax place, exempted-rate option, rate decimals
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("cells");    // "col=text" of the row before
        QTest::addColumn<QString>("expected"); // "col=text" after, for the columns named

        const QString example =
            QStringLiteral("6=10 10=25.00 12=10.0000 14=4 16=2 20=8 22=2 24=1 27=5 33=30");
        // The discount rate is stored as "10.0000" and must come back so. Rewriting every cell
        // would turn it into "10.00".
        QTest::newRow("tax in products, column 10")
            << "1 2 2 0" << int(kRate) << example
            << "11=250.00 12=10.0000 13=25.00 15=9.00 17=4.32 19=229.12 21=16.93 23=0.34 25=0.17 28=11.46 "
               "31=240.58 32=22.68 35=73.20";
        // 4 * 1.333 = 5.332 is exempted, so the sub-total is 94.668 and its cell shows three
        // decimals. The tax of 4.73 and the total, 94.668 + 4.73 + 5.332 = 104.73, are money with
        // two.
        QTest::newRow("exempted 1.333: the sub-total as it results")
            << "1 2 1 0" << int(kRate) << "6=4 10=25 18=1.333 27=5"
            << "19=94.668 28=4.73 31=104.73";
        QTest::newRow("amount on qty 3 with rate decimals 3") << "1 2 2 3" << int(kAmount) << "6=3 11=100.00"
                                                              << "10=33.333 11=100.00 19=100.00 31=100.00";
        // With three rate decimals a rewritten rate would read "10.000"; the stored "10" shows
        // that the cell was left alone.
        QTest::newRow("a quantity entry leaves the rate text as stored")
            << "1 2 2 3" << int(kQty) << "6=2 10=10"
            << "10=10 11=20.00";
        // The rate changes from 7 to 0 and is rewritten, while the amount is the same figure as
        // before and keeps its text "100" without decimals.
        QTest::newRow("amount on qty 0: rate 0") << "1 2 2 0" << int(kAmount) << "6=0 10=7 11=100"
                                                 << "10=0.00 11=100";
    }

    void recalculate()
    {
        QFETCH(QString, settings);
        QFETCH(int, col);
        QFETCH(QString, cells);
        QFETCH(QString, expected);

        Purchase::PurchaseSettings s;
        const QStringList o = settings.split(u' ');
        s.intDiscOpt = o.at(0).toInt();
        s.intTaxPlace = o.at(1).toInt();
        s.intExumOpt = o.at(2).toInt();
        s.intRateDec = o.at(3).toInt();
        QObject owner;
        auto* rows = new Documents::GridRows(PurchaseGrid::columns(s, false), &owner);
        // Creates all columns as empty texts, so a row's cells can be assigned by column number.
        QStringList line(kColumnCount);
        line[kProductId] = QStringLiteral("7");
        for (const QString& pair : cells.split(u' '))
            line[pair.section(u'=', 0, 0).toInt()] = pair.section(u'=', 1);
        rows->appendLine(line);

        // The footer rates are left empty; the landing cost of 22.68 is what the line calculation
        // gives with all four at 0.
        PurchaseLineCells::recalculate(*rows, 0, col, s, {});
        QStringList got, want;
        for (const QString& pair : expected.split(u' ')) {
            want << pair;
            const int c = pair.section(u'=', 0, 0).toInt();
            got << QString::number(c) + u'=' + rows->text(0, c);
        }
        QCOMPARE(got.join(u' '), want.join(u' '));
    }

    // The four settings have different values, so two options swapped in the mapping would show.
    void lineOptions()
    {
        Purchase::PurchaseSettings s;
        s.intDiscOpt = 3;
        s.intTaxPlace = 1;
        s.intExumOpt = 2;
        s.intRateDec = 4;
        const Documents::LineCalcOptions o = PurchaseLineCells::lineOptions(s);
        QCOMPARE(QList<int>({o.discOption, o.taxPlace, o.exumRateOption, o.rateDecimals}),
                 QList<int>({3, 1, 2, 4}));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseLineCells)
#include "tst_purchaselinecells.moc"
