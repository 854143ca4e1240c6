// The customer's invoice-cum-delivery-challan printed from a sales bill form's values: one golden
// page typed from the layout (a row without a product, the discount and the real round-off), the
// firm's lead by its name's length, and the item area with few and with too many rows.
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextBillFixture.h"
#include "TextPage.h"
#include "mdlBillPrintBxr.h"

#include <QTest>

namespace {

constexpr qint64 kBxrParty = 712;

mdlBillPrintBxr::Bill bxrBill(int filledRows)
{
    mdlBillPrintBxr::Bill b;
    b.partyId = kBxrParty;
    b.prefix = QStringLiteral("SB");
    b.number = QStringLiteral("118");
    b.date = QDate(2010, 7, 3);
    for (int i = 1; i <= filledRows; ++i)
        b.rows << mdlBillPrintBxr::Bill::Row{i,
                                             QStringLiteral("Enamel Paint 1 Ltr"),
                                             QStringLiteral("2"),
                                             QStringLiteral("150.00"),
                                             QStringLiteral("0.00"),
                                             QStringLiteral("300.00")};
    b.gross = QStringLiteral("%1.00").arg(300 * filledRows);
    b.discount = QString();
    b.transport = QStringLiteral("0.00");
    b.roundOff = QStringLiteral("0.00");
    b.net = b.gross;
    return b;
}

// Saves the customer that bxrBill() refers to by id, with its address. Each test calls it after
// constructing its TextBillFixture, as it writes through g().cnMaster. Group 702 goes in before
// the account that names it.
void bxrParty()
{
    TestData::Masters(g().cnMaster)
        .group(702, QStringLiteral("Sundry Debtors"), QStringLiteral("CUST"))
        .account(kBxrParty, QStringLiteral("Kulkarni Hardware Mart"), 702)
        .row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kBxrParty,
             {{QStringLiteral("MAdd1"), QStringLiteral("221 Laxmi Road")},
              {QStringLiteral("MAdd2"), QStringLiteral("Near Mandai")},
              {QStringLiteral("MCity"), QStringLiteral("Pune")},
              {QStringLiteral("MPin"), QStringLiteral("411002")}});
}

} // namespace

// printedPage() goes through PrintBill() to the print file; the other tests read the list of lines
// from page(), where a line's index is its printed number less one.
class TstBxrBill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printedPage();
    void wordsCutAt45();
    void firmLead_data();
    void firmLead();
    void itemArea_data();
    void itemArea();
};

void TstBxrBill::printedPage()
{
    TextBillFixture f;
    bxrParty();
    g().strCompState = QStringLiteral("Maharashtra");
    mdlBillPrintBxr::Bill b = bxrBill(0);
    // Row 1 is 4 x 150.00 - 30.00 = 570.00 and row 3 is 12 x 45.50 = 546.00. These two make the
    // gross of 1116.00; the 10.00 of row 2, which has no product, is not in it.
    b.rows = {
        {1, QStringLiteral("Enamel Paint 1 Ltr White"), QStringLiteral("4"), QStringLiteral("150.00"),
         QStringLiteral("30.00"), QStringLiteral("570.00")},
        {2, QString(), QStringLiteral("1"), QStringLiteral("10.00"), QString(), QStringLiteral("10.00")},
        {3, QStringLiteral("Brass Tower Bolt 6 inch"), QStringLiteral("12"), QStringLiteral("45.50"),
         QStringLiteral("0.00"), QStringLiteral("546.00")}};
    b.gross = QStringLiteral("1116.00");
    b.discount = QStringLiteral("50.00");
    b.transport = QStringLiteral("25.00");
    b.roundOff = QStringLiteral("0.70");
    b.net = QStringLiteral("1092.00");
    b.orderNo = QStringLiteral("ORD-2010-0042");
    b.orderDate = QDate(2010, 6, 28);
    b.dcNo = QStringLiteral("DC/77");
    b.dcDate = QDate(2010, 7, 2);
    b.destination = QStringLiteral("Hadapsar");
    b.dispatch = QStringLiteral("Tempo MH12 KT 2211");
    MsgRecorder msgs;
    QCOMPARE(mdlBillPrintBxr::PrintBill(b), TextBill::Outcome::Printed);
    QCOMPARE(msgs.count(), 0);
    ZENTAVO_COMPARE_GOLDEN(f.printed(QStringLiteral("SalesBillBxr.txt")),
                           QStringLiteral("tests/printing/fixtures/bxr/Bxr-bill.txt"));
    QCOMPARE(f.captured(), f.printed(QStringLiteral("SalesBillBxr.txt")));
}

