// The text bill layouts built on the engine besides the 8x6 bill: 6x6, 5x6, retail memo, the
// customer's 6x6, full width and the receipt. One golden file per layout, typed from the layout
// (byte for byte), then the cases that differ between layouts as rows of one table.
#include "Globals.h"
#include "MdlPrint5X6.h"
#include "MdlRetl5X6.h"
#include "MsgRecorder.h"
#include "ReceiptBill.h"
#include "TestMain.h"
#include "TextBillFixture.h"
#include "TextBillPrint.h"
#include "db/Query.h"
#include "mdlBillPrintDb.h"

#include <QRegularExpression>
#include <QTest>

using TextBillOutcome = TextBill::Outcome;

namespace {

// The tables carry these as int, because their column is declared int, and goldenPrints casts the
// number back before it calls makeLayoutDoc. A new value needs its own case there, otherwise the
// document id comes back as 0.
enum class LayoutDoc { Invoice6X6, Cash5X6, CardRetail, Customer6X6, FullWidth, Receipt };

// Stored as the message of kind 7 by the 5x6 and the retail documents, so both golden files depend
// on this exact text.
const char* const kLayoutsFestive = "Festive offer: 10% off on silk";

// Fills the fixture's database with the one document a golden file was typed from and returns its
// id. Each document is of kind 7, which is why goldenPrints can pass a fixed 7 to the print. The
// fixture must exist first, since some cases write through g().cnMaster directly. Changing a name,
// rate, date or discount here means the golden file of that layout has to change with it.
qint64 makeLayoutDoc(TextBillFixture& f, LayoutDoc which)
{
    // Created before the switch, so the account exists for each layout, even for the card memo,
    // which does not refer to it.
    const qint64 mehta = f.account("Mehta Stores", "CUST");
    switch (which) {
    case LayoutDoc::Invoice6X6: {
        f.margin(7, 0, 0);
        const qint64 sp = f.document(7, {{"DocPref", "SB/"},
                                         {"DocNo", 12},
                                         {"Act1Id", mehta},
                                         {"CNTId", mehta},
                                         {"STaxVal", 152.50},
                                         {"RoundUp", 0.50},
                                         {"Destination", "Nashik"},
                                         {"DispThrough", "Road"}});
        // 50 x 42.50 is 2125.00 and the next item is 10 x 95 = 950.00. With the 25 taken off once,
        // 3050.00 remains, and the document's STaxVal of 152.50 is 5% of that. The amounts are
        // stored separately, so a changed rate or quantity does not adjust the tax by itself.
        f.line(sp, f.product("Sugar"), 50, f.unit("KG"), 42.50);
        // The name has 51 characters, long enough to need the second condensed line this case is
        // there to show.
        f.line(sp, f.product("Toor Dal Premium Unpolished Fresh Stock Grade A 1kg"), 10, f.unit("BAG"), 95,
               {{"Disc1Val", 25}});
        return sp;
    }
    case LayoutDoc::Cash5X6: {
        // The only document here with a margin other than 0, so this golden file also covers the
        // shift that a margin causes.
        f.margin(7, 1, 0);
        // DocId takes the document kind, 7, and not the id of the bill, so the message can be
        // stored before the bill exists.
        db::exec(g().cnMaster, "INSERT INTO MsgMst (DocId, NewId, Msg) VALUES (7, 1, ?)", {kLayoutsFestive});
        // Grp1Id 2 is what makes this a cash bill: shopBillPaymentKind shows that the 5x6 layout
        // prints CASH for 2, CARD for 3 and the party's name for 4.
        const qint64 sp = f.document(
            7,
            {{"DocPref", "R/"}, {"DocNo", 45}, {"DocDate", "2026-06-09"}, {"Grp1Id", 2}, {"Act1Id", mehta}});
        const qint64 pcs = f.unit("PCS");
        f.line(sp, f.product("Cotton Saree Printed"), 2, pcs, 599, {{"MrpRate", 650}});
        f.line(sp, f.product("Kurta Set Embroidered Festive Collection Large"), 1, pcs, 1400,
               {{"MrpRate", 1500}, {"Disc1Val", 100}});
        return sp;
    }
    case LayoutDoc::CardRetail: {
        f.margin(7, 0, 0);
        db::exec(g().cnMaster, "INSERT INTO MsgMst (DocId, NewId, Msg) VALUES (7, 1, ?)", {kLayoutsFestive});
        // The retail memo looks at the type of the group account, not at a fixed number as the 5x6
        // does. The group therefore has to be a real account, here one of type BANK.
        const qint64 card = f.account("Card Sales", "BANK");
        const qint64 sp = f.document(7, {{"DocPref", "RT/"},
                                         {"DocNo", 8},
                                         {"DocDate", "2026-06-10"},
                                         {"Grp1Id", card},
                                         {"Act1Id", card},
                                         {"CNTId", f.account("Anita Desai", "CUST")},
                                         {"SManId", f.account("Suresh", "EMPY")}});
        const qint64 nos = f.unit("NOS");
        f.line(sp, f.product("Silk Saree"), 1, nos, 2500);
        // 52 characters, so the long name is tested together with a discount on the same item.
        f.line(sp, f.product("Banarasi Silk Dupatta with Zari Border Handwoven Red"), 2, nos, 450,
               {{"Disc1Val", 50}});
        return sp;
    }
    case LayoutDoc::Customer6X6: {
        f.margin(7, 0, 0);
        // DocRmk has a CR LF inside it, so the narration comes in two lines. DiscVal is the
        // discount of the whole bill, not of an item: 5 x 240 + 1850 = 3050.00, less 20 is
        // 3030.00. It also matters to the page length, as the break test counts a shorter last
        // page when there is no bill discount.
        const qint64 sp = f.document(7, {{"DocPref", "W/"},
                                         {"DocNo", 21},
                                         {"DocDate", "2026-07-01"},
                                         {"Act1Id", mehta},
                                         {"DiscVal", 20},
                                         {"DocRmk", "Deliver to shop\r\nCall before"}});
        const qint64 nos = f.unit("NOS");
        f.line(sp, f.product("Steel Tiffin Box 3 Tier"), 5, nos, 240);
        f.line(sp, f.product("Pressure Cooker Aluminium 5 Litre Inner Lid"), 1, nos, 1850);
        return sp;
    }
    case LayoutDoc::FullWidth: {
        // The address lives in ActDet, apart from the account itself. fullWidthWithoutPartyDetails
        // deletes this row again to see the same invoice with the left halves blank.
        db::exec(
            g().cnMaster,
            "INSERT INTO ActDet (ActId, MAdd1, MAdd2, MCity, MPin) VALUES (?, '14 Station Road', 'Camp', "
            "'Nashik', '422001')",
            {mehta});
        // Fills the reference fields of the heading, so that each label in the golden file has a
        // value beside it. No margin is set for this layout, nor for the receipt.
        const qint64 sp = f.document(7, {{"DocPref", "SB"},
                                         {"DocNo", 12},
                                         {"Act1Id", mehta},
                                         {"DcNo", "DC-7"},
                                         {"DcDate", "2026-04-14"},
                                         {"DueDays", "30"},
                                         {"PONo", "PO-9"},
                                         {"PODate", "2026-04-10"},
                                         {"DispThrough", "Road"},
                                         {"Destination", "Nashik"},
                                         {"TermsDelevary", "Door delivery within city"},
                                         {"DiscVal", 10},
                                         {"STaxVal", 150}});
        // The full width layout prints the stored SrNo, so the items must bring their numbers. The
        // documents of the other layouts leave it out.
        f.line(sp, f.product("Sugar"), 50, f.unit("KG"), 42.50, {{"SrNo", 1}});
        f.line(sp, f.product("Toor Dal"), 10, f.unit("BAG"), 95, {{"SrNo", 2}});
        return sp;
    }
    case LayoutDoc::Receipt: {
        // The items come to 2125.00 and 3700.00; the 185 off the second is 5% of its amount.
        const qint64 sp =
            f.document(7, {{"DocPref", "CM/"}, {"DocNo", 7}, {"Act1Id", mehta}, {"STaxVal", 100}});
        f.line(sp, f.product("Sugar"), 50, f.unit("KG"), 42.50);
        f.line(sp, f.product("Basmati Rice Premium Long Grain 25 kg bag"), 2, f.unit("BAG"), 1850,
               {{"Disc1Val", 185}});
        return sp;
    }
    }
    // Reached only with a number outside the enum, because each case returns its own document.
    return 0;
}

// Reads the print file back from the fixture and splits it, so it is of use only after a print has
// been made with the same fixture.
QStringList layoutsPrinted(TextBillFixture& f, const QString& file)
{
    return TextBillFixture::lines(f.printed(file));
}

} // namespace

