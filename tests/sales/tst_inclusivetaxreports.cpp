// Sales at rates that include the tax, read by every report that shows a sales taxable value or
// tax. Each case's bills are typed as the sales window works them out (its line calculation, its
// footer calculation) and saved through its save path, once in a company whose rates include the
// tax and once, the same goods at rates without it, in a company whose rates do not; each report
// then gives the same figures in both (excise bases and titles aside): the VAT computation and
// its statement, both tax summaries, the tax registers with and without products, bill-wise and of
// one kind, the sales report, the party-wise sales register, the product-wise profit's net sale
// rate and each document's net. Documents the setting does not touch (a purchase, an excise
// manufacturing invoice, a footer-taxed bill, the forms' documents, which add their lines' tax on
// top whatever the setting) are the same in both companies and keep their figures. Whether a
// document's rates hold its tax is its own: every figure stays when either company's setting is
// changed afterwards.
#include "CashMemoProfile.h"
#include "CompanySettings.h"
#include "DocumentSave.h"
#include "FooterCalc.h"
#include "Globals.h"
#include "InclusiveTax.h"
#include "LibRG.h"
#include "MdlMisc.h"
#include "ProfileDocuments.h"
#include "RecalcSetup.h"
#include "RegisterRun.h"
#include "ReportEngine.h"
#include "SalesBillProfile.h"
#include "SalesColumns.h"
#include "SalesGrid.h"
#include "SalesImport.h"
#include "SalesLineCells.h"
#include "SalesOrderSave.h"
#include "SalesSaveFixture.h"
#include "SalesSaveRun.h"
#include "SaveContext.h"
#include "TaxRegisterBox.h"
#include "TaxRegisterRun.h"
#include "TaxSummary.h"
#include "TaxSummaryCustom.h"
#include "TestData.h"
#include "TestMain.h"
#include "VatComputation.h"
#include "VatStatement.h"
#include "YearMasterSteps.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace SalesSaveFixture;
namespace LineCalc = Documents::LineCalc;
using Field = Documents::LineCalc::Field;

namespace {

// A line as typed: product, quantity, rate, then what the case adds (a first discount's rate, a
// basic rate) and the line's VAT rate (none: the tax stands in the footer).
struct TypedLine
{
    qint64 prdId = kProduct;
    double qty = 0;
    double rate = 0;
    double discRate = 0;
    double basicRate = 0;
    double taxRate = 0;
};

// A bill as typed in the sales window: its kind, the rates taken as the window takes them (the
// excise manufacturing invoice always as the product master gives them), the tax on its lines or
// in its footer, taxes rounded to rupees, and a return typed on its second tab.
struct TypedBill
{
    int docId = Sales::kSalesInvoice;
    bool footerTax = false;
    double footerTaxRate = 0;
    bool roundTaxes = false;
    QList<TypedLine> lines;
    QList<TypedLine> returned;
};

// A document of one of the forms, saved the same in both companies: the cash memo or the bill form
// with tax on its lines, each adding a line's tax on top whatever the setting.
struct FormDocument
{
    bool cashMemo = true;
    QList<TypedLine> lines;
};

// A case: the bills of the company whose rates include the tax, those of the company whose rates
// do not, the forms' documents and a purchase with its VAT on the line saved in both; the setting
// changed to rates with tax after the company was selected; whether the net sale rate compares
// (it works the tax out from the rate, not from a tax rounded to rupees).
struct Case
{
    QList<TypedBill> inclusive;
    QList<TypedBill> exclusive;
    QList<FormDocument> forms;
    bool purchase = false;
    bool changedAfterSelection = false;
    bool saleRate = true;
};

} // namespace

Q_DECLARE_METATYPE(Case)

