// The figures of the VAT computation: a footer-taxed document counted once on the gross of its
// lines, by tax kind and rate class, for each document class; line-taxed documents line by line;
// the excise of the lines that carry it; the kinds passed over; the period's bounds; the payable.
// Every figure was worked by hand (see VatFixture.h).
#include "Globals.h"
#include "LibFun01Format.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "VatComputation.h"
#include "VatFixture.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QStringList>
#include <QTest>

using VatComputation::ClassTotals;
using VatComputation::DocClass;
using VatComputation::RateClass;

namespace {

// The eighteen figures of a class as one line: VAT basic and VAT by rate class (0, 4, 12.5,
// other), CST (basic at 0 and at every rate, tax at 0 and at every rate), excise (assessable
// value, education and higher-education cess bases, duty, education and higher-education cess).
QString vatFigures(const ClassTotals& t)
{
    // The amounts are compared as text with two decimals, so the rounding noise of double
    // arithmetic fails no test, and a failure prints all the figures of the class at once. The
    // expected strings below follow this order and spacing.
    QStringList out;
    const auto part = [&out](const QString& name, std::initializer_list<double> values) {
        QStringList v;
        for (const double d : values)
            v << LibFun01::FormatNumber(d, 2);
        out << name + u' ' + v.join(u' ');
    };
    part("B", {t.basic[0], t.basic[1], t.basic[2], t.basic[3]});
    part("V", {t.vat[0], t.vat[1], t.vat[2], t.vat[3]});
    part("C", {t.cstBasic0, t.cstBasicAll, t.cst0, t.cstAll});
    part("X", {t.exBasic, t.eCessBasic, t.heCessBasic, t.exDuty, t.eCess, t.heCess});
    return out.join(QStringLiteral(" | "));
}

// What vatFigures() gives for a class in which nothing was counted. It has to follow that
// function's format to the letter, as it is compared with its result.
const QString kNothing =
    QStringLiteral("B 0.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | C 0.00 0.00 0.00 0.00 | "
                   "X 0.00 0.00 0.00 0.00 0.00 0.00");

// Year 2 is the default because the documents of these tests are counted under it; periodBounds()
// passes 3 to ask for another year kept in the same file.
VatComputation::Period vatPeriod(const QDate& from, const QDate& to, int yearId = 2)
{
    return VatComputation::Period{from, to, 1, yearId};
}

VatComputation::Period vatQuarter()
{
    // The first and the last day both belong to the period, as the rows of periodBounds() show.
    return vatPeriod(QDate(2023, 4, 1), QDate(2023, 6, 30));
}

} // namespace

// The larger tests fill a year file, run compute() on it and compare whole classes, so an amount
// that lands under a wrong class or rate fails just as a missing one does.
class TstVatComputation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void classOfKinds_data();
    void classOfKinds();
    void footerDocument_data();
    void footerDocument();
    void lineTaxedSale();
    void taxedOnce_data();
    void taxedOnce();
    void fixtureQuarter();
    void periodBounds_data();
    void periodBounds();
    void unreadableLinesThrow();
};

void TstVatComputation::classOfKinds_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<int>("docClass"); // -1: passed over
    // The class numbers are positions in DocClass and in the classes of Totals: 0 purchase, 1
    // purchase return, 2 sale, 3 sales return. Reordering that enum would change the meaning of
    // these rows and of the class columns further down.
    QTest::newRow("purchase 8") << 8 << 0;
    QTest::newRow("purchase 225") << 225 << 0;
    QTest::newRow("purchase return 97") << 97 << 1;
    QTest::newRow("sale 7") << 7 << 2;
    QTest::newRow("sale 142") << 142 << 2;
    QTest::newRow("sale 224") << 224 << 2;
    QTest::newRow("sales return 11") << 11 << 3;
    QTest::newRow("deleted bill 207") << 207 << -1;
    QTest::newRow("proforma 221") << 221 << -1;
    QTest::newRow("order 3") << 3 << -1;
}

