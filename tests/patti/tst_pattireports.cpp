// The patti's reports: the plan each kind makes (template, record selection with its values bound,
// heading, data files), the period's checks, and the templates laid out over saved pattis: only
// the company's and year's pattis of the period, only the chosen vendor's lines, and one patti's
// print with its net in words.
#include "Globals.h"
#include "PattiFixture.h"
#include "PattiReports.h"
#include "ReportEngine.h"
#include "TestData.h"
#include "TestMain.h"

#include <QTest>

using namespace PattiFixture;
using PattiReports::Kind;

// Lets Kind travel in a QVariant, which the test table's columns and QFETCH need; it has to stand
// before their first use.
Q_DECLARE_METATYPE(PattiReports::Kind)

namespace {

// Three pattis of company 1, year 2 (P1 and P3 of vendor 41, P2 of vendor 42 with onion only)
// and one of company 2 dated inside the period.
void pattiReportsData(const Files& f)
{
    // Adds to the masters file that make has already filled, so make must run first. The second
    // patti below needs this vendor.
    TestData::Masters(f.master).account(42, "Ganesh Farms", 5);
    // QVERIFY returns from the function it stands in, so a helper that uses it has to return void.
    QVERIFY(PattiStore::save(f.connections(), context(), patti("P", 1)).saved);
    PattiStore::Patti second = patti("P", 2);
    second.partyId = 42;
    second.partyName = "Ganesh Farms";
    second.date = QDate(2024, 5, 20);
    second.dueDate = second.date;
    // Without the potato line the total is 3000: commission 75, deductions 75 + 40 + 500 = 615,
    // net 2385.
    second.lines.removeLast();
    QVERIFY(PattiStore::save(f.connections(), context(), second).saved);
    PattiStore::Patti late = patti("P", 3);
    // Inside the year but after 15 June, so a report that ends on that day must leave it out.
    late.date = QDate(2024, 7, 1);
    late.dueDate = late.date;
    QVERIFY(PattiStore::save(f.connections(), context(), late).saved);
    Entry::Context other = context();
    // Goes into the same year file, so only the company condition of the selection can keep it out
    // of a report.
    other.companyId = 2;
    QVERIFY(PattiStore::save(f.connections(), other, patti("P", 9)).saved);
}

void pattiReportsGlobals(TestDb& t)
{
    // Clears what an earlier test left, then names the same two files that make created in t, so
    // the report reads the rows just saved.
    resetGlobals();
    g().intCompId = 1;
    g().intYearId = 2;
    g().strCompName = "Shyam Commission Agents";
    g().strYearDb = t.path("T1_2.sdb");
    g().strMasterDb = t.path("M1.sdb");
}

QString pattiReportTexts(const RegisterRun::Plan& plan)
{
    // The plan goes through the same steps as a real report, request and then layout. The texts of
    // all pages are joined with one separator, so a test can look for neighbouring cells as one
    // string.
    const Printing::ReportDocument doc = Printing::buildReport(RegisterRun::request(plan));
    QStringList out;
    for (const Printing::ReportPage& p : doc.pages)
        out << p.texts();
    return out.join(u'|');
}

} // namespace

class TstPattiReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plan_data();
    void plan();
    void period_data();
    void period();
    void dateWisePrintsThePeriodOnly();
    void productWiseOfOneVendor();
    void onePatti();
};

void TstPattiReports::plan_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("vendor");
    QTest::addColumn<bool>("product");
    QTest::addColumn<QString>("expected"); // template | selection | values | heading
    // Shared start of the expected selections. The first four values are bound in this order:
    // from, to, company, year; the kind 220 is written into the text itself.
    const QString period = "{Patti1.DocDate} >= ? and {Patti1.DocDate} <= ? and {Patti1.NewId} = ? and "
                           "{Patti1.OldId} = ? and {Patti1.DocId} = 220";
    // Vendor and product are both marked as selected, yet neither condition nor value may appear
    // for this kind.
    QTest::newRow("date-wise, the choices left out")
        << Kind::DateWise << true << true
        << "rptPattiDateWise.rpt|" + period +
               "|2008-04-01,2008-06-15,3,7|Date Wise Patti Report From - 01-Apr-2008 To - 15-Jun-2008";
    // A chosen vendor adds one condition and one value, 41, after the four of the period.
    QTest::newRow("product-wise of one vendor")
        << Kind::ProductWise << true << false
        << "rptPattiPrdWise.rpt|" + period +
               " and {Patti1.Act1Id} = ?|2008-04-01,2008-06-15,3,7,41|Product Wise Patti Report From - "
               "01-Apr-2008 To - 15-Jun-2008";
    // Values follow the order of the question marks, vendor before product. The trailing 0 is the
    // product id that the test never sets.
    QTest::newRow("vendor-wise of one vendor and one product")
        << Kind::VendorWise << true << true
        << "rptPattiVendorWise.rpt|" + period +
               " and {Patti1.Act1Id} = ? and {Patti2.PrdId} = ?|2008-04-01,2008-06-15,3,7,41,0|Vendor Wise "
               "Patti "
               "Report From - 01-Apr-2008 To - 15-Jun-2008";
    QTest::newRow("the patti report")
        << Kind::Patti << false << false
        << "RptPattiReport.rpt|" + period +
               "|2008-04-01,2008-06-15,3,7|Patti Report From - 01-Apr-2008 To - 15-Jun-2008";
}