namespace {

constexpr qint64 kVatCode = 1;
const QDate kFrom(2024, 4, 1);
const QDate kTo(2024, 5, 31);

TypedLine typed(qint64 prdId, double qty, double rate, double taxRate)
{
    TypedLine l;
    l.prdId = prdId;
    l.qty = qty;
    l.rate = rate;
    l.taxRate = taxRate;
    return l;
}

// The line as the window works it out from what was typed, in the order it is typed.
Documents::ItemLine workedOut(const TypedLine& t, bool taxOnLine, const Documents::LineCalcOptions& o)
{
    Documents::ItemLine l;
    l.prdId = t.prdId;
    l.taxTypeId = taxOnLine ? kVatCode : 0;
    const auto enter = [&l, &o](Field f, double v) {
        const LineCalc::Outcome out = LineCalc::enter(f, l, v, o);
        if (!out.accepted)
            qFatal("the window refused %g: %s", v, qPrintable(out.refusal.text));
        l = out.line;
    };
    enter(Field::Qty, t.qty);
    enter(Field::Rate, t.rate);
    if (t.discRate > 0)
        enter(Field::DiscRate, t.discRate);
    if (t.basicRate > 0)
        enter(Field::BasicRate, t.basicRate);
    if (taxOnLine)
        enter(Field::TaxRate, t.taxRate);
    return l;
}

// The grid row of a worked-out line: its figure cells as the window writes them.
QStringList gridRow(const Documents::ItemLine& l, int srNo, bool taxOnLine,
                    const Documents::LineCalcOptions& o)
{
    QStringList cells = line(srNo, l.prdId, l.qty, l.rate);
    for (const Entry::ItemColumn& c : Sales::figureColumns())
        if (c.figure && c.text)
            cells[c.grid.number] = SalesLineCells::cellText(l, c.grid.number, o);
    if (taxOnLine) {
        cells[SalesGrid::kTaxTypeId] = QString::number(kVatCode);
        cells[SalesGrid::kTaxType] = QStringLiteral("VAT");
    }
    return cells;
}

// The lines and footer of a bill or its return as the window holds them before a save.
void typeLines(const QList<TypedLine>& typedLines, const TypedBill& b, const Sales::InvoiceSettings& s,
               QList<QStringList>& rows, SalesSave::Footer& footer)
{
    const Documents::LineCalcOptions o = SalesLineCells::options(s);
    QList<Documents::ItemLine> lines;
    for (const TypedLine& t : typedLines) {
        lines << workedOut(t, !b.footerTax, o);
        rows << gridRow(lines.last(), int(lines.size()), !b.footerTax, o);
    }
    Documents::ItemFooter f;
    if (b.footerTax) {
        f.taxType = int(kVatCode);
        f.taxRate = b.footerTaxRate;
        f.intFooterEdited = Documents::FooterEdited::TaxRate;
    }
    Documents::FooterCalc::CalcFooterAndNet(lines, f, o, {});
    footer = SalesSaveRun::footerFrom(f, false);
}

// Saves a bill as the sales window of a company with this tax pick-up saves it.
void saveBill(const Files& f, const TypedBill& b, qint64 docNo, int taxPickUp)
{
    SalesSave::Document doc = invoice();
    doc.docId = b.docId;
    doc.header.docNo = docNo;
    doc.settings.intTaxPlace = b.footerTax ? 1 : 2;
    doc.settings.intTaxPickMode = b.docId == 224 ? 1 : taxPickUp;
    doc.settings.intRoundTaxes = b.roundTaxes ? 1 : 0;
    doc.settings.intDiscOption = 1; // a discount rate is a per cent of the amount
    typeLines(b.lines, b, doc.settings, doc.lines, doc.footer);
    if (!b.returned.isEmpty()) {
        doc.attachedReturn = returnOf(doc, docNo, 0, 0);
        doc.attachedReturn->lines.clear();
        typeLines(b.returned, b, doc.settings, doc.attachedReturn->lines, doc.attachedReturn->footer);
    }
    if (save(f, doc).outcome != SalesSaveStore::Outcome::Saved)
        qFatal("bill %lld not saved", docNo);
}

// One company: its files, its setting in the system file, the setting as the company was
// selected, the program's state pointed at it.
struct Company
{
    TestDb db;
    Files files;
    QSqlDatabase sys;
    int atSelection = 0;
    QString yearFile = QStringLiteral("T1_2.sdb"); // the reports read the year file by its path

    Company(int taxPickUp, int pickedAtSelection) : atSelection(pickedAtSelection)
    {
        files = make(db);
        sys = db.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
        CompanySettings::Strings s = CompanySettings::newCompany();
        s.put(CompanySettings::TaxPickUp, QString::number(taxPickUp));
        db::exec(sys, QStringLiteral("INSERT INTO NewMst (NewId, NewRes1, NewRes2) VALUES (1, ?, ?)"),
                 {s.res1, s.res2});
        TestData::Masters(files.master).product(12, "Soap").product(13, "Oil");
        // The cash memo posts its discount and its VAT as the invoices do.
        postingDefinition(files.settings, 5, QStringLiteral("2024-04-01"),
                          {{1, kDiscountAccount}, {2, kTaxAccount}});
        use();
    }
    // The company's rates set to include the tax (3) or not (1) from now on, as the company
    // settings window stores it.
    void setTaxPickUp(int taxPickUp)
    {
        CompanySettings::Strings s = CompanySettings::load(sys, 1);
        s.put(CompanySettings::TaxPickUp, QString::number(taxPickUp));
        CompanySettings::save(sys, 1, s);
        atSelection = taxPickUp;
        use();
    }
    // Lets go of the files' handles: each test folder closes every connection when it goes.
    void release()
    {
        files = {};
        sys = {};
    }
    void use() const
    {
        Globals& gl = g();
        gl.intCompId = 1;
        gl.intYearId = 2;
        gl.intTaxPickUp = atSelection;
        gl.strCompName = QStringLiteral("Velmora Traders");
        gl.strMasterDb = db.path(QStringLiteral("M1.sdb"));
        gl.strYearDb = db.path(yearFile);
        gl.cnMaster = files.master;
        gl.cnYear = files.year;
        gl.cnSet = files.settings;
        gl.cnSys = sys;
    }
};

// Saves a form's document through the form's own save: each line's tax worked out on its amount
// and added on top, the net rounded to the rupee.
void saveFormDocument(const Files& f, const FormDocument& form, qint64 docNo)
{
    const Entry::Profile p = form.cashMemo ? Sales::cashMemoProfile() : Sales::salesLineTaxProfile();
    Entry::ProfileDocument d = ProfileDocuments::document(p, QStringLiteral("F"), docNo, QDate(2024, 5, 10),
                                                          kParty, {1, 1, kProduct, kProduct});
    QList<ProfileDocuments::TaxedLine> lines;
    for (const TypedLine& t : form.lines)
        lines << ProfileDocuments::TaxedLine{t.prdId, t.qty, t.rate, t.taxRate};
    ProfileDocuments::setTaxedLines(p, d, lines, [](double a) { return std::round(a); });
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Context ctx = SaveContext::yearTwo();
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::SaveResult r = Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, d), {});
    if (r.outcome != Entry::Outcome::Saved)
        qFatal("%s not saved: %s", qPrintable(p.formName), qPrintable(r.refusal.text));
}