void TstVatComputation::classOfKinds()
{
    QFETCH(int, docId);
    QFETCH(int, docClass);
    // An empty optional means the kind is passed over. It becomes -1, which no class has, so both
    // outcomes fit one int column.
    const std::optional<DocClass> c = VatComputation::classOf(docId);
    QCOMPARE(c ? static_cast<int>(*c) : -1, docClass);
}

void TstVatComputation::footerDocument_data()
{
    QTest::addColumn<int>("docId");
    // QVariant columns let a row give what a database cell can hold: a number, a text such as
    // 12.50, or no value at all for the row without a tax kind.
    QTest::addColumn<QVariant>("taxType");
    QTest::addColumn<QVariant>("taxRate");
    QTest::addColumn<double>("taxValue");
    QTest::addColumn<int>("docClass");
    QTest::addColumn<QString>("figures");
    // The sale of VatFixture: gross 1000.00 over three lines, discount 50.00, addition 10.00; its
    // second line carries excise 25.00 on 270.00 with cesses 3.00 and 2.00.
    const QString excise = QStringLiteral("X 270.00 25.00 25.00 25.00 3.00 2.00");
    const QString noCst = QStringLiteral("C 0.00 0.00 0.00 0.00 | ");
    // 1000.00 - 50.00 + 10.00 = 960.00, and 4 % of that is 38.40. The document has three lines, so
    // a value added once per line instead of once per document would show as 2880.00.
    QTest::newRow("sale at VAT 4 %: 960.00 once")
        << 7 << QVariant("1") << QVariant(4.0) << 38.40 << 2
        << "B 0.00 960.00 0.00 0.00 | V 0.00 38.40 0.00 0.00 | " + noCst + excise;
    QTest::newRow("purchase at CST 0: both basics with the addition")
        << 8 << QVariant("2") << QVariant(0.0) << 0.0 << 0
        << "B 0.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | C 960.00 960.00 0.00 0.00 | " + excise;
    // For a sale the CST basic leaves out the addition: 1000.00 - 50.00 = 950.00. The purchase and
    // the purchase return keep it and stand at 960.00. At rate 0 the basic enters both the
    // zero-rate figure and the all-rates figure.
    QTest::newRow("sale at CST 0: both basics without the addition")
        << 7 << QVariant("2") << QVariant(0.0) << 0.0 << 2
        << "B 0.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | C 950.00 950.00 0.00 0.00 | " + excise;
    // Above 0 % the zero-rate figures stay empty: 950.00 at 2 % gives 19.00, and both go to the
    // all-rates figures alone.
    QTest::newRow("sale at CST 2 %: only the all-rates pair")
        << 7 << QVariant("2") << QVariant(2.0) << 19.0 << 2
        << "B 0.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | C 0.00 950.00 0.00 19.00 | " + excise;
    QTest::newRow("purchase return at CST 2 %: with the addition")
        << 12 << QVariant("2") << QVariant(2.0) << 19.2 << 1
        << "B 0.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | C 0.00 960.00 0.00 19.20 | " + excise;
    QTest::newRow("rate 12.5") << 7 << QVariant("1") << QVariant(12.5) << 120.0 << 2
                               << "B 0.00 0.00 960.00 0.00 | V 0.00 0.00 120.00 0.00 | " + noCst + excise;
    // The rate counts by its numeric value, so the text 12.50 has to land in the same class as the
    // number 12.5.
    QTest::newRow("rate 12.50 typed as text")
        << 7 << QVariant("1") << QVariant("12.50") << 120.0 << 2
        << "B 0.00 0.00 960.00 0.00 | V 0.00 0.00 120.00 0.00 | " + noCst + excise;
    // Only 0, 4 and 12.5 have a class of their own. A rate between two of them, like 5, goes to
    // the last class and is not rounded to a neighbour; so does 13.5, which lies above them.
    QTest::newRow("rate 5 is other") << 7 << QVariant("1") << QVariant(5.0) << 48.0 << 2
                                     << "B 0.00 0.00 0.00 960.00 | V 0.00 0.00 0.00 48.00 | " + noCst +
                                            excise;
    QTest::newRow("rate 13.5 is other")
        << 7 << QVariant("1") << QVariant(13.5) << 129.6 << 2
        << "B 0.00 0.00 0.00 960.00 | V 0.00 0.00 0.00 129.60 | " + noCst + excise;
    QTest::newRow("rate 0") << 7 << QVariant("1") << QVariant(0.0) << 0.0 << 2
                            << "B 960.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | " + noCst + excise;
    QTest::newRow("kind 142 counts as a sale")
        << 142 << QVariant("1") << QVariant(4.0) << 38.40 << 2
        << "B 0.00 960.00 0.00 0.00 | V 0.00 38.40 0.00 0.00 | " + noCst + excise;
    QTest::newRow("sales return 11 at VAT 4 %")
        << 11 << QVariant("1") << QVariant(4.0) << 38.40 << 3
        << "B 0.00 960.00 0.00 0.00 | V 0.00 38.40 0.00 0.00 | " + noCst + excise;
    // Excise does not depend on the footer tax. With a kind that is neither 1 (VAT) nor 2 (CST),
    // or with none, the VAT and CST figures stay zero and the six excise figures remain.
    QTest::newRow("footer tax kind 3: only the excise")
        << 7 << QVariant("3") << QVariant(4.0) << 38.40 << 2
        << "B 0.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | " + noCst + excise;
    QTest::newRow("no footer tax kind: only the excise")
        << 8 << QVariant() << QVariant(4.0) << 38.40 << 0
        << "B 0.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00 | " + noCst + excise;
    // Class -1 matches no index in footerDocument(), so every class is compared with kNothing. The
    // document's excise must be missing too, not just its VAT.
    QTest::newRow("deleted bill 207: nowhere")
        << 207 << QVariant("1") << QVariant(4.0) << 38.40 << -1 << kNothing;
    QTest::newRow("proforma 221: nowhere")
        << 221 << QVariant("1") << QVariant(4.0) << 38.40 << -1 << kNothing;
}