// QTest runs each slot once for each row of the slot with the same name and _data at the end. The
// tests build a fixture of their own as a local, so no document or print passes from one row to
// the next.
class TstTextBillLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this after each row. By then the test's local fixture is already destroyed, so
    // the globals are reset last and the next row starts from a fresh state.
    void cleanup();
    void goldenPrints_data();
    void goldenPrints();
    void pagesAcrossABreak_data();
    void pagesAcrossABreak();
    void serialsKeepEveryDigit_data();
    void serialsKeepEveryDigit();
    void shopBillPaymentKind_data();
    void shopBillPaymentKind();
    void missingDocument_data();
    void missingDocument();
    void retailTitleAndCounterCustomer_data();
    void retailTitleAndCounterCustomer();
    void fullWidthWithoutPartyDetails();
    void fullWidthKinds_data();
    void fullWidthKinds();
    void fullWidthLongName();
    void fullWidthWordsFooterShowsTheNet_data();
    void fullWidthWordsFooterShowsTheNet();
    void receiptOfTheDocumentAskedFor();
    void receiptWithoutItems();
};

void TstTextBillLayouts::cleanup()
{
    resetGlobals();
}

// The code selects the layout and must agree with the document and the file name of the row: a
// document made for the retail memo printed with code 5 would go to Bill6X6.txt and match no
// golden file.
void TstTextBillLayouts::goldenPrints_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    QTest::newRow("6x6 credit invoice, a name on two condensed lines") << int(LayoutDoc::Invoice6X6) << "5"
                                                                       << "Bill6X6.txt"
                                                                       << "Bill6X6-invoice.txt";
    QTest::newRow("5x6 cash bill with MRP, message and greeting") << int(LayoutDoc::Cash5X6) << "7"
                                                                  << "BillNuv.txt"
                                                                  << "BillNuv-cash.txt";
    QTest::newRow("retail card memo with the terms of sale") << int(LayoutDoc::CardRetail) << "10"
                                                             << "Retl5X6.txt"
                                                             << "Retl5X6-card.txt";
    QTest::newRow("customer 6x6 with narration and bill discount") << int(LayoutDoc::Customer6X6) << "6"
                                                                   << "WmBill6X6.txt"
                                                                   << "WmBill6X6-bill.txt";
    QTest::newRow("full width invoice with the party's address") << int(LayoutDoc::FullWidth) << "1"
                                                                 << "Pur.txt"
                                                                 << "Pur-invoice.txt";
    QTest::newRow("receipt of a saved bill") << int(LayoutDoc::Receipt) << "4"
                                             << "SalesBill99.txt"
                                             << "SalesBill99-receipt.txt";
}