// The purchase both companies hold: 10 Rice @ 100 with 12.5 % VAT on the line.
void purchase(const Files& f)
{
    TestData::Year(f.year, 1, 2)
        .document(TestData::Doc(8, "P", 1)
                      .date("2024-05-10")
                      .party(kOtherParty)
                      .set("Act2Id", 2)
                      .line(TestData::Line(kProduct, 10)
                                .rate(100)
                                .set("PrdExt5", "1")
                                .set("Disc2Rate", 12.5)
                                .set("Disc2Val", 125)));
}

QString money(double v)
{
    return QString::number(v == 0 ? 0.0 : v, 'f', 2);
}

// The totals a register prints at its end: what follows its last "Total", page numbers aside.
QString registerTotals(const RegisterRun::Plan& plan)
{
    if (plan.templateName.isEmpty())
        return QStringLiteral("no report");
    const Printing::ReportDocument doc = Printing::buildReport(RegisterRun::request(plan));
    QStringList texts;
    for (const Printing::ReportPage& page : doc.pages)
        texts << page.texts();
    const qsizetype total = texts.lastIndexOf(QStringLiteral("Total"));
    if (total < 0)
        return QStringLiteral("no total");
    QStringList out;
    for (const QString& t : texts.mid(total + 1))
        if (!t.startsWith(QStringLiteral("Page ")))
            out << t;
    return out.join(u' ');
}

// Every figure of the reports that show a taxable value or a tax, one line each.
QStringList reportFigures(const Company& c)
{
    c.use();
    const QSqlDatabase& year = c.files.year;
    const QSqlDatabase& masters = c.files.master;
    QStringList out;

    VatComputation::Period vat{kFrom, kTo, 1, 2};
    const VatComputation::Totals totals = VatComputation::compute(year, vat);
    for (int k = 0; k < VatComputation::kClassCount; ++k) {
        const VatComputation::ClassTotals& t = totals.classes.at(std::size_t(k));
        QStringList f;
        for (int r = 0; r < VatComputation::kRateClassCount; ++r)
            f << money(t.basic.at(std::size_t(r))) << money(t.vat.at(std::size_t(r)));
        f << money(t.cstBasic0) << money(t.cstBasicAll) << money(t.cst0) << money(t.cstAll);
        out << QStringLiteral("VAT computation %1: ").arg(k) + f.join(u' ');
    }
    for (const VatStatement::Row& r : VatStatement::rows(totals))
        out << QStringLiteral("VAT statement: ") + r.cells.at(0) + u'|' + r.cells.at(1) + u'|' +
                   r.cells.at(2);

    for (int kind = TaxSummary::SalesAll; kind <= TaxSummary::SalesManufacturing; ++kind) {
        const TaxSummary::Period p{kFrom, kTo, 1, 2, kind};
        const TaxSummary::Summary s = TaxSummary::build(year, masters, p);
        QStringList f;
        for (int col = TaxSummary::kFirstFigure; col < TaxSummary::kColumnCount; ++col)
            if (col != TaxSummary::ColExciseDBas)
                f << money(TaxSummary::figure(s.totals, col));
        out << QStringLiteral("tax summary %1: ").arg(kind) + f.join(u' ');
        const TaxSummaryCustom::Summary custom =
            TaxSummaryCustom::build(year, masters, p, TaxSummaryCustom::Filter{});
        out << QStringLiteral("customised tax summary %1: ").arg(kind) + money(custom.totals.taxValue) +
                   u' ' + money(custom.totals.billAmount);
    }

    // The tax registers as their window chooses them: one box, as the operator moves from one
    // register and option to the next in the same window.
    using D = TaxRegisterRun::Documents;
    TaxRegisterBox box(nullptr);
    for (int reg = TaxRegisterRun::SalesByProduct; reg <= TaxRegisterRun::PurchaseByBill; ++reg)
        for (const D documents : {D::Main, D::CashMemo, D::Return})
            for (const bool withProducts : {true, false}) {
                box.setRegister(reg);
                (documents == D::Main       ? box.optSal
                 : documents == D::CashMemo ? box.optCashMem
                                            : box.optSalRet)
                    ->setChecked(true);
                (withProducts ? box.optPrd : box.optNoPrd)->setChecked(true);
                const TaxRegisterRun::Choice choice = box.choice(kFrom, kTo);
                out << QStringLiteral("tax register %1/%2/%3: ")
                               .arg(reg)
                               .arg(int(documents))
                               .arg(withProducts) +
                           registerTotals(TaxRegisterRun::plan(choice));
            }
    for (int kind = 1; kind <= 4; ++kind)
        for (const bool summaryOnly : {false, true}) {
            RegisterRun::Choice c;
            c.form = RegisterRun::Form::TaxByKind;
            c.from = kFrom;
            c.to = kTo;
            c.companyId = 1;
            c.yearId = 2;
            c.taxKind = kind;
            c.summaryOnly = summaryOnly;
            out << QStringLiteral("tax register of kind %1/%2: ").arg(kind).arg(summaryOnly) +
                       registerTotals(TaxRegisterRun::kindPlan(c));
        }

    // The sales report and the party-wise sales register of a company that keeps the tax on the
    // lines, as the register window chooses them.
    for (const RegisterRun::Form form : {RegisterRun::Form::SalesReport, RegisterRun::Form::PartyWise}) {
        RegisterRun::Choice c;
        c.form = form;
        c.docId = Sales::kSalesInvoice;
        c.from = kFrom;
        c.to = kTo;
        c.companyId = 1;
        c.yearId = 2;
        c.taxPosition = 2;
        c.taxPickUp = g().intTaxPickUp;
        out << (form == RegisterRun::Form::SalesReport ? QStringLiteral("sales report: ")
                                                       : QStringLiteral("party-wise sales register: ")) +
                   registerTotals(RegisterRun::plan(c));
    }
    return out;
}

