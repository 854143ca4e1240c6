// The tax registers without a window: the template, heading and documents each choice selects on
// the April 2008 register year (DocRegisterFixture with one more bill below), and the reverse
// calculation's rows: the rate definition each product takes, runs kept apart, a rebuild replacing
// its run.
#include "DocRegisterFixture.h"
#include "Globals.h"
#include "RegisterRun.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportTemplate.h"
#include "TaxRegisterRun.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

#include <memory>

// Seeds one test database, then checks the tax register code at three depths: the plan made from a
// choice, the rows its request selects, and the texts printed on the finished page. Each check
// starts from the same April choice and changes only the fields it is about. A choice becomes a
// plan, the plan a request, and the request either loaded rows or a built report. The database is
// shared by the test slots and rows added by one stay for the next, so the slots depend on Qt Test
// running them in declaration order.
Q_DECLARE_METATYPE(TaxRegisterRun::Choice)

using TestData::Doc;
using TestData::Line;

namespace {

// 18 Apr 2008, sales 7 T/1 Suresh (8), account 99, footer discount 25 and footer VAT 4 % on the
// 125 left (5): Oil (14) 1 @ 100 coded VAT 4 % (tax 4) and Salt (15) 1 @ 50 with an empty tax code. Rate
// definitions (PrtyWRate) of company 1:
//   Rice 11: its own, VAT 4 % from 1 Apr 2008, VAT 12.5 % from 1 May 2008 (after the period)
//   Wheat 12: its group's (31), CST 2 % from 15 Mar 2008
//   Soap 13: its own at 0 % only (bears no tax)
//   Oil 14: its main group's (6 of group 33), VAT 5 %
//   Salt 15: one of rate type '1' only, RST 1 %
void taxRegisterExtras(const DocRegisterFixture& f)
{
    TestData::Masters(f.files.masters)
        .account(99, "Sales VAT 4%", 205)
        .productGroup(33, "Oils", 6)
        .productGroup(34, "Salts")
        .product(14, "Oil", {{"PrdGrpId", 33}})
        .product(15, "Salt", {{"PrdGrpId", 34}});
    // PrdId changes meaning with DefType: under "1" it holds a product id, under "2" a product
    // group id and under "3" a main group id. That is why 31 and 6 are passed below as if they
    // were products.
    const auto rate = [&f](qint64 id, qint64 prd, const char* date, const char* defType, const char* rateType,
                           int type, double taxRate) {
        TestData::Masters(f.files.masters)
            .row("PrtyWRate", "PrtyWRateId", id,
                 {{"NewId", 1},
                  {"PrdId", prd},
                  {"RateDate", date},
                  {"DefType", defType},
                  {"RateType", rateType},
                  {"TaxType", type},
                  {"TaxRate", taxRate}});
    };
    rate(901, 11, "2008-04-01", "1", "", 1, 4);
    rate(902, 11, "2008-05-01", "1", "", 1, 12.5);
    rate(903, 31, "2008-03-15", "2", "", 2, 2);
    rate(904, 13, "2008-04-01", "1", "", 1, 0);
    rate(905, 6, "2008-04-01", "3", "", 1, 5);
    // Here DefType is empty and RateType is "1", the reverse of the rows above. Salt has no other
    // definition, so its type 4 at 1 % in the reverse calculation can come only from this row.
    rate(906, 15, "2008-04-02", "", "1", 4, 1);
    // The footer figures are entered, not computed, so they must agree with the lines: 100 + 50 -
    // 25 = 125, and 4 % of 125 is 5. Changing a line's rate or the discount means changing STaxVal
    // and the expected page texts as well.
    TestData::Year(f.files.year, 1, 1)
        .document(Doc(7, "T/", 1)
                      .date("2008-04-18")
                      .party(8)
                      .set("Act2Id", 99)
                      .set("STaxType", "1")
                      .set("DiscVal", 25)
                      .set("STaxRate", 4)
                      .set("STaxVal", 5)
                      .line(Line(14, 1).rate(100).set("PrdExt5", "1").set("Disc2Rate", 4).set("Disc2Val", 4))
                      .line(Line(15, 1).rate(50).set("PrdExt5", "")));
}

// The base choice for the tests: no party, account, tax code or rate is set here, so a test
// narrows the selection by setting just the field it examines. The register argument is an int
// because the enumerators are unscoped and convert to it.
TaxRegisterRun::Choice taxRegApril(int reg)
{
    TaxRegisterRun::Choice c;
    c.reg = reg;
    c.from = QDate(2008, 4, 1);
    c.to = QDate(2008, 4, 30);
    c.companyId = 1;
    c.yearId = 1;
    c.accountText = "All Account";
    c.taxTypeText = "All taxes";
    return c;
}

// The documents of the rows a request selects, each once, in printing order.
QStringList taxRegDocuments(const Printing::ReportRequest& rq)
{
    // Loads the rows through the template's own query without laying out pages, so the template
    // must supply both SP.DOCPREF and SP.DOCNO.
    const Printing::ReportTemplate tpl =
        Printing::ReportTemplate::load(Printing::findTemplate(rq.reportFileName()));
    const Printing::ReportData data = Printing::loadReportData(tpl, rq, nullptr);
    const Printing::RowSet& rows = data.rows;
    const int pref = rows.index.value(QStringLiteral("SP.DOCPREF"), -1);
    const int no = rows.index.value(QStringLiteral("SP.DOCNO"), -1);
    QStringList docs;
    for (int r = 0; r < rows.size(); ++r) {
        const QString doc = rows.at(r, pref).toDisplay(0) + rows.at(r, no).toDisplay(0);
        // A by-product register has a row per line: T/1, with Oil and Salt, can come up twice but
        // is listed once. Keeping the first appearance leaves the printing order open to
        // comparison, as in P/1, Q/1, P/2.
        if (!docs.contains(doc))
            docs << doc;
    }
    return docs;
}

} // namespace

