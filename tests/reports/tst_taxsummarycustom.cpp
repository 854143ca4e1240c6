// The customised tax summary: the bills a tax type and tax % keep, the two layouts, the bill amount
// (with a line's own tax), the Total row, the workbook read back, and the parameter window's Ok to
// the screen and to a workbook. Figures worked by hand on TaxSummaryFixture and the July bills
// below.
#include "Dialogs.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "RptNewTax.h"
#include "TaxSummaryCustom.h"
#include "TaxSummaryFixture.h"
#include "TaxSummarySheet.h"
#include "TestData.h"
#include "TestMain.h"
#include "VatFixture.h"
#include "XlsxReader.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "rptTaxReportNew.h"

using TestData::Doc;
using TestData::Line;

namespace {

// July 2023, sales (7), footer taxes alternating VAT and CST:
//   V/1 03 Jul VAT "1" 4 %: 1 x 100, tax 4                          -> 104.00
//   C/1 04 Jul CST "2" 4 %: 1 x 200, tax 8                          -> 208.00
//   V/2 05 Jul VAT "12" 4 %: 3 x 100, tax 12, addition 5, round 0.5 -> 317.50
//   C/2 06 Jul CST "2" 4 %: 1 x 50, tax 2                           -> 52.00
//   V/3 07 Jul VAT "1" 12.5 %: 1 x 100, tax 12.5                    -> 112.50
// and E/1 08 Jul (224): 1 x 1000 less 50 discount, excise 100, Ecess 2, HECess 1 -> 1053.00
void taxCustomJuly(const TaxSummaryFixture& f)
{
    // The documents go straight into the fixture's year database, so a test calls this before it
    // builds a summary.
    TestData::Year y(f.year);
    // Makes a sales bill taxed in its footer: kind, rate and amount stand in STaxType, STaxRate
    // and STaxVal. The lines added below carry PrdExt5 "0", which marks them as having no tax kind
    // of their own; plainSum's query tells footer-taxed bills from line-taxed ones by that field.
    const auto footer = [](const char* pref, int no, const char* date, const char* type, double rate,
                           double tax) {
        return Doc(7, pref, no)
            .date(date)
            .party(9010)
            .set("STaxType", type)
            .set("STaxRate", rate)
            .set("STaxVal", tax);
    };
    y.document(footer("V/", 1, "2023-07-03", "1", 4, 4).line(Line(3, 1).rate(100).set("PrdExt5", "0")));
    y.document(footer("C/", 1, "2023-07-04", "2", 4, 8).line(Line(3, 1).rate(200).set("PrdExt5", "0")));
    // Code 12 begins with the digit of VAT's code 1, so a filter that compared prefixes would
    // wrongly keep this bill. Its amount is 2 x 100 + 1 x 100 + 12 + 5 + 0.5 = 317.50.
    y.document(footer("V/", 2, "2023-07-05", "12", 4, 12)
                   .set("AddOthVal", 5)
                   .set("RoundUp", 0.5)
                   .line(Line(3, 2).rate(100).set("PrdExt5", "0"))
                   .line(Line(4, 1).rate(100).set("PrdExt5", "0")));
    y.document(footer("C/", 2, "2023-07-06", "2", 4, 2).line(Line(3, 1).rate(50).set("PrdExt5", "0")));
    y.document(footer("V/", 3, "2023-07-07", "1", 12.5, 12.5).line(Line(3, 1).rate(100).set("PrdExt5", "0")));
    // No STaxType or STaxRate is set here, so the bill shows an empty tax type and rate 0 in the
    // tax layout. In the excise layout its basic is 1000 - 50 = 950, and 950 + 100 + 2 + 1 = 1053.
    y.document(Doc(224, "E/", 1)
                   .date("2023-07-08")
                   .party(9011)
                   .line(Line(5, 1)
                             .rate(1000)
                             .set("PrdExt5", "0")
                             .set("Disc1Val", 50)
                             .set("ExRate", 10)
                             .set("ExVal", 100)
                             .set("EduVal", 2)
                             .set("HECessVal", 1)));
}

// Flattens a summary to one string per row, in the layout that the summary itself names through
// its excise flag, so a whole result compares as one list.
QStringList taxCustomRows(const TaxSummaryCustom::Summary& s)
{
    QStringList out;
    for (const TaxSummaryCustom::Bill& b : s.bills)
        out << TaxSummaryCustom::cells(b, s.excise).join(u'|');
    // The flag is asked rather than the bill list, because an empty list can go either way: "All
    // Tax" without a bill still has a Total of 0.00, a single tax code without a bill has none.
    if (s.totalRow)
        out << TaxSummaryCustom::totalCells(s).join(u'|');
    return out;
}

// The titles come first, then the top-level items in order. Text is read from the items and not
// from the painted view, so a hidden column still appears in the result.
QStringList taxCustomListRows(const QTreeWidget& lv)
{
    QStringList out;
    QStringList head;
    for (int c = 0; c < lv.columnCount(); ++c)
        head << lv.headerItem()->text(c);
    out << head.join(u'|');
    for (int r = 0; r < lv.topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < lv.columnCount(); ++c)
            cells << lv.topLevelItem(r)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

// Reads sheet rows first to last back from the file. Blank rows at the end are dropped, but one
// between filled rows stays as "", as with the row between the titles and the first bill.
QStringList taxCustomSheetRows(const QString& path, int first, int last)
{
    QString error;
    QStringList out;
    for (const XlsReader::Row& r : XlsxReader::readFirstSheet(path, first, last, &error)) {
        QStringList cells;
        for (const QVariant& v : r.cells)
            cells << v.toString();
        out << cells.join(u'|');
    }
    // Rows past the last written one read back empty.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    // Added after the trimming, so a read failure shows up as an extra row and its text appears in
    // the failed comparison.
    if (!error.isEmpty())
        out << error;
    return out;
}

} // namespace

// Each test that needs data opens its own TestDb and fixture, so no test relies on what another
// one stored or on the order they run in.
class TstTaxSummaryCustom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when one fails. The
    // answer that window() registers refers to a local path, so it must not outlast that test.
    void cleanup() { Dialogs::reset(); }
    void filterValues();
    void build_data();
    void build();
    void plainSum_data();
    void plainSum();
    void workbook_data();
    void workbook();
    void window();
};