void TstVatComputation::footerDocument()
{
    QFETCH(int, docId);
    QFETCH(QVariant, taxType);
    QFETCH(QVariant, taxRate);
    QFETCH(double, taxValue);
    QFETCH(int, docClass);
    QFETCH(QString, figures);
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Year(year).document(VatFixture::footerDocument(docId, taxType, taxRate, taxValue));
    const VatComputation::Totals totals = VatComputation::compute(year, vatQuarter());
    // The other classes are checked along with the expected one, so a document counted in two
    // classes fails.
    for (int c = 0; c < VatComputation::kClassCount; ++c)
        QCOMPARE(vatFigures(totals.classes[c]), c == docClass ? figures : kNothing);
}

void TstVatComputation::lineTaxedSale()
{
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    using TestData::Line;
    // The header's footer tax is never read: no line keeps its tax in the footer.
    TestData::Doc sale(7, "S/", 5);
    // Neither the footer tax of 99 nor the header's discount of 7 may change a figure below.
    sale.date("2023-06-01").set("STaxType", "1").set("STaxRate", 4).set("STaxVal", 99).set("DiscVal", 7);
    // The first line is 10 x 50 - 25 = 475.00 with 19.00 tax at 4 %. The second is 4 x 250 - 10 =
    // 990.00, its assessable value; duty 50.00 and cesses 1.00 and 0.50 bring the VAT basic to
    // 1041.50, and 12.5 % of that is 130.19 when rounded.
    sale.line(VatFixture::taxedLine(1, 10, 50, "1", 4, 19).set("Disc1Val", 25))
        .line(VatFixture::taxedLine(2, 4, 250, "1", 12.5, 130.19)
                  .set("DiscVal3", 10)
                  .set("ExVal", 50)
                  .set("EduVal", 1)
                  .set("HECessVal", 0.5))
        // URD and S.T.: no VAT or CST; excise 0 with cesses adds no excise figure.
        .line(VatFixture::taxedLine(3, 1, 100, "11", 4, 4).set("EduVal", 5).set("HECessVal", 2))
        // An excise cell left as empty text counts as 0.
        .line(VatFixture::taxedLine(4, 1, 200, "10", 4, 8).set("ExVal", ""))
        .line(VatFixture::taxedLine(5, 3, 100, "2", 0, 0))
        .line(VatFixture::taxedLine(6, 1, 150, "2", 2, 3))
        // The code is the first two characters trimmed: " 1" is VAT.
        .line(VatFixture::taxedLine(7, 1, 40, " 1", 5, 2));
    TestData::Year(year).document(sale);
    const VatComputation::Totals totals = VatComputation::compute(year, vatQuarter());
    // The line coded with a leading blank gives the 40.00 and 2.00 under other rates. CST has
    // 300.00 at 0 % and 150.00 at 2 %, so its all-rates basic is 450.00 and its tax 3.00. The
    // lines coded 11 and 10 are in no VAT or CST figure, although both codes begin with the digit
    // of VAT.
    QCOMPARE(vatFigures(totals.of(DocClass::Sale)),
             QString("B 0.00 475.00 1041.50 40.00 | V 0.00 19.00 130.19 2.00 | C 300.00 450.00 0.00 3.00 | "
                     "X 990.00 50.00 50.00 50.00 1.00 0.50"));
    QCOMPARE(vatFigures(totals.of(DocClass::Purchase)), kNothing);
}