class TstTaxRegister : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_db = std::make_unique<TestDb>();
        m_fx = std::make_unique<DocRegisterFixture>(*m_db);
        taxRegisterExtras(*m_fx);
    }
    void cleanupTestCase()
    {
        // The fixture was built on the database, so it is released first.
        resetGlobals();
        m_fx.reset();
        m_db.reset();
    }
    // Qt Test calls this before each data row of plan() too, not just once per slot, and cleanup()
    // after it; no row inherits program globals from the one before.
    void init() { m_fx->useInProgram(*m_db); }
    void cleanup() { resetGlobals(); }
    void plan_data();
    void plan();
    void reverseCalculation();
    void billWisePageTakesTheFooterDiscount();
    void billWiseFiguresAddAsNumbers();

private:
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<DocRegisterFixture> m_fx;
};

void TstTaxRegister::plan_data()
{
    using R = TaxRegisterRun::Register;
    using D = TaxRegisterRun::Documents;
    // Column names and types must match the QFETCH calls in plan(), and a Choice can be a column
    // only because it is declared as a metatype.
    QTest::addColumn<TaxRegisterRun::Choice>("choice");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("documents");
    const QString salesHead =
        "All taxes Tax Register Sales of All Account for the period from 01-Apr-2008 To 30-Apr-2008";

    QTest::newRow("sales by product: the sales kinds of April, not the cash memo, excise, labour or May")
        << taxRegApril(R::SalesByProduct) << "RptTaxRegDtPrd.rpt" << salesHead << QStringList{"S/1", "T/1"};
    TaxRegisterRun::Choice c = taxRegApril(R::SalesByProduct);
    c.documents = D::MainAndCashMemo;
    QTest::newRow("sales && cash memo: the same kinds, no heading")
        << c << "RptTaxRegDtPrd.rpt" << QString() << QStringList{"S/1", "T/1"};
    // Carries on with the previous row's choice, so only the document kind differs. The other
    // blocks start afresh from taxRegApril() to drop earlier settings.
    c.documents = D::CashMemo;
    QTest::newRow("cash memo: kind 5 only, no heading")
        << c << "RptTaxRegDtPrd.rpt" << QString() << QStringList{"C/1"};
    c = taxRegApril(R::SalesByProduct);
    c.documents = D::Return;
    c.withProducts = false;
    QTest::newRow("sales return without products")
        << c << "RptTaxRegDt.rpt"
        << "All taxes Tax Register Sales Return of All Account for the period from 01-Apr-2008 To 30-Apr-2008"
        << QStringList{"R/1"};
    c = taxRegApril(R::SalesByProduct);
    c.taxTypeText = "VAT";
    c.taxCode = 1;
    c.taxRateText = "4";
    QTest::newRow("VAT @ 4: the lines coded 1 at 4 %")
        << c << "RptTaxRegDtPrd.rpt"
        << "VAT Tax Register Sales of All Account for the period from 01-Apr-2008 To 30-Apr-2008 @ 4 %"
        << QStringList{"T/1"};
    c = taxRegApril(R::SalesByProduct);
    c.taxTypeText = "No tax";
    // Asking for no tax is a code of its own, distinct from leaving taxCode unset, which selects
    // lines whatever their tax. T/1 qualifies through its Salt line, although its Oil line is
    // taxed.
    c.taxCode = TaxRegisterRun::kNoTax;
    c.taxPickUp = 3;
    QTest::newRow("no tax: the lines with an empty code; rates include tax")
        << c << "RptTaxRDtPrdRev.rpt"
        << "No tax Tax Register Sales of All Account for the period from 01-Apr-2008 To 30-Apr-2008"
        << QStringList{"S/1", "T/1"};
    c = taxRegApril(R::SalesByProduct);
    c.partyId = 8;
    // The text goes into the heading as typed, giving "@ x %", even though it cannot be read as a
    // rate.
    c.taxRateText = "x";
    QTest::newRow("one party; a rate that is no number asks for 0")
        << c << "RptTaxRegDtPrd.rpt" << salesHead + " @ x %" << QStringList{"T/1"};
    c = taxRegApril(R::SalesByProduct);
    c.accountId = 99;
    c.accountText = "Sales VAT 4%";
    QTest::newRow("one sales account")
        << c << "RptTaxRegDtPrd.rpt"
        << "All taxes Tax Register Sales of Sales VAT 4% for the period from 01-Apr-2008 To 30-Apr-2008"
        << QStringList{"T/1"};
    c = taxRegApril(R::PurchaseByProduct);
    // The same pick-up value that switched the sales register to RptTaxRDtPrdRev.rpt leaves the
    // purchase register on its usual template.
    c.taxPickUp = 3;
    QTest::newRow("purchase by product: every purchase kind of April")
        << c << "RptTaxRegDtPrd.rpt"
        << "All taxes Tax Register Purchase of All Account From 01-Apr-2008 To 30-Apr-2008"
        << QStringList{"P/1", "Q/1", "P/2"};
    c = taxRegApril(R::SalesByBill);
    c.taxTypeText = "VAT";
    // Type and rate are now matched against the bill's STaxType and STaxRate, where the by-product
    // case matched the line's PrdExt5 and Disc2Rate. T/1 carries "1" and 4 in both places.
    c.taxCode = 1;
    c.taxRateText = "4";
    QTest::newRow("sales by bill: the footer's type and rate")
        << c << "RptTaxReg.rpt"
        << "VAT Tax Register Sales of All Account for the period from 01-Apr-2008 To 30-Apr-2008 @ 4 %"
        << QStringList{"T/1"};
    c = taxRegApril(R::PurchaseByBill);
    c.documents = D::Return;
    // The list is empty, yet template and heading are still checked. The wording is compared
    // exactly: "Purchase return" and "From" here, against "Sales Return" and "for the period from"
    // on the sales side.
    c.taxRateText = "12";
    QTest::newRow("purchase return by bill: none")
        << c << "RptTaxReg.rpt"
        << "All taxes Tax Register Purchase return of All Account From 01-Apr-2008 To 30-Apr-2008 @ 12 %"
        << QStringList{};
}