void TstTaxSummaryCustom::filterValues()
{
    QCOMPARE(TaxSummaryCustom::taxTypeValue("VAT"), QString("1"));
    QCOMPARE(TaxSummaryCustom::taxTypeValue("S.T."), QString("10"));
    QCOMPARE(TaxSummaryCustom::taxTypeValue("Excise"), QString("Excise"));
    // Names are matched with their case; an unknown one gives an empty value, and build() keeps no
    // bill for that.
    QCOMPARE(TaxSummaryCustom::taxTypeValue("vat"), QString());
    // An empty box means every rate, given as -1 because 0 is a real filter: it keeps the bills of
    // rate 0.
    QCOMPARE(TaxSummaryCustom::taxPercentValue(""), -1.0);
    QCOMPARE(TaxSummaryCustom::taxPercentValue("12.5"), 12.5);
    // The number in front of the star counts; a star alone has none and gives 0, not -1.
    QCOMPARE(TaxSummaryCustom::taxPercentValue("4*"), 4.0);
    QCOMPARE(TaxSummaryCustom::taxPercentValue("*"), 0.0);
}

void TstTaxSummaryCustom::build_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("taxType");
    QTest::addColumn<double>("taxPercent");
    QTest::addColumn<QStringList>("rows");
    const QDate jul1(2023, 7, 1);
    const QDate jul31(2023, 7, 31);
    // The fields are date, document, supplier's bill number, party, tax type, tax %, tax value and
    // bill amount. The third is empty on sales.
    const QString v1 = "03-Jul-2023|V/1||Shah Traders|VAT|4|4.00|104.00";
    const QString c1 = "04-Jul-2023|C/1||Shah Traders|CST|4|8.00|208.00";
    const QString v2 = "05-Jul-2023|V/2||Shah Traders|VAT|4|12.00|317.50";
    const QString c2 = "06-Jul-2023|C/2||Shah Traders|CST|4|2.00|52.00";
    const QString v3 = "07-Jul-2023|V/3||Shah Traders|VAT|12.5|12.50|112.50";
    // The tax code is compared whole: VAT (1) keeps neither V/2's code 12 nor S.T. (10).
    QTest::newRow("VAT 4 %: the bills of code 1 at 4 % only")
        << 1 << jul1 << jul31 << "1" << 4.0 << QStringList{v1, "Total||||||4.00|104.00"};
    // 8 + 2 = 10.00 tax and 208 + 52 = 260.00 in bills.
    QTest::newRow("CST, every rate") << 1 << jul1 << jul31 << "2" << -1.0
                                     << QStringList{c1, c2, "Total||||||10.00|260.00"};
    // V/2 stays in with an empty tax type, since its code 12 has no name to show. The tax adds up
    // to 4 + 8 + 12 + 2 + 12.5 + 0 = 38.50.
    QTest::newRow("all tax, every rate; the excise bill has no tax kind")
        << 1 << jul1 << jul31 << "All Tax" << -1.0
        << QStringList{v1,
                       c1,
                       "05-Jul-2023|V/2||Shah Traders||4|12.00|317.50",
                       c2,
                       v3,
                       "08-Jul-2023|E/1||Kumar Agencies||0|0.00|1053.00",
                       "Total||||||38.50|1847.00"};
    QTest::newRow("tax % 0 keeps the bills of rate 0 only")
        << 1 << jul1 << jul31 << "All Tax" << 0.0
        << QStringList{"08-Jul-2023|E/1||Kumar Agencies||0|0.00|1053.00", "Total||||||0.00|1053.00"};
    // S/1 carries 24.00 at 4 % and 25.00 at 12.5 % on its lines, together 49.00. One row cannot
    // show two rates, so the tax % stays empty.
    QTest::newRow("taxed on its lines: their kind and tax, no rate where they differ")
        << 1 << QDate(2023, 4, 5) << QDate(2023, 4, 5) << "All Tax" << -1.0
        << QStringList{"05-Apr-2023|S/1||Shah Traders|VAT||49.00|849.00", "Total||||||49.00|849.00"};
    // The filter narrows the tax value to the matching lines, 24.00 of 49.00, while the bill
    // amount remains that of the whole bill, 849.00.
    QTest::newRow("taxed on its lines, 4 %: the lines at 4 %")
        << 1 << QDate(2023, 4, 5) << QDate(2023, 4, 5) << "1" << 4.0
        << QStringList{"05-Apr-2023|S/1||Shah Traders|VAT|4|24.00|849.00", "Total||||||24.00|849.00"};
    QTest::newRow("taxed on its lines, 12.5 %: the rate filter keeps it too")
        << 1 << QDate(2023, 4, 5) << QDate(2023, 4, 5) << "All Tax" << 12.5
        << QStringList{"05-Apr-2023|S/1||Shah Traders|VAT|12.5|25.00|849.00", "Total||||||25.00|849.00"};
    QTest::newRow("taxed on its lines, CST: its CST lines at 2 and 0 %")
        << 1 << QDate(2023, 5, 10) << QDate(2023, 5, 10) << "2" << -1.0
        << QStringList{"10-May-2023|S/4||Shah Traders|CST||8.00|1916.00", "Total||||||8.00|1916.00"};
    // The same bill S/4 as in the CST case, now by its service tax lines. Code 10 must not match
    // as VAT's 1, and the type column stays empty for it.
    QTest::newRow("taxed on its lines, S.T.: code 10 whole")
        << 1 << QDate(2023, 5, 10) << QDate(2023, 5, 10) << "10" << -1.0
        << QStringList{"10-May-2023|S/4||Shah Traders||10.3|103.00|1916.00", "Total||||||103.00|1916.00"};
    // The bill exists in the period but has no CST line, so it drops out, and with a single code
    // no Total row follows.
    QTest::newRow("taxed on its lines, no line of the kind")
        << 1 << QDate(2023, 4, 5) << QDate(2023, 4, 5) << "2" << -1.0 << QStringList{};
    QTest::newRow("purchase of kind 1: the party of Act2Id and the supplier's bill number")
        << 2 << QDate(2023, 4, 1) << QDate(2023, 4, 30) << "1" << 4.0
        << QStringList{"10-Apr-2023|P/1|INV-77|Kumar Agencies|VAT|4|20.40|530.40", "Total||||||20.40|530.40"};
    // Basic is 100 + 100 + 200 + 950 = 1350 and excise is 10 + 12 + 28 + 100 = 150. The excise
    // layout has one text column less in front of its figures than "Total" has in the rows above
    // plus their two tax columns.
    QTest::newRow("excise: every bill in the excise layout")
        << 7 << QDate(2023, 5, 1) << jul31 << "Excise" << -1.0
        << QStringList{"01-May-2023|MF/1||Kumar Agencies|100.00|10.00|0.00|0.00|110.00",
                       "02-May-2023|MF/2||Kumar Agencies|100.00|12.00|0.00|0.00|112.00",
                       "03-May-2023|MF/3||Kumar Agencies|200.00|28.00|0.00|0.00|228.00",
                       "08-Jul-2023|E/1||Kumar Agencies|950.00|100.00|2.00|1.00|1053.00",
                       "Total||||1350.00|150.00|2.00|1.00|1503.00"};
    QTest::newRow("no bill, all tax: a Total row of 0.00")
        << 1 << QDate(2024, 1, 1) << QDate(2024, 1, 31) << "All Tax" << -1.0
        << QStringList{"Total||||||0.00|0.00"};
    QTest::newRow("no bill, excise: a Total row of 0.00")
        << 1 << QDate(2024, 1, 1) << QDate(2024, 1, 31) << "Excise" << -1.0
        << QStringList{"Total||||0.00|0.00|0.00|0.00|0.00"};
    QTest::newRow("no bill of the kind: no Total row") << 1 << jul1 << jul31 << "3" << -1.0 << QStringList{};
    // This is the value taxTypeValue() gives for an unknown name. It differs from "All Tax":
    // neither a bill nor a Total row comes out, although July has bills.
    QTest::newRow("no tax type value: nothing") << 1 << jul1 << jul31 << "" << -1.0 << QStringList{};
}

