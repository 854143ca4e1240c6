// What an entry still holds for an excise invoice: receipts up to the invoice's date less every
// issue of the year but the invoice's own, and the first line that would overdraw it.
#include "RgEntryRemaining.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Entry 1: received 10 on 1 May and 5 on 20 May; issued 4 on 25 May by invoice 3 and 2 on 10 May
// by invoice 4 (being saved again in some rows); invoice 5 does not update stock (issue 9).
void rgEntryRemainingFixture(const QSqlDatabase& year)
{
    TestData::Year y(year);
    const auto doc = [&](qint64 spId, int docId, const char* date, const char* upStk) {
        y.document(TestData::Doc(docId, QStringLiteral("EX"), spId)
                       .id(spId)
                       .date(QLatin1String(date))
                       .set(QStringLiteral("UpStk"), QLatin1String(upStk)));
    };
    // All movements belong to entry 1, so the expected balances depend on dates, invoice and UpStk
    // alone.
    const auto move = [&](qint64 id, int docId, qint64 spId, const char* date, double qty) {
        y.row(QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"), id,
              {{QStringLiteral("PrdEntId"), 1},
               {QStringLiteral("DocId"), docId},
               {QStringLiteral("SpId"), spId},
               {QStringLiteral("DocDate"), QLatin1String(date)},
               {QStringLiteral("PrdQty"), qty}});
    };
    doc(1, 1, "2024-05-01", "1");
    doc(2, 1, "2024-05-20", "1");
    doc(3, 2, "2024-05-25", "1");
    doc(4, 2, "2024-05-10", "1");
    // With its UpStk of "2" the 9 issued here must stay out; counted, it would bring the first
    // expected balance from 9 down to 0.
    doc(5, 2, "2024-05-10", "2");
    move(1, 1, 1, "2024-05-01", 10);
    move(2, 1, 2, "2024-05-20", 5);
    move(3, 2, 3, "2024-05-25", 4);
    move(4, 2, 4, "2024-05-10", 2);
    move(5, 2, 5, "2024-05-10", 9);
}

} // namespace

class TstRgEntryRemaining : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The date limits receipts only. Issues count whatever their date, except those of the invoice
    // passed in; 0 stands for an invoice not yet saved.
    void remaining_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("invoice");
        QTest::addColumn<double>("left");
        // 10 + 5 received, 4 + 2 issued: 9.
        QTest::newRow("after both receipts") << "2024-05-31" << qint64(0) << 9.0;
        // Only the 10 of 1 May has come in by 12 May, but the 4 issued on 25 May is still taken
        // off: 10 - 4 - 2 = 4. Otherwise a back-dated invoice could draw goods already issued
        // later.
        QTest::newRow("dated back: a later issue still counts") << "2024-05-12" << qint64(0) << 4.0;
        // Invoice 4 is being saved again, so its old issue of 2 is not held against it: 10 - 4 =
        // 6.
        QTest::newRow("its own issue given back") << "2024-05-12" << qint64(4) << 6.0;
        // Nothing received less 6 issued. The result is not cut off at zero.
        QTest::newRow("before any receipt") << "2024-04-30" << qint64(0) << -6.0;
    }

    void remaining()
    {
        QFETCH(QString, date);
        QFETCH(qint64, invoice);
        QFETCH(double, left);
        TestDb t;
        const QSqlDatabase year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
        rgEntryRemainingFixture(year);
        QCOMPARE(RGMods::entryRemaining(year, 1, QDate::fromString(date, Qt::ISODate), invoice), left);
    }

    void overdrawn_data()
    {
        QTest::addColumn<QList<double>>("qtys");
        QTest::addColumn<int>("line");
        QTest::newRow("fits exactly") << QList<double>{3, 1} << 0;
        QTest::newRow("the second line overdraws") << QList<double>{3, 1.5} << 2;
        QTest::newRow("tenths that sum to the balance") << QList<double>{0.1, 0.2, 3.7} << 0;
    }

    void overdrawn()
    {
        QFETCH(QList<double>, qtys);
        QFETCH(int, line);
        TestDb t;
        const QSqlDatabase year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
        rgEntryRemainingFixture(year);
        QList<RGMods::EntryDraw> draws;
        // Lines are numbered from 1, which leaves 0 free to mean that no line overdraws. All draw
        // on entry 1, so their quantities must be added up and not judged one by one.
        for (int i = 0; i < qtys.size(); ++i)
            draws << RGMods::EntryDraw{i + 1, 1, qtys[i]};
        QCOMPARE(RGMods::firstOverdrawnLine(year, draws, QDate(2024, 5, 12), 0), line);
    }
};

ZENTAVO_TEST_MAIN(TstRgEntryRemaining)
#include "tst_rgentryremaining.moc"
