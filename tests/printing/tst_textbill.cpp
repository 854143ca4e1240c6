// The text bill engine and its 8x6 layouts: whole prints against golden files typed from the
// layouts (byte for byte, CR LF and control characters), the page and its breaks, long names,
// figures that never lose digits, the net amount in figure and words, and every refusal.
#include "Globals.h"
#include "MdlPrint8X6.h"
#include "MdlPrint8X6Disc.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextBillFixture.h"
#include "TextBillPrint.h"
#include "TextBillText.h"
#include "db/Query.h"
#include "mdlRptFunPrint.h"

#include <QTest>

using TextBillOutcome = TextBill::Outcome;

namespace {

// Characters 15 and 18 are the bytes the words tables below write as \x0f and \x12. The expected
// lines keep them in place, because a switch of pitch that moves or goes missing changes the paper
// without changing a visible letter.
const QChar kTextBillCondensed = QChar(15);
const QChar kTextBillNormal = QChar(18);

// The documents of the golden files, written as the sales window saves them.
enum class TextBillGoldenDoc { Credit14, PageBreak14, CashDisc, ChallanDisc };

// What a print call needs to find the document again: its id and its kind. The kind travels with
// the id because the margin row is stored per kind, and the one set for the document has to match
// the kind that is printed.
struct TextBillGolden
{
    qint64 spId = 0;
    int kind = 7;
};

// Writes the margin row, accounts, products and lines of one golden document into the fixture's
// databases and returns its key. The golden files hold the exact result, so changing a name, a
// figure or a default here means changing the matching file as well.
TextBillGolden makeTextBillGolden(TextBillFixture& f, TextBillGoldenDoc which)
{
    const qint64 mehta = f.account("Mehta Stores", "CUST");
    switch (which) {
    case TextBillGoldenDoc::Credit14: {
        f.margin(7, 1, 1);
        const qint64 sp = f.document(7, {{"DocPref", "SB/"},
                                         {"DocNo", 12},
                                         {"Act1Id", mehta},
                                         {"CNTId", mehta},
                                         {"DcNo", "DC-7"},
                                         {"DcDate", "2026-04-14"},
                                         {"PONo", ""},
                                         {"PODate", "2026-04-01"},
                                         {"STaxVal", 152.50},
                                         {"RoundUp", 0.50},
                                         {"DueDays", "30"},
                                         {"Destination", "Nashik"},
                                         {"DispThrough", "Road"}});
        // Sugar comes to 50 x 42.50 = 2125.00 and Toor Dal to 950.00 less 25.00, which is 2.6316
        // %. That makes 3050.00, the header tax of 152.50 is 5 % of it, and the round-off of 0.50
        // brings the net to 3203.00.
        f.line(sp, f.product("Sugar"), 50, f.unit("KG"), 42.50);
        f.line(sp, f.product("Toor Dal"), 10, f.unit("BAG"), 95, {{"Disc1Rate", 2.6316}, {"Disc1Val", 25}});
        return {sp, 7};
    }
    case TextBillGoldenDoc::PageBreak14: {
        // The margins take their lines from the item area, not from the page length: 0 and 0 leave
        // 15 item lines, 2 and 1 leave 12. Thirteen one-line items therefore overflow by exactly
        // one.
        f.margin(7, 2, 1);
        const qint64 sp =
            f.document(7, {{"DocPref", "SB/"}, {"DocNo", 13}, {"Act1Id", mehta}, {"CNTId", mehta}});
        const qint64 nos = f.unit("NOS");
        // The number is padded to two digits, "Item 01" to "Item 13", so the names have equal
        // length and a search for "Item 12" or "Item 1" style text stays predictable.
        for (int i = 1; i <= 13; ++i)
            f.line(sp, f.product(QStringLiteral("Item %1").arg(i, 2, 10, QChar(u'0'))), 1, nos, 100);
        return {sp, 7};
    }
    case TextBillGoldenDoc::CashDisc: {
        f.margin(7, 0, 0);
        // The caption row goes to the settings database under DocId 7, the kind printed below. It
        // must be there before the print, and it belongs to this document alone because the
        // fixture is built anew for each data row.
        db::exec(g().cnSet, "INSERT INTO CapSet (NewId, DocId, FldCap2) VALUES (1, 7, 'VAT @ 5%')");
        // The blanks and lower case are deliberate input: the group type has to be recognised as
        // cash all the same. The posting account (Act1Id) and the customer (CNTId) differ here,
        // whereas the credit invoice uses one account for both.
        const qint64 counter = f.account("Counter Sales", " cash ");
        const qint64 ramesh = f.account("Ramesh Patil", "CUST");
        const qint64 sp = f.document(7, {{"DocPref", "CM/"},
                                         {"DocNo", 7},
                                         {"DocDate", "2026-05-02"},
                                         {"Act1Id", counter},
                                         {"CNTId", ramesh},
                                         {"PONo", "PO-55"},
                                         {"PODate", "2026-04-30"},
                                         {"STaxVal", 178.75},
                                         {"RoundUp", 0.25},
                                         {"DueDays", "15"},
                                         {"Destination", "Pune"},
                                         {"DispThrough", "Self"}});
        // The name has 41 characters, which forces a second line. The figures are 3700.00 less 5 %
        // (185.00) = 3515.00, plus 60.00 for the salt = 3575.00. The header tax of 178.75 is 5 %
        // of that, and 0.25 rounds the net to 3754.00.
        f.line(sp, f.product("Basmati Rice Premium Long Grain 25 kg bag"), 2, f.unit("BAG"), 1850,
               {{"Disc1Rate", 5}, {"Disc1Val", 185}});
        f.line(sp, f.product("Salt"), 3, f.unit("PKT"), 20);
        return {sp, 7};
    }
    case TextBillGoldenDoc::ChallanDisc: {
        f.margin(10, 0, 0);
        const qint64 sp = f.document(10, {{"DocPref", "DC/"},
                                          {"DocNo", 4},
                                          {"Act1Id", mehta},
                                          {"Destination", "Nashik"},
                                          {"DispThrough", "Road"}});
        // The line carries a discount of 25.00 although this print has no column to show it in, so
        // the golden file also pins what the challan does with a discounted line.
        f.line(sp, f.product("Sugar"), 50, f.unit("KG"), 42.50, {{"Disc1Val", 25}});
        return {sp, 10};
    }
    }
    // Reached only for a value outside the enumerators, which the cast from int in goldenPrints
    // would allow. The id is then 0 and no document has been written.
    return {};
}

// A plain two-line invoice with margins 0 and 0: an item area of 15 lines.
qint64 textBillInvoice(TextBillFixture& f, const QList<std::pair<QString, double>>& items,
                       const QVariantMap& header = {})
{
    // With these margins the 8x6 invoice of variant 14 is 8 heading lines, 15 item lines and 11
    // footer lines, 34 in all. Tests that index into the result rely on it: the first item is at
    // index 8 and the rule below the area at index 23.
    f.margin(7, 0, 0);
    const qint64 party = f.account("Mehta Stores", "CUST");
    QVariantMap h{{"Act1Id", party}, {"CNTId", party}};
    // Inserting a map replaces the values of keys that are already there, so the caller's header
    // wins over the defaults. The title test uses this to change Act1Id while CNTId stays with
    // Mehta Stores.
    h.insert(header);
    const qint64 sp = f.document(7, h);
    const qint64 unit = f.unit("NOS");
    // One document line per pair, in list order, at a fixed rate of 10 and in one shared unit. The
    // number of lines is the caller's choice, which is how the tests fill the area to its last
    // line.
    for (const auto& [name, qty] : items)
        f.line(sp, f.product(name), qty, unit, 10);
    return sp;
}

// Prints an invoice of kind 7 straight through the 8x6 module, without the format code lookup, and
// returns the file's lines. A print that fails does not stop here: it leaves a warning with the
// recorded message, and the caller's own comparisons then fail with the reason already in the log.
QStringList textBillPrint8x6(TextBillFixture& f, qint64 sp, int variant = 14)
{
    MsgRecorder msgs;
    const TextBillOutcome o = MdlPrint8X6::PrintBill(7, sp, variant);
    if (o != TextBillOutcome::Printed)
        qWarning() << "not printed:" << (msgs.count() ? msgs.last().text : QString());
    return TextBillFixture::lines(f.printed("Bill8X6.txt"));
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its table by name, so refusals and
// refusals_data must be renamed together. The tests build their own TextBillFixture on the stack
// and share nothing but the globals, which cleanup resets.
class TstTextBill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void goldenPrints_data();
    void goldenPrints();
    void itemAreaFilledWithoutBreak();
    void longNames_data();
    void longNames();
    void title_data();
    void title();
    void refusals_data();
    void refusals();
    void noPrinterChosenKeepsTheFile();
    void figuresKeepEveryDigit();
    void totalIsTheDocumentsNet_data();
    void totalIsTheDocumentsNet();
    void totalIsThePostedNet_data();
    void totalIsThePostedNet();
    void variant32Footer();
    void wordsCutMidWord_data();
    void wordsCutMidWord();
    void wordsCutWhereTheLayoutCuts_data();
    void wordsCutWhereTheLayoutCuts();
    void lastNameRunsOnOrBreaks_data();
    void lastNameRunsOnOrBreaks();
    void kindsOf8x6_data();
    void kindsOf8x6();
    void companyFormatCode_data();
    void companyFormatCode();
};

// Qt Test calls this after each data row, also when a comparison has left the test early. By then
// the test's local fixture is gone, so nothing still uses the connections held in g() when they
// are reset.
void TstTextBill::cleanup()
{
    resetGlobals();
}

// The enumerator travels through the table as an int and is cast back in goldenPrints, which
// spares the enum a metatype. The code column is the format code as text, and it decides which
// layout and which output file are used.
void TstTextBill::goldenPrints_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    QTest::newRow("credit invoice, margins 1 and 1") << int(TextBillGoldenDoc::Credit14) << "14"
                                                     << "Bill8X6.txt"
                                                     << "Bill8X6-credit14.txt";
    QTest::newRow("13 lines in an area of 12 break after the 12th")
        << int(TextBillGoldenDoc::PageBreak14) << "14"
        << "Bill8X6.txt"
        << "Bill8X6-pagebreak14.txt";
    QTest::newRow("cash memo with the discount column and a name on two lines")
        << int(TextBillGoldenDoc::CashDisc) << "16"
        << "BillDisc8X6.txt"
        << "BillDisc8X6-cash.txt";
    QTest::newRow("delivery challan without the discount column, to be signed")
        << int(TextBillGoldenDoc::ChallanDisc) << "16"
        << "BillDisc8X6.txt"
        << "BillDisc8X6-challan.txt";
}