// A document's taxable value and tax stand once, under the rate it was taxed at; only the lines no
// tax covers go to 0 %.
void TstVatComputation::taxedOnce_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("footerType");
    QTest::addColumn<double>("footerRate");
    QTest::addColumn<double>("footerTax");
    QTest::addColumn<QString>("lines"); // "code qty rate taxRate tax", one line each, "|" apart
    QTest::addColumn<int>("docClass");
    QTest::addColumn<QString>("figures");
    // No row here has CST or excise, so that half of the text is shared. In the first row the
    // lines come to 100.00 + 50.00 = 150.00, and 12.5 % of that is the footer's 18.75; nothing may
    // go to 0 %, though the lines' own rate is 0.
    const QString rest = QStringLiteral(" | C 0.00 0.00 0.00 0.00 | X 0.00 0.00 0.00 0.00 0.00 0.00");
    // The sales window keeps each line's product tax code with no tax on it when the footer taxes.
    QTest::newRow("sale taxed by its footer, lines coded VAT: 12.5 % once")
        << 7 << "1" << 12.5 << 18.75 << "1 1 100 0 0|1 1 50 0 0" << 2
        << "B 0.00 0.00 150.00 0.00 | V 0.00 0.00 18.75 0.00" + rest;
    // 10 x 200 = 2000.00 at 4 % and 2 x 150 = 300.00 at 12.5 % stand under their own rates, which
    // leaves the 63.75 of the line without a code for 0 %. The footer's rate of 0 must not bring
    // the taxed 2300.00 in there again.
    QTest::newRow("purchase taxed on its lines, one line untaxed: that line alone at 0 %")
        << 8 << "1" << 0.0 << 0.0 << "1 10 200 4 80|1 2 150 12.5 37.5|- 1 63.75 0 0" << 0
        << "B 63.75 2000.00 300.00 0.00 | V 0.00 80.00 37.50 0.00" + rest;
    // In this mixed document the line with its own tax keeps its 200.00 at 12.5 %, and the
    // footer's 4.00 is 4 % of the 100.00 coded 0, not of the whole 300.00.
    QTest::newRow("lines taxed and a footer tax on the lines coded 0")
        << 7 << "1" << 4.0 << 4.0 << "1 1 200 12.5 25|0 1 100 0 0" << 2
        << "B 0.00 100.00 200.00 0.00 | V 0.00 4.00 25.00 0.00" + rest;
    // Here 0 % is the rate the footer itself names, so the full 80.00 goes there, with no tax.
    QTest::newRow("every line coded 0, footer VAT 0 %: the gross at 0 %")
        << 7 << "1" << 0.0 << 0.0 << "0 1 80 0 0" << 2
        << "B 80.00 0.00 0.00 0.00 | V 0.00 0.00 0.00 0.00" + rest;
}

