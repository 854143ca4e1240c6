// The customer's 8x6 bill with a discount column (codes "31" and "48") on the text bill engine:
// one golden file per page kind, typed from the layout (the plain bill over three pages, the
// pre-printed form over two, the challan), then what the form does with wide margins and what
// the codes do for other kinds.
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextBillFixture.h"
#include "TextBillPrint.h"
#include "db/Query.h"

#include <QTest>

namespace {

// Masters: a credit party with an address, a counter customer with another, products and a unit;
// the sales bill's footer captions.
struct DuskoMasters
{
    // The ids are fixed so that the documents built later can refer to these rows without looking
    // them up; 802 is the group both accounts belong to.
    static constexpr qint64 kCredit = 812, kBuyer = 813, kKg = 831;
    static constexpr qint64 kSugar = 841, kLong = 843, kGhee = 844;

    // Writes through g().cnMaster and g().cnSet, so each test declares its TextBillFixture first
    // and builds the masters before any document that uses their ids.
    DuskoMasters()
    {
        TestData::Masters(g().cnMaster)
            .group(802, QStringLiteral("Sundry Debtors"), QStringLiteral("CUST"))
            .account(kCredit, QStringLiteral("Patil Oil Depot"), 802)
            .account(kBuyer, QStringLiteral("Deshmukh Kirana Stores"), 802)
            .row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kCredit,
                 {{QStringLiteral("MAdd1"), QStringLiteral("7 Tilak Road")}})
            .row(QStringLiteral("ActDet"), QStringLiteral("ActId"), kBuyer,
                 {{QStringLiteral("MAdd1"), QStringLiteral("14 Station Road")}})
            .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), kKg,
                 {{QStringLiteral("UnitName"), QStringLiteral("Kilogram")},
                  {QStringLiteral("UnitSName"), "KG"}})
            .product(kSugar, QStringLiteral("Sugar M-30"))
            .product(kLong, QStringLiteral("Basmati Rice Extra Long Grain Aged Two Years Premium Export "
                                           "Quality 25kg JuteBag"))
            .product(kGhee, QStringLiteral("Cow Ghee"));
        // The captions are stored for DocId 7 alone, so the return, challan and quotation kinds
        // get no CapSet row from here. NewId is bound to the current company.
        db::exec(g().cnSet,
                 "INSERT INTO CapSet (CapSetId, NewId, DocId, FldCap3, FldCap4) VALUES (1, ?, 7, 'Freight', "
                 "'Rebate')",
                 {g().intCompId});
    }
};

TestData::Line duskoLine(qint64 prd, double qty, double rate, double discRate = 0)
{
    // Disc1Val is the discount in money, worked out from the rate: 10 at 32.50 with 2 percent
    // gives 6.50, and 2 at 1500 with 10 percent gives 300. Left at its default of 0, the rate
    // gives a zero value too.
    return TestData::Line(prd, qty)
        .unit(DuskoMasters::kKg)
        .rate(rate)
        .set(QStringLiteral("Disc1Rate"), discRate)
        .set(QStringLiteral("Disc1Val"), qty * rate * discRate / 100);
}

// A value added here needs a case in makeDuskoDoc and, unless its document is of kind 7, one in
// duskoKind as well.
enum class DuskoDoc { ThreePageBill, TwoPageFormReturn, Challan, LongForm, Quotation };