void TstTextBill::goldenPrints()
{
    QFETCH(int, which);
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, golden);
    TextBillFixture f;
    const TextBillGolden d = makeTextBillGolden(f, TextBillGoldenDoc(which));
    MsgRecorder msgs;
    // Goes in through the dispatcher with an explicit code, so the choice of layout is tested
    // together with the layout. The recorder has to exist before this call to catch a message, and
    // a clean print must leave none.
    QCOMPARE(TextBill::print(d.kind, d.spId, code), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    const QByteArray expected = TextBillFixture::golden(golden);
    // Without this check an empty golden file would match an empty print, and any other print
    // would be reported as a difference in content instead of a missing expectation.
    QVERIFY(!expected.isEmpty());
    const QByteArray got = f.printed(file);
    // Line by line first, so that a difference names its line.
    const QStringList want = TextBillFixture::lines(expected);
    const QStringList have = TextBillFixture::lines(got);
    // The loop stops at the shorter list, so a missing or extra line shows up in the size check
    // after it. The number is filled in before the text is appended, so a percent sign in a bill
    // line, as in "VAT @ 5%", is never taken for a placeholder.
    for (int i = 0; i < qMin(want.size(), have.size()); ++i)
        QCOMPARE(QStringLiteral("%1: ").arg(i + 1) + have.at(i),
                 QStringLiteral("%1: ").arg(i + 1) + want.at(i));
    QCOMPARE(have.size(), want.size());
    // The split into lines hides the line ends, so only this comparison of raw bytes proves them.
    QCOMPARE(got, expected);
    // The printer setting names a file: it gets the same bytes.
    QCOMPARE(f.captured(), expected);
}