// What the registers that print a line's amount alone, and those read from the vouchers, print
// at their end: the sales as charged.
QStringList amountRegisters(const Company& c)
{
    c.use();
    QStringList out;
    using F = RegisterRun::Form;
    for (const F form : {F::Summary, F::SalesCashCredit, F::SalesDateWiseNew, F::PartyWise}) {
        RegisterRun::Choice r;
        r.form = form;
        r.docId = Sales::kSalesInvoice;
        r.from = kFrom;
        r.to = kTo;
        r.companyId = 1;
        r.yearId = 2;
        r.taxPosition = 1;
        r.taxPickUp = g().intTaxPickUp;
        const RegisterRun::Plan plan = RegisterRun::plan(r);
        out << plan.templateName + u' ' + registerTotals(plan);
    }
    return out;
}

// The product-wise profit's net sale rate of each sales line, times its quantity.
QStringList saleValues(const Company& c)
{
    c.use();
    QStringList out;
    db::RowReader q(c.files.year, QStringLiteral("SELECT D.SpDetId, D.Qty, S.DocId FROM SP S JOIN SPDet D ON "
                                                 "D.SpId = S.SPId ORDER BY S.SPId, D.SpDetId"));
    while (q.next())
        out << QStringLiteral("sale value %1: ").arg(q.integer(2)) +
                   money(q.real(1) * MdlMisc::GetLineCostValue(c.files.year, q.integer(0)));
    return out;
}

// Each document's net as the sales-and-return report and the prints read it.
QStringList documentNets(const Company& c)
{
    c.use();
    QStringList out;
    db::RowReader q(c.files.year, QStringLiteral("SELECT SPId, DocId FROM SP ORDER BY SPId"));
    while (q.next())
        out << QStringLiteral("net %1: ").arg(q.integer(1)) +
                   money(LibRG::GetDocNetAmount(q.integer(0), c.files.year));
    return out;
}

// What each reader gives of a company's documents, read once.
struct Figures
{
    QStringList reports;
    QStringList saleValues;
    QStringList amounts;
    QStringList nets;
    // Every figure, each reader in turn.
    QStringList every() const { return reports + saleValues + amounts + nets; }
};

Figures figuresOf(const Company& c)
{
    return Figures{reportFigures(c), saleValues(c), amountRegisters(c), documentNets(c)};
}

QStringList everyFigure(const Company& c)
{
    return figuresOf(c).every();
}