// Prints one document and compares it three ways: line by line, by number of lines, then byte for
// byte. The order is for the reader of a failure, since the first line that differs says more than
// two unequal byte arrays.
void TstTextBillLayouts::goldenPrints()
{
    QFETCH(int, which);
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, golden);
    TextBillFixture f;
    const qint64 sp = makeLayoutDoc(f, LayoutDoc(which));
    // Made after the document and just before the print, so the count below covers messages of the
    // print alone.
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, sp, code), TextBillOutcome::Printed);
    QCOMPARE(msgs.count(), 0);
    const QByteArray expected = TextBillFixture::golden(golden);
    // With an empty golden text the loop below would compare nothing, so the test stops here with
    // a clear cause.
    QVERIFY(!expected.isEmpty());
    const QStringList want = TextBillFixture::lines(expected);
    const QStringList have = layoutsPrinted(f, file);
    // The line number is put in front of both sides only so that a failure names the line, as in
    // "12: ...". The shorter of the two lists limits the loop, which keeps at() within range when
    // the print has too few or too many lines.
    for (int i = 0; i < qMin(want.size(), have.size()); ++i)
        QCOMPARE(QStringLiteral("%1: ").arg(i + 1) + have.at(i),
                 QStringLiteral("%1: ").arg(i + 1) + want.at(i));
    QCOMPARE(have.size(), want.size());
    // Splitting into lines can hide a difference in the line endings; the whole bytes cannot. What
    // the fixture captured has to be the same bytes as the file.
    QCOMPARE(f.printed(file), expected);
    QCOMPARE(f.captured(), expected);
}