void TstVatComputation::taxedOnce()
{
    QFETCH(int, docId);
    QFETCH(QString, footerType);
    QFETCH(double, footerRate);
    QFETCH(double, footerTax);
    QFETCH(QString, lines);
    QFETCH(int, docClass);
    QFETCH(QString, figures);
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Doc d(docId, "D/", 1);
    d.date("2023-05-05").set("STaxType", footerType).set("STaxRate", footerRate).set("STaxVal", footerTax);
    // Counts up so that each line of the document gets a product number of its own, from 1.
    qint64 product = 0;
    // Each piece has five parts with single spaces between them, and all five are read by index
    // without a check, so a new row has to give them all. For example, 1 10 200 4 80 is code 1,
    // quantity 10, rate 200, tax rate 4 and tax 80.
    for (const QString& line : lines.split(u'|')) {
        const QStringList f = line.split(u' ');
        // "-" stands for a line with no code at all.
        d.line(VatFixture::taxedLine(++product, f[1].toDouble(), f[2].toDouble(), f[0] == "-" ? "" : f[0],
                                     f[3].toDouble(), f[4].toDouble()));
    }
    TestData::Year(year).document(d);
    const VatComputation::Totals totals = VatComputation::compute(year, vatQuarter());
    for (int c = 0; c < VatComputation::kClassCount; ++c)
        QCOMPARE(vatFigures(totals.classes[c]), c == docClass ? figures : kNothing);
}

void TstVatComputation::fixtureQuarter()
{
    TestDb t;
    const VatFixture fx(t);
    const VatComputation::Totals totals = VatComputation::compute(fx.year, vatQuarter());
    QCOMPARE(vatFigures(totals.of(DocClass::Purchase)),
             QString("B 0.00 1000.00 800.00 0.00 | V 0.00 40.00 100.00 0.00 | C 0.00 500.00 0.00 10.00 | "
                     "X 0.00 0.00 0.00 0.00 0.00 0.00"));
    QCOMPARE(vatFigures(totals.of(DocClass::PurchaseReturn)),
             QString("B 0.00 100.00 0.00 0.00 | V 0.00 4.00 0.00 0.00 | C 0.00 0.00 0.00 0.00 | "
                     "X 0.00 0.00 0.00 0.00 0.00 0.00"));
    QCOMPARE(vatFigures(totals.of(DocClass::Sale)),
             QString("B 0.00 960.00 2000.00 0.00 | V 0.00 38.40 250.00 0.00 | C 0.00 0.00 0.00 0.00 | "
                     "X 270.00 25.00 25.00 25.00 3.00 2.00"));
    QCOMPARE(vatFigures(totals.of(DocClass::SaleReturn)),
             QString("B 0.00 0.00 200.00 100.00 | V 0.00 0.00 25.00 5.00 | C 0.00 0.00 0.00 0.00 | "
                     "X 0.00 0.00 0.00 0.00 0.00 0.00"));
    // The payable is worked out rate by rate: VAT on sales less sales returns, minus VAT on
    // purchases less purchase returns. At 4 % that is 38.40 - 0.00 - (40.00 - 4.00) = 2.40, and at
    // 12.5 % it is 250.00 - 25.00 - (100.00 - 0.00) = 125.00.
    QCOMPARE(LibFun01::FormatNumber(totals.payable(RateClass::Zero), 2), QString("0.00"));
    QCOMPARE(LibFun01::FormatNumber(totals.payable(RateClass::Four), 2), QString("2.40"));
    QCOMPARE(LibFun01::FormatNumber(totals.payable(RateClass::TwelveHalf), 2), QString("125.00"));
    // A sales return with no sale at its rate gives 0.00 - 5.00. The result keeps its sign and is
    // not cut off at zero.
    QCOMPARE(LibFun01::FormatNumber(totals.payable(RateClass::Other), 2), QString("-5.00"));
    // A second computation starts from nothing: the same figures.
    QCOMPARE(vatFigures(VatComputation::compute(fx.year, vatQuarter()).of(DocClass::Sale)),
             vatFigures(totals.of(DocClass::Sale)));
}

