// The party's bill-wise item of the excise purchase and the excise trading invoice: written for a
// party on credit at the document's amount (none for the cash account), its settlements kept when
// the document is written again and taken away with it; a document stored without its item gets it
// on its next save.
#include "BillWise.h"
#include "ExcisePurchase.h"
#include "ExcisePurchaseFixture.h"
#include "ExciseSaleFixture.h"
#include "SaveContext.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

namespace PF = ExcisePurchaseFixture;
namespace SF = ExciseSaleFixture;

constexpr qint64 kExciseBillWiseCash = 1; // the company's cash account
constexpr qint64 kExciseBillWiseDebtor = 121;

// The sale's files with a customer among the sundry debtors.
PF::Files exciseBillWiseFiles(TestDb& t)
{
    const PF::Files f = SF::saleFiles(t);
    TestData::Masters(f.master).account(kExciseBillWiseDebtor, QStringLiteral("Mehta Stores"), 4);
    return f;
}

// The invoice XS/1 of qty Rice at 105.00 or the purchase EX/1 of qty Wheat at 50.00 for the party,
// its settlement saved as the dialog offers it; id: the stored document written again. The key.
qint64 exciseBillWiseSave(const PF::Files& f, bool sale, qint64 party, double qty, qint64 id = 0)
{
    const Entry::Settle asOffered = [](BillWise::Proposal&) { return BillWise::Outcome::Saved; };
    Entry::ProfileDocument d =
        sale ? SF::invoice({SF::saleLine(1, PF::kRice, qty, 105, QStringLiteral("E1"), QStringLiteral("P1"))},
                           {}, false, id)
             : PF::voucher(ExcisePurchase::kPurchase, QStringLiteral("EX"), 1,
                           {PF::line(1, PF::kWheat, qty, 50, QStringLiteral("E7"), QStringLiteral("P7"))});
    d.id = id;
    d.partyId = party;
    QString refusal;
    const qint64 saved =
        sale ? SF::saveInvoice(f, d, &refusal, asOffered) : PF::save(f, d, &refusal, asOffered);
    if (saved == 0)
        qWarning("refused: %s", qPrintable(refusal));
    return saved;
}

// The document's own items: kind, party, side, amount, outstanding.
QString exciseBillWiseItems(const QSqlDatabase& year, bool sale)
{
    QStringList out;
    QSqlQuery q = db::exec(year,
                           "select AgA1Id, DocId, ActId, ActEffect, DocAmt from AgA1 where DocPref = ? "
                           "order by AgA1Id",
                           {sale ? QStringLiteral("XS") : QStringLiteral("EX")});
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString(),
                        QString::number(BillWise::outstanding(year, q.value(0).toLongLong())));
    return out.join(u';');
}

// The document's own settlements: the item settled (its kind) and the amount.
QString exciseBillWiseSettled(const QSqlDatabase& year, bool sale)
{
    return TestData::rowsText(year,
                              "select i.DocId, a.AdjAmt from AgA2 a join AgA1 i using (AgA1Id) "
                              "where a.DocPref = ? order by a.AgA2Id",
                              {sale ? QStringLiteral("XS") : QStringLiteral("EX")});
}

void exciseBillWiseKinds()
{
    QTest::addColumn<bool>("sale");
    QTest::addColumn<qint64>("party");
    QTest::newRow("invoice") << true << kExciseBillWiseDebtor;
    QTest::newRow("purchase") << false << PF::kSupplier;
}

} // namespace