// The sums in the row names are the lines of the first and the second page: 35 + 36 gives the 71
// in the lines column. Items is set one past the break, so with 16 items the first page holds 15
// and the second just one. A change to the height of a heading or footer shows up here as another
// sum.
void TstTextBillLayouts::pagesAcrossABreak_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("items"); // one more than the item area holds, margins 0 and 0
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lines");       // both pages together
    QTest::addColumn<int>("pageNumbers"); // lines that show a page number
    QTest::newRow("8x6 invoice 14: 34 + 34") << "14" << 7 << 16 << "Bill8X6.txt" << 68 << 2;
    QTest::newRow("8x6 invoice 32: 35 + 36") << "32" << 7 << 16 << "Bill8X6.txt" << 71 << 2;
    QTest::newRow("8x6 return 32: 34 + 35") << "32" << 11 << 16 << "Bill8X6.txt" << 69 << 2;
    QTest::newRow("8x6 quotation: 36 + 36") << "14" << 77 << 22 << "Bill8X6.txt" << 72 << 2;
    QTest::newRow("8x6 challan: 36 + 36") << "14" << 10 << 23 << "Bill8X6.txt" << 72 << 2;
    // 23 items are what breaks the challan of kind 10 in the row above. Kind 171 prints the same
    // number on a single page of 36 lines and shows no page number.
    QTest::newRow("8x6 second challan: never breaks") << "14" << 171 << 23 << "Bill8X6.txt" << 36 << 0;
    QTest::newRow("discount column invoice") << "16" << 7 << 16 << "BillDisc8X6.txt" << 72 << 2;
    QTest::newRow("discount column challan") << "16" << 10 << 19 << "BillDisc8X6.txt" << 72 << 2;
    QTest::newRow("6x6 invoice") << "5" << 7 << 18 << "Bill6X6.txt" << 72 << 2;
    QTest::newRow("6x6 quotation") << "5" << 77 << 21 << "Bill6X6.txt" << 72 << 2;
    QTest::newRow("6x6 challan") << "5" << 10 << 22 << "Bill6X6.txt" << 72 << 2;
    // Only one of the two pages shows a number, hence 1 here where most two-page rows have 2.
    QTest::newRow("5x6: 35 + 36, no number in the footer") << "7" << 7 << 22 << "BillNuv.txt" << 71 << 1;
    QTest::newRow("retail memo") << "10" << 7 << 14 << "Retl5X6.txt" << 72 << 2;
    QTest::newRow("customer 6x6: 36 + 35 without a bill discount")
        << "6" << 7 << 31 << "WmBill6X6.txt" << 71 << 1;
}

// Builds a bill of short, equal items, so that the number of items alone decides where the page
// breaks.
void TstTextBillLayouts::pagesAcrossABreak()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(int, items);
    QFETCH(QString, file);
    QFETCH(int, lines);
    QFETCH(int, pageNumbers);
    TextBillFixture f;
    // The margins are stored for each kind, so they are set for the kind under test; the item
    // counts of the table hold for 0 and 0 only.
    f.margin(kind, 0, 0);
    const qint64 party = f.account("Mehta Stores", "CUST");
    // The party is entered both as account and as counter customer, so one document serves all the
    // layouts of the table.
    const qint64 sp = f.document(kind, {{"Act1Id", party}, {"CNTId", party}});
    const qint64 nos = f.unit("NOS");
    for (int i = 1; i <= items; ++i)
        f.line(sp, f.product(QStringLiteral("Item %1").arg(i)), 1, nos, 10);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(kind, sp, code), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, file);
    // Both pages are in the one file, so this is their total: a break at the wrong item or a
    // footer of another height changes it.
    QCOMPARE(l.size(), lines);
    QCOMPARE(l.filter("Page No").size(), pageNumbers);
    // The last item is the one pushed over the break; it must be there once, neither dropped nor
    // repeated on both pages. The space after the number makes the search match the whole number.
    QCOMPARE(l.filter(QStringLiteral("Item %1 ").arg(items)).size(), 1);
}

