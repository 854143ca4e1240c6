// The first-stage dealer's excise invoice on the text bill engine: one golden file for a short
// invoice (buyer and supplier with their details, a sales order named) and one whose items fill
// more than the item area (a description on three lines, no details, no order); and the print
// refused, with nothing written, when the purchase of the goods cannot be found.
#include "Globals.h"
#include "GoldenFile.h"
#include "MdlSDPrint.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextBillFixture.h"
#include "db/Query.h"

#include <QTest>

namespace {

constexpr qint64 kSdBuyer = 601, kSdSupplier = 602, kSdKg = 611, kSdBox = 621;
constexpr qint64 kSdPaint = 631, kSdPrimer = 632, kSdThinner = 633, kSdLong = 634;
constexpr qint64 kSdPurchase = 700, kSdInvoice = 710, kSdOrder = 720;

// SerialOrder: the short invoice whose first line by serial number is not its first by key.
enum class SdCase { Short, Long, NoBatch, EmptyPurchase, SerialOrder, NoInvoice, NoInvoiceLines };

void sdMasters(bool details)
{
    TestData::Masters m(g().cnMaster);
    m.group(501, QStringLiteral("Sundry Debtors"), QStringLiteral("ASST"))
        .account(kSdBuyer, QStringLiteral("Kulkarni Paint House"), 501)
        .account(kSdSupplier, QStringLiteral("Deccan Coatings Ltd"), 501)
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), kSdKg,
             {{QStringLiteral("UnitName"), QStringLiteral("Litre")}, {QStringLiteral("UnitSName"), "LTR"}})
        .row(QStringLiteral("PackMst"), QStringLiteral("TypeId"), kSdBox,
             {{QStringLiteral("PackType"), "Tin"}})
        .product(kSdPaint, QStringLiteral("Enamel Paint White"),
                 {{"PrdCode", "EP-01"},
                  {"PrdSpec", "Gloss 20 L"},
                  {"PrdTerifCls", "3208.90"},
                  {"PrdChaptHead", "32.08"}})
        .product(kSdPrimer, QStringLiteral("Red Oxide Primer"),
                 {{"PrdCode", "RP-02"}, {"PrdTerifCls", "3208.10"}})
        .product(kSdThinner, QStringLiteral("Thinner"), {{"PrdCode", "TH-03"}, {"PrdSpec", "5 L"}})
        // 60 characters of name, two blanks and 33 of detail text: 95 to describe it.
        .product(kSdLong, QStringLiteral("Weather Proof Exterior Emulsion Premium Silk Finish Ivory 20"),
                 {{"PrdCode", "WX-04"}, {"PrdSpec", "Anti Fungal Dust Resistant Finish"}});
    if (!details)
        return;
    m.row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kSdBuyer,
          {{"MAdd1", "22 Laxmi Road"},
           {"MAdd2", "Near Mandai"},
           {"MCity", "Pune"},
           {"MPin", "411002"},
           {"ExRegNo", "AAAPK1234XED001"},
           {"ECCNo", "AAAPK1234X"},
           {"ExRng", "Range IV"},
           {"ExDiv", "Pune II"},
           {"ExCom", "Pune Commissionerate"},
           {"BSTNo", "27150000555V"}})
        .row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kSdSupplier,
             {{"MAdd1", "Plot 7, "},
              {"MAdd2", "MIDC Chakan"},
              {"MCity", "Chakan"},
              {"MPin", "410501"},
              {"ExRegNo", "AABCD5678EXM002"},
              {"ExRng", "Range I"},
              {"ExDiv", "Pune I"},
              {"ExCom", "Pune Commissionerate"}});
}

TestData::Line sdLine(qint64 key, qint64 prd, double qty, double rate)
{
    return TestData::Line(prd, qty).id(key).unit(kSdKg).rate(rate);
}