void TstPattiReports::plan()
{
    QFETCH(Kind, kind);
    QFETCH(bool, vendor);
    QFETCH(bool, product);
    QFETCH(QString, expected);
    PattiReports::Choice c;
    c.kind = kind;
    c.from = QDate(2008, 4, 1);
    c.to = QDate(2008, 6, 15);
    c.companyId = 3;
    c.yearId = 7;
    c.vendorSelected = vendor;
    c.vendorId = 41;
    c.productSelected = product; // "Selected" with no product named: id 0, nothing matches
    const RegisterRun::Plan p = PattiReports::plan(c);
    QStringList values;
    // Dates are written as ISO text so that the expected values don't depend on how a QVariant
    // prints a date.
    for (const QVariant& v : p.params)
        values << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
    QCOMPARE(p.templateName + '|' + p.selection + '|' + values.join(',') + '|' + p.title, expected);
}

void TstPattiReports::period_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("expected"); // message|focus
    // Both ends of the year belong to it: its first and last day pass, and an accepted period has
    // empty text and focus.
    QTest::newRow("in the year") << QDate(2024, 4, 1) << QDate(2025, 3, 31) << "|";
    // One day outside is enough for a refusal, and the focus names the box that holds the wrong
    // date.
    QTest::newRow("from before the year")
        << QDate(2024, 3, 31) << QDate(2024, 6, 1) << "Out of financial year.|DTPFrDt";
    QTest::newRow("to after the year")
        << QDate(2024, 4, 1) << QDate(2025, 4, 1) << "Out of financial year.|DTPToDt";
    // Both dates lie in the year here, so only their order can be refused; the focus goes to the
    // end date.
    QTest::newRow("from after to") << QDate(2024, 6, 2) << QDate(2024, 6, 1)
                                   << "To Date should not be smaller than from date|DTPToDt";
}

void TstPattiReports::period()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, expected);
    const Documents::Refusal r = PattiReports::checkPeriod(from, to, QDate(2024, 4, 1), QDate(2025, 3, 31));
    QCOMPARE(r.text + '|' + r.focus, expected);
}

void TstPattiReports::dateWisePrintsThePeriodOnly()
{
    TestDb t;
    const Files f = make(t);
    pattiReportsData(f);
    pattiReportsGlobals(t);
    // The remaining fields of the choice keep their defaults, so neither vendor nor product
    // narrows the report.
    const QString texts =
        pattiReportTexts(PattiReports::plan({Kind::DateWise, QDate(2024, 4, 1), QDate(2024, 6, 15), 1, 2}));
    // The cells run date, number, vendor, total, deductions, net.
    QVERIFY2(texts.contains("10-May-2024|P1|Shyam Onion Co|4000.00|640.00|3360.00"), qPrintable(texts));
    QVERIFY2(texts.contains("20-May-2024|P2|Ganesh Farms|3000.00|615.00|2385.00"), qPrintable(texts));
    // P3 is dated after the period and P9 belongs to company 2.
    QVERIFY2(!texts.contains("P3") && !texts.contains("P9"), qPrintable(texts));
    // The sums cover the two printed pattis only: 4000 + 3000, 640 + 615 and 3360 + 2385.
    QVERIFY2(texts.contains("Total|7000.00|1255.00|5745.00"), qPrintable(texts));
}

void TstPattiReports::productWiseOfOneVendor()
{
    TestDb t;
    const Files f = make(t);
    pattiReportsData(f);
    pattiReportsGlobals(t);
    // The period is the whole year, so the vendor alone decides which lines remain.
    PattiReports::Choice c{Kind::ProductWise, QDate(2024, 4, 1), QDate(2025, 3, 31), 1, 2};
    c.vendorSelected = true;
    c.vendorId = 42;
    const QString texts = pattiReportTexts(PattiReports::plan(c));
    // The rate prints as 1200.00, as it was typed, though the line stores 12 per single unit with
    // factor 100.
    QVERIFY2(texts.contains("Onion|20-May-2024|P2|Ganesh Farms|250.00| Kgs|1200.00|3000.00"),
             qPrintable(texts));
    // P2 was saved without its potato line, so the potatoes of the other vendor must not show up
    // either.
    QVERIFY2(!texts.contains("Shyam Onion Co") && !texts.contains("Potato"), qPrintable(texts));
}

void TstPattiReports::onePatti()
{
    TestDb t;
    const Files f = make(t);
    pattiReportsData(f);
    pattiReportsGlobals(t);
    // 1 is the key of P1, the first patti saved in a new year file; the caller hands in its net,
    // 3360.00, along with it.
    const QString texts = pattiReportTexts(PattiReports::pattiPrint(1, 3360.00));
    QVERIFY2(texts.contains("1|Onion|250.00| Kgs|1200.00|3000.00|2|Potato|100.00| Kgs|10.00|1000.00"),
             qPrintable(texts));
    // The double blanks and the closing dash belong to the words as printed, so the comparison
    // keeps them.
    QVERIFY2(texts.contains("Net|3360.00|Rupees Three Thousand  Three Hundred  Sixty-"), qPrintable(texts));
}

ZENTAVO_TEST_MAIN(TstPattiReports)
#include "tst_pattireports.moc"