void TstTaxRegister::plan()
{
    QFETCH(TaxRegisterRun::Choice, choice);
    QFETCH(QString, templateName);
    QFETCH(QString, heading);
    QFETCH(QStringList, documents);
    const RegisterRun::Plan p = TaxRegisterRun::plan(choice);
    QCOMPARE(p.templateName, templateName);
    QCOMPARE(p.titleName, QString("RptHead"));
    QCOMPARE(p.title, heading);
    // Turning the plan into a request and loading it proves that the selection works against the
    // database, which comparing names and headings alone would not.
    QCOMPARE(taxRegDocuments(RegisterRun::request(p)), documents);
}

void TstTaxRegister::reverseCalculation()
{
    const CompanyFiles& files = m_fx->files;
    const QDate from(2008, 4, 1);
    const QDate to(2008, 4, 30);
    QCOMPARE(TaxRegisterRun::productCount(files.year, 1, 1, from, to), 5);
    // June must still be empty at this point. billWiseFiguresAddAsNumbers() adds June bills to the
    // same year file, so it has to stay after this test.
    QCOMPARE(TaxRegisterRun::productCount(files.year, 1, 1, QDate(2008, 6, 1), QDate(2008, 6, 30)), 0);
    // A row of another run, with a type and rate no definition yields. It must survive both fills
    // of run 42 unchanged; its group is not given and reads back as 0.
    db::exec(files.work, "INSERT INTO TempTax (RunId, PrdId, TaxType, TaxRate) VALUES (41, 11, 9, 9)");
    QCOMPARE(TaxRegisterRun::fillProductTaxes(files, 42, from, to, 1, 1), 5);
    QCOMPARE(TaxRegisterRun::fillProductTaxes(files, 42, from, to, 1, 1), 5); // replaces the run
    // Rice gets 4 % because the 12.5 % definition starts after the period. Soap keeps a row with
    // type 0 and rate 0 instead of being left out, so the row count equals the product count of 5.
    QCOMPARE(
        TestData::rowsText(
            files.work, "SELECT RunId, PrdId, TaxType, TaxRate, PrdGrpId FROM TempTax ORDER BY RunId, PrdId"),
        QString("41|11|9|9|0;42|11|1|4|31;42|12|2|2|31;42|13|0|0|32;42|14|1|5|33;42|15|4|1|34"));
    // The register of the run: the lines whose products bear 4 %, grouped by that rate.
    TaxRegisterRun::Choice c = taxRegApril(TaxRegisterRun::SalesByProduct);
    c.reverse = true;
    c.runId = 42;
    // Only Rice has 4 % in run 42. T/1 drops out although its Oil line is coded 4 %, because the
    // run gives Oil 5 % and Salt 1 %: the definitions decide here, not the tax stored on the line.
    c.taxRateText = "4";
    const RegisterRun::Plan p = TaxRegisterRun::plan(c);
    QCOMPARE(p.templateName, QString("RptTaxRegDtPrdRGrp.rpt"));
    QCOMPARE(taxRegDocuments(RegisterRun::request(p)), QStringList{"S/1"});
    // Another run's rows are not this register's.
    c.runId = 41;
    // Run 41 has Rice at 9 %, so nothing matches 4 %. If the register ignored the run id, run 42's
    // Rice row would bring S/1 back.
    QCOMPARE(taxRegDocuments(RegisterRun::request(TaxRegisterRun::plan(c))), QStringList{});
    QVERIFY(TaxRegisterRun::reverseQuestion(5).contains(
        "Now it will start searching tax definition for 5 products, and time taken"));
}