void TstTaxSummaryCustom::build()
{
    QFETCH(int, kind);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, taxType);
    QFETCH(double, taxPercent);
    QFETCH(QStringList, rows);
    TestDb t;
    TaxSummaryFixture f(t);
    taxCustomJuly(f);
    // The 1 and 2 in the Period match NewId = 1 and OldId = 2 in plainSum's query, and the kind
    // chooses which documents are read.
    const TaxSummaryCustom::Summary s =
        TaxSummaryCustom::build(f.year, f.masters, TaxSummary::Period{from, to, 1, 2, kind},
                                TaxSummaryCustom::Filter{taxType, taxPercent});
    QCOMPARE(taxCustomRows(s), rows);
}

// The tax value of a filter over April to July equals the sum of the stored taxes of the same bills:
// a footer-taxed bill's STaxVal by its whole code and rate, a line-taxed bill's Disc2Val of its
// lines of the kind and rate.
void TstTaxSummaryCustom::plainSum_data()
{
    QTest::addColumn<QString>("taxType");
    QTest::addColumn<double>("taxPercent");
    QTest::addColumn<double>("tax");
    QTest::newRow("VAT, every rate") << "1" << -1.0 << 70.5;
    // S/1's lines at 4 % give 24 and V/1's footer gives 4. V/2's 12 is left out, its code being
    // 12.
    QTest::newRow("VAT 4 %") << "1" << 4.0 << 28.0;
    QTest::newRow("CST, every rate") << "2" << -1.0 << 22.0;
    QTest::newRow("CST 2 %") << "2" << 2.0 << 12.0;
    // 25 from S/1's lines and 12.5 from V/3's footer.
    QTest::newRow("every kind at 12.5 %") << "All Tax" << 12.5 << 37.5;
}

