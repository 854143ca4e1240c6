// The bill rows of the standard tax summary: line-taxed and footer-taxed bills, the figures by tax
// kind and rate, the party and its tax numbers, the totals (the mean excise percentage, the last
// service tax percentage, unrounded sums), the kinds and the period; the column choice and the
// work rows of a run. Every figure was worked by hand (see TaxSummaryFixture.h).
#include "TaxSummary.h"
#include "TaxSummaryCustom.h"
#include "TaxSummaryFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "VatFixture.h"
#include "db/Query.h"

#include <QStringList>
#include <QTest>

namespace {

// A bill as one line: its texts, then only its figures that are not 0.00, by column name.
QString taxSumBillLine(const TaxSummary::Bill& b)
{
    QStringList out;
    for (int c = 0; c < TaxSummary::kColumnCount; ++c) {
        const QString text = TaxSummary::cellText(b, c);
        // Text cells are kept even when empty, so a missing supplier bill number shows as "||" and
        // the later texts keep their places. Figures carry their column name instead, because
        // those that read 0.00 are left out. The test is on the shown text, so a value that rounds
        // to 0.00 is dropped too.
        if (!TaxSummary::isFigure(c))
            out << text;
        else if (text != QLatin1String("0.00"))
            out << QString::fromLatin1(TaxSummary::columns().at(c).flag) + u'=' + text;
    }
    return out.join(u'|');
}

// Works like taxSumBillLine() but starts at the first figure column, since a total has no texts of
// its own. A summary without figures gives just "Total".
QString taxSumTotalLine(const TaxSummary::Summary& s)
{
    QStringList out{QStringLiteral("Total")};
    for (int c = TaxSummary::kFirstFigure; c < TaxSummary::kColumnCount; ++c) {
        const QString text = TaxSummary::totalText(s, c);
        if (text != QLatin1String("0.00"))
            out << QString::fromLatin1(TaxSummary::columns().at(c).flag) + u'=' + text;
    }
    return out.join(u'|');
}

// Period is filled by position, so the order of its fields matters here. The two numbers in the
// middle are the same for all the tests; only the kind and the dates vary.
TaxSummary::Period taxSumPeriod(int kind, const QDate& from, const QDate& to)
{
    return TaxSummary::Period{from, to, 1, 2, kind};
}

} // namespace

// The tests that use a database each build their own TestDb and TaxSummaryFixture, so bills, flags
// or work rows added by one never reach another and no init() or cleanup() is needed.
class TstTaxSummaryBuild : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
    void footerBills_data();
    void footerBills();
    void savedOutOfDateOrder();
    void heading();
    void shownColumns_data();
    void shownColumns();
    void columnChoice();
    void workRows();
};