// The footer's tax is reckoned on the lines less the footer discount: the bill-wise register's
// taxable value is that base, and its bill amount that base with every tax of the bill.
void TstTaxRegister::billWisePageTakesTheFooterDiscount()
{
    TaxRegisterRun::Choice c = taxRegApril(TaxRegisterRun::SalesByBill);
    c.taxTypeText = "VAT";
    c.taxCode = 1;
    const Printing::ReportDocument doc = Printing::buildReport(RegisterRun::request(TaxRegisterRun::plan(c)));
    QCOMPARE(doc.pages.size(), 1);
    const QStringList texts = doc.pages.first().texts();
    // The comparison starts at the bill's date, so the page head is left out of it. When the date
    // is not found, the check below stops the test and prints the page's texts.
    const qsizetype bill = texts.indexOf(QStringLiteral("18/04/2008"));
    QVERIFY2(bill >= 0, qPrintable(texts.join(u'|')));
    // The tax of 9.00 is Oil's line tax of 4 plus the footer's 5, and 125 + 9 = 134. The 4.00
    // before it is the footer's rate, not an amount.
    QCOMPARE(texts.mid(bill),
             (QStringList{"18/04/2008", "T/1", "Suresh & Co", "125.00", " VAT", "4.00", "9.00", "134.00",
                          "Total", "125.00", "9.00", "134.00", "Page 1 of 1"}));
}