void TstTextBill::itemAreaFilledWithoutBreak()
{
    TextBillFixture f;
    const TextBillGolden d = makeTextBillGolden(f, TextBillGoldenDoc::PageBreak14);
    // Removes the line entered last, "Item 13", because the ids rise in the order of entry. The
    // remaining 12 items fill the area exactly, one line short of the case that breaks the page.
    db::exec(g().cnYear, "DELETE FROM SPDet WHERE SpDetId = (SELECT MAX(SpDetId) FROM SPDet)");
    const QStringList l = textBillPrint8x6(f, d.spId);
    // 2 + 8 + 12 items + 11 + 1: one page of 34 lines, no filler, no page number.
    QCOMPARE(l.size(), 34);
    // Index 21 is 2 margin lines + 8 heading lines + 11 items, so it holds the twelfth item. The
    // rule must follow directly at index 22; a blank line there would mean that the area was
    // counted one too long.
    QVERIFY(l.at(21).contains("Item 12"));
    QCOMPARE(l.at(22), kTextBillNormal + QString(80, u'-'));
    QVERIFY(!l.join('\n').contains("Page No"));
}

// The lengths sit on both sides of the two limits, 35 and 2 x 35, where an error of one in the cut
// would add or drop a line.
void TstTextBill::longNames_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lines");
    QTest::newRow("35: one line") << 35 << 1;
    QTest::newRow("36: two lines") << 36 << 2;
    QTest::newRow("70: two lines") << 70 << 2;
    QTest::newRow("71: three lines") << 71 << 3;
}

void TstTextBill::longNames()
{
    QFETCH(int, length);
    QFETCH(int, lines);
    QString name;
    // The alphabet repeats every 26 letters and the name is cut every 35, so the pieces begin with
    // different letters: A, then J at position 36, then S at position 71. A piece that is
    // repeated, skipped or shifted cannot pass for the right one.
    for (int i = 0; name.size() < length; ++i)
        name += QChar(u'A' + i % 26);
    name.truncate(length);
    TextBillFixture f;
    const qint64 sp = textBillInvoice(f, {{name, 1}, {"Next", 1}});
    const QStringList l = textBillPrint8x6(f, sp);
    const int first = 8; // after the heading
    // The first five columns hold the serial number, "   1 ", and the name takes the next 35.
    // Continuation lines have five blanks in place of the number and are padded to the full width,
    // so a length of 71 leaves a third line with a single letter and 34 blanks.
    QCOMPARE(l.at(first).mid(5, 35), name.left(35));
    for (int i = 1; i < lines; ++i)
        QCOMPARE(l.at(first + i), QString(5, u' ') + name.mid(35 * i, 35).leftJustified(35, u' '));
    QVERIFY(l.at(first + lines).startsWith("   2 Next"));
    QCOMPARE(l.size(), 34); // the continuation lines use the item area
}

void TstTextBill::title_data()
{
    QTest::addColumn<QString>("groupType");
    QTest::addColumn<QString>("title");
    QTest::newRow("cash in lower case with blanks") << " cash "
                                                    << "CASH MEMO";
    QTest::newRow("CASH") << "CASH"
                          << "CASH MEMO";
    QTest::newRow("bank") << "BANK"
                          << "CREDIT MEMO";
    QTest::newRow("customer") << "CUST"
                              << "CREDIT MEMO";
}

// Only Act1Id gets the group type under test, while CNTId remains a CUST account. The CASH MEMO
// rows therefore also prove that the heading follows the posting account and not the customer.
// With no top margin the title is the very first line, centred in 78 columns.
void TstTextBill::title()
{
    QFETCH(QString, groupType);
    QFETCH(QString, title);
    TextBillFixture f;
    const qint64 party = f.account("Party", groupType);
    const qint64 sp = textBillInvoice(f, {{"Tea", 1}}, {{"Act1Id", party}});
    QCOMPARE(textBillPrint8x6(f, sp).at(0), TextBill::centre(78, title));
}