// The expected text starts with the printer codes in front of the number where the layout has
// them, \x0f for condensed and \x12 for normal, so a digit cut off at the left is noticed.
void TstTextBillLayouts::serialsKeepEveryDigit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("hundredth");
    // The 100th item of a bill: its number is printed whole.
    QTest::newRow("6x6") << "5"
                         << "Bill6X6.txt" << QStringLiteral("\x0f  100 Item 100 ");
    QTest::newRow("retail memo") << "10"
                                 << "Retl5X6.txt" << QStringLiteral("\x0f  100 Item 100 ");
    // The literal is in two parts because a hex escape takes in all hex digits that follow:
    // "\x0f100" would be read as one long escape. In the other rows a space after \x0f ends it.
    QTest::newRow("5x6") << "7"
                         << "BillNuv.txt"
                         << QStringLiteral("\x12 \x0f"
                                           "100Item 100 ");
    QTest::newRow("receipt") << "4"
                             << "SalesBill99.txt" << QStringLiteral("\x0f 100 Item 100 ");
    // Here the number comes from SrNo and is not counted while printing, and no condensed code
    // stands before it.
    QTest::newRow("full width, stored number") << "1"
                                               << "Pur.txt" << QStringLiteral("  100 Item 100 ");
}

void TstTextBillLayouts::serialsKeepEveryDigit()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, hundredth);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 party = f.account("Mehta Stores", "CUST");
    const qint64 sp = f.document(7, {{"Act1Id", party}, {"CNTId", party}});
    const qint64 nos = f.unit("NOS");
    // SrNo gets the same value as the position, so layouts that count and the layout that prints
    // the stored number both have to show 100 for the last item.
    for (int i = 1; i <= 100; ++i)
        f.line(sp, f.product(QStringLiteral("Item %1").arg(i)), 1, nos, 1, {{"SrNo", i}});
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, sp, code), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, file);
    // If the search fails, the message lists the lines of Item 10 and Item 100, which shows how
    // the number was really printed.
    QVERIFY2(l.filter(hundredth).size() == 1, qPrintable(l.filter("Item 10").join('\n')));
}

// The 5x6 compares the group with fixed numbers. Any row for another group must expect at most 23
// characters of the party's name.
void TstTextBillLayouts::shopBillPaymentKind_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("kind");
    QTest::newRow("group 2") << 2 << "CASH";
    QTest::newRow("group 3") << 3 << "CARD";
    QTest::newRow("other: the party cut to 23") << 4 << "Kulkarni Brothers Whole";
}

void TstTextBillLayouts::shopBillPaymentKind()
{
    QFETCH(int, group);
    QFETCH(QString, kind);
    TextBillFixture f;
    f.margin(11, 0, 0);
    // 35 characters long; the first 23 are "Kulkarni Brothers Whole", so the cut falls inside a
    // word.
    const qint64 party = f.account("Kulkarni Brothers Wholesale Traders", "CUST");
    const qint64 sp = f.document(11, {{"Grp1Id", group}, {"Act1Id", party}, {"DocDate", "2026-06-09"}});
    f.line(sp, f.product("Tea"), 1, f.unit("KG"), 300);
    MsgRecorder msgs;
    // A return prints in this layout as any other kind.
    QCOMPARE(MdlPrint5X6::PrintBill(11, sp), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, "BillNuv.txt");
    QCOMPARE(l.size(), 36);
    // One space, the kind padded to 23 and 25 characters of date make a line of 49. The padding
    // keeps the date in the same column for CASH and for a full 23-character name. The stored
    // 2026-06-09 prints with the day first.
    QCOMPARE(l.at(5), u' ' + kind.leftJustified(23, u' ') + "Date:     09-06-2026     ");
}

// The full width layout differs from the other three in both text and icon, so each row carries
// its own pair.
void TstTextBillLayouts::missingDocument_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    const int critical = int(Msg::Icon::Critical);
    QTest::newRow("5x6") << "7"
                         << "BillNuv.txt"
                         << "Bill not found." << critical;
    QTest::newRow("6x6") << "5"
                         << "Bill6X6.txt"
                         << "Bill not found." << critical;
    QTest::newRow("full width") << "1"
                                << "Pur.txt"
                                << "Bill is deleted by somebody." << int(Msg::Icon::Warning);
    QTest::newRow("receipt") << "4"
                             << "SalesBill99.txt"
                             << "Bill not found." << critical;
}