void TstTaxSummaryBuild::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("rows");
    const QDate apr1(2023, 4, 1);
    const QDate may31(2023, 5, 31);
    // One bill with two VAT rates: the basics 600.00 and 200.00 make the 800.00, and with the
    // taxes 24.00 and 25.00 the net is 849.00.
    const QString s1 =
        QStringLiteral("05-Apr-2023|S/1||Shah Traders|LST-10|CST-10|ExciseDBas=800.00|"
                       "Vat4Bas=600.00|Vat4Val=24.00|Vat12Bas=200.00|Vat12Val=25.00|NetAmt=849.00");
    // The basic is 250.456 and the rounding -0.456, shown as 250.46 and -0.46, and they leave a
    // net of 250.00. %1 is the bill's number, as the two cash memos are otherwise alike.
    const QString cm = QStringLiteral("20-Apr-2023|CM/%1||Shah Traders|LST-10|CST-10|ExciseDBas=250.46|"
                                      "Vat0Bas=250.46|RoundAmt=-0.46|NetAmt=250.00");
    // The places are day, number, basic, excise percentage, excise value and net. For the third
    // bill, 14 % of 200.00 is 28.00 and the net 228.00.
    const QString mf = QStringLiteral("%1-May-2023|MF/%2||Kumar Agencies|||ExciseDBas=%3|ExciseDPer=%4|"
                                      "ExciseDVal=%5|NetAmt=%6");
    // The basic splits over three kinds of tax: 1000.00 + 100.00 + 700.00 = 1800.00. Adding the
    // taxes 103.00, 5.00 and 8.00 gives 1916.00.
    const QString s4 = QStringLiteral(
        "10-May-2023|S/4||Shah Traders|LST-10|CST-10|ExciseDBas=1800.00|ServiceBas=1000.00|"
        "ServicePer=10.30|ServiceVal=103.00|Vat5Bas=100.00|Vat5Val=5.00|CSTBas=700.00|CSTVal=8.00|"
        "NetAmt=1916.00");
    // The excise percentage of the total is a mean over all seven bills, including the four
    // without excise: (10 + 12 + 14) / 7 = 5.14. The service percentage is not averaged, so the
    // one bill that has it gives 10.30.
    QTest::newRow("sales all: cash memos, manufacturing, line taxes; not 207, not year 3")
        << 1 << apr1 << may31
        << QStringList{s1,
                       cm.arg(1),
                       cm.arg(2),
                       mf.arg("01", "1", "100.00", "10.00", "10.00", "110.00"),
                       mf.arg("02", "2", "100.00", "12.00", "12.00", "112.00"),
                       mf.arg("03", "3", "200.00", "14.00", "28.00", "228.00"),
                       s4,
                       "Total|ExciseDBas=3500.91|ExciseDPer=5.14|ExciseDVal=50.00|ServiceBas=1000.00|"
                       "ServicePer=10.30|ServiceVal=103.00|Vat0Bas=500.91|Vat4Bas=600.00|Vat4Val=24.00|"
                       "Vat5Bas=100.00|Vat5Val=5.00|Vat12Bas=200.00|Vat12Val=25.00|CSTBas=700.00|CSTVal=8.00|"
                       "RoundAmt=-0.91|NetAmt=3715.00"};
    // The mean is per bill and not weighted by amount: 36 / 3 = 12.00, whereas 50.00 of tax on
    // 400.00 would be 12.50.
    QTest::newRow("sales manufacturing: the mean of 10, 12 and 14")
        << 7 << apr1 << may31
        << QStringList{mf.arg("01", "1", "100.00", "10.00", "10.00", "110.00"),
                       mf.arg("02", "2", "100.00", "12.00", "12.00", "112.00"),
                       mf.arg("03", "3", "200.00", "14.00", "28.00", "228.00"),
                       "Total|ExciseDBas=400.00|ExciseDPer=12.00|ExciseDVal=50.00|NetAmt=450.00"};
    // 250.456 + 250.456 = 500.912, shown as 500.91. Adding the shown figures would give 500.92,
    // and likewise -0.92 instead of -0.91 for the rounding. Sums must therefore be made before the
    // figures are rounded for display.
    QTest::newRow("cash memo: 250.456 twice adds unrounded")
        << 5 << apr1 << may31
        << QStringList{cm.arg(1), cm.arg(2),
                       "Total|ExciseDBas=500.91|Vat0Bas=500.91|RoundAmt=-0.91|NetAmt=500.00"};
    // The addition of 10.00 raises the VAT basic from 500.00 to 510.00 but leaves the excise basic
    // alone. 4 % of 510.00 is 20.40, and the net is 500.00 + 10.00 + 20.40 = 530.40.
    QTest::newRow("purchase all: Act2Id of kind 1, the addition in the VAT basic")
        << 2 << apr1 << may31
        << QStringList{"10-Apr-2023|P/1|INV-77|Kumar Agencies|||ExciseDBas=500.00|Vat4Bas=510.00|"
                       "Vat4Val=20.40|AddAmt=10.00|NetAmt=530.40",
                       "Total|ExciseDBas=500.00|Vat4Bas=510.00|Vat4Val=20.40|AddAmt=10.00|NetAmt=530.40"};
    // The tax is added and the deduction taken off: 200.00 + 4.00 - 8.00 = 196.00. The CST basic
    // stays at 200.00, untouched by the deduction.
    QTest::newRow("sales return: footer CST 2 %, deductions")
        << 3 << apr1 << QDate(2023, 6, 30)
        << QStringList{"01-Jun-2023|SR/1||Kumar Agencies|||ExciseDBas=200.00|CSTBas=200.00|CSTVal=4.00|"
                       "LessAmt=8.00|NetAmt=196.00",
                       "Total|ExciseDBas=200.00|CSTBas=200.00|CSTVal=4.00|LessAmt=8.00|NetAmt=196.00"};
    // From and To are the same day, so a To date treated as exclusive would lose the bill.
    QTest::newRow("the last day is included")
        << 7 << QDate(2023, 5, 3) << QDate(2023, 5, 3)
        << QStringList{mf.arg("03", "3", "200.00", "14.00", "28.00", "228.00"),
                       "Total|ExciseDBas=200.00|ExciseDPer=14.00|"
                       "ExciseDVal=28.00|NetAmt=228.00"};
    // This row and the two after it give an empty summary, not an error: a period without bills, a
    // From date after the To date and a kind that does not exist each leave the bare "Total".
    QTest::newRow("no bill in the period")
        << 1 << QDate(2024, 1, 1) << QDate(2024, 1, 31) << QStringList{"Total"};
    QTest::newRow("from after to") << 1 << may31 << apr1 << QStringList{"Total"};
    QTest::newRow("unknown kind") << 9 << apr1 << may31 << QStringList{"Total"};
}