// The company's year file as the build before the record left it (no record, its step not run),
// copied under a new name and opened again by the program's open, which marks the step due; the
// company's state pointed at it.
void olderYearFile(Company& company)
{
    const QSqlDatabase& year = company.files.year;
    db::exec(year, "ALTER TABLE SP DROP COLUMN TaxIncl");
    db::exec(year, "ALTER TABLE SPOrd DROP COLUMN TaxIncl");
    db::exec(year, "DELETE FROM SchemaSteps WHERE Name LIKE '%-tax-included'");
    const QString path = company.db.path(QStringLiteral("T1_2.sdb"));
    const QString older = company.db.path(QStringLiteral("older.sdb"));
    company.files.year = QSqlDatabase();
    g().cnYear = QSqlDatabase();
    db::close(path);
    if (!QFile::copy(path, older))
        qFatal("%s not copied", qPrintable(path));
    company.files.year = db::openDataFile(older, db::FileKind::Year);
    company.yearFile = QStringLiteral("older.sdb");
    company.use();
}

} // namespace

class TstInclusiveTaxReports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { resetGlobals(); }
    void sameGoodsSameFigures_data();
    void sameGoodsSameFigures();
    void olderYearReadsAsSaved();
    void olderDocumentSettled_data();
    void olderDocumentSettled();
};

void TstInclusiveTaxReports::sameGoodsSameFigures_data()
{
    QTest::addColumn<Case>("c");
    // Some figures of the company whose rates include the tax, as the reports must print them.
    QTest::addColumn<QStringList>("figures");
    const auto bill = [](std::initializer_list<TypedLine> lines) {
        TypedBill b;
        b.lines = lines;
        return b;
    };
    // Soap 10 @ 112.50 with 12.5 % inside, Oil 20 @ 52.00 with 4 % inside: tax 125.00 + 40.00, net
    // 2,165.00; without the tax Soap @ 100.00 and Oil @ 50.00, the same tax and net.
    const TypedBill twoLines = bill({typed(12, 10, 112.50, 12.5), typed(13, 20, 52.00, 4)});
    const TypedBill twoLinesWithout = bill({typed(12, 10, 100.00, 12.5), typed(13, 20, 50.00, 4)});
    Case c;
    c.inclusive = {twoLines};
    c.exclusive = {twoLinesWithout};
    QTest::newRow("two lines at 12.5 % and 4 %")
        << c
        << QStringList{
               "VAT computation 2: 0.00 0.00 1000.00 40.00 1000.00 125.00 0.00 0.00 0.00 0.00 0.00 0.00",
               "VAT statement: 4 %|1000.00|40.00",
               "VAT statement: 12.5 %|1000.00|125.00",
               "tax summary 1: 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 1000.00 40.00 0.00 0.00 1000.00 "
               "125.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 2165.00",
               "customised tax summary 1: 165.00 2165.00",
               "tax register 1/0/1: 2000.00 165.00 2165.00",
               "tax register 1/0/0: 2000.00 165.00 2165.00",
               "tax register 3/0/1: 2000.00 165.00 2165.00",
               "tax register of kind 1/0: 2000.00 165.00 2165.00",
               "tax register of kind 1/1: 2000.00 165.00 2165.00",
               "sales report: 2000.00 165.00 2165.00",
               "party-wise sales register: 2165.00",
               "sale value 7: 1125.00",
               "sale value 7: 1040.00",
               "RptSales.rpt 2165.00",
               "RptSalCsCr.rpt 2165.00",
               "RptDateWiseSal.rpt 2165.00",
               "RptPartyWise.rpt 2165.00"};

    // 10 @ 112.50 less 20 %: 900.00 with 100.00 inside; 10 @ 100.00 less 20 %.
    TypedLine discounted = typed(12, 10, 112.50, 12.5);
    discounted.discRate = 20;
    TypedLine discountedWithout = typed(12, 10, 100.00, 12.5);
    discountedWithout.discRate = 20;
    c = {};
    c.inclusive = {bill({discounted})};
    c.exclusive = {bill({discountedWithout})};
    QTest::newRow("a first discount") << c << QStringList();

    // 1 @ 112.53 with a basic rate of 100.00: tax 12.50 on the basic, admin charge 0.03, both inside;
    // without the tax 1 @ 100.03, whose 12.5 % is the same 12.50.
    TypedLine basic = typed(12, 1, 112.53, 12.5);
    basic.basicRate = 100;
    c = {};
    c.inclusive = {bill({basic})};
    c.exclusive = {bill({typed(12, 1, 100.03, 12.5)})};
    QTest::newRow("a basic rate with an admin charge") << c << QStringList();

    // Taxes in whole rupees: 1 @ 100.00 holds 11.11, saved 11.00; without it 1 @ 89.00, 11.125 saved
    // 11.00. The net sale rate works the tax out from the rate and does not round it.
    TypedBill rounded = bill({typed(12, 1, 100.00, 12.5)});
    rounded.roundTaxes = true;
    TypedBill roundedWithout = bill({typed(12, 1, 89.00, 12.5)});
    roundedWithout.roundTaxes = true;
    c = {};
    c.inclusive = {rounded};
    c.exclusive = {roundedWithout};
    c.saleRate = false;
    QTest::newRow("taxes rounded to rupees") << c << QStringList();

    // A return of 2 Soap on the bill's second tab.
    TypedBill withReturn = twoLines;
    withReturn.returned = {typed(12, 2, 112.50, 12.5)};
    TypedBill withReturnWithout = twoLinesWithout;
    withReturnWithout.returned = {typed(12, 2, 100.00, 12.5)};
    c = {};
    c.inclusive = {withReturn};
    c.exclusive = {withReturnWithout};
    QTest::newRow("a sales return")
        << c
        << QStringList{
               "VAT computation 3: 0.00 0.00 0.00 0.00 200.00 25.00 0.00 0.00 0.00 0.00 0.00 0.00",
               "tax summary 3: 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 200.00 25.00 "
               "0.00 0.00 0.00 0.00 0.00 0.00 0.00 225.00",
               "customised tax summary 3: 25.00 225.00",
               "tax register 1/3/1: 200.00 25.00 225.00",
               "tax register 3/3/1: 200.00 25.00 225.00",
               "tax register of kind 3/0: 200.00 25.00 225.00",
               "sale value 11: 225.00"};

    // Bills the setting does not touch, the same in both companies: an excise manufacturing invoice
    // (always the product master's tax), a bill taxed in its footer and a purchase.
    TypedBill excise = bill({typed(12, 10, 100, 12.5)});
    excise.docId = 224;
    TypedBill footer = bill({typed(12, 10, 100, 0), typed(13, 20, 50, 0)});
    footer.footerTax = true;
    footer.footerTaxRate = 12.5;
    c = {};
    c.inclusive = {twoLines, excise, footer};
    c.exclusive = {twoLinesWithout, excise, footer};
    c.purchase = true;
    QTest::newRow("an excise manufacturing invoice, a footer tax and a purchase")
        << c
        << QStringList{
               "VAT computation 0: 0.00 0.00 0.00 0.00 1000.00 125.00 0.00 0.00 0.00 0.00 0.00 0.00",
               "tax summary 7: 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 1000.00 125.00 "
               "0.00 0.00 0.00 0.00 0.00 0.00 0.00 1125.00",
               "tax register 2/0/1: 1000.00 125.00 1125.00", "tax register 3/0/1: 4000.00 415.00 4415.00",
               "sale value 224: 1125.00"};

    c = {};
    c.inclusive = {twoLines};
    c.exclusive = {twoLinesWithout};
    c.changedAfterSelection = true;
    QTest::newRow("rates with tax chosen after the company was selected") << c << QStringList();

    // The forms add each line's tax on top whatever the setting: the cash memo 2 Soap @ 112.50 with
    // 12.5 %, 225.00 + 28.13, rounded to 253.00; the bill form's 2 Oil @ 100.00 with 4 %, 200.00 +
    // 8.00 = 208.00. Beside them the sales window's bill of the first case.
    c = {};
    c.inclusive = {twoLines};
    c.exclusive = {twoLinesWithout};
    c.forms = {FormDocument{true, {typed(12, 2, 112.50, 12.5)}}, FormDocument{false, {typed(13, 2, 100, 4)}}};
    QTest::newRow("the cash memo and the bill form with tax on its lines")
        << c
        << QStringList{
               "VAT computation 2: 0.00 0.00 1200.00 48.00 1225.00 153.13 0.00 0.00 0.00 0.00 0.00 0.00",
               "net 5: 253.00",
               "net 7: 208.00",
               "net 7: 2165.00",
               "sale value 5: 253.13",
               "sale value 7: 208.00"};
}