// Writes one document to the year's data and returns its id. The masters must exist by then, as
// the lines and parties point at their ids.
qint64 makeDuskoDoc(DuskoDoc which)
{
    using m = DuskoMasters;
    TestData::Year y(g().cnYear);
    switch (which) {
    case DuskoDoc::ThreePageBill: {
        // No customer named: the debit account's address. 27 items, one name on three lines: 29
        // item-area lines on pages of 13.
        TestData::Doc d(7, QStringLiteral("DB/"), 31);
        d.date(QStringLiteral("2010-04-09"))
            .party(m::kCredit)
            .set(QStringLiteral("CNTId"), 0)
            .set(QStringLiteral("DispThrough"), QStringLiteral("MH12 TT 4411"))
            .set(QStringLiteral("STaxVal"), 12.5)
            .set(QStringLiteral("AddOthVal"), 20.0)
            .set(QStringLiteral("LessOthVal"), 2.5);
        d.line(duskoLine(m::kSugar, 10, 32.5, 2));
        // This is the name that takes three lines, so the count is 1 + 3 + 25 = 29, which falls as
        // 13, 13 and 3 over the three pages.
        d.line(duskoLine(m::kLong, 2, 1500, 10));
        for (int i = 0; i < 25; ++i)
            d.line(duskoLine(m::kGhee, 1, 420));
        y.document(d);
        break;
    }
    case DuskoDoc::TwoPageFormReturn: {
        // 17 item-area lines on a form of 15.
        TestData::Doc d(11, QStringLiteral("DR/"), 4);
        // The party and CNTId differ here, so the printed customer is not the debit account,
        // unlike the bill above, where CNTId is 0.
        d.date(QStringLiteral("2010-05-02")).party(m::kCredit).set(QStringLiteral("CNTId"), m::kBuyer);
        // The long name decides the page count: 15 items would just fill the form, but its two
        // extra lines make 3 + 14 = 17 and push two lines to a second page.
        d.line(duskoLine(m::kLong, 1, 1500, 5));
        for (int i = 0; i < 14; ++i)
            d.line(duskoLine(m::kSugar, 2, 32.5));
        y.document(d);
        break;
    }
    case DuskoDoc::Challan: {
        TestData::Doc d(10, QStringLiteral("DC/"), 8);
        d.date(QStringLiteral("2010-06-11"))
            .party(m::kBuyer)
            .set(QStringLiteral("PONo"), QStringLiteral("PO-77"))
            .set(QStringLiteral("PODate"), QStringLiteral("2010-06-01"))
            .set(QStringLiteral("Destination"), QStringLiteral("Nashik"))
            .set(QStringLiteral("DispThrough"), QStringLiteral("By hand"))
            .set(QStringLiteral("DiscVal"), 10.0);
        d.line(duskoLine(m::kSugar, 10, 25, 2));
        d.line(duskoLine(m::kGhee, 1, 300));
        y.document(d);
        break;
    }
    case DuskoDoc::LongForm: {
        TestData::Doc d(7, QStringLiteral("DB/"), 32);
        d.date(QStringLiteral("2010-04-10")).party(m::kCredit).set(QStringLiteral("CNTId"), m::kBuyer);
        // One line per item makes 20, more than the 15 the form holds with no margins, so an
        // unbroken print cannot be put down to a short document.
        for (int i = 0; i < 20; ++i)
            d.line(duskoLine(m::kSugar, 1, 32.5));
        y.document(d);
        break;
    }
    case DuskoDoc::Quotation: {
        TestData::Doc d(77, QStringLiteral("Q/"), 2);
        d.date(QStringLiteral("2010-06-12")).party(m::kBuyer);
        d.line(duskoLine(m::kSugar, 1, 32.5));
        y.document(d);
        break;
    }
    }
    // Each case saves a single document, so the last id is the one just written.
    return y.lastId();
}

int duskoKind(DuskoDoc which)
{
    // Must agree with the first argument of the TestData::Doc built for the same value, because
    // TextBill::print is given the kind and the id separately. The default covers ThreePageBill
    // and LongForm, both of kind 7.
    switch (which) {
    case DuskoDoc::TwoPageFormReturn:
        return 11;
    case DuskoDoc::Challan:
        return 10;
    case DuskoDoc::Quotation:
        return 77;
    default:
        return 7;
    }
}

} // namespace

// Lets the enum travel through the test table's QVariant-style columns, for addColumn and QFETCH.
// The macro has to stand at global scope, hence its place after the anonymous namespace closes.
Q_DECLARE_METATYPE(DuskoDoc)

class TstDusko8X6 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pages_data();
    void pages();
    void formWithWideMarginsNeverBreaks();
    void otherKinds();
};

void TstDusko8X6::pages_data()
{
    QTest::addColumn<DuskoDoc>("which");
    QTest::addColumn<QString>("code");
    // One number serves as both the top and the bottom margin of the row's kind.
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("golden");
    QTest::newRow("plain bill over three pages, no customer named")
        << DuskoDoc::ThreePageBill << "31" << 1 << "Dusko-bill.txt";
    QTest::newRow("return on the form over two pages")
        << DuskoDoc::TwoPageFormReturn << "48" << 0 << "Dusko-form-return.txt";
    QTest::newRow("challan with discounts and an order")
        << DuskoDoc::Challan << "31" << 0 << "Dusko-challan.txt";
}