// Each row leaves out one condition and meets the others, so the message can have only one cause.
// The first has a margin row, but for kind 11; the second has margin and document for kind 8,
// which has no 8x6 layout; the third lacks just the document.
void TstTextBill::refusals_data()
{
    QTest::addColumn<int>("marginKind");
    QTest::addColumn<int>("printKind");
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    const int info = int(Msg::Icon::Information);
    QTest::newRow("no margin row") << 11 << 7 << true << "Printing format margin is not defined." << info
                                   << "Validation Message";
    QTest::newRow("kind the layout cannot print")
        << 8 << 8 << true
        << "This printing format is not available for this kind of document.\nChoose one under "
           "Utilities \u203A Document Print Format Setting."
        << info << "Validation Message";
    QTest::newRow("no such document")
        << 7 << 7 << false << "Bill not found." << int(Msg::Icon::Critical) << "Message";
}

void TstTextBill::refusals()
{
    QFETCH(int, marginKind);
    QFETCH(int, printKind);
    QFETCH(bool, document);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, title);
    TextBillFixture f;
    f.margin(marginKind, 0, 0);
    // No document has been entered in this fixture when the flag is false, so 999 cannot match
    // one. When it is true the header is left to the fixture's defaults and there are no item
    // lines, since the print should stop before it needs them.
    const qint64 sp = document ? f.document(printKind, {}) : 999;
    MsgRecorder msgs;
    QCOMPARE(MdlPrint8X6::PrintBill(printKind, sp, 14), TextBillOutcome::Refused);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, message);
    QCOMPARE(int(msgs.last().icon), icon);
    QCOMPARE(msgs.last().title, title);
    // A refusal must have no side effect: neither a half-written file nor bytes at the printer. A
    // file left behind could later be taken for the bill that was refused.
    QVERIFY(!f.printFileExists("Bill8X6.txt"));
    QVERIFY(f.captured().isEmpty());
}

// A printer name of blanks counts as no printer chosen. The outcome is then Written, which differs
// from both Printed and Refused: the user gets a message, yet the whole bill of 34 lines is on
// disk.
void TstTextBill::noPrinterChosenKeepsTheFile()
{
    TextBillFixture f;
    const qint64 sp = textBillInvoice(f, {{"Tea", 1}});
    f.setPrinter("  ");
    MsgRecorder msgs;
    QCOMPARE(MdlPrint8X6::PrintBill(7, sp, 14), TextBillOutcome::Written);
    QCOMPARE(msgs.last().text, QString(mdlRptFun::kNoPrinterChosen));
    QCOMPARE(TextBillFixture::lines(f.printed("Bill8X6.txt")).size(), 34);
}

void TstTextBill::figuresKeepEveryDigit()
{
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 party = f.account("Mehta Stores", "CUST");
    // DocDate is not given, so the date 15/04/2026 in the expected line is the fixture's default.
    // The prefix and number together make 22 characters against the 15 columns meant for them.
    const qint64 sp = f.document(
        7, {{"Act1Id", party}, {"CNTId", party}, {"DocPref", "NORTH-BRANCH/2026/"}, {"DocNo", 1234}});
    // 1000000 x 12345678.50 = 12345678500000.00. The product is small enough for a double to hold
    // exactly, so a digit lost in the print is the fault of the formatting and not of the
    // arithmetic.
    f.line(sp, f.product("Nails"), 1000000, f.unit("NOS"), 12345678.5);
    const QStringList l = textBillPrint8x6(f, sp);
    // A bill number longer than its 15 columns is printed whole.
    QVERIFY(l.at(3).startsWith(" Bill No.: NORTH-BRANCH/2026/1234 Date: 15/04/2026"));
    // The 6-wide quantity and the 10-wide rate are printed whole, the columns after them pushed on.
    QCOMPARE(l.at(8), QStringLiteral("   1 Nails") + QString(31, u' ') +
                          "1000000.00 NOS   12345678.50 12345678500000.00");
    // In a total line whose figures fit, the quantity ends in column 47 and the amount in column
    // 77. Here they end in 50 and 85: the quantity pushes the rest by 3, and the amount needs 17
    // characters in a field of 12. Alignment gives way, digits do not.
    QCOMPARE(l.at(24), QString(33, u' ') + "Total: 1000000.00" + QString(18, u' ') + "12345678500000.00");
}

void TstTextBill::totalIsTheDocumentsNet_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("totalLine");
    // One line of 10 x 100 with 50.00 line tax, 10.00 second discount, 20.00 excise and
    // 5.00 education cess; footer tax 30.00 and round-off -0.25: net 1094.75.
    QTest::newRow("8x6, variant 14") << "14"
                                     << "Bill8X6.txt"
                                     << QString(33, u' ') + "Total:   10.00" + QString(23, u' ') + "1094.75";
    QTest::newRow("discount column: net line")
        << "16"
        << "BillDisc8X6.txt" << QString(53, u' ') + "Net Amount :      1094.75";
}