void TstInclusiveTaxReports::sameGoodsSameFigures()
{
    QFETCH(Case, c);
    QFETCH(QStringList, figures);
    const auto saved = [&c](int taxPickUp, const QList<TypedBill>& bills) {
        const int atSelection =
            taxPickUp == InclusiveTax::kTaxPickUpInclusive && c.changedAfterSelection ? 1 : taxPickUp;
        auto company = std::make_unique<Company>(taxPickUp, atSelection);
        qint64 docNo = 0;
        for (const TypedBill& b : bills)
            saveBill(company->files, b, ++docNo, taxPickUp);
        for (const FormDocument& form : c.forms)
            saveFormDocument(company->files, form, ++docNo);
        if (c.purchase)
            purchase(company->files);
        return company;
    };
    std::unique_ptr<Company> with = saved(InclusiveTax::kTaxPickUpInclusive, c.inclusive);
    {
        // The tax register window takes the register of rates with tax, however the setting stood
        // when the company was selected.
        TaxRegisterBox box(nullptr);
        QCOMPARE(TaxRegisterRun::plan(box.choice(kFrom, kTo)).templateName, QString("RptTaxRDtPrdRev.rpt"));
    }
    const Figures withFigures = figuresOf(*with);
    with->setTaxPickUp(1);
    const QStringList withMovedToOne = everyFigure(*with);
    std::unique_ptr<Company> without = saved(1, c.exclusive);
    const Figures withoutFigures = figuresOf(*without);
    without->setTaxPickUp(3);
    const QStringList withoutMovedToThree = everyFigure(*without);
    resetGlobals(); // the companies' files close before their folders go
    with->release();
    without->release();
    const QStringList& withTax = withFigures.reports;
    const QStringList& withoutTax = withoutFigures.reports;
    for (const QString& f : std::as_const(figures))
        QVERIFY2(withFigures.every().contains(f), qPrintable(f));
    // A later change of the setting changes no document's reading.
    QCOMPARE(withMovedToOne, withFigures.every());
    QCOMPARE(withoutMovedToThree, withoutFigures.every());
    QCOMPARE(withTax.size(), withoutTax.size());
    QStringList differ; // every figure that differs, with rates or without
    for (qsizetype i = 0; i < withTax.size(); ++i)
        if (withTax.at(i) != withoutTax.at(i))
            differ << withTax.at(i) + QStringLiteral("  against  ") + withoutTax.at(i);
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u'\n')));
    if (c.saleRate)
        QCOMPARE(withFigures.saleValues, withoutFigures.saleValues);
}

