// Benchmark: the product box of the sales grid over a company with 20,000 products. The list is
// loaded once when the window opens (benchmark `load`); each letter typed narrows it (benchmark
// `keystroke`: the eight letters of a name typed into a freshly opened box, fifty times; the
// result is the time per keystroke). The counts found are asserted, never a time.
#include "GridDelegate.h"
#include "ItemLists.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QCompleter>
#include <QElapsedTimer>
#include <QTest>
#include <memory>

namespace {

constexpr int kFilterProducts = 20000;

// Names "<Word> <n>": eight words, each with 2,500 products; word "Turmeric" among them.
void productFilterData(const QSqlDatabase& m)
{
    static const char* const words[] = {"Almond", "Basmati", "Cashew", "Dal",
                                        "Ghee",   "Jaggery", "Soap",   "Turmeric"};
    QList<db::Params> rows;
    rows.reserve(kFilterProducts);
    for (int i = 0; i < kFilterProducts; ++i)
        rows << db::Params{
            i + 1, QStringLiteral("%1 %2").arg(QLatin1String(words[i % 8])).arg(i, 5, 10, QLatin1Char('0'))};
    db::Transaction t(m);
    db::execBatch(m, QStringLiteral("INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (?, 1, ?)"), rows);
    t.commit();
}

} // namespace

class BenchProductFilter : public QObject
{
    Q_OBJECT
    TestDb m_files;
    QSqlDatabase m_masters;

private Q_SLOTS:
    void initTestCase()
    {
        m_masters = m_files.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
        productFilterData(m_masters);
    }

    void load()
    {
        QStandardItemModel model;
        QBENCHMARK
        {
            Entry::ItemLists::loadProducts(model, m_masters, 1);
        }
        QCOMPARE(model.rowCount(), kFilterProducts);
        QCOMPARE(model.item(0)->text(), QStringLiteral("Almond 00000"));
    }

    void keystroke()
    {
        QStandardItemModel model;
        Entry::ItemLists::loadProducts(model, m_masters, 1);
        const QString typed = QStringLiteral("turmeric");
        // Each opening of the box gets a filter of its own, so each round types into a fresh one.
        constexpr int kRounds = 50;
        int found = 0;
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < kRounds; ++round) {
            std::unique_ptr<QCompleter> filter(Documents::GridListFilter::make(&model, nullptr));
            for (int n = 1; n <= typed.size(); ++n) {
                filter->setCompletionPrefix(typed.left(n));
                found = filter->completionCount();
            }
        }
        // Reported as the benchmark's result: milliseconds per keystroke.
        QTest::setBenchmarkResult(double(clock.nsecsElapsed()) / 1e6 / (kRounds * typed.size()),
                                  QTest::WalltimeMilliseconds);
        QCOMPARE(found, kFilterProducts / 8);
        std::unique_ptr<QCompleter> filter(Documents::GridListFilter::make(&model, nullptr));
        filter->setCompletionPrefix(QStringLiteral("turmeric 0001"));
        QCOMPARE(filter->completionCount(), 1); // of 00010 to 00019 only 00015 is a Turmeric
        filter->setCompletionPrefix(QStringLiteral("Soap 0000"));
        QCOMPARE(filter->currentCompletion(), QStringLiteral("Soap 00006"));
    }
};

ZENTAVO_TEST_MAIN(BenchProductFilter)
#include "bench_productfilter.moc"