void TstTaxSummaryBuild::kinds()
{
    QFETCH(int, kind);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, rows);
    TestDb t;
    TaxSummaryFixture f(t);
    const TaxSummary::Summary s = TaxSummary::build(f.year, f.masters, taxSumPeriod(kind, from, to));
    QStringList got;
    for (const TaxSummary::Bill& b : s.bills)
        got << taxSumBillLine(b);
    // The total is appended as the last row, so one comparison covers the bills, their order,
    // their number and the sums.
    got << taxSumTotalLine(s);
    QCOMPARE(got, rows);
}

// One bill of 01 Aug 2023 (sales, Shah Traders) taxed in its footer, on a line of PrdExt5 "0".
void TstTaxSummaryBuild::footerBills_data()
{
    // Type "2" puts the footer's tax in the CST columns and "1" in the VAT column of its rate. The
    // text columns are the same for each row, so only the figures are listed.
    QTest::addColumn<QString>("taxType");
    QTest::addColumn<double>("taxRate");
    QTest::addColumn<double>("taxValue");
    QTest::addColumn<double>("amount");    // the one line's quantity 1 at this rate
    QTest::addColumn<double>("insurance"); // the line's InsVal
    QTest::addColumn<double>("discount");  // the footer's DiscVal
    QTest::addColumn<QString>("figures");
    QTest::newRow("CST 4 %: its basic and tax")
        << "2" << 4.0 << 40.0 << 1000.0 << 0.0 << 0.0
        << "ExciseDBas=1000.00|CSTBas=1000.00|CSTVal=40.00|NetAmt=1040.00";
    // The same two CST columns serve 12.5 % as serve 4 %; unlike VAT, CST has no column per rate.
    QTest::newRow("CST 12.5 %") << "2" << 12.5 << 25.0 << 200.0 << 0.0 << 0.0
                                << "ExciseDBas=200.00|CSTBas=200.00|CSTVal=25.00|NetAmt=225.00";
    // A rate of 0 still counts as CST: the basic of 300.00 is reported, and only the tax drops out
    // of the line because it is 0.00.
    QTest::newRow("CST 0 %: its basic alone")
        << "2" << 0.0 << 0.0 << 300.0 << 0.0 << 0.0 << "ExciseDBas=300.00|CSTBas=300.00|NetAmt=300.00";
    // The discount lowers the VAT basic, 510.00 - 50.00 = 460.00, but not the excise basic. 4 % of
    // 460.00 is 18.40, and the net is 510.00 - 50.00 + 18.40 = 478.40.
    QTest::newRow("VAT basic less the footer discount")
        << "1" << 4.0 << 18.4 << 510.0 << 0.0 << 50.0
        << "ExciseDBas=510.00|Vat4Bas=460.00|Vat4Val=18.40|LessAmt=50.00|NetAmt=478.40";
    // The insurance joins the VAT basic, 100.00 + 10.00 = 110.00, yet the tax stays at the 12.50
    // saved in the footer, where 12.5 % of 110.00 would be 13.75. The summary thus reports the
    // bill's own tax and does not work it out again. The net is 100.00 + 10.00 + 12.50 = 122.50.
    QTest::newRow("insurance in the addition and the net")
        << "1" << 12.5 << 12.5 << 100.0 << 10.0 << 0.0
        << "ExciseDBas=100.00|Vat12Bas=110.00|Vat12Val=12.50|AddAmt=10.00|NetAmt=122.50";
}

