// Restaurant bills as printed: the KOT bill padded to its fixed length in its two variants, the
// parcel and party bills with their 12-line item area, and the print itself: a bill that did not
// reach the printer is answered as a failure, and the "no text" format writes nothing.
#include "MdlKOTPrint.h"
#include "RestBillPrint.h"
#include "RestaurantFixture.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TextBillEngine.h"

#include <QDir>
#include <QFile>

namespace {

// Amounts come ready as text and are not worked out from the lines: gross and net stay 1000.00 for
// any number of items. The tests can so vary the items, discount and tax one by one and watch the
// layout alone.
RestBillPrint::Printed restPrintBill(int items, const QString& disc, const QString& tax)
{
    RestBillPrint::Printed b;
    b.billNo = QStringLiteral("12");
    b.date = QDate(2023, 6, 10);
    b.time = QStringLiteral("21:05");
    b.persons = QStringLiteral("4");
    b.tableNo = QStringLiteral("3");
    b.party = QStringLiteral("Cash");
    b.payText = QStringLiteral("Cash");
    b.captain = QStringLiteral("Ravi Kumar");
    // Numbered from 1, so codes and names match the serial numbers printed on the bill.
    for (int i = 1; i <= items; ++i)
        b.lines.append({QStringLiteral("DS%1").arg(i), QStringLiteral("Masala Dosa %1").arg(i),
                        QStringLiteral("2"), QStringLiteral("60.00"), QStringLiteral("120.00")});
    b.gross = QStringLiteral("1000.00");
    b.discVal = disc;
    b.taxVal = tax;
    b.net = QStringLiteral("1000.00");
    b.netValue = 1000;
    return b;
}

// Counts the lines that equal the blank item row exactly, trailing spaces included. A change in a
// column's width makes the count drop to 0.
int restPrintFiller(const QStringList& lines, const QString& blank)
{
    return int(lines.count(blank));
}

} // namespace

// The layout tests work on lists of lines and need no files except the golden ones. Only
// printOutcome goes through settings, a folder and a printer path.
class TstRestBillPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kotBillLength_data();
    void kotBillLength();
    void kotBillVariants();
    void parcelBillItemArea_data();
    void parcelBillItemArea();
    void cardLine();
    void printOutcome_data();
    void printOutcome();
};

// The rows fit one sum: items, filler, margins and the optional discount and tax lines share 14
// places in a 34-line bill. Three items with margins of 2 and 3 leave 14 - 3 - 5 = 6.
void TstRestBillPrint::kotBillLength_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("disc");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<bool>("margins"); // top 2, bottom 3
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("filler");
    QTest::newRow("3 items plain, margins") << 3 << "0.00"
                                            << "0.00" << true << 34 << 6;
    // Discount and tax take a line each when they are not zero, so the filler falls from 6 to 4
    // and the length stays 34.
    QTest::newRow("3 items, discount and tax, margins") << 3 << "50.00"
                                                        << "25.00" << true << 34 << 4;
    // Without margins their 5 lines go back to the filler: 14 - 3 = 11.
    QTest::newRow("no margin row") << 3 << "0.00"
                                   << "0.00" << false << 34 << 11;
    QTest::newRow("14 items fill the page") << 14 << "0.00"
                                            << "0.00" << false << 34 << 0;
    // Two items above 14 get no filler and are not cut off: the bill grows to 34 + 2 = 36.
    QTest::newRow("16 items grow the bill") << 16 << "0.00"
                                            << "0.00" << false << 36 << 0;
}

void TstRestBillPrint::kotBillLength()
{
    QFETCH(int, items);
    QFETCH(QString, disc);
    QFETCH(QString, tax);
    QFETCH(bool, margins);
    // No margin row is passed as an empty optional, which is a different input from margins of 0
    // and 0.
    const std::optional<std::pair<int, int>> m = margins ? std::optional(std::pair{2, 3}) : std::nullopt;
    const QStringList lines =
        RestBillPrint::kotLines(restPrintBill(items, disc, tax), RestaurantFixture::printCompany(), m,
                                RestBillPrint::KotVariant::Print);
    QTEST(int(lines.size()), "length");
    QTEST(restPrintFiller(lines, "   |                                                |     |        |"),
          "filler");
}