class TstExciseBillWise : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pendingAtItsAmount_data()
    {
        QTest::addColumn<bool>("sale");
        QTest::addColumn<qint64>("party");
        QTest::addColumn<QString>("items");
        QTest::newRow("invoice on credit") << true << kExciseBillWiseDebtor << "2|121|1|420|420";
        QTest::newRow("invoice for cash") << true << kExciseBillWiseCash << "";
        QTest::newRow("purchase on credit") << false << PF::kSupplier << "1|100|2|500|500";
        QTest::newRow("purchase for cash") << false << kExciseBillWiseCash << "";
    }
    void pendingAtItsAmount()
    {
        QFETCH(bool, sale);
        QFETCH(qint64, party);
        QFETCH(QString, items);
        TestDb t;
        const PF::Files f = exciseBillWiseFiles(t);
        QVERIFY(exciseBillWiseSave(f, sale, party, sale ? 4 : 10) > 0);
        QCOMPARE(exciseBillWiseItems(f.year, sale), items);
    }

    // The party's balance of the other side is settled by the save; written again for more, the
    // settlement stays and the item takes the rest; deleted, the balance is open again.
    void settlementKeptAndTakenAway_data() { exciseBillWiseKinds(); }
    void settlementKeptAndTakenAway()
    {
        QFETCH(bool, sale);
        QFETCH(qint64, party);
        TestDb t;
        const PF::Files f = exciseBillWiseFiles(t);
        const Entry::Context c = SaveContext::yearTwo();
        BillWise::applyOnAccount(f.year,
                                 BillWise::openingBalanceDocument(c.companyId, c.yearId, c.locId, party,
                                                                  sale ? -100 : 100, c.yearFrom),
                                 sale ? 4 : 5, 100);
        const qint64 id = exciseBillWiseSave(f, sale, party, sale ? 4 : 10);
        QVERIFY(id > 0);
        QCOMPARE(exciseBillWiseSettled(f.year, sale), QStringLiteral("-1|100"));
        QCOMPARE(exciseBillWiseItems(f.year, sale),
                 sale ? QStringLiteral("2|121|1|320|320") : "1|100|2|400|400");
        QCOMPARE(exciseBillWiseSave(f, sale, party, sale ? 5 : 12, id), id);
        QCOMPARE(exciseBillWiseSettled(f.year, sale), QStringLiteral("-1|100"));
        QCOMPARE(exciseBillWiseItems(f.year, sale),
                 sale ? QStringLiteral("2|121|1|425|425") : "1|100|2|500|500");
        QVERIFY(sale ? SF::removeInvoice(f, id) : PF::remove(f, ExcisePurchase::kPurchase, id).isEmpty());
        QCOMPARE(exciseBillWiseItems(f.year, sale), QString());
        QCOMPARE(exciseBillWiseSettled(f.year, sale), QString());
        QCOMPARE(
            TestData::rowsText(f.year, "select DocAmt from AgA1 where DocId = -1 and ActId = ?", {party}),
            QStringLiteral("100"));
        QCOMPARE(BillWise::outstanding(
                     f.year, db::scalar(f.year, "select AgA1Id from AgA1 where DocId = -1").toLongLong()),
                 100.0);
    }

    // A document stored without its item (as saved before the item was written) gets it when it is
    // written again; nothing else writes it.
    void anItemMissingIsWrittenOnTheNextSave_data() { exciseBillWiseKinds(); }
    void anItemMissingIsWrittenOnTheNextSave()
    {
        QFETCH(bool, sale);
        QFETCH(qint64, party);
        TestDb t;
        const PF::Files f = exciseBillWiseFiles(t);
        const qint64 id = exciseBillWiseSave(f, sale, party, sale ? 4 : 10);
        QVERIFY(id > 0);
        db::exec(f.year, "delete from AgA1 where DocPref = ?",
                 {sale ? QStringLiteral("XS") : QStringLiteral("EX")});
        QCOMPARE(exciseBillWiseSave(f, sale, party, sale ? 4 : 10, id), id);
        QCOMPARE(exciseBillWiseItems(f.year, sale),
                 sale ? QStringLiteral("2|121|1|420|420") : "1|100|2|500|500");
    }
};

ZENTAVO_TEST_MAIN(TstExciseBillWise)
#include "tst_excisebillwise.moc"