// Words of 120 characters: 45 on line 51, the next 45 on line 52, nothing beyond the 90th and no
// further line.
void TstBxrBill::wordsCutAt45()
{
    TextBillFixture f;
    bxrParty();
    mdlBillPrintBxr::Bill b = bxrBill(1);
    // The gross stays 300.00, so the crores in the words can come only from the net.
    b.net = QStringLiteral("77777777.77");
    const QStringList lines = mdlBillPrintBxr::page(b);
    QCOMPARE(lines.size(), 66);
    const QString si(TextPage::kCondensed);
    QCOMPARE(
        lines.mid(50, 3),
        (QStringList{
            si + QStringLiteral(" Rs. Rupees Seven Crore  Seventy- Seven Lakh  Seve Transport :        0.00"),
            si + QStringLiteral("     nty- Seven Thousand  Seven Hundred  Seventy-  Round Off :        0.00"),
            si + QString(75, u'-')}));
}

// The leads fit 37.5 less a quarter of the name's length: 20 characters give 37.5 - 5 = 32.5. A
// half goes to the even number, so 32.5 becomes 32 but 33.5 becomes 34; rounding halves up would
// fail the first row.
void TstBxrBill::firmLead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lead");
    QTest::newRow("20 characters: 32.5 to 32") << "SHREE GANESH TRADERS" << 32;
    QTest::newRow("21 characters: 32.25 to 32") << "SHREE GANESH TRADERS." << 32;
    QTest::newRow("16 characters: 33.5 to 34") << "KULKARNI BROTHER" << 34;
}

void TstBxrBill::firmLead()
{
    QFETCH(QString, name);
    QFETCH(int, lead);
    TextBillFixture f;
    bxrParty();
    g().strCompName = name;
    QCOMPARE(mdlBillPrintBxr::page(bxrBill(1)).at(1),
             QString(TextPage::kCondensed) + QString(lead, u' ') + name);
}

void TstBxrBill::itemArea_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("emptyAfter");
    QTest::addColumn<int>("pageLines");
    QTest::newRow("12 rows, 21 empty lines") << 12 << 21 << 66;
    QTest::newRow("35 rows run on past the area") << 35 << 0 << 68;
}

// Item rows start at index 14 and the area holds 33. With 12 rows the last is at 25, the empty
// lines run from 26 to 46 and the rule is at 47. With 35 rows the last is at 48 and the rule at
// 49, two lines lower, so the page grows from 66 to 68.
void TstBxrBill::itemArea()
{
    QFETCH(int, filled);
    QFETCH(int, emptyAfter);
    QFETCH(int, pageLines);
    TextBillFixture f;
    bxrParty();
    const QStringList lines = mdlBillPrintBxr::page(bxrBill(filled));
    QCOMPARE(lines.size(), pageLines);
    // The serial number is right-aligned in two places after a space, which with the condensed
    // code makes four characters. It equals the row count, so this finds the last row.
    QCOMPARE(lines.at(14 + filled - 1).left(4),
             QString(TextPage::kCondensed) + QStringLiteral(" %1").arg(filled, 2));
    for (int i = 0; i < emptyAfter; ++i)
        QVERIFY(lines.at(14 + filled + i).isEmpty());
    QVERIFY(lines.at(14 + filled + emptyAfter).contains(QStringLiteral("-----")));
}

ZENTAVO_TEST_MAIN(TstBxrBill)
#include "tst_bxrbill.moc"