// A year file of the build before the record, holding the sales window's bills saved while the
// rates included the tax (one on credit, one whose voucher is gone and one on cash with only its
// voucher), a deleted bill, the forms' documents and a purchase: upgraded and opened, each reads
// as it did when it was saved, and every figure is the same as before.
void TstInclusiveTaxReports::olderYearReadsAsSaved()
{
    TypedBill bill;
    bill.lines = {typed(12, 10, 112.50, 12.5), typed(13, 20, 52.00, 4)};
    auto company = std::make_unique<Company>(3, 3);
    for (qint64 docNo = 1; docNo <= 4; ++docNo)
        saveBill(company->files, bill, docNo, 3);
    saveFormDocument(company->files, FormDocument{true, {typed(12, 2, 112.50, 12.5)}}, 5);
    saveFormDocument(company->files, FormDocument{false, {typed(13, 2, 100, 4)}}, 6);
    purchase(company->files);
    const QSqlDatabase& year = company->files.year;
    // Bill 2 lost its voucher: its bill-wise item tells. Bill 3 kept as deleted: no evidence, the
    // setting tells. Bill 4 on cash: its voucher alone.
    db::exec(year, "DELETE FROM File1 WHERE File1Id = (SELECT M.EngnFrTrnId FROM MdlsDefM M JOIN SP S ON "
                   "S.SPId = M.MdlFrTrnId WHERE S.DocNo = 2 AND S.DocId = 7 AND M.EngnId = 1)");
    db::exec(year, "UPDATE SP SET DocId = 207 WHERE DocNo = 3 AND DocId = 7");
    db::exec(year, "DELETE FROM AgA1 WHERE DocNo = 4");
    const QString records = "SELECT DocId, DocNo, TaxIncl FROM SP ORDER BY SPId";
    QCOMPARE(TestData::rowsText(year, records), QString("7|1|1;7|2|1;207|3|1;7|4|1;5|5|0;7|6|0;8|1|0"));
    const QStringList before = everyFigure(*company);

    // The file as the build before the record left it, copied under a new name and opened again.
    olderYearFile(*company);
    QCOMPARE(TestData::rowsText(company->files.year, "SELECT Name FROM MasterStepDue"),
             QString("tax included"));
    QCOMPARE(YearMasterSteps::runDue(company->files.year, company->files.master, 3), 6);
    QCOMPARE(TestData::rowsText(company->files.year, records),
             QString("7|1|1;7|2|1;207|3|1;7|4|1;5|5|0;7|6|0;8|1|0"));
    QCOMPARE(everyFigure(*company), before);
    resetGlobals();
    company->release();
}

// One document of a year file of the build before the record, upgraded and opened at a tax pick-up:
// the record the step gives it from its own evidence, and the figures read from it. A sales window
// bill whose voucher is gone is told by its bill-wise item, whichever the setting says; a cash memo
// with nothing to tell is read by its kind (a memo never holds its tax), never by the setting; a
// bill whose voucher's party amount was edited to match neither reading reads by the setting; a
// sales order the window saved at rates that held the tax holds it still, and its lines come into
// a bill as they did before the upgrade. Each row: the document, the tax pick-up it was saved at,
// what became of its evidence, the tax pick-up at the upgrade and the record it gets.
void TstInclusiveTaxReports::olderDocumentSettled_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("savedAt");
    QTest::addColumn<QString>("evidence");
    QTest::addColumn<int>("upgradedAt");
    QTest::addColumn<int>("record");
    QTest::newRow("a bill holding its tax, its voucher gone, upgraded at master rates")
        << "bill" << 3 << "voucher gone" << 1 << 1;
    QTest::newRow("a bill adding its tax, its voucher gone, upgraded at rates with tax")
        << "bill" << 1 << "voucher gone" << 3 << 0;
    QTest::newRow("a cash memo with a taxed line, its voucher gone, upgraded at rates with tax")
        << "memo" << 3 << "voucher gone" << 3 << 0;
    QTest::newRow("a bill whose voucher matches neither reading, upgraded at rates with tax")
        << "bill" << 1 << "amount edited" << 3 << 1;
    QTest::newRow("a bill whose voucher matches neither reading, upgraded at master rates")
        << "bill" << 3 << "amount edited" << 1 << 0;
    QTest::newRow("a sales order saved at rates with tax") << "order" << 3 << "" << 3 << 1;
}