// The fixture is new and no document is added, so 4242 cannot exist. A refusal means one message
// and no print file at all, not an empty one.
void TstTextBillLayouts::missingDocument()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(int, icon);
    TextBillFixture f;
    f.margin(7, 0, 0);
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(7, 4242, code), TextBillOutcome::Refused);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, message);
    QCOMPARE(int(msgs.last().icon), icon);
    QCOMPARE(msgs.last().title, QStringLiteral("Message"));
    QVERIFY(!f.printFileExists(file));
}

// The title and the padding before it share a fixed width: 11 + 10 + 9 + 2 and 11 + 9 + 11 + 1 are
// both 32, so the date starts in the same column for CASH MEMO and CREDIT MEMO.
void TstTextBillLayouts::retailTitleAndCounterCustomer_data()
{
    QTest::addColumn<QString>("groupType");
    QTest::addColumn<bool>("counter");
    QTest::addColumn<QString>("numberLine");
    QTest::addColumn<QString>("customerLine");
    // The type is given in lower case with spaces around it on purpose: it must still count as
    // cash.
    QTest::newRow("cash group, counter customer")
        << " cash " << true << " Bill No.:1" + QString(10, u' ') + "CASH MEMO  Date: 15/04/2026"
        << " Customer : Anita Desai";
    QTest::newRow("other group, no counter customer: nothing after the label")
        << "CUST" << false << " Bill No.:1" + QString(9, u' ') + "CREDIT MEMO Date: 15/04/2026"
        << " Customer : ";
}

void TstTextBillLayouts::retailTitleAndCounterCustomer()
{
    QFETCH(QString, groupType);
    QFETCH(bool, counter);
    QFETCH(QString, numberLine);
    QFETCH(QString, customerLine);
    TextBillFixture f;
    f.margin(7, 0, 0);
    const qint64 party = f.account("Counter", groupType);
    // A CNTId of 0 stands for no counter customer. The party's own name "Counter" must not appear
    // in its place, which the bare label in the second row checks. No date is given, so the
    // expected 15/04/2026 is the fixture's own default.
    const qint64 sp = f.document(
        7, {{"Grp1Id", party}, {"Act1Id", party}, {"CNTId", counter ? f.account("Anita Desai", "CUST") : 0}});
    f.line(sp, f.product("Tea"), 1, f.unit("KG"), 300);
    MsgRecorder msgs;
    QCOMPARE(MdlRetl5X6::PrintBill(7, sp), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, "Retl5X6.txt");
    QCOMPARE(l.at(3), numberLine);
    QCOMPARE(l.at(4), customerLine);
    QCOMPARE(l.size(), 36);
}

// Takes the invoice of the golden print and removes only the address, so what changes in the
// heading is due to that alone.
void TstTextBillLayouts::fullWidthWithoutPartyDetails()
{
    TextBillFixture f;
    const qint64 sp = makeLayoutDoc(f, LayoutDoc::FullWidth);
    // Must come after makeLayoutDoc, which inserts the row, and before the print, which reads it.
    db::exec(g().cnMaster, "DELETE FROM ActDet");
    MsgRecorder msgs;
    QCOMPARE(mdlBillPrintDb::PrintBill(7, sp), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, "Pur.txt");
    // The address lines keep their labels and values; their left halves are blank.
    QCOMPARE(l.at(11), QString(42, u' ') + "Dated" + QString(13, u' ') + ':' + QString(19, u' '));
    // 42 blanks, 24 characters of label and value and 14 blanks are 80, the full width; the right
    // half stays in its columns without an address beside it.
    QCOMPARE(l.at(12), QString(42, u' ') + "Dispatch Through  : Road" + QString(14, u' '));
    QCOMPARE(l.at(13), QString(42, u' ') + "Destination       : Nashik" + QString(12, u' '));
    // The plain invoice of fullWidthKinds has 64 lines; this document, with more of its heading
    // filled in, has 65.
    QCOMPARE(l.size(), 65);
}