void TstTaxSummaryCustom::plainSum()
{
    QFETCH(QString, taxType);
    QFETCH(double, taxPercent);
    QFETCH(double, tax);
    TestDb t;
    TaxSummaryFixture f(t);
    taxCustomJuly(f);
    const TaxSummaryCustom::Summary s =
        TaxSummaryCustom::build(f.year, f.masters, TaxSummary::Period{{2023, 4, 1}, {2023, 7, 31}, 1, 2, 1},
                                TaxSummaryCustom::Filter{taxType, taxPercent});
    QCOMPARE(s.totals.taxValue, tax);
    // -1 switches the kind condition off in the query, just as a negative taxPercent does for the
    // rate.
    const int kind = taxType == "All Tax" ? -1 : taxType.toInt();
    // Repeats in SQL the limits given to build(): the same dates and the document ids of the sales
    // kind.
    const QString sales = "S.NewId = 1 AND S.OldId = 2 AND S.DocDate BETWEEN '2023-04-01' AND '2023-07-31' "
                          "AND S.DocId IN (2, 5, 7, 142, 224)";
    // The bill's last line, by highest SpDetId, decides where its tax stands: 0 means the footer,
    // anything else the lines. Adding 0 turns the two characters into a number, so "10" is 10 and
    // not 1. A bill without lines gives NULL and falls out of both halves.
    const QString onLines = "(SELECT substr(L.PrdExt5, 1, 2) + 0 FROM SPDet L WHERE L.SpId = S.SPId "
                            "ORDER BY L.SpDetId DESC LIMIT 1)";
    // Footer taxes and line taxes are summed apart, and each bill can pass just one of the two
    // onLines conditions, so none counts twice. total() gives 0.0 where no row matches; sum()
    // would give NULL and make the whole addition NULL. The eight values are kind, kind, rate,
    // rate for the first half and the same again for the second.
    const QVariant plain = db::scalar(
        f.year,
        "SELECT (SELECT total(S.STaxVal) FROM SP S WHERE " + sales + " AND " + onLines +
            " = 0 AND (? < 0 OR S.STaxType + 0 = ?) AND (? < 0 OR S.STaxRate = ?)) + "
            "(SELECT total(D.Disc2Val) FROM SP S JOIN SPDet D ON D.SpId = S.SPId WHERE " +
            sales + " AND " + onLines +
            " <> 0 AND substr(D.PrdExt5, 1, 2) + 0 <> 0 AND (? < 0 OR substr(D.PrdExt5, 1, 2) + 0 = ?) "
            "AND (? < 0 OR D.Disc2Rate = ?))",
        {kind, kind, taxPercent, taxPercent, kind, kind, taxPercent, taxPercent});
    QCOMPARE(plain.toDouble(), tax);
}