// Both layouts must reach the same net from the same document, although they print it in different
// places and under different captions.
void TstTextBill::totalIsTheDocumentsNet()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, totalLine);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 party = f.account("Mehta Stores", "CUST");
    const qint64 sp =
        f.document(7, {{"Act1Id", party}, {"CNTId", party}, {"STaxVal", 30}, {"RoundUp", -0.25}});
    // The field names mislead: Disc2Val is added as line tax, while Disc3Val is taken off. The
    // line is 1000 + 50 - 10 + 20 + 5 = 1065.00, and the footer adds 30.00 and -0.25 to give
    // 1094.75. Counting Disc2Val as a discount would end 100.00 lower.
    f.line(sp, f.product("Paint"), 10, f.unit("LTR"), 100,
           {{"Disc2Rate", 5}, {"Disc2Val", 50}, {"Disc3Val", 10}, {"ExVal", 20}, {"EduVal", 5}});
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, sp, code), TextBillOutcome::Printed);
    const QStringList l = TextBillFixture::lines(f.printed(file));
    QVERIFY2(l.contains(totalLine), qPrintable(l.join('\n')));
    // The double blank after "Thousand" and the blank after the hyphen are part of the spelling
    // and must be kept. The filter looks for the text within a line, so the control characters and
    // indent before it do not matter, and the count of one rules out a second copy.
    const QString words = "Rupees One Thousand  Ninety- Four And Paise Seventy- Five Only";
    QVERIFY2(l.filter(words).size() == 1, qPrintable(l.join('\n')));
}

// The total and its words are what the bill posted (98.00), not its stored lines added up again.
void TstTextBill::totalIsThePostedNet_data()
{
    // The flag puts another voucher ahead of the bill's own. Code that took the first voucher
    // linked to the document would pass the first row and fail the second.
    QTest::addColumn<bool>("commissionFirst");
    QTest::newRow("the bill's voucher") << false;
    QTest::newRow("a commission voucher linked before it") << true;
}

void TstTextBill::totalIsThePostedNet()
{
    QFETCH(bool, commissionFirst);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 sp = f.postedRoundedBill(commissionFirst);
    const QStringList l = textBillPrint8x6(f, sp);
    // The words are checked along with the figure because the two could come from different
    // sources. Both have to say 98.00 in either row.
    QVERIFY2(l.contains(QString(17, u' ') + "Discount: 2.50  Total:    3.00" + QString(25, u' ') + "98.00"),
             qPrintable(l.join('\n')));
    QVERIFY2(l.filter("Rupees Ninety- Eight Only").size() == 1, qPrintable(l.join('\n')));
}

void TstTextBill::variant32Footer()
{
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 cash = f.account("Cash Sales", "CASH");
    // The net is 36000 + 500 + 100 - 100 - 10 + 10 = 36500.00. The additions and deductions cancel
    // out, but each still has its own place in the footer. The amount also makes the interest come
    // out even: 36500 x 24 % / 365 = 24.00 a day.
    const qint64 sp = f.document(7, {{"DocPref", "A"},
                                     {"DocNo", 5},
                                     {"Act1Id", cash},
                                     {"CNTId", cash},
                                     {"STaxVal", 500},
                                     {"AddOthVal", 100},
                                     {"LessOthVal", 100},
                                     {"DiscVal", 10},
                                     {"RoundUp", 10}});
    f.line(sp, f.product("Steel Almirah"), 2, f.unit("NOS"), 18000);
    const QStringList l = textBillPrint8x6(f, sp, 32);
    // 9 heading lines, 15 item-area lines, then the footer.
    QCOMPARE(l.size(), 36);
    // The two address lines joined as they stand, centred with halves to even: (80 - 22) / 2.
    QCOMPARE(l.at(2), kTextBillNormal + QString(29, u' ') + "12 Market YardGultekdi");
    // The bill number is padded to 15 columns, two characters for "A5" and 13 blanks, before the
    // 25 blanks that lead to the date. Character 14 has to be sent again on each line that uses
    // it, as the net amount line below also does.
    QCOMPARE(l.at(4), QString(QChar(14)) + kTextBillCondensed + " Bill No.: A5" + QString(13, u' ') +
                          QString(25, u' ') + " Date: 15/04/2026");
    QCOMPARE(l.at(25), "Discount: 10.00" + QString(6, u' ') + "Tax : 500.00" + QString(8, u' ') +
                           "Add Other: 100.00" + QString(2, u' ') + "Less Other: 100.00");
    QCOMPARE(l.at(26), QString(QChar(14)) + kTextBillCondensed + QString(18, u' ') +
                           "Total Qty: 2.00 Net Amount: " + QString(10, u' ') + "36500.00");
    QCOMPARE(l.at(28), "Interest @ 24% p.a. per day interest Rs. 24.00");
    QCOMPARE(l.at(29),
             kTextBillNormal + "  " + kTextBillCondensed + "Rupees Thirty- Six Thousand  Five Hundred Only");
}

// The words cut into two pieces of the width given; the first marked "_" only when the words run
// on beyond it.
void TstTextBill::wordsCutMidWord_data()
{
    // TextBill::wordsLines is called directly, without a bill, so the width can be set right at
    // the edge. "Rupees Ten Only" has 15 characters: a width of 15 holds it unmarked, while 14
    // gives 14 characters plus the mark, so a marked line is one wider than the width. The result
    // has two entries even when the second is empty.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("short: one line and an empty one") << 5.0 << 100 << QStringList{"Rupees Five Only", ""};
    QTest::newRow("exactly the first piece: not marked") << 10.0 << 15 << QStringList{"Rupees Ten Only", ""};
    QTest::newRow("one over the first piece: marked") << 10.0 << 14 << QStringList{"Rupees Ten Onl_", "y"};
    // The hundredth character is the blank after "And", so this cut happens to fall between two
    // words. The blank stays in front of the mark.
    QTest::newRow("long: cut at the 100th character, marked")
        << 987654321.99 << 100
        << QStringList{"Rupees Ninety- Eight Crore  Seventy- Six Lakh  Fifty- Four Thousand  Three Hundred  "
                       "Twenty- One And _",
                       "Paise Ninety- Nine Only"};
}