// titlesLine counts from 0, so it is also the number of lines before the titles. Without an
// address the kinds behave differently: 7 and 10 keep their height, 8 goes from 15 to 13, and 9
// and 11 go from 15 to 12.
void TstTextBillLayouts::fullWidthKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("address");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("titlesLine"); // where the column titles print
    QTest::newRow("invoice") << 7 << true << "SALES INVOICE" << 16;
    QTest::newRow("invoice without details: as long") << 7 << false << "SALES INVOICE" << 16;
    QTest::newRow("purchase return") << 12 << true << "PURCHASE RETURN" << 16;
    QTest::newRow("purchase") << 8 << true << "PURCHASE VOUCHER" << 15;
    QTest::newRow("purchase without details: two lines shorter") << 8 << false << "PURCHASE VOUCHER" << 13;
    QTest::newRow("GRN") << 9 << true << "GOODS RECEIVED NOTE" << 15;
    QTest::newRow("GRN without details") << 9 << false << "GOODS RECEIVED NOTE" << 12;
    QTest::newRow("challan") << 10 << true << "DELIVERY CHALLAN" << 15;
    QTest::newRow("challan without details: as long") << 10 << false << "DELIVERY CHALLAN" << 15;
    QTest::newRow("sales return") << 11 << true << "SALES RETURN" << 15;
    QTest::newRow("sales return without details") << 11 << false << "SALES RETURN" << 12;
}

void TstTextBillLayouts::fullWidthKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, address);
    QFETCH(QString, title);
    QFETCH(int, titlesLine);
    TextBillFixture f;
    const qint64 party = f.account("Mehta Stores", "CUST");
    // Without this insert the account has no ActDet row at all, which is the case the rows without
    // details are about.
    if (address)
        db::exec(g().cnMaster,
                 "INSERT INTO ActDet (ActId, MAdd1, MCity) VALUES (?, 'Station Road', 'Nashik')", {party});
    const qint64 sp = f.document(kind, {{"Act1Id", party}});
    f.line(sp, f.product("Tea"), 1, f.unit("KG"), 300, {{"SrNo", 1}});
    MsgRecorder msgs;
    QCOMPARE(mdlBillPrintDb::PrintBill(kind, sp), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, "Pur.txt");
    // Character 14 switches the printer to double width. The title of kind 9 starts two columns
    // further left than the others.
    QCOMPARE(l.at(1), QString(kind == 9 ? 23 : 25, u' ') + QChar(14) + title);
    QVERIFY2(l.at(titlesLine).startsWith("  Sr Particulars"), qPrintable(l.at(titlesLine)));
    QCOMPARE(l.at(titlesLine + 2).left(10), QStringLiteral("  1  Tea  "));
    // The item area of 25, its closing rule, and the footer with the words or with the amounts.
    QCOMPARE(l.size(), titlesLine + 2 + 25 + 1 + (kind == 9 || kind == 10 ? 15 : 20));
}

// A name of 120 characters is split into 40 + 38 + 38 + 4: the first line has more room than the
// ones that continue it.
void TstTextBillLayouts::fullWidthLongName()
{
    TextBillFixture f;
    const qint64 party = f.account("Mehta Stores", "CUST");
    const qint64 sp = f.document(7, {{"Act1Id", party}});
    QString name;
    // Running through the alphabet makes neighbouring characters differ, so a piece that starts
    // one character early or late does not match.
    for (int i = 0; i < 120; ++i)
        name += QChar(u'a' + i % 26);
    // The rate of 0 gives a net of nothing, which the words at the end of this test need.
    f.line(sp, f.product(name), 1, f.unit("KG"), 0, {{"SrNo", 1}});
    MsgRecorder msgs;
    QCOMPARE(mdlBillPrintDb::PrintBill(7, sp), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, "Pur.txt");
    const int first = int(l.indexOf(QRegularExpression("  1  abc.*"))); // the whole line matches
    QVERIFY(first > 0);
    // The serial number with its spaces takes the first 5 columns; the lines that continue the
    // name start one column further right.
    QCOMPARE(l.at(first).mid(5, 40), name.left(40));
    QCOMPARE(l.at(first + 1), QString(6, u' ') + name.mid(40, 38));
    QCOMPARE(l.at(first + 2), QString(6, u' ') + name.mid(78, 38));
    QCOMPARE(l.at(first + 3), QString(6, u' ') + name.mid(116, 4) + QString(34, u' '));
    // Four lines of the 25, then the rule; a net of nothing in words.
    QCOMPARE(l.at(first + 25), QString(80, u'-'));
    QVERIFY(l.at(first + 29).startsWith("  Zero Ruppes Only"));
}