void TstTaxSummaryCustom::workbook_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("taxType");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("rows"); // rows 8 to 13
    // The workbook has LST No and CST No columns that the rows of cells() do not have.
    const QString taxTitles = "Date|Doc No|Bill No|Party|LST No|CST No|Tax Type|Tax %|Tax Value|Bill Amount";
    // Figures are stored as numbers, so 4.00 reads back as 4. The sums are 4 + 12.5 = 16.5 and 104
    // + 112.5 = 216.5.
    QTest::newRow("VAT: the Total row's I and J are the sums above")
        << 1 << "1" << QDate(2023, 7, 31)
        << QStringList{taxTitles, "", "03-Jul-2023|V/1||Shah Traders|LST-10|CST-10|VAT|4|4|104",
                       "07-Jul-2023|V/3||Shah Traders|LST-10|CST-10|VAT|12.5|12.5|112.5",
                       "Total||||||||16.5|216.5"};
    QTest::newRow("excise")
        << 7 << "Excise" << QDate(2023, 7, 31)
        << QStringList{
               "Date|Doc No|Bill No|Party|LST No|CST No|Excise Basic|Excise Value|Ecess|HECess|Bill Amount",
               "", "08-Jul-2023|E/1||Kumar Agencies|||950|100|2|1|1053", "Total||||||950|100|2|1|1053"};
    // The period ends on 2 July, a day before the first July bill.
    QTest::newRow("no bill, CST: titles only") << 1 << "2" << QDate(2023, 7, 2) << QStringList{taxTitles};
}