void TstTaxSummaryBuild::footerBills()
{
    QFETCH(QString, taxType);
    QFETCH(double, taxRate);
    QFETCH(double, taxValue);
    QFETCH(double, amount);
    QFETCH(double, insurance);
    QFETCH(double, discount);
    QFETCH(QString, figures);
    TestDb t;
    TaxSummaryFixture f(t);
    TestData::Year(f.year).document(
        TestData::Doc(7, "F/", 1)
            .date("2023-08-01")
            .party(9010)
            .set("STaxType", taxType)
            .set("STaxRate", taxRate)
            .set("STaxVal", taxValue)
            .set("DiscVal", discount)
            .line(TestData::Line(3, 1).rate(amount).set("PrdExt5", "0").set("InsVal", insurance)));
    // The period is this one day, which keeps the fixture's own bills out of the result.
    const QDate aug1(2023, 8, 1);
    const TaxSummary::Summary s = TaxSummary::build(f.year, f.masters, taxSumPeriod(1, aug1, aug1));
    // The size is checked first because first() must not be called on an empty list.
    QCOMPARE(s.bills.size(), 1);
    QCOMPARE(taxSumBillLine(s.bills.first()), "01-Aug-2023|F/1||Shah Traders|LST-10|CST-10|" + figures);
    // With a single bill the totals have to repeat its figures exactly.
    QCOMPARE(taxSumTotalLine(s), "Total|" + figures);
}

// Bills saved after later-dated ones (a back-dated bill, a second bill of a day) list by date and
// then as saved in both summaries; a bill of May saved between them stays out of April. The codes
// " 1" and "01" are VAT on the line (the number at the start of the code).
void TstTaxSummaryBuild::savedOutOfDateOrder()
{
    TestDb t;
    TaxSummaryFixture f(t);
    // S/7 of 5 April is saved before S/6 of 3 April, so neither the order of saving nor the number
    // alone gives the expected list. S/7 also shares its day with the fixture's S/1, which was
    // saved earlier and so comes first.
    TestData::Year(f.year)
        .document(TestData::Doc(7, "S/", 7)
                      .date("2023-04-05")
                      .party(9010)
                      .line(VatFixture::taxedLine(1, 2, 50, "01", 12.5, 12.5)))
        .document(TestData::Doc(7, "S/", 6)
                      .date("2023-04-03")
                      .party(9010)
                      .line(VatFixture::taxedLine(1, 1, 100, " 1", 4, 4)));
    const TaxSummary::Period april = taxSumPeriod(1, QDate(2023, 4, 1), QDate(2023, 4, 30));
    const TaxSummary::Summary s = TaxSummary::build(f.year, f.masters, april);
    QStringList got;
    for (const TaxSummary::Bill& b : s.bills)
        got << taxSumBillLine(b);
    got << taxSumTotalLine(s);
    const QString shah = QStringLiteral("||Shah Traders|LST-10|CST-10|");
    const QString cm = QStringLiteral("ExciseDBas=250.46|Vat0Bas=250.46|RoundAmt=-0.46|NetAmt=250.00");
    // S/6 leads by date, then S/1 and S/7 of the same day as saved. The added bills show in the
    // totals: VAT 4 % goes from 24.00 to 28.00, VAT 12.5 % from 25.00 to 37.50, and the net is
    // 104.00 + 849.00 + 112.50 + 250.00 + 250.00 = 1565.50.
    QCOMPARE(got,
             QStringList(
                 {"03-Apr-2023|S/6" + shah + "ExciseDBas=100.00|Vat4Bas=100.00|Vat4Val=4.00|NetAmt=104.00",
                  "05-Apr-2023|S/1" + shah +
                      "ExciseDBas=800.00|Vat4Bas=600.00|Vat4Val=24.00|Vat12Bas=200.00|"
                      "Vat12Val=25.00|NetAmt=849.00",
                  "05-Apr-2023|S/7" + shah + "ExciseDBas=100.00|Vat12Bas=100.00|Vat12Val=12.50|NetAmt=112.50",
                  "20-Apr-2023|CM/1" + shah + cm, "20-Apr-2023|CM/2" + shah + cm,
                  "Total|ExciseDBas=1500.91|Vat0Bas=500.91|Vat4Bas=700.00|Vat4Val=28.00|"
                  "Vat12Bas=300.00|Vat12Val=37.50|RoundAmt=-0.91|NetAmt=1565.50"}));
    // The second summary is built from the same files and period, so the two must agree on the
    // bills, their order and the net total.
    const TaxSummaryCustom::Summary c = TaxSummaryCustom::build(f.year, f.masters, april, {});
    got.clear();
    for (const TaxSummaryCustom::Bill& b : c.bills)
        got << TaxSummaryCustom::cells(b, false).join(u'|');
    got << TaxSummaryCustom::totalCells(c).join(u'|');
    // This summary has one rate and one tax figure per bill. S/1 has two rates, so its rate cell
    // is empty while its taxes are added, 24.00 + 25.00 = 49.00. The tax total is 4.00 + 49.00 +
    // 12.50 = 65.50.
    QCOMPARE(got,
             QStringList({"03-Apr-2023|S/6||Shah Traders|VAT|4|4.00|104.00",
                          "05-Apr-2023|S/1||Shah Traders|VAT||49.00|849.00",
                          "05-Apr-2023|S/7||Shah Traders|VAT|12.5|12.50|112.50",
                          "20-Apr-2023|CM/1||Shah Traders|VAT|0|0.00|250.00",
                          "20-Apr-2023|CM/2||Shah Traders|VAT|0|0.00|250.00", "Total||||||65.50|1565.50"}));
}

