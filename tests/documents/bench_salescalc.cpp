// Benchmark: a full recalculation of a 200-line sales document (every line renewed from its
// quantity through discounts, duties and tax, then the footer with its charges and rounding).
// QBENCHMARK reports the time of one recalculation (divided by 200, the time per line); the
// figures are asserted, never a time.
#include "FooterCalc.h"
#include "LineCalc.h"
#include "MdlMisc.h"
#include "TestMain.h"

#include <QTest>

using namespace Documents;

namespace {

constexpr int kBenchLines = 200;

QList<ItemLine> benchSalesLines()
{
    QList<ItemLine> lines;
    for (int i = 0; i < kBenchLines; ++i) {
        ItemLine l;
        l.qty = 1 + i % 7;
        l.rate = 10.25 + i;
        l.rateFac = i % 5 == 0 ? 12 : 0;
        l.discRate = i % 3;
        l.disc2Rate = i % 4;
        l.exciseRate = 12.36;
        l.ecRate = 2;
        l.heCessRate = 1;
        l.addRate = i % 2;
        l.taxTypeId = 1;
        l.taxRate = i % 2 ? 5 : 12.5;
        l.litresPerUnit = 0.5;
        lines << l;
    }
    return lines;
}

// Every line renewed as if its quantity were entered again, then the footer.
ItemFooter benchRecalculate(QList<ItemLine>& lines, const LineCalcOptions& o)
{
    for (ItemLine& l : lines)
        l = LineCalc::enter(LineCalc::Field::Qty, l, l.qty, o).line;
    ItemFooter f;
    f.discRate = 2;
    f.addOtherRate = 1;
    f.transportRate = 0.5;
    FooterCalc::CalcFooterAndNet(
        lines, f, o, [](double net) { return MdlMisc::RoundAmountBy(net, QStringLiteral("6"), 2); });
    return f;
}

} // namespace

class BenchSalesCalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullRecalculation();
};

void BenchSalesCalc::fullRecalculation()
{
    LineCalcOptions o;
    o.discOption = 1;
    o.taxPlace = 2;
    o.exumRateOption = 2;
    o.roundTaxes = true;
    QList<ItemLine> lines = benchSalesLines();
    ItemFooter footer;
    QBENCHMARK
    {
        footer = benchRecalculate(lines, o);
    }

    // The figures stay the same however often the document is recalculated.
    QList<ItemLine> once = benchSalesLines();
    const ItemFooter first = benchRecalculate(once, o);
    QCOMPARE(footer.net, first.net);
    QCOMPARE(footer.totals.gross, first.totals.gross);
    // Worked out apart from the program, in decimal arithmetic.
    QCOMPARE(FooterCalc::moneyText(footer.totals.gross), QStringLiteral("85623.93"));
    QCOMPARE(FooterCalc::moneyText(footer.discValue), QStringLiteral("1712.48"));
    QCOMPARE(FooterCalc::moneyText(footer.addOtherValue), QStringLiteral("839.11"));
    QCOMPARE(FooterCalc::moneyText(footer.transportValue), QStringLiteral("423.75"));
    QCOMPARE(FooterCalc::moneyText(footer.net), QStringLiteral("85174.00"));
}

ZENTAVO_TEST_GUILESS_MAIN(BenchSalesCalc)
#include "bench_salescalc.moc"
