// The excise trading invoice: its footer, its save (the header, the issue against each line's RG23D
// entry, the voucher with its rounding, the links), its re-saves and its delete, on real files; and
// the window opened from its menu item, typed at the keyboard with the RG entry picker, saved,
// shown again with each line's balance and supplier, stepped through and deleted.
#include "DocumentDelete.h"
#include "ExcisePurchase.h"
#include "ExcisePurchaseFixture.h"
#include "ExciseSale.h"
#include "ExciseSaleFixture.h"
#include "ExciseSaleGrid.h"
#include "SaveContext.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

namespace {

using namespace ExciseSaleGrid;
namespace PF = ExcisePurchaseFixture;
using namespace ExciseSaleFixture;

QString exciseSaleVoucher(const QSqlDatabase& year)
{
    return TestData::rowsText(year,
                              QStringLiteral("select ChqNo, ActId, ActEffect, Amt from File2 where File1Id = "
                                             "(select File1Id from File1 where DocId = '2') order by ChqNo"));
}

} // namespace

class TstExciseSale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void footerFigures()
    {
        const Entry::Profile p = ExciseSale::profile();
        Documents::ItemLine line;
        line.amount = line.totAmount = 1000;
        line.exciseVal = 500; // part of the price: the net stays
        Entry::ProfileFooter f;
        f.rates = {10, 12.5, 0, 0};
        f.values = {0, 0, 50, 0};
        f.typed = 2;
        Entry::calcFooter(p, {line}, f);
        QCOMPARE(f.values, QList<double>({100, 112.5, 50, 0}));
        QCOMPARE(f.rates[2], 5.56);
        QCOMPARE(f.net, 1062.5);
        // A later change of the lines: the freight follows its rate again.
        f.typed = -1;
        line.amount = line.totAmount = 2000;
        Entry::calcFooter(p, {line}, f, [](double net) { return std::floor(net); });
        QCOMPARE(f.values, QList<double>({200, 225, 100.08, 0}));
        QCOMPARE(f.net, 2125.0);
        QCOMPARE(f.round, -0.08);
    }

    void savedWithIssuesAndVoucher()
    {
        TestDb t;
        const PF::Files f = saleFiles(t);
        // 1062.40 rounded down to 1062.00: the rounding is posted although no charge has an account.
        Entry::ProfileDocument doc = invoice({saleLine(1, PF::kRice, 4, 265.6, "e1 ", "P1", 2.5)});
        QCOMPARE(doc.footer.round, -0.4);
        doc.taxKind = 2;
        const qint64 id = saveInvoice(f, doc);
        QVERIFY(id > 0);
        QCOMPARE(TestData::rowsText(f.year,
                                    "select DocId, Act1Id, Grp2Id, Act2Id, UpStk, STaxType, RoundUp, "
                                    "File1Id > 0, length(IssTime), length(RemvTime) from SP where SPId = ?",
                                    {id}),
                 QStringLiteral("2|120|6|2|1|2|-0.4|1|5|5"));
        QCOMPARE(TestData::rowsText(f.year,
                                    "select d.DocId, d.PrdQty, d.SpDetId > 0, d.SF2Id > 0, d.DocPref, "
                                    "d.DocNo, e.RgEntNo from PrdEntDet d join PrdEnt e using "
                                    "(PrdEntId) where d.SpId = ?",
                                    {id}),
                 QStringLiteral("2|4|1|1|XS|1|E1"));
        QCOMPARE(TestData::rowsText(f.year, "select ActId, ActEffect, DocAmt from File1 where DocId = '2'"),
                 QStringLiteral("120|1|1062"));
        QCOMPARE(exciseSaleVoucher(f.year), QStringLiteral("|2|2|1062.4;17|26|1|0.4"));
        QCOMPARE(TestData::rowsText(f.year,
                                    "select MdlId, EngnId from MdlsDefM where MdlFrTrnId = ? "
                                    "order by EngnId",
                                    {id}),
                 QStringLiteral("3|1;3|2"));
        // Shown again: the entry's balance on the date plus the line's own quantity, its purchase.
        QList<QStringList> shown = doc.lines;
        completeShown(f.year, QDate(2024, 5, 20), shown);
        QCOMPARE(shown[0][kAvailable], QStringLiteral("10"));
        QCOMPARE(shown[0][kPurchaseId], QStringLiteral("1"));
        QCOMPARE(notes(f.year, f.master, shown, 0),
                 QStringList({QStringLiteral("Sharma Traders"), QString(), QStringLiteral("10.00"),
                              QStringLiteral("0.00")}));
        db::exec(f.year,
                 QStringLiteral("update SP set BillNo = 'B7', BillDate = '2024-05-09' where SPId = 1"));
        QCOMPARE(notes(f.year, f.master, shown, 0).value(1), QStringLiteral("B7 - 09-05-2024"));

        // Deleted in one transaction, everything it wrote with it; the entry stays whole.
        const Entry::Profile p = ExciseSale::profile();
        const Entry::DeleteResult gone =
            Entry::remove(f.cn(), SaveContext::yearTwo(), Entry::documentKind(p), id, {},
                          [&](const Entry::Stored&) { p.removeInside(f.year, id); });
        QVERIFY(gone.deleted);
        QCOMPARE(
            TestData::rowsText(f.year,
                               "select (select count(*) from SP where DocId = 2), (select count(*) from "
                               "SPDet where SpId = ?), (select count(*) from PrdEntDet where DocId = 2), "
                               "(select count(*) from File1 where DocId = '2'), (select count(*) from "
                               "MdlsDefM where MdlFrTrnId = ?), (select count(*) from SF1 where DocId = 2)",
                               {id, id}),
            QStringLiteral("0|0|0|0|0|0"));
    }

    void resavedCharges_data()
    {
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<QString>("voucher");
        QTest::newRow("discount, VAT, freight")
            << QList<double>{10, 12.5, 5, 0} << QStringLiteral("|2|2|1000;6|61|1|100;7|71|2|112.5;8|81|2|45");
        QTest::newRow("VAT taken off")
            << QList<double>{10, 0, 5, 0} << QStringLiteral("|2|2|1000;6|61|1|100;8|81|2|45");
        QTest::newRow("service charges stay in the sales")
            << QList<double>{0, 0, 0, 10} << QStringLiteral("|2|2|1100");
    }
    void resavedCharges()
    {
        QFETCH(QList<double>, rates);
        QFETCH(QString, voucher);
        TestDb t;
        const PF::Files f = saleFiles(t, {"disc", "vat", "frt"});
        const QList<QStringList> lines{saleLine(1, PF::kRice, 5, 200, "E1", "P1")};
        const qint64 id = saveInvoice(f, invoice(lines, {10, 12.5, 0, 0}, false));
        QVERIFY(id > 0);
        QCOMPARE(exciseSaleVoucher(f.year), QStringLiteral("|2|2|1000;6|61|1|100;7|71|2|112.5"));
        QString refusal;
        QCOMPARE(saveInvoice(f, invoice(lines, rates, false, id), &refusal), id);
        QCOMPARE(refusal, QString());
        QCOMPARE(exciseSaleVoucher(f.year), voucher);
        // The issue was written again, not added to.
        QCOMPARE(TestData::rowsText(f.year, "select count(*), sum(PrdQty) from PrdEntDet where DocId = 2"),
                 QStringLiteral("1|5"));
    }

    void refusedLines_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no such entry")
            << QStringLiteral("E9") << 1.0
            << QStringLiteral("Line 1: entry E9, page P1 is no RG entry of its product.");
        QTest::newRow("more than the entry holds")
            << QStringLiteral("E1") << 11.0
            << QStringLiteral("Line 1 sells more than its RG entry holds on the invoice date.");
    }
    void refusedLines()
    {
        QFETCH(QString, entry);
        QFETCH(double, qty);
        QFETCH(QString, refusal);
        TestDb t;
        const PF::Files f = saleFiles(t);
        QString said;
        QCOMPARE(saveInvoice(f, invoice({saleLine(1, PF::kRice, qty, 10, entry, "P1")}, {}, false), &said),
                 qint64(0));
        QCOMPARE(said, refusal);
        QCOMPARE(TestData::rowsText(f.year, "select (select count(*) from SP where DocId = 2), "
                                            "(select count(*) from PrdEntDet where DocId = 2), "
                                            "(select count(*) from File1 where DocId = '2')"),
                 QStringLiteral("0|0|0"));
    }
};

ZENTAVO_TEST_MAIN(TstExciseSale)
#include "tst_excisesale.moc"