void TstTaxSummaryBuild::heading()
{
    // The heading is compared character by character, so its spelling, the two blanks before "TO"
    // and the month names are part of what is fixed here.
    QCOMPARE(TaxSummary::heading(3, QDate(2008, 4, 1), QDate(2009, 3, 31)),
             QStringLiteral("Tax Summery Report of Sales Return From :- 01-Apr-2008  TO :- 31-Mar-2009"));
    QCOMPARE(TaxSummary::heading(6, QDate(2023, 5, 1), QDate(2023, 5, 9)),
             QStringLiteral(
                 "Tax Summery Report of Purchase Manufacturing From :- 01-May-2023  TO :- 09-May-2023"));
}

void TstTaxSummaryBuild::shownColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("count");
    // The supplier's bill number stands third when it is shown; without it the party moves up. The
    // third place therefore tells which column the count of 28 or 29 has lost or kept.
    QTest::addColumn<int>("third"); // the column in third place
    using O = TaxSummary::Output;
    QTest::newRow("sales all, list: all but the bill number")
        << 1 << int(O::List) << 28 << int(TaxSummary::ColParty);
    QTest::newRow("purchase all, workbook: 29, bill number third")
        << 2 << int(O::Workbook) << 29 << int(TaxSummary::ColBillNoNew);
    QTest::newRow("purchase manufacturing, list: 29")
        << 6 << int(O::List) << 29 << int(TaxSummary::ColBillNoNew);
    // The manufacturing purchase shows the bill number in the list but not in the workbook, so the
    // kind alone does not decide it; the output counts too.
    QTest::newRow("purchase manufacturing, workbook: 28")
        << 6 << int(O::Workbook) << 28 << int(TaxSummary::ColParty);
    QTest::newRow("purchase return, list: 28") << 4 << int(O::List) << 28 << int(TaxSummary::ColParty);
    // Printing drops four columns: the two tax numbers and the basic and value of VAT 5 %. That
    // leaves 29 - 4 = 25 here and 28 - 4 = 24 for sales.
    QTest::newRow("purchase all, print: no LST, CST, VAT 5 %")
        << 2 << int(O::Print) << 25 << int(TaxSummary::ColBillNoNew);
    QTest::newRow("sales all, print") << 1 << int(O::Print) << 24 << int(TaxSummary::ColParty);
}

void TstTaxSummaryBuild::shownColumns()
{
    QFETCH(int, kind);
    QFETCH(int, output);
    QFETCH(int, count);
    QFETCH(int, third);
    // The user's choice is set to every column, so whatever is missing was removed by the kind or
    // the output.
    const QList<int> shown =
        TaxSummary::shownColumns(TaxSummary::allColumns(), kind, static_cast<TaxSummary::Output>(output));
    QCOMPARE(shown.size(), count);
    QCOMPARE(shown.at(2), third);
    QCOMPARE(shown.last(), int(TaxSummary::ColNetAmt));
}

