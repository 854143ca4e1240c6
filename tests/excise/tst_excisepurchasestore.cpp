// The excise purchase and the opening stock excise on a real year file: the header, lines, stock,
// RG23D receipts and the accounts voucher a save writes; the numbers of the series; a re-save; the
// delete and its guard while a sale draws on one of the voucher's entries.
#include "DocumentLoad.h"
#include "ExcisePurchase.h"
#include "ExcisePurchaseFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

using namespace ExcisePurchaseFixture;
using TestData::rowsText;

// One line of 10 x 100.00 (gross 1000.00), the footer's rates 10, 5, 4, 10 and 1: net 901.17.
Entry::ProfileDocument excisePurchaseStoreVoucher(const QString& prefix = QStringLiteral("EX"),
                                                  qint64 number = 1)
{
    return voucher(ExcisePurchase::kPurchase, prefix, number,
                   {line(1, kRice, 10, 100, QStringLiteral("E1"), QStringLiteral("P1"))}, {10, 5, 4, 10, 1});
}

// A sale of 3 drawing on the entry (an issue movement of kind 2).
void excisePurchaseStoreIssue(const QSqlDatabase& year, qint64 entry)
{
    db::exec(year, "insert into SP (SPId, DocId, DocDate, UpStk) values (900, 2, '2024-05-20', '1')");
    db::exec(year,
             "insert into PrdEntDet (PrdEntId, DocId, SpId, DocDate, PrdQty) values (?, 2, 900, "
             "'2024-05-20', 3)",
             {entry});
}

} // namespace

class TstExcisePurchaseStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void posting_data()
    {
        QTest::addColumn<QStringList>("accounts");
        QTest::addColumn<QString>("file2");
        QTest::newRow("all four accounts") << QStringList{"disc", "vat", "sur", "tot"}
                                           << "|3|1|1000;6|60|2|145;7|70|1|34.2;10|80|1|3.42;11|90|1|8.55";
        QTest::newRow("a VAT account only") << QStringList{"vat"} << "|3|1|866.97;7|70|1|34.2";
        QTest::newRow("no definition") << QStringList{} << "|3|1|901.17";
    }

    void posting()
    {
        QFETCH(QStringList, accounts);
        QFETCH(QString, file2);
        TestDb t;
        const Files f = files(t, accounts);
        const qint64 id = save(f, excisePurchaseStoreVoucher());
        QVERIFY(id > 0);
        QCOMPARE(rowsText(f.year, "select DocId, ActId, ActEffect, DocAmt from File1"),
                 QStringLiteral("1|100|2|901.17"));
        QCOMPARE(
            rowsText(f.year, "select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 order by File2Id"),
            file2);
        QCOMPARE(rowsText(f.year,
                          "select round(sum(case ActEffect when '1' then Amt else -Amt end), 2) from File2"),
                 QStringLiteral("901.17"));
        QCOMPARE(rowsText(f.year,
                          "select Act1Id, Act2Id, UpStk, DiscVal, LessOthVal, STaxVal, SurVal, TOTVal, "
                          "SP.File1Id = File1.File1Id from SP, File1"),
                 QStringLiteral("3|100|1|100|45|34.2|3.42|8.55|1"));
        QCOMPARE(rowsText(f.year, "select MdlId, EngnId from MdlsDefM order by EngnId"),
                 QStringLiteral("3|1;3|2"));
    }

    void receipts()
    {
        TestDb t;
        const Files f = files(t);
        const qint64 first =
            save(f, voucher(ExcisePurchase::kPurchase, "EX", 1,
                            {line(1, kRice, 10, 100, "E1", "P1"), line(2, kRice, 5, 90, " e1", "p1 "),
                             line(3, kWheat, 2, 50, "E1", "P1")}));
        // A later voucher's receipt of the same product, entry and page joins the same entry.
        const qint64 second =
            save(f, voucher(ExcisePurchase::kPurchase, "EX", 2, {line(1, kRice, 4, 100, "E1", "P1")}));
        QVERIFY(first > 0 && second > 0);
        QCOMPARE(rowsText(f.year, "select PrdEntId, PrdId, RgEntNo, RgPgNo from PrdEnt order by PrdEntId"),
                 QStringLiteral("1|10|E1|P1;2|11|E1|P1"));
        QCOMPARE(rowsText(f.year, "select PrdEntId, DocId, SpId, PrdQty, DocDate, DocNo, "
                                  "SpDetId = (select SpDetId from SPDet s where s.SpId = d.SpId and s.SrNo = "
                                  "(select SrNo from SPDet x where x.SpDetId = d.SpDetId)), SF2Id > 0 "
                                  "from PrdEntDet d order by PrdEntDetId"),
                 QStringLiteral("1|1|1|10|2024-05-10|1|1|1;1|1|1|5|2024-05-10|1|1|1;2|1|1|2|2024-05-10|1|1|1;"
                                "1|1|2|4|2024-05-10|2|1|1"));
    }

    void openingStock()
    {
        TestDb t;
        const Files f = files(t, {"disc", "vat"});
        const qint64 id =
            save(f, voucher(ExcisePurchase::kOpeningStock, "OS", 1, {line(1, kRice, 7, 20, "O1", "1")}));
        QVERIFY(id > 0);
        QCOMPARE(rowsText(f.year, "select DocId, Act2Id, File1Id from SP"), QStringLiteral("202|0|0"));
        QCOMPARE(rowsText(f.year, "select DocId, PartyId, Qty from SF1 join SF2 using (SF1Id)"),
                 QStringLiteral("202|0|7"));
        QCOMPARE(rowsText(f.year, "select DocId, PrdQty from PrdEntDet"), QStringLiteral("202|7"));
        QCOMPARE(rowsText(f.year, "select count(*) from File1"), QStringLiteral("0"));
        QCOMPARE(rowsText(f.year, "select MdlId, EngnId from MdlsDefM"), QStringLiteral("3|2"));
    }

    void numbering()
    {
        TestDb t;
        const Files f = files(t);
        QVERIFY(save(f, excisePurchaseStoreVoucher("EX", 1)) > 0);
        // A number taken meanwhile moves on to the series' next; "ex " is the same series.
        QVERIFY(save(f, excisePurchaseStoreVoucher("ex ", 1)) > 0);
        // The opening stock keeps a series of its own.
        QVERIFY(save(f, voucher(ExcisePurchase::kOpeningStock, "EX", 1, {line(1, kRice, 1, 5, "O", "O")})) >
                0);
        QCOMPARE(rowsText(f.year, "select DocId, DocPref, DocNo from SP order by SPId"),
                 QStringLiteral("1|EX|1;1|ex|2;202|EX|1"));
    }

    void resave()
    {
        TestDb t;
        const Files f = files(t);
        Entry::ProfileDocument doc = excisePurchaseStoreVoucher();
        doc.id = save(f, doc);
        QVERIFY(doc.id > 0);
        // The lines, stock and receipts are written again with the voucher: nothing left behind.
        doc.lines = {line(1, kWheat, 6, 100, "E2", "P2")};
        doc.footer.net = 600;
        QVERIFY(save(f, doc) == doc.id);
        QCOMPARE(rowsText(f.year, "select count(*), sum(Qty) from SPDet"), QStringLiteral("1|6"));
        QCOMPARE(rowsText(f.year, "select count(*), sum(Qty) from SF2"), QStringLiteral("1|6"));
        QCOMPARE(rowsText(f.year, "select PrdEntId, PrdQty from PrdEntDet"), QStringLiteral("2|6"));
        // Once a sale draws on its entry, a receipt may not move; the rest of the voucher may.
        excisePurchaseStoreIssue(f.year, 2);
        doc.narration = QStringLiteral("checked");
        QVERIFY(save(f, doc) == doc.id);
        doc.lines = {line(1, kWheat, 5, 100, "E2", "P2")};
        QString refusal;
        QCOMPARE(save(f, doc, &refusal), 0);
        QCOMPARE(refusal, QStringLiteral("Against this purchase voucher some sales has been made.\r\n"
                                         "Therefore this voucher can not be deleted."));
        QCOMPARE(rowsText(f.year, "select PrdQty from PrdEntDet where DocId = 1"), QStringLiteral("6"));
        // A voucher deleted on another PC is not written again.
        db::exec(f.year, "delete from SP where SPId = ?", {doc.id});
        QCOMPARE(save(f, doc, &refusal), 0);
        QCOMPARE(refusal, QStringLiteral("Can't save. Somebody else has deleted this record."));
    }

    // A line of 10 x 100.00 with its own two discounts (30.00 and 20.00) and a duty of 40.00: the
    // voucher's gross and the supplier's credit are its total after the discounts with the duty
    // (990.00), and read back the line's total is 950.00.
    void lineDiscountsComeOffTheGross()
    {
        TestDb t;
        const Files f = files(t);
        QStringList l = line(1, kRice, 10, 100, QStringLiteral("E1"), QStringLiteral("P1"));
        l[ExcisePurchase::kDisc1Val] = QStringLiteral("30.00");
        l[ExcisePurchase::kDisc2Val] = QStringLiteral("20.00");
        l[ExcisePurchase::kTotal] = QStringLiteral("950.00");
        l[ExcisePurchase::kExTotal] = QStringLiteral("40.0000");
        const Entry::ProfileDocument doc = voucher(ExcisePurchase::kPurchase, "EX", 1, {l});
        QCOMPARE(doc.footer.gross, 990.0);
        QCOMPARE(doc.footer.net, 990.0);
        const qint64 id = save(f, doc);
        QVERIFY(id > 0);
        QCOMPARE(rowsText(f.year, "select ActId, ActEffect, DocAmt from File1"), QStringLiteral("100|2|990"));
        QCOMPARE(rowsText(f.year, "select DocAmt from AgA1"), QStringLiteral("990"));
        const Entry::Loaded loaded =
            Entry::load(f.year, Entry::documentKind(ExcisePurchase::profile(ExcisePurchase::kPurchase)), id,
                        {.year = f.year, .master = f.master});
        QCOMPARE(loaded.lines.size(), 1);
        QCOMPARE(loaded.lines[0][ExcisePurchase::kAmount], QStringLiteral("1000.00"));
        QCOMPARE(loaded.lines[0][ExcisePurchase::kTotal], QStringLiteral("950.00"));
    }

    void remove()
    {
        TestDb t;
        const Files f = files(t, {"disc", "vat", "sur", "tot"});
        const qint64 id = save(f, excisePurchaseStoreVoucher());
        QVERIFY(id > 0);
        excisePurchaseStoreIssue(f.year, 1);
        QCOMPARE(ExcisePurchaseFixture::remove(f, ExcisePurchase::kPurchase, id),
                 QStringLiteral("Against this purchase voucher some sales has been made.\r\n"
                                "Therefore this voucher can not be deleted."));
        QCOMPARE(rowsText(f.year, "select count(*) from SP where SPId = ?", {id}), QStringLiteral("1"));
        db::exec(f.year, "delete from PrdEntDet where SpId = 900");
        QCOMPARE(ExcisePurchaseFixture::remove(f, ExcisePurchase::kPurchase, id), QString());
        QCOMPARE(rowsText(f.year,
                          "select (select count(*) from SP where SPId <> 900), (select count(*) from SPDet), "
                          "(select count(*) from PrdEntDet), (select count(*) from SF1), "
                          "(select count(*) from SF2), (select count(*) from File1), "
                          "(select count(*) from File2), (select count(*) from MdlsDefM), "
                          "(select count(*) from PrdEnt)"),
                 QStringLiteral("0|0|0|0|0|0|0|0|1"));
    }
};

ZENTAVO_TEST_MAIN(TstExcisePurchaseStore)
#include "tst_excisepurchasestore.moc"
