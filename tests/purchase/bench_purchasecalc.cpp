// Benchmark: a full recalculation of a 200-line purchase (every line renewed from its rate through
// three discounts, excise and cesses, tax, total, landing cost and profit, then the footer's charges,
// second discount and rounding), timed beside the same figures worked out by plain arithmetic with
// no step table, no line record and no footer record. It prints the median of both (ZENTAVO_BENCH_RUNS
// runs, 25 unless set) and asserts the figures, never a time. At full size:
//   ZENTAVO_BENCH_RUNS=1000 build-test/tests/purchase/tests_purchase bench_purchasecalc
#include "FooterCalc.h"
#include "MdlMisc.h"
#include "PurchaseFooterCalc.h"
#include "PurchaseLineCalc.h"
#include "Rounding.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

using Purchase::PurchaseFooter;
using Purchase::PurchaseLine;

namespace {

// The expected figures at the end of fullRecalculation hold for this count only.
constexpr int kBenchPurchaseLines = 200;

// One line's raw figures, the common source of both calculations: quantity, rate, three discount
// rates, excise and its two cess rates, tax rate, sales rate and extra value.
struct BenchPurchaseInput
{
    double qty, rate, dr, d2r, d3r, exr, ecr, her, tr, sr, extra;
};

BenchPurchaseInput benchPurchaseInput(int i)
{
    const double rate = 10.25 + i;
    return {double(1 + i % 7),  rate,       double(i % 3),         double(i % 4), double(i % 2), 12.36, 2, 1,
            i % 2 ? 5.0 : 12.5, rate * 1.2, i % 5 == 0 ? 3.5 : 0.0};
}

// benchPurchasePlain has the outcome of these choices written into its formulas, with tax worked
// out line by line, so a change here needs the same change there.
Documents::LineCalcOptions benchPurchaseOptions()
{
    Documents::LineCalcOptions o;
    o.discOption = 1;
    o.taxPlace = 2;
    o.exumRateOption = 2;
    return o;
}

// Both calculations round their net through this one function, so a difference between them cannot
// come from the final rounding.
double benchPurchaseRound(double net)
{
    return MdlMisc::RoundAmountBy(net, QStringLiteral("6"), 2);
}

// These four rates are repeated as fd, fao, flo and fd2 in benchPurchasePlain and must stay equal
// to them.
void benchPurchaseCharges(PurchaseFooter& f)
{
    f.discRate = 2;
    f.addOtherRate = 1;
    f.lessOtherRate = 0.5;
    f.disc2Rate = 1;
    f.intFooterEdited = Documents::None;
}

// The program: each line recalculated as after its rate was typed, then the footer and the profits.
PurchaseFooter benchPurchaseProgram(QList<PurchaseLine>& lines)
{
    const Documents::LineCalcOptions o = benchPurchaseOptions();
    PurchaseFooter f;
    benchPurchaseCharges(f);
    // The rates are taken after the charges are set and before the lines are worked out, since
    // each line's calculation receives them.
    const PurchaseLineCalc::FooterRates rates = PurchaseFooterCalc::ratesOf(f);
    for (PurchaseLine& l : lines)
        PurchaseLineCalc::CalculateRowValues(l, 10, o, rates);
    // The footer needs the finished lines, and the profit is asked for last, from both lines and
    // footer.
    PurchaseFooterCalc::CalculateNet(lines, f, {}, benchPurchaseRound);
    f.totalProfit = PurchaseFooterCalc::CalculateProfit(lines, f);
    return f;
}

// Fills only the typed-in figures; amounts, tax and totals are left to the calculation being
// timed.
QList<PurchaseLine> benchPurchaseLines()
{
    QList<PurchaseLine> lines;
    for (int i = 0; i < kBenchPurchaseLines; ++i) {
        const BenchPurchaseInput in = benchPurchaseInput(i);
        PurchaseLine l;
        l.qty = in.qty;
        l.rate = in.rate;
        l.discRate = in.dr;
        l.disc2Rate = in.d2r;
        l.disc3Rate = in.d3r;
        l.exciseRate = in.exr;
        l.ecRate = in.ecr;
        l.heCessRate = in.her;
        l.taxRate = in.tr;
        l.salesRate = in.sr;
        l.extraVal = in.extra;
        lines << l;
    }
    return lines;
}

// Halves go away from zero on both sides: 0.125 gives 0.13 and -0.125 gives -0.13.
double m2(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

struct BenchPurchasePlain
{
    double total, net, profit;
};

// The same figures by plain arithmetic: the formulas written out once, in one pass.
BenchPurchasePlain benchPurchasePlain()
{
    double total = 0, sub = 0, profit = 0;
    const double fd = 2, fao = 1, flo = 0.5, fd2 = 1;
    for (int i = 0; i < kBenchPurchaseLines; ++i) {
        const BenchPurchaseInput in = benchPurchaseInput(i);
        const double amount = m2(in.qty * in.rate);
        const double d1 = m2(amount * in.dr / 100), d2 = m2((amount - d1) * in.d2r / 100);
        const double d3 = m2((amount - d1 - d2) * in.d3r / 100);
        const double ex = m2((amount - d1 - d2 - d3) * in.exr / 100);
        const double duties = ex + m2(ex * in.ecr / 100) + m2(ex * in.her / 100);
        const double s = m2(in.qty * in.rate - (d1 + d2 + d3) + duties);
        const double tax = m2(s * in.tr / 100);
        total += m2(amount - d1 - d2 - d3 + duties + tax + in.extra);
        sub += s;
        const double a = in.rate * in.dr / 100, b = (in.rate - a) * in.d2r / 100;
        const double d = in.rate - a - b + (in.rate - a - b) * in.tr / 100;
        const double h = (d - d * fd / 100) * (1 + fao / 100);
        profit += m2((in.sr - m2(h - h * flo / 100)) * in.qty);
    }
    // Rounding to nine places drops the binary residue of adding 200 amounts before percentages
    // are taken.
    total = Rounding::halfAwayFromZero(total, 9);
    // With a total of 104014.57: discount 2080.29, other charge added 1019.34, other charge
    // deducted 514.77, leaving 102438.85. The second discount of 1024.39 gives 101414.46, which
    // benchPurchaseRound turns into 101414.00.
    const double dv = m2(total * fd / 100), ao = m2((total - dv) * fao / 100);
    const double lo = m2((total - dv + ao) * flo / 100);
    const double before = total - dv + ao - lo;
    const double net = m2(before - m2(m2(before) * fd2 / 100));
    (void)sub;
    return {total, benchPurchaseRound(net), m2(profit)};
}

// Needs at least one run, as at() throws on an empty list. An even count takes the upper of the
// two middle times. The median keeps a few slow runs from shifting the result.
template <typename Fn> qint64 benchPurchaseMedianNs(int runs, Fn fn)
{
    std::vector<qint64> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(t.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

class BenchPurchaseCalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullRecalculation();
};

void BenchPurchaseCalc::fullRecalculation()
{
    // An unset, non-numeric, zero or negative variable gives 25 runs.
    const int runs = qMax(1, qEnvironmentVariableIntValue("ZENTAVO_BENCH_RUNS") > 0
                                 ? qEnvironmentVariableIntValue("ZENTAVO_BENCH_RUNS")
                                 : 25);
    PurchaseFooter footer;
    BenchPurchasePlain plain{};
    // The lines are built anew inside the timed part because the calculation writes into them; the
    // plain side likewise makes its inputs while timed. The footer of the last run is kept for the
    // checks.
    const qint64 program = benchPurchaseMedianNs(runs, [&] {
        QList<PurchaseLine> lines = benchPurchaseLines();
        footer = benchPurchaseProgram(lines);
    });
    const qint64 direct = benchPurchaseMedianNs(runs, [&] { plain = benchPurchasePlain(); });
    // Nanoseconds are shown as microseconds, and a zero direct time prints the ratio 0 instead of
    // dividing by it.
    qInfo().noquote() << QStringLiteral(
                             "purchase recalculation, %1 lines: program %2 us, plain %3 us, ratio %4")
                             .arg(kBenchPurchaseLines)
                             .arg(program / 1000.0, 0, 'f', 1)
                             .arg(direct / 1000.0, 0, 'f', 1)
                             .arg(direct > 0 ? double(program) / double(direct) : 0.0, 0, 'f', 1);

    // The program and the plain arithmetic agree to the paisa.
    QCOMPARE(Documents::FooterCalc::moneyText(footer.totals.gross),
             Documents::FooterCalc::moneyText(plain.total));
    QCOMPARE(Documents::FooterCalc::moneyText(footer.net), Documents::FooterCalc::moneyText(plain.net));
    QCOMPARE(Documents::FooterCalc::moneyText(footer.totalProfit),
             Documents::FooterCalc::moneyText(plain.profit));
    // Fixed figures catch a change that moves both calculations alike, such as one to the shared
    // inputs or rounding, which the comparisons above would let through.
    QCOMPARE(Documents::FooterCalc::moneyText(footer.totals.gross), QStringLiteral("104014.57"));
    QCOMPARE(Documents::FooterCalc::moneyText(footer.net), QStringLiteral("101414.00"));
    QCOMPARE(Documents::FooterCalc::moneyText(footer.totalProfit), QStringLiteral("13620.60"));
}

ZENTAVO_TEST_GUILESS_MAIN(BenchPurchaseCalc)
#include "bench_purchasecalc.moc"