void TstVatComputation::periodBounds_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("yearId");
    QTest::addColumn<QString>("sales"); // the sales' VAT basic by rate class
    // The text holds the basic at 4 % and then at 12.5 %. In year 2 the fixture's sales stand at
    // 960.00 on 5 May 2023 and 2000.00 on 30 June 2023, and the rows move the bounds around those
    // two days.
    QTest::newRow("from on the sale's day") << QDate(2023, 5, 5) << QDate(2023, 5, 31) << 2 << "960.00 0.00";
    QTest::newRow("to on the sale's day") << QDate(2023, 5, 1) << QDate(2023, 5, 5) << 2 << "960.00 0.00";
    // Ending on 29 June, this period lies between the two sale days and catches neither.
    QTest::newRow("the day after") << QDate(2023, 5, 6) << QDate(2023, 6, 29) << 2 << "0.00 0.00";
    QTest::newRow("the day before") << QDate(2023, 4, 1) << QDate(2023, 5, 4) << 2 << "0.00 0.00";
    QTest::newRow("to on the last sale's day")
        << QDate(2023, 6, 30) << QDate(2023, 6, 30) << 2 << "0.00 2000.00";
    // A reversed period counts as an empty one: it gives zeros and no error.
    QTest::newRow("from after to") << QDate(2023, 6, 30) << QDate(2023, 4, 1) << 2 << "0.00 0.00";
    // The file also holds 960.00 of sales under year 3. Asked for year 2, the quarter gives 960.00
    // and not 1920.00; asked for year 3, it leaves out the 2000.00 of year 2. So the year id
    // counts besides the dates.
    QTest::newRow("another year") << QDate(2023, 4, 1) << QDate(2023, 6, 30) << 3 << "960.00 0.00";
}

void TstVatComputation::periodBounds()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, yearId);
    QFETCH(QString, sales);
    TestDb t;
    const VatFixture fx(t);
    const ClassTotals s = VatComputation::compute(fx.year, vatPeriod(from, to, yearId)).of(DocClass::Sale);
    // Index 1 is the 4 % class and index 2 the 12.5 % class, in the order of the expected text.
    // Only the basics are compared here, as they are enough to tell which sales were counted.
    QCOMPARE(LibFun01::FormatNumber(s.basic[1], 2) + u' ' + LibFun01::FormatNumber(s.basic[2], 2), sales);
}

void TstVatComputation::unreadableLinesThrow()
{
    TestDb t;
    const VatFixture fx(t);
    // The table goes after the fixture has filled it, so there are documents to count but no lines
    // to read. The failure has to come out as a DbError, because totals of zero would look like a
    // quarter without business.
    db::exec(fx.year, "DROP TABLE SPDet");
    QVERIFY_THROWS_EXCEPTION(db::DbError, VatComputation::compute(fx.year, vatQuarter()));
}

ZENTAVO_TEST_MAIN(TstVatComputation)
#include "tst_vatcomputation.moc"
