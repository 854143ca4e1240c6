// An RG23D entry's received and issued quantity before ("Op") and up to ("Cl") a date: only
// movements of documents that update stock count, of that entry only.
#include "RgEntryBalance.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QDate>
#include <QTest>

namespace {

// Entry 1: purchase 100 and opening 5, sales 30 and 20 before the 20th, a sale of 7 on the 20th,
// a sale of 11 that does not update stock; entry 2 has a receipt of 40 and an issue of 9.
void rgEntryBalanceFixture(const QSqlDatabase& year)
{
    TestData::Year y(year);
    // The id serves as the SpId that movements refer to. UpStk "1" marks a document that updates
    // stock, "2" one that does not.
    const auto doc = [&](qint64 spId, int docId, const QString& date, const QString& upStk) {
        y.document(TestData::Doc(docId, QStringLiteral("EX"), spId)
                       .id(spId)
                       .date(date)
                       .set(QStringLiteral("UpStk"), upStk));
    };
    // A movement finds its document through DocId and SpId together, so both must match a doc()
    // call below. The date is stored again on the movement and is kept equal to the document's.
    const auto move = [&](qint64 id, qint64 entry, int docId, qint64 spId, const QString& date, double qty) {
        y.row(QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"), id,
              {{QStringLiteral("PrdEntId"), entry},
               {QStringLiteral("DocId"), docId},
               {QStringLiteral("SpId"), spId},
               {QStringLiteral("DocDate"), date},
               {QStringLiteral("PrdQty"), qty}});
    };
    // DocId 1 (purchase) and 202 (opening) bring goods in; 2 and 4 (sales) take them out.
    doc(1, 1, QStringLiteral("2024-04-10"), QStringLiteral("1"));
    doc(2, 202, QStringLiteral("2024-04-01"), QStringLiteral("1"));
    doc(3, 2, QStringLiteral("2024-05-01"), QStringLiteral("1"));
    doc(4, 4, QStringLiteral("2024-05-10"), QStringLiteral("1"));
    doc(5, 2, QStringLiteral("2024-05-20"), QStringLiteral("1"));
    // Same DocId and date as document 3, so UpStk is all that keeps its 11 out: counted, it would
    // turn the issues of 50 into 61.
    doc(6, 2, QStringLiteral("2024-05-01"), QStringLiteral("2"));
    move(1, 1, 1, 1, QStringLiteral("2024-04-10"), 100);
    move(2, 1, 202, 2, QStringLiteral("2024-04-01"), 5);
    move(3, 1, 2, 3, QStringLiteral("2024-05-01"), 30);
    move(4, 1, 4, 4, QStringLiteral("2024-05-10"), 20);
    move(5, 1, 2, 5, QStringLiteral("2024-05-20"), 7);
    move(6, 1, 2, 6, QStringLiteral("2024-05-01"), 11);
    // Entry 2 moves on documents 1 and 3, which entry 1 also uses, so a total taken by document
    // instead of by entry would come out wrong.
    move(7, 2, 1, 1, QStringLiteral("2024-04-10"), 40);
    move(8, 2, 2, 3, QStringLiteral("2024-05-01"), 9);
}

} // namespace

class TstRgEntryBalance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Part 2 asks for receipts and part 3 for issues; parts 1 and 4 give 0. "Op" stops before the
    // date, "Cl" includes it.
    void balance_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<qint64>("entry");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("period");
        QTest::addColumn<double>("qty");
        // 100 + 5 = 105.
        QTest::newRow("receipts before the date") << 2 << qint64(1) << "2024-05-20"
                                                  << "Op" << 105.0;
        // 30 + 20 = 50; the 7 issued on the 20th itself is left out.
        QTest::newRow("issues before the date") << 3 << qint64(1) << "2024-05-20"
                                                << "Op" << 50.0;
        // The same 50 plus the 7 of that day.
        QTest::newRow("a same-day issue counts at the close") << 3 << qint64(1) << "2024-05-20"
                                                              << "Cl" << 57.0;
        // Only the opening 5 of 1 April lies before 10 April; the purchase of 100 falls on the
        // date.
        QTest::newRow("a receipt on the date is not before it") << 2 << qint64(1) << "2024-04-10"
                                                                << "Op" << 5.0;
        // The opening is itself dated 1 April, so even it is not before the date.
        QTest::newRow("nothing before the first movement") << 2 << qint64(1) << "2024-04-01"
                                                           << "Op" << 0.0;
        // Document 3 issues 9 of this entry and 30 of entry 1; only the 9 may count.
        QTest::newRow("another entry") << 3 << qint64(2) << "2024-05-20"
                                       << "Cl" << 9.0;
        QTest::newRow("the opening part") << 1 << qint64(1) << "2024-05-20"
                                          << "Cl" << 0.0;
        QTest::newRow("an unknown part") << 4 << qint64(1) << "2024-05-20"
                                         << "Cl" << 0.0;
        // The period is matched by exact case: "CL" is neither period and gives 0, where "Cl"
        // would give 105.
        QTest::newRow("a period in another case") << 2 << qint64(1) << "2024-05-20"
                                                  << "CL" << 0.0;
        // No matching movement must come out as 0, not as an error.
        QTest::newRow("an unknown entry") << 2 << qint64(9) << "2024-05-20"
                                          << "Cl" << 0.0;
    }

    void balance()
    {
        QFETCH(int, part);
        QFETCH(qint64, entry);
        QFETCH(QString, date);
        QFETCH(QString, period);
        QFETCH(double, qty);
        // Each data row fills a year file from its own TestDb, so quantities do not add up from
        // row to row.
        TestDb t;
        const QSqlDatabase year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
        rgEntryBalanceFixture(year);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero: the rows
        // expecting 0.0 need an exact 0.
        QCOMPARE(RGMods::GetRGEntryBalance(year, part, entry, QDate::fromString(date, Qt::ISODate), period),
                 qty);
    }

    void remaining_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<double>("qty");
        // 105 received less 50 issued.
        QTest::newRow("purchase 100 and opening 5 less sales 30 and 20") << "Op" << 55.0;
        // 105 received less 57 issued, now that the 20th is included.
        QTest::newRow("less the same-day sale of 7") << "Cl" << 48.0;
    }

    void remaining()
    {
        QFETCH(QString, period);
        QFETCH(double, qty);
        TestDb t;
        const QSqlDatabase year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
        rgEntryBalanceFixture(year);
        QCOMPARE(RGMods::RGEntryRemaining(year, 1, QDate(2024, 5, 20), period), qty);
    }
};

ZENTAVO_TEST_MAIN(TstRgEntryBalance)
#include "tst_rgentrybalance.moc"