void TstTextBill::wordsCutMidWord()
{
    QFETCH(double, amount);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(TextBill::wordsLines(amount, width), lines);
}

// The amount spells the same 125 characters throughout, so the rows differ only in where a layout
// cuts, what it puts around the words and how much it drops. The expected lines are whole lines of
// the file, including whatever else shares them.
void TstTextBill::wordsCutWhereTheLayoutCuts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("at"); // line of the first words line, from 1
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("8x6 invoice: 100 and _, then 101 to 200")
        << "14" << 7 << "Bill8X6.txt" << 77777777.77 << 28
        << QStringList{"\x12"
                       "  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _",
                       "\x12"
                       "  \x0f"
                       "Paise Seventy- Seven Only"};
    QTest::newRow("8x6 quotation") << "14" << 77 << "Bill8X6.txt" << 77777777.77 << 33
                                   << QStringList{"  \x0f"
                                                  "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven "
                                                  "Thousand  Seven Hundred  Seventy- Seven And _",
                                                  "  \x0f"
                                                  "Paise Seventy- Seven Only"};
    QTest::newRow("8x6 invoice, variant 32")
        << "32" << 7 << "Bill8X6.txt" << 77777777.77 << 30
        << QStringList{"\x12"
                       "  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _",
                       "\x12"
                       "  \x0f"
                       "Paise Seventy- Seven Only"};
    // The words have two blanks after "Hundred", at positions 80 and 81. A cut after 80 leaves one
    // in front of the mark and the other at the start of the second line; trimming either piece
    // would break the row.
    QTest::newRow("6x6 invoice: 80 and _, then 81 to 160")
        << "5" << 7 << "Bill6X6.txt" << 77777777.77 << 30
        << QStringList{"\x12"
                       "  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred _",
                       "\x12"
                       "  \x0f"
                       " Seventy- Seven And Paise Seventy- Seven Only"};
    QTest::newRow("6x6 challan")
        << "5" << 10 << "Bill6X6.txt" << 77777777.77 << 32
        << QStringList{"  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred _",
                       "  \x0f"
                       " Seventy- Seven And Paise Seventy- Seven Only"};
    QTest::newRow("discount column invoice")
        << "16" << 7 << "BillDisc8X6.txt" << 77777777.77 << 30
        << QStringList{"  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _",
                       "  \x0f"
                       "Paise Seventy- Seven Only"};
    QTest::newRow("discount column challan")
        << "16" << 10 << "BillDisc8X6.txt" << 77777777.77 << 30
        << QStringList{"  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _",
                       "  \x0f"
                       "Paise Seventy- Seven Only"};
    // The empty second entry is a check in itself: the line after the cut must be blank, so the
    // remaining 45 characters are dropped in this layout and not carried on.
    QTest::newRow("5x6: the first 80 and _, the rest not printed")
        << "7" << 7 << "BillNuv.txt" << 77777777.77 << 34
        << QStringList{" \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred _",
                       ""};
    QTest::newRow("5x6 retail memo: 80 and _, then 81 to 160")
        << "10" << 7 << "Retl5X6.txt" << 77777777.77 << 25
        << QStringList{"  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred _",
                       "  \x0f"
                       " Seventy- Seven And Paise Seventy- Seven Only"};
    // The words stand to the left of the footer figures, so those are part of the expected text.
    // The pieces are characters 1 to 43, 44 to 85 and 86 to 125, which is why "Seventy-" is torn
    // into "Se" and "venty-". There is no mark.
    QTest::newRow("full width invoice: 43, 42 from the 44th, from the 86th")
        << "1" << 7 << "Pur.txt" << 77777777.77 << 48
        << QStringList{"  Rupees Seven Crore  Seventy- Seven Lakh  Se  Sales Tax Value           0.00",
                       "   venty- Seven Thousand  Seven Hundred  Seve  Add Other Value           0.00",
                       "   nty- Seven And Paise Seventy- Seven Only    Less Other Val            0.00"};
    // The second piece starts at character 66, the second blank after "Thousand", and therefore
    // looks indented by one more. The third would start at 131, beyond the 125 there are, so its
    // line is blank.
    QTest::newRow("full width goods received note: 65, 65, from the 131st")
        << "1" << 9 << "Pur.txt" << 77777777.77 << 44
        << QStringList{"  Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand    ",
                       "    Seven Hundred  Seventy- Seven And Paise Seventy- Seven Only       ",
                       "                                                                      ",
                       "  Received in good condition                                          "};
    // The tax numbers follow the hundredth character directly, and the mark stands at the end of
    // the line after them. It still tells that the words were cut, not the numbers.
    QTest::newRow("selectable plain: 100 as they are, the numbers, _")
        << "34" << 7 << "Tufa8X6.txt" << 77777777.77 << 29
        << QStringList{"\x12"
                       "  Rs. \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And VAT TIN 27150000001V        CST TIN 27150000001C        _"};
    QTest::newRow("selectable scheme: the first 75")
        << "37" << 7 << "Tufa8X6.txt" << 77777777.77 << 30
        << QStringList{"\x12"
                       "Rs.\x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hun          "
                       "                For SHREE GANESH TRADERS"};
    // The 110 characters end in "Paise Seve", and two blanks stand between them and the mark. The
    // layouts that cut at 100 or 80 put the mark directly after the text.
    QTest::newRow("selectable compact: the first 110, _")
        << "40" << 7 << "Tufa8X6.txt" << 77777777.77 << 22
        << QStringList{"\x12"
                       "  Rs. \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And Paise Seve  _"};
    QTest::newRow("customer 8x6 invoice: 100 and _")
        << "19" << 7 << "Tufa8X6.txt" << 77777777.77 << 30
        << QStringList{"\x12"
                       "  Rs. In Words : \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _"};
    QTest::newRow("customer 8x6 challan: 100 and _, then 101 to 200")
        << "19" << 10 << "Tufa8X6.txt" << 77777777.77 << 32
        << QStringList{"  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _",
                       "  \x0f"
                       "Paise Seventy- Seven Only"};
    QTest::newRow("litre 8x6 quotation") << "20" << 77 << "Yrvl8X6.txt" << 77777777.77 << 33
                                         << QStringList{"  \x0f"
                                                        "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- "
                                                        "Seven Thousand  Seven Hundred  Seventy- Seven And _",
                                                        "  \x0f"
                                                        "Paise Seventy- Seven Only"};
    QTest::newRow("discount column bill, first set")
        << "31" << 7 << "BillDisc8X6.txt" << 77777777.77 << 30
        << QStringList{"  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _",
                       "  \x0f"
                       "Paise Seventy- Seven Only"};
    // The slices skip "Rupees " and take characters 8 to 58 and 59 to 109, so the last 16, "enty-
    // Seven Only", do not appear. The blank entries fix the distance down to the net amount, which
    // stands alone on the seventh line.
    QTest::newRow("discount column bill, second set: two slices of 51")
        << "48" << 7 << "BillDisc8X6.txt" << 77777777.77 << 21
        << QStringList{
               "             Seven Crore  Seventy- Seven Lakh  Seventy- Seven Th                 0.00",
               "             ousand  Seven Hundred  Seventy- Seven And Paise Sev                 0.00",
               "",
               "",
               "",
               "",
               "                                                                          77777777.77"};
    QTest::newRow("discount column challan")
        << "31" << 10 << "BillDisc8X6.txt" << 77777777.77 << 30
        << QStringList{"  \x0f"
                       "Rupees Seven Crore  Seventy- Seven Lakh  Seventy- Seven Thousand  Seven Hundred  "
                       "Seventy- Seven And _",
                       "  \x0f"
                       "Paise Seventy- Seven Only"};
}

