// The excise invoice's text bill: golden files of a short invoice (its lines filled to seven
// places) and a long one (none), with the supplier block from the first line's RG entry; the
// refusal without margins.
#include "ExciseSaleBill.h"
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextBillFixture.h"

#include <QTest>

namespace {

constexpr qint64 kBuyer = 912, kSupplier = 913, kBag = 931, kCement = 941, kLongName = 942;

// The buyer and supplier with their excise registration, two products; the purchase EP/5 of the
// supplier's bill "SB-77" received both products under entry 12, page 3.
void exciseBillMasters()
{
    const auto excise = [](const char* tag) {
        const QString t = QLatin1String(tag);
        return TestData::Row{{QStringLiteral("MAdd1"), QString(t + QLatin1String(" Main Road"))},
                             {QStringLiteral("MAdd2"), QString(t + QLatin1String(" Market"))},
                             {QStringLiteral("MCity"), QStringLiteral("Nashik")},
                             {QStringLiteral("ExRegNo"), QString(t + QLatin1String("-REG"))},
                             {QStringLiteral("ExRng"), QString(t + QLatin1String("-RANGE"))},
                             {QStringLiteral("ExDiv"), QString(t + QLatin1String("-DIV"))},
                             {QStringLiteral("ExCom"), QString(t + QLatin1String("-COMM"))},
                             {QStringLiteral("ECCNo"), QString(t + QLatin1String("-ECC"))}};
    };
    TestData::Masters(g().cnMaster)
        .group(902, QStringLiteral("Sundry Debtors"), QStringLiteral("CUST"))
        .account(kBuyer, QStringLiteral("Kulkarni Hardware"), 902)
        .account(kSupplier, QStringLiteral("Deccan Cement Works"), 902)
        .row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kBuyer, excise("BUY"))
        .row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kSupplier, excise("SUP"))
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), kBag,
             {{QStringLiteral("UnitSName"), "BAG"}})
        .product(kCement, QStringLiteral("Cement OPC 53"),
                 {{QStringLiteral("PrdIdMark"), QStringLiteral("OPC53")},
                  {QStringLiteral("PrdTerifCls"), QStringLiteral("2523.29")},
                  {QStringLiteral("PrdUnit1Id"), kBag}})
        .product(kLongName, QStringLiteral("White Cement Premium Grade For Tiles And Joints"),
                 {{QStringLiteral("PrdIdMark"), QStringLiteral("WC")},
                  {QStringLiteral("PrdTerifCls"), QStringLiteral("2523.21")},
                  {QStringLiteral("PrdUnit1Id"), kBag}});
    TestData::Year y(g().cnYear);
    y.document(TestData::Doc(1, QStringLiteral("EP/"), 5)
                   .id(1)
                   .date(QStringLiteral("2024-05-01"))
                   .set(QStringLiteral("Act2Id"), kSupplier)
                   .set(QStringLiteral("BillNo"), QStringLiteral("SB-77"))
                   .set(QStringLiteral("UpStk"), QStringLiteral("1"))
                   .line(TestData::Line(kCement, 100)
                             .id(11)
                             .unit(kBag)
                             .rate(300)
                             .set(QStringLiteral("ExRate"), 8)
                             .set(QStringLiteral("ExPUnit"), 24))
                   .line(TestData::Line(kLongName, 50)
                             .id(12)
                             .unit(kBag)
                             .rate(400)
                             .set(QStringLiteral("ExRate"), 8)
                             .set(QStringLiteral("ExPUnit"), 32)));
    y.row(QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"), 1,
          {{QStringLiteral("PrdId"), kCement},
           {QStringLiteral("RgEntNo"), "12"},
           {QStringLiteral("RgPgNo"), "3"}});
    y.row(QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"), 1,
          {{QStringLiteral("PrdEntId"), 1},
           {QStringLiteral("DocId"), 1},
           {QStringLiteral("SpId"), 1},
           {QStringLiteral("SpDetId"), 11},
           {QStringLiteral("DocDate"), "2024-05-01"},
           {QStringLiteral("PrdQty"), 100}});
}