void TstTextBillLayouts::fullWidthWordsFooterShowsTheNet_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("GRN") << 9;
    QTest::newRow("delivery challan") << 10;
}

// These two kinds end in the short footer of 15 lines, where one figure and its words have to
// stand for all the amounts of the document.
void TstTextBillLayouts::fullWidthWordsFooterShowsTheNet()
{
    QFETCH(int, kind);
    TextBillFixture f;
    const qint64 party = f.account("Mehta Stores", "CUST");
    // 2 x 500 = 1000.00, less 10, plus 60, plus 0.50 gives 1050.50. Each of the three amounts is
    // different, so leaving one out, or printing the gross, gives another figure.
    const qint64 sp =
        f.document(kind, {{"Act1Id", party}, {"DiscVal", 10}, {"STaxVal", 60}, {"RoundUp", 0.5}});
    f.line(sp, f.product("Tea"), 2, f.unit("KG"), 500, {{"SrNo", 1}});
    MsgRecorder msgs;
    QCOMPARE(mdlBillPrintDb::PrintBill(kind, sp), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, "Pur.txt");
    // Gross 1000.00; the net 1050.50 is both the figure and the words.
    QVERIFY(l.contains(QString(37, u' ') + "Total :    2.00Net Amount :" + QString(6, u' ') + "1050.50"));
    // contains() on a list compares whole lines, so the padding to 70 is part of what is checked.
    QVERIFY(l.contains(
        QStringLiteral("  Rupees One Thousand  Fifty- And Paise Fifty- Only").leftJustified(70, u' ')));
}

// A return linked to its bill must print its own item and number. The two documents differ in
// both, so a print that followed LinkId to the bill would show Sugar and number 1.
void TstTextBillLayouts::receiptOfTheDocumentAskedFor()
{
    TextBillFixture f;
    const qint64 party = f.account("Mehta Stores", "CUST");
    const qint64 bill = f.document(7, {{"DocNo", 1}, {"Act1Id", party}});
    f.line(bill, f.product("Sugar"), 5, f.unit("KG"), 40);
    const qint64 ret = f.document(11, {{"DocNo", 2}, {"Act1Id", party}, {"LinkId", bill}});
    f.line(ret, f.product("Rice"), 1, f.unit("KG"), 60);
    MsgRecorder msgs;
    QCOMPARE(ReceiptBill::PrintReceiptBill(11, ret), TextBillOutcome::Printed);
    const QString text = QString::fromLatin1(f.printed("SalesBill99.txt"));
    QVERIFY(text.contains("Rice"));
    QVERIFY(!text.contains("Sugar"));
    QVERIFY(text.contains("  Bill No.: 2"));
}

// A document without items is still printed, unlike one that does not exist, which is refused. It
// has no party either.
void TstTextBillLayouts::receiptWithoutItems()
{
    TextBillFixture f;
    const qint64 sp = f.document(7, {{"DocNo", 3}});
    MsgRecorder msgs;
    QCOMPARE(ReceiptBill::PrintReceiptBill(7, sp), TextBillOutcome::Printed);
    const QStringList l = layoutsPrinted(f, "SalesBill99.txt");
    QCOMPARE(l.size(), 20);
    // Character 15 is the condensed code and is part of the line, so it counts towards the
    // comparison in front of the 75 dashes.
    QCOMPARE(l.at(10), QChar(15) + QString(75, u'-'));
    QCOMPARE(l.at(11), QChar(15) + QString(30, u' ') + "ITEMS: 0   Total Qty: 0.00   Total Amt: 0.00");
}

// The test class with its Q_OBJECT is declared in a .cpp, so the moc output has to be included at
// the end of it; without that the class would not link.
ZENTAVO_TEST_GUILESS_MAIN(TstTextBillLayouts)
#include "tst_textbilllayouts.moc"