void TstRestBillPrint::kotBillVariants()
{
    const auto bill = restPrintBill(2, "50.00", "0.00");
    const QStringList print = RestBillPrint::kotLines(bill, RestaurantFixture::printCompany(),
                                                      std::pair{0, 0}, RestBillPrint::KotVariant::Print);
    // The same bill and company go into both variants, so any difference in the lines comes from
    // the variant alone.
    const QStringList saved = RestBillPrint::kotLines(
        bill, RestaurantFixture::printCompany(), std::pair{0, 0}, RestBillPrint::KotVariant::SaveAndPrint);
    QCOMPARE(print.at(0), QString(QChar(15)) + QString(29, u' ') + QChar(14) + "Hotel Sagar");
    QCOMPARE(print.at(6),
             QStringLiteral(" No.:  12        Date: 10/06/2023  Time: 21:05   Persons: 4    Table No: 3"));
    QCOMPARE(print.at(9), QStringLiteral(" Captain  : Ravi Kumar          "));
    QCOMPARE(
        print.at(11),
        QStringLiteral(" Sr|Item Name                                       |  Qty|    Rate|    Amount"));
    // The columns stand at the same places in both variants; this one has spaces where the other
    // has bars.
    QCOMPARE(
        saved.at(11),
        QStringLiteral(" Sr Item Name                                          Qty     Rate     Amount"));
    QCOMPARE(
        print.at(13),
        QStringLiteral("  1|Masala Dosa 1                                   |    2|   60.00|    120.00"));
    // The second phone: only when there is one after Print, always after Save & Print.
    QVERIFY(!print.at(2).contains(QStringLiteral("020-2345678,")));
    QVERIFY(saved.at(2).contains(QStringLiteral("020-2345678, ")));
    // Counted from the end, so the filler above doesn't shift it. The words are the same in both
    // variants, but only Print puts a control character before them.
    QCOMPARE(print.at(print.size() - 4), QString(QChar(15)) + " Rs.Rupees One Thousand");
    QCOMPARE(saved.at(saved.size() - 4), QStringLiteral(" Rs.Rupees One Thousand"));
    // The golden files hold the whole bill byte for byte, control characters included, so any
    // change of layout has to be made there too.
    QCOMPARE(TextBill::bytes(print), RestaurantFixture::golden("kotbill-print.txt"));
    QCOMPARE(TextBill::bytes(saved), RestaurantFixture::golden("kotbill-save-print.txt"));
}

// The item area is 12 lines in a bill of 33: three items leave 9 fillers, and 15 items make it 33
// + 3 = 36 lines.
void TstRestBillPrint::parcelBillItemArea_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("filler");
    QTest::newRow("3 items") << 3 << 33 << 9;
    QTest::newRow("12 items, no filler") << 12 << 33 << 0;
    QTest::newRow("15 items all printed") << 15 << 36 << 0;
}

void TstRestBillPrint::parcelBillItemArea()
{
    QFETCH(int, items);
    const QStringList lines =
        RestBillPrint::billLines(restPrintBill(items, "0.00", "0.00"), RestaurantFixture::printCompany(),
                                 RestBillStore::BillType::Parcel);
    QTEST(int(lines.size()), "length");
    // The blank row is spelled out as column widths with one space between them, 69 in all.
    QTEST(restPrintFiller(lines, QString(3 + 1 + 6 + 1 + 43 + 1 + 4 + 1 + 8 + 1, u' ')), "filler");
    // The first item is at index 14, so item n is at 13 + n. The serial number is set right in 3
    // places.
    QCOMPARE(lines.at(13 + items).left(4), QStringLiteral("%1 ").arg(items, 3));
    // With 3 items the rule is at 14 + 12 = 26, with 15 at 14 + 15 = 29.
    QCOMPARE(lines.at(14 + qMax(items, 12)), QString(80, u'-')); // the footer follows the item area
}

