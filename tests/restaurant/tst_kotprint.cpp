// The kitchen order ticket as printed: the 36-line page with margins from the margin row of kind
// 256, item rows, blank filler rows and the closing rule; without a margin row the operator is
// told and the ticket prints without margins, still 36 lines.
#include "MdlKOTPrint.h"
#include "RestaurantFixture.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TextBillEngine.h"

#include <QDir>
#include <QFile>

namespace {

// Quantities, rates and amounts arrive as finished text, so the printing does no arithmetic on
// them. The third name has 59 characters, more than its column holds, to show where it is cut.
MdlKOTPrint::PrintTicket kotPrintTicket()
{
    MdlKOTPrint::PrintTicket t;
    t.kotNo = QStringLiteral("17");
    t.date = QDate(2023, 6, 10);
    t.time = QStringLiteral("19:40");
    t.persons = QStringLiteral("4");
    t.tableNo = QStringLiteral("3");
    t.captain = QStringLiteral("Ravi Kumar");
    t.lines = {
        {QStringLiteral("Masala Dosa"), QStringLiteral("2"), QStringLiteral("60.00"),
         QStringLiteral("120.00")},
        {QStringLiteral("Idli"), QStringLiteral("1.5"), QStringLiteral("40.00"), QStringLiteral("60.00")},
        {QStringLiteral("Chef Special Paneer Tikka Masala with Butter Naan and Salad"), QStringLiteral("1"),
         QStringLiteral("250.00"), QStringLiteral("250.00")}};
    return t;
}

} // namespace

class TstKotPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void threeLinesWithMargins();
    void withoutMarginRow();
};

void TstKotPrint::threeLinesWithMargins()
{
    const QStringList lines =
        MdlKOTPrint::lines(kotPrintTicket(), RestaurantFixture::printCompany(), std::pair{2, 3});
    // 2 top margin lines, 11 heading lines, 3 items, 16 fillers, the closing rule and 3 bottom
    // margin lines make 36.
    QCOMPARE(lines.size(), 36);
    QCOMPARE(lines.mid(0, 2), (QStringList{"", ""}));
    QCOMPARE(lines.at(2), QString(QChar(15)) + QString(29, u' ') + QChar(14) + "Hotel Sagar");
    // Skips the top margin, the heading and two items to reach the third. Its number takes 4
    // places, then 48 characters of the name fit, so "Naan" ends as "Naa".
    QCOMPARE(lines.at(2 + 11 + 2).left(53),
             QStringLiteral("  3 Chef Special Paneer Tikka Masala with Butter Naa "));
    QCOMPARE(lines.mid(16, 16), QStringList(16, QString(68, u' ')));
    QCOMPARE(lines.at(32), QString(80, u'-') + QChar(18));
    QCOMPARE(lines.mid(33), (QStringList{"", "", ""}));
    QCOMPARE(TextBill::bytes(lines), RestaurantFixture::golden("kot-3-lines-margins-2-3.txt"));
}

void TstKotPrint::withoutMarginRow()
{
    RestaurantFixture f;
    // No margin row is added to the new company's files, so PrintKot, which looks the margins up
    // itself, finds none. lines() gets them as an argument and gives no message.
    g().cnSet = f.t.make("X1.sdb", db::FileKind::Settings);
    g().strCompName = QStringLiteral("Hotel Sagar");
    const QString file = MdlKOTPrint::PrintKot(kotPrintTicket());
    QCOMPARE(f.msgs.shown().first().text, QStringLiteral("Printing format margin is not defined."));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file must hold the same bytes as lines() with empty margins: the message does not stop
    // or change the printing.
    QCOMPARE(written.readAll(),
             TextBill::bytes(MdlKOTPrint::lines(kotPrintTicket(), MdlKOTPrint::openCompany(), {})));
    // Uses the fixture's company because the golden file was made for its heading. The five margin
    // lines of the other test must be made up within the page to keep 36.
    const QStringList lines = MdlKOTPrint::lines(kotPrintTicket(), RestaurantFixture::printCompany(), {});
    QCOMPARE(lines.size(), 36);
    QCOMPARE(TextBill::bytes(lines), RestaurantFixture::golden("kot-3-lines-no-margins.txt"));
}

ZENTAVO_TEST_MAIN(TstKotPrint)
#include "tst_kotprint.moc"