// A bill of one line whose net, 77777777.77, spells 125 characters of words: the words lines of
// each layout, byte for byte, cut at its own character counts (mid-word) and nothing beyond.
void TstTextBill::wordsCutWhereTheLayoutCuts()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(double, amount);
    QFETCH(int, at);
    QFETCH(QStringList, lines);
    TextBillFixture f;
    f.margin(kind, 0, 0);
    const qint64 party = f.account("Mehta Stores", "CUST");
    const qint64 sp =
        f.document(kind, {{"DocPref", "W/"}, {"DocNo", 1}, {"Act1Id", party}, {"CNTId", party}});
    // A single line of quantity 1, with no tax, discount or round-off, makes the net equal to the
    // rate, so the words can be set through the amount column.
    f.line(sp, f.product("Tractor"), 1, f.unit("NOS"), amount);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(kind, sp, code), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    const QStringList l = TextBillFixture::lines(f.printed(file));
    // The table counts lines from 1 and the list from 0. If the file is shorter than expected, mid
    // returns fewer lines, and the comparison fails instead of reading past the end.
    QCOMPARE(l.mid(at - 1, lines.size()), lines);
}

// The two layouts answer the same overflow differently, and both answers are wanted. Sharing one
// rule between them would change where existing bills break.
void TstTextBill::lastNameRunsOnOrBreaks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pageBreak");
    // The item area is full on the first line of the last item, whose name continues.
    QTest::newRow("8x6: runs on below the area") << "14"
                                                 << "Bill8X6.txt" << false;
    QTest::newRow("discount column: breaks the page") << "16"
                                                      << "BillDisc8X6.txt" << true;
}

void TstTextBill::lastNameRunsOnOrBreaks()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(bool, pageBreak);
    TextBillFixture f;
    QList<std::pair<QString, double>> items;
    // Fourteen short names take 14 of the 15 lines. The last name has 40 characters, so its first
    // 35 take the fifteenth line and the other 5 have nowhere left to go.
    for (int i = 1; i < 15; ++i)
        items << std::pair<QString, double>(QStringLiteral("Item %1").arg(i), 1);
    items << std::pair<QString, double>(QString(40, u'X'), 1);
    const qint64 sp = textBillInvoice(f, items);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, sp, code), TextBillOutcome::Printed);
    const QStringList l = TextBillFixture::lines(f.printed(file));
    QCOMPARE(l.join('\n').contains("Page No 1"), pageBreak);
    if (!pageBreak) {
        QCOMPARE(l.size(), 8 + 16 + 11); // one line past the area of 15
        // Index 23 is 8 heading lines + 15 item lines, where the rule normally stands. The rest of
        // the name is printed there and pushes the footer down, so the page has 35 lines instead
        // of 34.
        QCOMPARE(l.at(23), QString(5, u' ') + "XXXXX" + QString(30, u' '));
    }
}