void TstTaxSummaryBuild::columnChoice()
{
    TestDb t;
    TaxSummaryFixture f(t);
    // A new year file shows every column.
    QCOMPARE(TaxSummary::readFlags(f.year), std::optional<TaxSummary::Flags>(TaxSummary::allColumns()));
    // The empty braces set every flag to false, so just the three named next are on.
    TaxSummary::Flags only{};
    only[TaxSummary::ColDocDate] = only[TaxSummary::ColBillNo] = only[TaxSummary::ColNetAmt] = true;
    // Rows left by another PC go too: a save leaves one row.
    db::exec(f.year, "INSERT INTO TaxDetails (DocDate, NetAmt) VALUES (0, 0)");
    // Saving twice over the stray row shows that a save replaces what is there; one that only
    // added rows would leave three.
    TaxSummary::saveFlags(f.year, only);
    TaxSummary::saveFlags(f.year, only);
    QCOMPARE(db::scalar(f.year, "SELECT count(*) FROM TaxDetails").toInt(), 1);
    QCOMPARE(
        TestData::rowsText(f.year, "SELECT DocDate, BillNo, BillNoNew, Party, NetAmt, CSTNo FROM TaxDetails"),
        QStringLiteral("1|1|0|0|1|0"));
    QCOMPARE(TaxSummary::readFlags(f.year), std::optional<TaxSummary::Flags>(only));
    // Kind 2 would allow the supplier's bill number in the list, but its flag is off. A column has
    // to pass both the user's choice and the rules of the kind and output.
    QCOMPARE(TaxSummary::shownColumns(only, 2, TaxSummary::Output::List),
             (QList<int>{TaxSummary::ColDocDate, TaxSummary::ColBillNo, TaxSummary::ColNetAmt}));
    // Any flag but 1 hides its column.
    db::exec(f.year, "UPDATE TaxDetails SET DocDate = 2, BillNo = NULL, NetAmt = '1'");
    // A 2 and a NULL both read as hidden, while the '1' given as text still counts as 1, so the
    // net amount is the only column left.
    TaxSummary::Flags stored{};
    stored[TaxSummary::ColNetAmt] = true;
    QCOMPARE(TaxSummary::readFlags(f.year), std::optional<TaxSummary::Flags>(stored));
    // Without a row there is no choice at all, which is reported as an empty optional and not as
    // flags that hide everything. A caller has to check for it before using the flags.
    db::exec(f.year, "DELETE FROM TaxDetails");
    QVERIFY(!TaxSummary::readFlags(f.year).has_value());
}

void TstTaxSummaryBuild::workRows()
{
    TestDb t;
    TaxSummaryFixture f(t);
    // A row of run 8 is there beforehand, to show that writing run 7 touches only the rows of its
    // own run.
    db::exec(f.work, "INSERT INTO TempTax (RunId, RowNo, Party) VALUES (8, 1, 'another window')");
    const TaxSummary::Summary s =
        TaxSummary::build(f.year, f.masters, taxSumPeriod(5, QDate(2023, 4, 1), QDate(2023, 4, 30)));
    // The second call must first remove the run's rows; otherwise the two cash memos would be
    // stored as four rows.
    TaxSummary::writeRows(f.work, 7, s);
    TaxSummary::writeRows(f.work, 7, s); // a rebuild replaces the run's rows
    // The work rows keep the unrounded 250.456 and -0.456, so rounding is left to whoever shows
    // them. Dates are stored as year-month-day, and row numbers start at 1 in the order of the
    // bills. The other window's row comes back unchanged, with empty texts and zero figures for
    // the columns it never set.
    QCOMPARE(TestData::rowsText(
                 f.work, "SELECT RunId, RowNo, DocDate, DocNo, Party, LSTNo, Vat0Bas, RoundAmt, NetAmt "
                         "FROM TempTax ORDER BY RunId, RowNo"),
             QStringLiteral("7|1|2023-04-20|CM/1|Shah Traders|LST-10|250.456|-0.456|250;"
                            "7|2|2023-04-20|CM/2|Shah Traders|LST-10|250.456|-0.456|250;"
                            "8|1|||another window||0|0|0"));
}

ZENTAVO_TEST_MAIN(TstTaxSummaryBuild)
#include "tst_taxsummarybuild.moc"