// June 2008, party Suresh (8), VAT: an excise trading invoice that left its line's discount and
// tax cells blank as text (10 Rice @ 140, footer VAT 12.5 % = 175), a netted two-in-one bill
// (3 Rice @ 230 = 690 less its return of 157.50, VAT 4 % on 532.50 = 21.30, round off 0.20:
// saved at 554.00; the return posted no voucher of its own) and a two-in-one bill whose return
// has its own voucher (2 Soap @ 100, VAT 4 % = 8, the return beside it and not netted).
void TstTaxRegister::billWiseFiguresAddAsNumbers()
{
    // Writes the voucher link of a document. Whether a return has this row decides if its bill is
    // shown net.
    const auto linked = [this](qint64 link, qint64 doc) {
        TestData::Year(m_fx->files.year, 1, 1)
            .row("MdlsDefM", "MdlDefMId", link,
                 {{"MdlId", 2}, {"EngnId", 1}, {"MdlFrTrnId", doc}, {"EngnFrTrnId", link}});
    };
    const auto bill = [](int kind, const char* prefix, qint64 id, const char* date, double rate, double tax) {
        return Doc(kind, prefix, 1)
            .id(id)
            .date(date)
            .party(8)
            .set("Act2Id", 99)
            .set("STaxType", "1")
            .set("STaxRate", rate)
            .set("STaxVal", tax);
    };
    // Ids are set explicitly because LinkId and the voucher links refer to them. Each return is
    // stored before the bill that names it.
    TestData::Year(m_fx->files.year, 1, 1)
        .document(
            bill(87, "X/", 601, "2008-06-10", 12.5, 175)
                .line(Line(11, 10).rate(140).set("Disc1Val", "").set("Disc2Rate", "").set("Disc2Val", "")))
        .document(Doc(11, "NR/", 1).id(602).date("2008-06-12").party(8).line(Line(12, 1).rate(157.5)))
        .document(bill(7, "N/", 603, "2008-06-12", 4, 21.3)
                      .set("RoundUp", 0.2)
                      .set("LinkId", 602)
                      .line(Line(11, 3).rate(230)))
        .document(Doc(11, "BR/", 1).id(604).date("2008-06-14").party(8).line(Line(12, 1).rate(40)))
        .document(bill(7, "B/", 605, "2008-06-14", 4, 8).set("LinkId", 604).line(Line(13, 2).rate(100)));
    // Return 602 is left without a link on purpose, so N/1 prints 690 - 157.50 = 532.50. Return
    // 604 has one, so B/1 stays at 200 and is not reduced to 160. Adding a link for 602 would
    // remove the netted case from the test.
    linked(9601, 601);
    linked(9603, 603);
    linked(9604, 604);
    linked(9605, 605);

    TaxRegisterRun::Choice c = taxRegApril(TaxRegisterRun::SalesByBill);
    c.from = QDate(2008, 6, 1);
    c.to = QDate(2008, 6, 30);
    c.taxTypeText = "VAT";
    c.taxCode = 1;
    const Printing::ReportDocument doc = Printing::buildReport(RegisterRun::request(TaxRegisterRun::plan(c)));
    QCOMPARE(doc.pages.size(), 1);
    const QStringList texts = doc.pages.first().texts();
    const qsizetype first = texts.indexOf(QStringLiteral("10/06/2008"));
    QVERIFY2(first >= 0, qPrintable(texts.join(u'|')));
    // X/1 shows the blank cells counting as nothing: 1400 + 175 = 1575. N/1 prints 532.50 + 21.30
    // = 553.80, without the 0.20 round off that makes the saved 554.00. The totals are sums of the
    // three bills: 1400 + 532.50 + 200 = 2132.50, 175 + 21.30 + 8 = 204.30, and together 2336.80.
    // The returns get no lines of their own.
    QCOMPARE(texts.mid(first),
             (QStringList{"10/06/2008",  "X/1",     "Suresh & Co", "1400.00", " VAT",        "12.50",
                          "175.00",      "1575.00", "12/06/2008",  "N/1",     "Suresh & Co", "532.50",
                          " VAT",        "4.00",    "21.30",       "553.80",  "14/06/2008",  "B/1",
                          "Suresh & Co", "200.00",  " VAT",        "4.00",    "8.00",        "208.00",
                          "Total",       "2132.50", "204.30",      "2336.80", "Page 1 of 1"}));
}

// The test class is declared in this .cpp with Q_OBJECT, so its moc output has to be included here
// as well.
ZENTAVO_TEST_MAIN(TstTaxRegister)
#include "tst_taxregister.moc"