// The kinds differ in page length even with equal margins: 34, 35 or 36 lines. Titled kinds are
// centred in 78 columns with two columns to a character, so "SALES RETURN" has (78 - 24) / 2 = 27
// blanks before it and "GRN" has 36. The challans have no title and start with the bill number.
void TstTextBill::kindsOf8x6_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("pageLength");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("return") << 11 << 14 << 34
                            << QString(27, u' ') + QChar(14) + "SALES RETURN" + kTextBillNormal;
    // For an invoice variant 32 gives a page of 36 lines, but a return must come out as in variant
    // 14, with the same title and length.
    QTest::newRow("return, variant 32 alike")
        << 11 << 32 << 34 << QString(27, u' ') + QChar(14) + "SALES RETURN" + kTextBillNormal;
    QTest::newRow("quotation") << 77 << 14 << 36
                               << QString(30, u' ') + QChar(14) + "QUOTATION" + kTextBillNormal;
    QTest::newRow("GRN") << 9 << 14 << 36 << QString(36, u' ') + QChar(14) + "GRN" + kTextBillNormal;
    QTest::newRow("challan") << 10 << 14 << 36
                             << kTextBillNormal + "  Bill No.       : D/3" + QString(37, u' ') +
                                    "Date: 15/04/2026";
    QTest::newRow("challan of the second form")
        << 171 << 14 << 35
        << kTextBillNormal + "  Bill No.       : D/3" + QString(37, u' ') + "Date: 15/04/2026";
}

void TstTextBill::kindsOf8x6()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(int, pageLength);
    QFETCH(QString, firstLine);
    TextBillFixture f;
    f.margin(kind, 0, 0);
    const qint64 party = f.account("Mehta Stores", "CUST");
    // CNTId is left out on purpose of the data here: the party's name must reach the paper from
    // Act1Id alone, which the last check confirms for each kind.
    const qint64 sp = f.document(kind, {{"DocPref", "D/"}, {"DocNo", 3}, {"Act1Id", party}});
    f.line(sp, f.product("Tea"), 1, f.unit("KG"), 10);
    MsgRecorder msgs;
    QCOMPARE(MdlPrint8X6::PrintBill(kind, sp, variant), TextBillOutcome::Printed);
    const QStringList l = TextBillFixture::lines(f.printed("Bill8X6.txt"));
    QCOMPARE(l.size(), pageLength);
    QCOMPARE(l.at(0), firstLine);
    QVERIFY(l.join('\n').contains("Mehta Stores"));
}

void TstTextBill::companyFormatCode_data()
{
    QTest::addColumn<QString>("code"); // PrnFrmt.FrmtName of text format; "-" for no row
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::newRow("14: the 8x6 bill") << "14"
                                      << ""
                                      << "Bill8X6.txt";
    QTest::newRow("16: the discount column") << "16"
                                             << ""
                                             << "BillDisc8X6.txt";
    // The stored code is compared as it stands. Blanks around a group type or a printer name are
    // forgiven elsewhere, but trimming this one would turn a refused setting into a valid 8x6
    // bill.
    QTest::newRow("a leading blank is no code")
        << " 14"
        << "Either selected printing format is not valid OR format not selected.\n"
           "Choose one under Utilities \u203A Document Print Format Setting."
        << "";
    QTest::newRow("no row") << "-"
                            << "Either selected printing format is not valid OR format not selected.\n"
                               "Choose one under Utilities \u203A Document Print Format Setting."
                            << "";
    // A code that exists but does not belong to bills has its own message, separate from the one
    // for a code that is missing or unknown. The text is compared letter for letter, spelling
    // included.
    QTest::newRow("2: not for bills") << "2"
                                      << "Printing format is not allowd here."
                                      << "";
}

void TstTextBill::companyFormatCode()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, file);
    TextBillFixture f;
    const qint64 sp = textBillInvoice(f, {{"Tea", 1}});
    // Without a row nothing is stored for kind 7, which must be refused in the same way as an
    // invalid code. The row is found through DocId 7, the kind of the invoice above.
    if (code != "-")
        db::exec(g().cnSet, "INSERT INTO PrnFrmt (NewId, DocId, OldId, FrmtName) VALUES (1, 7, 2, ?)",
                 {code});
    MsgRecorder msgs;
    // Called without a code, so the format comes from the settings row. The invoice itself is
    // valid and has its margins, which leaves the stored code as the only reason for a refusal.
    QCOMPARE(TextBill::print(7, sp), file.isEmpty() ? TextBillOutcome::Refused : TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(msgs.last().text, message);
    // Looks at both files in each row: the chosen layout must have written its own file and the
    // other must be absent. For a refused code the file column is empty, matches neither name, and
    // so demands that both are absent.
    for (const QString& name : {QStringLiteral("Bill8X6.txt"), QStringLiteral("BillDisc8X6.txt")})
        QCOMPARE(f.printFileExists(name), name == file);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// code has to be included at the end, after the class is complete. Without that include the link
// fails for want of the meta-object.
ZENTAVO_TEST_GUILESS_MAIN(TstTextBill)
#include "tst_textbill.moc"