void TstInclusiveTaxReports::olderDocumentSettled()
{
    QFETCH(QString, document);
    QFETCH(int, savedAt);
    QFETCH(QString, evidence);
    QFETCH(int, upgradedAt);
    QFETCH(int, record);
    auto company = std::make_unique<Company>(savedAt, savedAt);
    const bool order = document == QLatin1String("order");
    // 10 Soap with 12.5 % VAT: 1,125.00 inside, or 1,000.00 and 125.00 on top.
    const TypedLine soap = typed(12, 10, InclusiveTax::heldAt(savedAt) ? 112.50 : 100.00, 12.5);
    if (document == QLatin1String("memo")) {
        saveFormDocument(company->files, FormDocument{true, {soap}}, 1);
    } else if (order) {
        SalesSave::Document doc = invoice();
        doc.docId = Sales::kSalesOrder;
        doc.header.prefix = QStringLiteral("O");
        doc.settings.intTaxPlace = 2;
        doc.settings.intTaxPickMode = savedAt;
        doc.settings.intDiscOption = 1;
        TypedBill b;
        typeLines({soap}, b, doc.settings, doc.lines, doc.footer);
        QVERIFY(SalesOrderSave::save(company->files.year, company->files.master, doc, context(), 0).saved);
    } else {
        TypedBill b;
        b.lines = {soap};
        saveBill(company->files, b, 1, savedAt);
    }
    const QString table = order ? QStringLiteral("SPOrd") : QStringLiteral("SP");
    const QString records = QStringLiteral("SELECT DocId, TaxIncl FROM %1").arg(table);
    const QString kind =
        TestData::rowsText(company->files.year, QStringLiteral("SELECT DocId FROM %1").arg(table));
    // As saved: the window's documents by the setting, the memo adding its tax.
    const bool held = document != QLatin1String("memo") && InclusiveTax::heldAt(savedAt);
    QCOMPARE(TestData::rowsText(company->files.year, records), kind + (held ? QString("|1") : QString("|0")));
    const auto orderLines = [&company, upgradedAt] {
        SalesImport::Context ctx;
        ctx.settings.intTaxPlace = 2;
        ctx.settings.intTaxPickMode = upgradedAt;
        ctx.options = SalesLineCells::options(ctx.settings);
        const qint64 id = db::scalar(company->files.year, "SELECT SPOrdId FROM SPOrd").toLongLong();
        QStringList got;
        for (const QStringList& c :
             SalesImport::orderLines(company->files.year, company->files.master, id, ctx))
            got << QStringList{c[SalesGrid::kAmount], c[SalesGrid::kTaxValue], c[SalesGrid::kTotal]}.join(
                u'|');
        return got;
    };
    const QStringList linesBefore = order ? orderLines() : QStringList();
    const QStringList before = everyFigure(*company);

    const QSqlDatabase& year = company->files.year;
    const QString voucher = "(SELECT M.EngnFrTrnId FROM MdlsDefM M JOIN SP S ON S.SPId = M.MdlFrTrnId WHERE "
                            "M.EngnId = 1)";
    if (evidence == QLatin1String("voucher gone"))
        db::exec(year, QStringLiteral("DELETE FROM File1 WHERE File1Id = %1").arg(voucher));
    if (evidence == QLatin1String("amount edited"))
        db::exec(year,
                 QStringLiteral("UPDATE File1 SET DocAmt = DocAmt + 7 WHERE File1Id = %1").arg(voucher));
    // The memo's evidence is its voucher alone: it keeps no bill-wise item.
    if (document == QLatin1String("memo"))
        QCOMPARE(db::scalar(year, "SELECT count(*) FROM AgA1").toInt(), 0);

    olderYearFile(*company);
    QCOMPARE(
        TestData::rowsText(company->files.year, QStringLiteral("SELECT quote(TaxIncl) FROM %1").arg(table)),
        QString("NULL"));
    QCOMPARE(YearMasterSteps::runDue(company->files.year, company->files.master, upgradedAt), 1);
    QCOMPARE(TestData::rowsText(company->files.year, records), kind + u'|' + QString::number(record));
    if (order)
        QCOMPARE(orderLines(), linesBefore);
    // The voucher edited or gone aside, every figure reads as before.
    if (evidence.isEmpty())
        QCOMPARE(everyFigure(*company), before);
    resetGlobals();
    company->release();
}

ZENTAVO_TEST_MAIN(TstInclusiveTaxReports)
#include "tst_inclusivetaxreports.moc"