// The purchase (kind 3) of the goods and the invoice (kind 2) that sold them, the invoice's first
// line issued from the batch the purchase received.
void sdDocuments(SdCase c)
{
    TestData::Year y(g().cnYear, 1, 1);
    TestData::Doc purchase(3, QStringLiteral("P/"), 4);
    purchase.id(kSdPurchase)
        .date(QStringLiteral("2026-04-02"))
        .party(kSdSupplier)
        .set(QStringLiteral("Act2Id"), kSdSupplier)
        .set(QStringLiteral("BillNo"), QStringLiteral("DC/118"))
        .set(QStringLiteral("BillDate"), QStringLiteral("2026-03-30"))
        .set(QStringLiteral("DiscVal"), 100.0)
        .set(QStringLiteral("STaxVal"), 250.0);
    if (c != SdCase::EmptyPurchase) {
        purchase.line(sdLine(801, kSdPrimer, 50, 80)
                          .set(QStringLiteral("ExRate"), 16)
                          .set(QStringLiteral("ExPUnit"), 12.8));
        purchase.line(sdLine(802, kSdPaint, 40, 150)
                          .set(QStringLiteral("ExRate"), 16)
                          .set(QStringLiteral("ExPUnit"), 24)
                          .set(QStringLiteral("RgEntNo"), QStringLiteral("RG/56")));
    }
    y.document(purchase);
    if (c == SdCase::NoInvoice)
        return;
    TestData::Doc invoice(2, QStringLiteral("EX/"), 31);
    invoice.id(kSdInvoice)
        .date(QStringLiteral("2026-04-20"))
        .party(kSdBuyer)
        .set(QStringLiteral("IssDate"), QStringLiteral("2026-04-20"))
        .set(QStringLiteral("IssTime"), QStringLiteral("10:30"))
        .set(QStringLiteral("RemvDate"), QStringLiteral("2026-04-20"))
        .set(QStringLiteral("RemvTime"), QStringLiteral("11:05"))
        .set(QStringLiteral("DispThrough"), QStringLiteral("Own Tempo"))
        .set(QStringLiteral("VehNo"), QStringLiteral("MH12 AB 4321"))
        .set(QStringLiteral("DiscRate"), 2.0)
        .set(QStringLiteral("STaxRate"), 12.5)
        .set(QStringLiteral("AddOthVal"), 150.0)
        .set(QStringLiteral("RoundUp"), 0.25);
    if (c == SdCase::Long) {
        // Twelve one-line items and a description on three lines: 15 item lines.
        invoice.set(QStringLiteral("DiscVal"), 0.0).set(QStringLiteral("STaxVal"), 0.0);
        invoice.line(sdLine(811, kSdPaint, 2, 180)
                         .set(QStringLiteral("ExRate"), 16)
                         .set(QStringLiteral("PackId"), kSdBox));
        for (int i = 0; i < 11; ++i)
            invoice.line(sdLine(812 + i, kSdThinner, 1, 95));
        invoice.line(sdLine(830, kSdLong, 1, 2400));
    } else {
        db::exec(g().cnYear,
                 "INSERT INTO SPOrd (SPOrdId, NewId, OldId, DocId, DocNo, PONo, PODate) "
                 "VALUES (?, 1, 1, 3, 5, 'KPH/77', '2026-04-12')",
                 {kSdOrder});
        invoice.set(QStringLiteral("LinkId"), kSdOrder)
            .set(QStringLiteral("DiscVal"), 24.5)
            .set(QStringLiteral("STaxVal"), 150.06);
        if (c != SdCase::NoInvoiceLines) {
            invoice.line(sdLine(c == SdCase::SerialOrder ? 815 : 811, kSdPaint, 5, 180)
                             .set(QStringLiteral("ExRate"), 16)
                             .set(QStringLiteral("PackId"), kSdBox)
                             .set(QStringLiteral("ArtNo"), 2));
            invoice.line(sdLine(812, kSdThinner, 4, 95).set(QStringLiteral("Disc1Val"), 10.0));
            invoice.line(sdLine(813, kSdPrimer, 3, 90));
        }
    }
    y.document(invoice);
    if (c == SdCase::NoBatch)
        return;
    // The batch: received by the purchase's paint line, issued by the invoice's first line.
    db::execBatch(g().cnYear,
                  "INSERT INTO PrdEntDet (PrdEntDetId, PrdEntId, NewId, OldId, DocId, SpId, SpDetId) "
                  "VALUES (?, 9, 1, 1, ?, ?, ?)",
                  {{1, 3, kSdPurchase, 802}, {2, 2, kSdInvoice, c == SdCase::SerialOrder ? 815 : 811}});
}

} // namespace

class TstSDPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void golden_data();
    void golden();
    void purchaseNotFound_data();
    void purchaseNotFound();
};

void TstSDPrint::golden_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("golden");
    // Three items, then 9 empty lines to make up the item area; buyer and supplier described; the
    // sales order's number and date.
    QTest::newRow("three items") << int(SdCase::Short) << "SDBill-three.txt";
    // The same three by their serial numbers, the first of them saved last: its batch names the
    // purchase, and the lines print in serial order.
    QTest::newRow("three items by serial number, not by key")
        << int(SdCase::SerialOrder) << "SDBill-three.txt";
    // 15 item lines: no empty line before the footer; a buyer without details (a DC2 line and
    // eight empty lines), a supplier without them, no sales order (the labels alone).
    QTest::newRow("fifteen item lines") << int(SdCase::Long) << "SDBill-fifteen.txt";
}

void TstSDPrint::golden()
{
    QFETCH(int, which);
    QFETCH(QString, golden);
    const bool longInvoice = SdCase(which) == SdCase::Long;
    TextBillFixture f;
    f.margin(2, longInvoice ? 0 : 2, longInvoice ? 0 : 1);
    g().strCompPhone2 = QStringLiteral("020-2612346");
    sdMasters(!longInvoice);
    sdDocuments(SdCase(which));
    MsgRecorder msgs;
    QCOMPARE(MdlSDPrint::PrintExciseBill(kSdInvoice), TextBill::Outcome::Printed);
    QCOMPARE(msgs.count(), 0);
    ZENTAVO_COMPARE_GOLDEN(f.printed(QStringLiteral("SDBill.txt")),
                           QStringLiteral("tests/printing/fixtures/sdprint/") + golden);
}

void TstSDPrint::purchaseNotFound_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::newRow("no batch row") << int(SdCase::NoBatch) << QString(MdlSDPrint::kNoBatch)
                                  << int(Msg::Icon::Critical) << "Message";
    QTest::newRow("a purchase without lines")
        << int(SdCase::EmptyPurchase) << QString(MdlSDPrint::kNoPurchase) << int(Msg::Icon::None) << "";
    // A plain box with its OK button.
    QTest::newRow("no invoice") << int(SdCase::NoInvoice) << "Invoice has not been selected."
                                << int(Msg::Icon::None) << "";
    QTest::newRow("an invoice without lines")
        << int(SdCase::NoInvoiceLines) << "Invoice has not been selected." << int(Msg::Icon::None) << "";
}

// Nothing is written and nothing goes to the printer.
void TstSDPrint::purchaseNotFound()
{
    QFETCH(int, which);
    TextBillFixture f;
    f.margin(2, 0, 0);
    sdMasters(true);
    sdDocuments(SdCase(which));
    MsgRecorder msgs;
    QCOMPARE(MdlSDPrint::PrintExciseBill(kSdInvoice), TextBill::Outcome::Refused);
    QCOMPARE(msgs.count(), 1);
    QTEST(msgs.last().text, "said");
    QTEST(int(msgs.last().icon), "icon");
    QTEST(msgs.last().title, "title");
    QCOMPARE(int(msgs.last().buttons), int(Msg::Buttons::Ok));
    QVERIFY(!f.printFileExists(QStringLiteral("SDBill.txt")));
    QVERIFY(f.captured().isEmpty());
}

ZENTAVO_TEST_MAIN(TstSDPrint)
#include "tst_sdprint.moc"