void TstTaxSummaryCustom::workbook()
{
    QFETCH(int, kind);
    QFETCH(QString, taxType);
    QFETCH(QDate, to);
    QFETCH(QStringList, rows);
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    taxCustomJuly(f);
    const QDate from(2023, 7, 1);
    const TaxSummaryCustom::Summary s = TaxSummaryCustom::build(
        f.year, f.masters, TaxSummary::Period{from, to, 1, 2, kind}, TaxSummaryCustom::Filter{taxType, -1});
    QTemporaryDir dir;
    const QString path = dir.filePath("Custom.xlsx");
    // The tax type and tax % given here are heading text and filter nothing: row 6 says VAT in the
    // excise and CST cases too, while the rows follow the filter given to build().
    QVERIFY(XlsxWriter::write(path, {TaxSummarySheet::customSheet(s, {from, to, "VAT", ""})}));
    QCOMPARE(
        taxCustomSheetRows(path, 6, 6),
        QStringList{"||From:01-07-2023  To:" + to.toString("dd-MM-yyyy") + " Tax Type = VAT && Tax % = "});
    // Nothing follows the rows.
    QCOMPARE(taxCustomSheetRows(path, 8, 30), rows);
}

void TstTaxSummaryCustom::window()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    taxCustomJuly(f);
    HostRecorder host;
    MsgRecorder msgs;
    rptTaxReportNew w;
    w.DTPFrDt->setDate(QDate(2023, 7, 1));
    w.DTPToDt->setDate(QDate(2023, 7, 31));
    w.optCustom->setChecked(true);
    QVERIFY(w.cmbTaxType->isEnabled());
    QVERIFY(w.txtTaxPer->isEnabled());
    w.cmbTaxType->setCurrentText("VAT");
    // The letter is typed as a key press and does not stay in the box.
    QTest::keyClicks(w.txtTaxPer, "4a");
    QCOMPARE(w.txtTaxPer->text(), QString("4"));
    w.cmdOk->click();
    QCOMPARE(msgs.count(), 0);
    // Ok stores the code, not the name in the list.
    QCOMPARE(w.strTaxType, QString("1"));
    RptNewTax* shown = host.last<RptNewTax>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QString("Tax Report"));
    // The screen heading has a single "&" and the percentage as typed; row 6 of the workbook has
    // "&&".
    QCOMPARE(
        shown->lblHd->text(),
        QString("Tax Summery Report of Sales From 01-Jul-2023 TO 31-Jul-2023 Tax Type = VAT & Tax % = 4"));
    // The list puts a serial number in front of the cells, left empty on the Total row.
    QCOMPARE(taxCustomListRows(*shown->lvwsales),
             (QStringList{"Sr.No.|Date|Doc No|Bill No|Party|Tax Type|Tax %|Tax Value|Bill Amount",
                          "1|03-Jul-2023|V/1||Shah Traders|VAT|4|4.00|104.00", "|Total||||||4.00|104.00"}));
    QVERIFY(shown->lvwsales->topLevelItem(1)->font(8).bold());
    QVERIFY(shown->lvwsales->isColumnHidden(3)); // the bill number of a sales kind
    // A tax type not in the list keeps the last one; Standard leaves the typed filters in place.
    w.cmbTaxType->setCurrentText("Other");
    // An empty percentage means every rate, so V/3 at 12.5 % joins V/1 in the workbook below.
    w.txtTaxPer->clear();
    w.OptXls->setChecked(true);
    QTemporaryDir dir;
    const QString chosen = dir.filePath("Custom.xlsx");
    // Registered before the click, because the save dialog opens and has to be answered while the
    // click is still running.
    Dialogs::answer("SaveDialog", [&chosen](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(chosen);
        d.accept();
    });
    w.cmdOk->click();
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(w.strTaxType, QString("1"));
    QCOMPARE(taxCustomSheetRows(chosen, 10, 20),
             (QStringList{"03-Jul-2023|V/1||Shah Traders|LST-10|CST-10|VAT|4|4|104",
                          "07-Jul-2023|V/3||Shah Traders|LST-10|CST-10|VAT|12.5|12.5|112.5",
                          "Total||||||||16.5|216.5"}));
    w.optStd->setChecked(true);
    QVERIFY(!w.cmbTaxType->isEnabled());
    QCOMPARE(w.cmbTaxType->currentText(), QString("Other"));
}

ZENTAVO_TEST_MAIN(TstTaxSummaryCustom)
#include "tst_taxsummarycustom.moc"