// Invoice ES/8 of `lines` lines, alternating the two products, all from entry 12 page 3.
qint64 exciseBillInvoice(int lines)
{
    TestData::Doc d(2, QStringLiteral("ES/"), 8);
    d.id(20)
        .date(QStringLiteral("2024-05-20"))
        .party(kBuyer)
        .set(QStringLiteral("UpStk"), QStringLiteral("1"))
        .set(QStringLiteral("DcNo"), QStringLiteral("DC-4"))
        .set(QStringLiteral("DcDate"), QStringLiteral("2024-05-19"))
        .set(QStringLiteral("PONo"), QStringLiteral("PO-91"))
        .set(QStringLiteral("PODate"), QStringLiteral("2024-05-02"))
        .set(QStringLiteral("IssDate"), QStringLiteral("2024-05-20"))
        .set(QStringLiteral("IssTime"), QStringLiteral("10:15"))
        .set(QStringLiteral("RemvDate"), QStringLiteral("2024-05-20"))
        .set(QStringLiteral("RemvTime"), QStringLiteral("11:30"))
        .set(QStringLiteral("DiscRate"), 10)
        .set(QStringLiteral("DiscVal"), 100)
        .set(QStringLiteral("STaxType"), QStringLiteral("2"))
        .set(QStringLiteral("STaxRate"), 12.5)
        .set(QStringLiteral("STaxVal"), 112.5)
        .set(QStringLiteral("AddOthRate"), 5.56)
        .set(QStringLiteral("AddOthVal"), 50)
        .set(QStringLiteral("RoundUp"), 0.5)
        .set(QStringLiteral("DueDays"), QStringLiteral("15"));
    for (int i = 0; i < lines; ++i)
        d.line(TestData::Line(i % 2 ? kLongName : kCement, 2)
                   .unit(kBag)
                   .rate(i % 2 ? 450 : 350)
                   .set(QStringLiteral("ExRate"), 8)
                   .set(QStringLiteral("ExPUnit"), i % 2 ? 32 : 24)
                   .set(QStringLiteral("ExVal"), i % 2 ? 64 : 48)
                   .set(QStringLiteral("RgEntNo"), QStringLiteral("12"))
                   .set(QStringLiteral("RgPgNo"), QStringLiteral("3")));
    TestData::Year(g().cnYear).document(d);
    return 20;
}

} // namespace

class TstExciseSaleBill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bill_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("golden");
        QTest::newRow("three lines, four blank lines after") << 3 << "Bill-3.txt";
        QTest::newRow("nine lines, no blank line after") << 9 << "Bill-9.txt";
    }

    void bill()
    {
        QFETCH(int, lines);
        QFETCH(QString, golden);
        TextBillFixture f;
        f.margin(2, 2, 1);
        exciseBillMasters();
        const qint64 spId = exciseBillInvoice(lines);
        MsgRecorder msgs;
        QCOMPARE(ExciseSaleBill::PrintBill(spId), TextBill::Outcome::Printed);
        QCOMPARE(msgs.count(), 0);
        ZENTAVO_COMPARE_GOLDEN(f.printed(QStringLiteral("Bill.txt")),
                               QStringLiteral("tests/excise/fixtures/") + golden);
    }

    void noMargins()
    {
        TextBillFixture f;
        exciseBillMasters();
        const qint64 spId = exciseBillInvoice(1);
        MsgRecorder msgs;
        QCOMPARE(ExciseSaleBill::PrintBill(spId), TextBill::Outcome::Refused);
        QCOMPARE(msgs.last().text, QStringLiteral("Please define settings of bill printing."));
        QVERIFY(!f.printFileExists(QStringLiteral("Bill.txt")));
    }
};

ZENTAVO_TEST_MAIN(TstExciseSaleBill)
#include "tst_excisesalebill.moc"