void TstDusko8X6::pages()
{
    QFETCH(DuskoDoc, which);
    QFETCH(QString, code);
    QFETCH(int, margin);
    QFETCH(QString, golden);
    TextBillFixture f;
    // Margins are held per document kind, so they are set for the kind about to be printed, and
    // before the print.
    f.margin(duskoKind(which), margin, margin);
    DuskoMasters masters;
    const qint64 spId = makeDuskoDoc(which);
    // Created after the data is set up, so the count of zero below speaks for the print alone.
    MsgRecorder msgs;
    QCOMPARE(TextBill::print(duskoKind(which), spId, code), TextBill::Outcome::Printed);
    QCOMPARE(msgs.count(), 0);
    // Each row prints to the same BillDisc8X6.txt, whichever code or kind it uses; only the golden
    // file changes.
    ZENTAVO_COMPARE_GOLDEN(f.printed(QStringLiteral("BillDisc8X6.txt")),
                           QStringLiteral("tests/printing/fixtures/dusko/") + golden);
}

void TstDusko8X6::formWithWideMarginsNeverBreaks()
{
    // Margins of 8 and 7 leave the form no item area to fill: 20 items run on, unbroken.
    TextBillFixture f;
    f.margin(7, 8, 7);
    DuskoMasters masters;
    const qint64 spId = makeDuskoDoc(DuskoDoc::LongForm);
    QCOMPARE(TextBill::print(7, spId, QStringLiteral("48")), TextBill::Outcome::Printed);
    const QStringList lines = TextBillFixture::lines(f.printed(QStringLiteral("BillDisc8X6.txt")));
    // From the top: 8 margin lines, 4 before the items, 20 items, 11 after them and 7 margin
    // lines, 50 in all. A page break would add lines and upset the sum.
    QCOMPARE(lines.size(), 8 + 4 + 20 + 11 + 7);
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("C/F")));
    // Index 31 is the twentieth item, the last one, which shows that numbering runs on past 15.
    // The width of -40 pads the name on the right to 40 characters.
    QCOMPARE(lines.at(8 + 4 + 19), QStringLiteral(" 20 %1   1.00   32.50   0.00    0.00      32.50")
                                       .arg(QStringLiteral("Sugar M-30"), -40));
}

void TstDusko8X6::otherKinds()
{
    TextBillFixture f;
    f.margin(10, 0, 0);
    f.margin(77, 0, 0);
    DuskoMasters masters;
    const qint64 challan = makeDuskoDoc(DuskoDoc::Challan);
    QCOMPARE(TextBill::print(10, challan, QStringLiteral("48")), TextBill::Outcome::Printed);
    // Both prints go to the same file name, so the first result has to be read before the second
    // print replaces it.
    const QByteArray as48 = f.printed(QStringLiteral("BillDisc8X6.txt"));
    QCOMPARE(TextBill::print(10, challan, QStringLiteral("31")), TextBill::Outcome::Printed);
    // The two codes must give identical bytes for a challan, so the golden challan printed with
    // "31" stands for "48" as well.
    QCOMPARE(as48, f.printed(QStringLiteral("BillDisc8X6.txt")));

    const qint64 quotation = makeDuskoDoc(DuskoDoc::Quotation);
    MsgRecorder msgs;
    // A quotation has no layout under this code: the print still reports Printed and shows no
    // message, but leaves an empty file.
    QCOMPARE(TextBill::print(77, quotation, QStringLiteral("31")), TextBill::Outcome::Printed);
    QCOMPARE(msgs.count(), 0);
    // Existence is checked on its own, so that an empty file is told apart from no file at all.
    QVERIFY(f.printFileExists(QStringLiteral("BillDisc8X6.txt")));
    QVERIFY(f.printed(QStringLiteral("BillDisc8X6.txt")).isEmpty());
}

ZENTAVO_TEST_MAIN(TstDusko8X6)
#include "tst_dusko8x6.moc"