void TstRestBillPrint::cardLine()
{
    auto bill = restPrintBill(1, "0.00", "0.00");
    const QStringList cash =
        RestBillPrint::billLines(bill, RestaurantFixture::printCompany(), RestBillStore::BillType::Parcel);
    // A cash bill keeps the card line with its labels and empty places, so the lines below stay
    // where they are; only the expiry date is left out.
    QCOMPARE(cash.at(10), QStringLiteral(" Card Name:                   Card No.:               "));
    QCOMPARE(cash.at(8),
             QString(QChar(15)) +
                 QStringLiteral(" No.:  12        Date: 10/06/2023  Time: 21:05    Parcle Bill."));
    // The same bill is turned into a card bill, so only the payment fields and the bill type
    // differ from the one above.
    bill.payText = QStringLiteral("Credit Card");
    bill.cardName = QStringLiteral("Visa");
    bill.cardNo = QStringLiteral("4111");
    bill.cardExpiry = QDate(2025, 1, 31);
    const QStringList card =
        RestBillPrint::billLines(bill, RestaurantFixture::printCompany(), RestBillStore::BillType::Party);
    QCOMPARE(
        card.at(10),
        QStringLiteral(" Card Name: Visa              Card No.: 4111           Expiry Date: 31/01/2025"));
    // The party bill's line has no control character in front, unlike the parcel bill's.
    QCOMPARE(card.at(8), QStringLiteral(" No.:  12        Date: 10/06/2023  Time: 21:05   Party Bill."));
    QCOMPARE(TextBill::bytes(card), RestaurantFixture::golden("partybill-card.txt"));
}

void TstRestBillPrint::printOutcome_data()
{
    QTest::addColumn<QString>("format"); // the company's KOT bill text format; "" none
    QTest::addColumn<bool>("printerReachable");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("fileWritten");
    QTest::newRow("printed") << "" << true << int(RestBillPrint::Outcome::Printed) << true;
    // The text file is written even though the printer can't be reached, so a failed print still
    // leaves the bill in the folder.
    QTest::newRow("printer missing") << "" << false << int(RestBillPrint::Outcome::Failed) << true;
    QTest::newRow("no text format") << "43" << true << int(RestBillPrint::Outcome::NoTextFormat) << false;
}

void TstRestBillPrint::printOutcome()
{
    QFETCH(QString, format);
    QFETCH(bool, printerReachable);
    RestaurantFixture f;
    // The settings connection is global, and each data row runs with a new fixture, so it has to
    // be set again every time.
    g().cnSet = f.t.make("X1.sdb", db::FileKind::Settings);
    const QString folder = f.t.path("print");
    QVERIFY(QDir().mkpath(folder));
    // The printer is a plain path here. A file in an existing folder can be written, while one in
    // a folder that was never made can't be opened.
    const QString printer = printerReachable ? f.t.path("printer.out") : f.t.path("no-such-dir/printer.out");
    db::exec(g().cnSet, "insert into PrintSet (NewId, LocFldr, PrintName) values (1, ?, ?)",
             {folder, printer});
    // The format row is added only when the data row names one, so the other cases run with no
    // format set at all.
    if (!format.isEmpty())
        db::exec(g().cnSet, "insert into PrnFrmt (NewId, DocId, OldId, FrmtName) values (1, 104, 2, ?)",
                 {format});
    const auto bill = restPrintBill(2, "0.00", "0.00");
    QTEST(int(RestBillPrint::print(bill, RestBillStore::BillType::Kot)), "outcome");
    QTEST(QFile::exists(QDir(folder).filePath("KotBill.txt")), "fileWritten");
    // Only a bill that was really printed has output to compare.
    if (printerReachable && format.isEmpty()) {
        QFile out(printer);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The empty margins match the settings, which hold no margin row, and the company is read
        // the way the print itself reads it.
        QCOMPARE(out.readAll(), TextBill::bytes(RestBillPrint::kotLines(bill, MdlKOTPrint::openCompany(), {},
                                                                        RestBillPrint::KotVariant::Print)));
    }
    QVERIFY(!f.msgs.shown().isEmpty()); // the margin row is missing, or the failure, or the format, is said
}

ZENTAVO_TEST_MAIN(TstRestBillPrint)
#include "tst_restbillprint.moc"
