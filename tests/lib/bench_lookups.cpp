// Benchmark: stock and balance look-ups over the benchmark year (BigYear: ZENTAVO_BENCH_DOCS
// documents, small inside the test run). It reports the time of one GetProductStock and one
// GetAccountBalance call (QBENCHMARK), and of one sub group's and one main group's stock; it
// asserts only the figures, worked from the year's recipe (and, at the test run's size, as
// literal figures), never a time.
#include "BigYear.h"
#include "Globals.h"
#include "LibActBal01.h"
#include "LibRG.h"
#include "TestDb.h"
#include "TestMain.h"

class BenchLookups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void productStock();
    void groupStock();
    void accountBalance_data();
    void accountBalance();

private:
    TestDb m_t;
    QSqlDatabase m_cn;
    int m_docs = 0;
};

namespace {

const QDate kLookupsYearEnd(2024, 3, 31);

// Closing stock of the products p with pick(p), from the year's recipe: product 1 opens with 500.
template <typename Pick> double lookupsRecipeStock(int docs, Pick pick)
{
    double qty = pick(BigYear::kBusiestProduct) ? 500 : 0;
    for (int i = 1; i <= docs; ++i) {
        const BigYear::Document d = BigYear::document(i, docs);
        if (pick(d.product))
            qty += d.qty;
    }
    return qty;
}

// Closing balance of an account from the year's recipe, debits positive; Sales opens at 5000 Cr.
double lookupsRecipeBalance(int docs, qint64 act)
{
    double balance = act == BigYear::kSales ? -5000 : 0;
    for (int i = 1; i <= docs; ++i) {
        const BigYear::Document d = BigYear::document(i, docs);
        if (d.party == act)
            balance += d.net * 1.125;
        if (act == BigYear::kSales)
            balance -= d.net;
        for (int k = 0; k < 4; ++k)
            if (d.chargeParty[k] == act)
                balance += d.charge[k];
    }
    return balance;
}

} // namespace

void BenchLookups::initTestCase()
{
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    m_docs = BigYear::documents();
    m_cn = BigYear::make(m_t, m_docs).year;
}

void BenchLookups::productStock()
{
    double qty = 0;
    QBENCHMARK
    {
        qty = LibRG::GetProductStock(kLookupsYearEnd, kLookupsYearEnd, BigYear::kBusiestProduct, m_cn, "CL",
                                     1, 2);
    }
    QCOMPARE(qty, lookupsRecipeStock(m_docs, [](qint64 p) { return p == BigYear::kBusiestProduct; }));
    if (m_docs == BigYear::kSmallDocuments)
        QCOMPARE(qty, 499.0); // 500 opening, one more sold than bought
}

void BenchLookups::groupStock()
{
    double group = 0;
    double mainGroup = 0;
    QBENCHMARK
    {
        group = LibRG::GetGroupStock(kLookupsYearEnd, kLookupsYearEnd, 2, m_cn, "CL", 1, 2);
        mainGroup = LibRG::GetMainGroupStock(kLookupsYearEnd, kLookupsYearEnd, 1, m_cn, "CL", 1, 2);
    }
    // Sub group 2 holds products 101..200; main group 1 sub groups 1..10, products 1..1000.
    QCOMPARE(group, lookupsRecipeStock(m_docs, [](qint64 p) { return p >= 101 && p <= 200; }));
    QCOMPARE(mainGroup, lookupsRecipeStock(m_docs, [](qint64 p) { return p <= 1000; }));
    if (m_docs == BigYear::kSmallDocuments) {
        QCOMPARE(group, 1.0);
        QCOMPARE(mainGroup, 498.0);
    }
}

void BenchLookups::accountBalance_data()
{
    QTest::addColumn<qint64>("act");
    QTest::addColumn<double>("small"); // at the test run's size
    QTest::newRow("Sales, on every document") << BigYear::kSales << -299950.0;
    QTest::newRow("a party") << qint64(1123) << 924.25;
}

void BenchLookups::accountBalance()
{
    QFETCH(qint64, act);
    QFETCH(double, small);
    double balance = 0;
    QBENCHMARK
    {
        balance = LibActBal01::GetAccountBalance(act, kLookupsYearEnd, "CL", m_cn, 1, 2);
    }
    QCOMPARE(balance, lookupsRecipeBalance(m_docs, act));
    if (m_docs == BigYear::kSmallDocuments)
        QCOMPARE(balance, small);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchLookups)
#include "bench_lookups.moc"
