// The recalculation over a year holding a document of every kind it offers, each saved through its
// own kind's save: the sales window's invoice (two line discounts, footer charges) and its invoice
// with a return, the two-in-one bill and its return, the cash memo, the sales bill forms, the
// stand-alone return, the purchase window's purchase with tax on the lines, the older purchase
// forms with tax in the footer, the excise purchase and the excise trading invoice, and a patti.
// With the settings as they were, a run of every box changes no row of the year file; so too in a
// company whose rates include the tax, its tax on the lines, where the sales window's bills and
// returns hold their lines' tax and the forms add theirs on top.
#include "CashMemoProfile.h"
#include "ChallanStock.h"
#include "CompanySettings.h"
#include "DocumentPosting.h"
#include "DocumentSave.h"
#include "ExcisePurchase.h"
#include "ExcisePurchaseFixture.h"
#include "ExciseSale.h"
#include "ExciseSaleGrid.h"
#include "FooterCalc.h"
#include "FormRecalc.h"
#include "FrmRecalc.h"
#include "InclusiveTax.h"
#include "LibRG.h"
#include "LineCalc.h"
#include "MdlMisc/MdlMisc.h"
#include "MergeTransactions.h"
#include "MsgRecorder.h"
#include "PattiFixture.h"
#include "PattiPosting.h"
#include "PattiStore.h"
#include "ProfileDocuments.h"
#include "ProgramForms.h"
#include "PurchaseGrid.h"
#include "PurchaseSaveFixture.h"
#include "PurchaseVariants.h"
#include "RecalcRun.h"
#include "RecalcSetup.h"
#include "Reprocess.h"
#include "SalesBillProfile.h"
#include "SalesBillProfileFixture.h"
#include "SalesGrid.h"
#include "SalesLineCells.h"
#include "SalesReturnProfile.h"
#include "SalesSaveFixture.h"
#include "SaveContext.h"
#include "TestData.h"
#include "TestMain.h"
#include "TwoInOneProfiles.h"
#include "VoucherKind.h"
#include "db/FileStamp.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

using namespace SalesSaveFixture;

constexpr qint64 kSupplier = 102;
constexpr qint64 kExciseCustomer = 103;

struct Year
{
    Files files;
    QSqlDatabase sys;
    Entry::Connections cn() const { return {files.year, files.master, files.settings}; }
};

// Every table of the year file, every row in key order, every column (but the recalculation
// runs' counter).
QString recalcYearDump(const QSqlDatabase& year)
{
    QStringList tables;
    // The run's own count of its marks goes on at every run, as it must: no row of the books.
    QSqlQuery q =
        db::exec(year, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                      "NOT LIKE 'sqlite_%' AND name <> 'RecalcRunCounter' ORDER BY name"));
    while (q.next())
        tables << q.value(0).toString();
    QString out;
    for (const QString& table : tables)
        out += table + QStringLiteral(": ") +
               TestData::rowsText(year, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)) +
               QLatin1Char('\n');
    return out;
}

// The rows that differ between two dumps, by table and key: "table: before => after", a row
// gone or new with an empty side.
QString recalcYearChanges(const QString& before, const QString& after)
{
    const auto rows = [](const QString& dump) {
        QMap<QString, QString> out;
        for (const QString& table : dump.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString name = table.section(QStringLiteral(": "), 0, 0);
            const QString body = table.section(QStringLiteral(": "), 1);
            for (const QString& row : body.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                out.insert(name + QLatin1Char(' ') + row.section(QLatin1Char('|'), 0, 0).rightJustified(6),
                           row);
        }
        return out;
    };
    const QMap<QString, QString> b = rows(before), a = rows(after);
    QStringList keys = b.keys() + a.keys();
    keys.removeDuplicates();
    keys.sort();
    QStringList out;
    for (const QString& key : std::as_const(keys)) {
        if (b.value(key) != a.value(key))
            out << key.section(QLatin1Char(' '), 0, 0) + QStringLiteral(": ") + b.value(key) +
                       QStringLiteral(" => ") + a.value(key);
    }
    return out.join(QLatin1Char('\n'));
}

// The keys of the rows changed: "table key" each.
QString recalcYearChangedRows(const QString& changes)
{
    QStringList out;
    for (const QString& line : changes.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString table = line.section(QStringLiteral(": "), 0, 0);
        QString row = line.section(QStringLiteral(": "), 1);
        if (row.startsWith(QStringLiteral(" => ")))
            row = row.mid(4);
        out << table + QLatin1Char(' ') + row.section(QLatin1Char('|'), 0, 0);
    }
    return out.join(QStringLiteral(", "));
}

double recalcYearRound(const QSqlDatabase& sys, double amount)
{
    return MdlMisc::RoundAmount(sys, 1, amount, -1);
}

// The sales window's options: discount per cent of the amount, tax in the footer (or on the lines),
// free quantity and exempted rate answered; the purchase window's: tax on the lines.
void recalcYearOptions(const Year& y, bool lineTax)
{
    db::exec(
        y.files.settings,
        "INSERT INTO FormDef (FormDefId, FormName, NewId, OldId, Ext1) VALUES (900, 'frmSalBilNew', 1, 2, "
        "?), (901, 'FrmPurNew', 1, 2, '11121111111111111')",
        {lineTax ? QStringLiteral("111221111211") : QStringLiteral("111121111211")});
}

// inclusive: the company's rates include the tax (tax pick-up 3), the sales window's tax on the
// lines.
Year recalcYearFiles(TestDb& t, bool inclusive = false)
{
    Year y{make(t), systemRoundingToRupee(t)};
    if (inclusive) {
        CompanySettings::Strings s = CompanySettings::load(y.sys, 1);
        s.put(CompanySettings::TaxPickUp, QStringLiteral("3"));
        CompanySettings::save(y.sys, 1, s);
    }
    TestData::Masters(y.files.master)
        .account(kSupplier, QStringLiteral("Sharma Suppliers"), 5)
        .account(kExciseCustomer, QStringLiteral("Kapoor Stores"), 4)
        .account(50, QStringLiteral("Purchase"), 15)
        .account(43, QStringLiteral("VAT Input"), 8)
        .account(44, QStringLiteral("Discount Received"), 10)
        .account(45, QStringLiteral("Freight"), 10)
        .account(201, QStringLiteral("Commission"), 20)
        .account(202, QStringLiteral("Hamali"), 21)
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 1, {{QStringLiteral("UnitSName"), "Kg"}})
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 901,
             {{QStringLiteral("UnitSName"), "Kgs"}});
    for (const int kind : {5, 150, 8, 12, 1})
        postingDefinition(y.files.settings, kind, QStringLiteral("2024-04-01"),
                          kind == 5
                              ? QList<QPair<int, qint64>>{{1, kDiscountAccount}, {2, kTaxAccount}, {5, 45}}
                              : QList<QPair<int, qint64>>{{1, 44}, {2, 43}, {5, 45}});
    postingDefinition(y.files.settings, 2, QStringLiteral("2024-04-01"),
                      {{1, kDiscountAccount}, {2, kTaxAccount}, {5, 45}});
    postingDefinition(y.files.settings, 220, QStringLiteral("2024-04-01"), {{8, 201}, {9, 202}});
    // The add-other account of the invoices and returns.
    db::exec(y.files.settings,
             "INSERT INTO TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) VALUES (1, 5, '', "
             "45), (2, 5, '', 45)");
    recalcYearOptions(y, inclusive);
    return y;
}

// A line of the sales window as its calculation fills it, typed quantity, rate, both discounts and
// the line's tax rate (none: the tax stands in the footer).
QStringList recalcYearSalesLine(int srNo, qint64 prdId, const QList<double>& typed,
                                const Documents::LineCalcOptions& o, QList<Documents::ItemLine>& items)
{
    namespace LC = Documents::LineCalc;
    const double qty = typed.value(0), rate = typed.value(1);
    Documents::ItemLine l;
    l.taxTypeId = 1;
    QList<QPair<LC::Field, double>> entered{{LC::Field::Qty, qty},
                                            {LC::Field::Rate, rate},
                                            {LC::Field::DiscRate, typed.value(2)},
                                            {LC::Field::Disc2Rate, typed.value(3)}};
    if (typed.value(4) > 0)
        entered << qMakePair(LC::Field::TaxRate, typed.value(4));
    for (const auto& [field, value] : std::as_const(entered))
        l = LC::enter(field, l, value, o).line;
    QStringList cells = line(srNo, prdId, qty, rate);
    for (int c = 0; c < SalesGrid::kColumnCount; ++c) {
        const QString text = SalesLineCells::cellText(l, c, o);
        if (!text.isEmpty())
            cells[c] = text;
    }
    cells[SalesGrid::kTaxTypeId] = QStringLiteral("1");
    items << l;
    return cells;
}

// The sales window's line options: discount per cent of the amount, tax in the footer, or on the
// lines at rates that include it.
Documents::LineCalcOptions recalcYearLineOptions(bool inclusive)
{
    Documents::LineCalcOptions o;
    o.discOption = 1;
    o.taxPlace = inclusive ? 2 : 1;
    o.exumRateOption = 2;
    if (inclusive)
        o.taxPickMode = 3;
    return o;
}

// The footer as the sales window's calculation works it out from the lines and the rates.
SalesSave::Footer recalcYearFooter(const Year& y, const QList<Documents::ItemLine>& items,
                                   const QList<double>& rates, const Documents::LineCalcOptions& o)
{
    Documents::ItemFooter f;
    f.discRate = rates.value(0);
    f.taxRate = rates.value(1);
    f.addOtherRate = rates.value(2);
    f.lessOtherRate = rates.value(3);
    f.intFooterEdited = Documents::FooterEdited::None;
    Documents::FooterCalc::CalcFooterAndNet(items, f, o,
                                            [&y](double a) { return recalcYearRound(y.sys, a); });
    SalesSave::Footer s;
    s.gross = f.totals.gross;
    s.discRate = f.discRate;
    s.discVal = f.discValue;
    s.taxKind = QStringLiteral("1");
    s.sTaxRate = f.taxRate;
    s.sTaxVal = f.taxValue;
    s.aoRate = f.addOtherRate;
    s.aoVal = f.addOtherValue;
    s.loRate = f.lessOtherRate;
    s.loVal = f.lessOtherValue;
    s.round = f.roundOff;
    s.net = f.net;
    s.totalQty = f.totals.qtyTotal;
    s.lineTaxTotal = f.totals.lineTaxTotal;
    return s;
}

// The sales window's invoice: its lines (quantity, rate, both discounts, the tax rate where the tax
// is on the lines), the footer as its calculation works it out from the rates.
SalesSave::Document recalcYearInvoice(const Year& y, qint64 docNo, const QList<QList<double>>& lines,
                                      const QList<double>& rates, bool inclusive = false)
{
    SalesSave::Document d = invoice();
    d.settings.intDiscOption = 1;
    d.settings.intTaxPlace = inclusive ? 2 : 1;
    if (inclusive)
        d.settings.intTaxPickMode = 3;
    d.header.docNo = docNo;
    const Documents::LineCalcOptions o = recalcYearLineOptions(inclusive);
    QList<Documents::ItemLine> items;
    for (int i = 0; i < lines.size(); ++i)
        d.lines << recalcYearSalesLine(i + 1, i % 2 ? kOtherProduct : kProduct, lines[i], o, items);
    d.footer = recalcYearFooter(y, items, rates, o);
    return d;
}

// A document of a profile: lines of quantity at 10.00, the footer worked out from the rates (and
// the net of the document it carries, for a form that charges on what that leaves of the gross).
Entry::ProfileDocument recalcYearProfileDoc(const Year& y, const Entry::Profile& p, const QString& prefix,
                                            qint64 docNo, qint64 party, double qty,
                                            const QList<double>& rates, double attachedNet = 0,
                                            double attachedTax = 0, double attachedTaxRate = 0)
{
    Entry::ProfileDocument d = ProfileDocuments::document(p, prefix, docNo, QDate(2024, 5, 10), party,
                                                          {2, qty, kProduct, kOtherProduct});
    for (int i = 0; i < rates.size() && i < p.footer.size(); ++i)
        d.footer.rates[i] = rates[i];
    QList<Documents::ItemLine> items;
    for (int i = 0; i < d.lines.size(); ++i) {
        Documents::ItemLine l;
        l.qty = qty;
        l.rate = 10;
        l.amount = l.subTot = l.totAmount = qty * 10;
        items << l;
    }
    d.footer.typed = -1;
    d.footer.attachedNet = attachedNet;
    d.footer.attachedTax = attachedTax;
    d.footer.attachedTaxRate = attachedTaxRate;
    Entry::calcFooter(p, items, d.footer, [&y](double a) { return recalcYearRound(y.sys, a); });
    d.boxValues.resize(p.headerBoxes.size());
    for (int i = 0; i < p.headerBoxes.size(); ++i) {
        if (p.headerBoxes[i].name == p.billBox)
            d.boxValues[i] = QStringLiteral("INV-%1").arg(docNo);
    }
    d.taxKind = p.taxKinds.isEmpty() ? 0 : p.taxKinds.first().value;
    return d;
}

// The two-in-one pair of the form on credit: the bill of 30 units at footer rates 2/4/1.5/0.5, its
// return of 5 with 4 % tax (4.00), taken off the bill's gross by the form that nets it, before its
// tax where the bill's tax reverses it (taxReversed). Whether it was saved.
bool recalcYearSavePair(const Year& y, Sales::TwoInOne form, bool taxReversed = false)
{
    const Entry::Profile pair = Sales::twoInOneProfile(form);
    Entry::ProfileDocument carried =
        recalcYearProfileDoc(y, *pair.attached, QStringLiteral("TR"), 1, SalesSaveFixture::kParty, 5, {0, 4});
    const bool netted = form == Sales::TwoInOne::Netted;
    Entry::ProfileDocument bill =
        recalcYearProfileDoc(y, pair, QStringLiteral("T"), 1, SalesSaveFixture::kParty, 30, {2, 4, 1.5, 0.5},
                             netted ? carried.footer.net : 0, taxReversed ? 4 : 0, taxReversed ? 4 : 0);
    bill.cash = carried.cash = false;
    return SalesBillProfileFixture::savePair(y.files, bill, carried, form).outcome == Entry::Outcome::Saved;
}

qint64 recalcYearSaveProfile(const Year& y, const Entry::Profile& p, const Entry::ProfileDocument& doc,
                             const Entry::Settle& settle = {})
{
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Context ctx = SaveContext::yearTwo();
    const Entry::SaveResult r =
        Entry::save(y.cn(), ctx, kind, Entry::saveRequest(p, kind, ctx, y.cn(), doc), settle);
    if (r.outcome != Entry::Outcome::Saved)
        qWarning("%s refused: %s", qPrintable(p.formName), qPrintable(r.refusal.text));
    return r.outcome == Entry::Outcome::Saved ? r.written.id : 0;
}

// The purchase window's purchase with tax on the lines: 10 x 100.00 at 5 % VAT, 4 x 55.00 at 4 %.
qint64 recalcYearPurchase(const Year& y)
{
    namespace G = PurchaseGrid;
    PurchaseSave::Document d = PurchaseSaveFixture::purchaseSaveDocument();
    d.settings.intTaxPlace = 2;
    d.settings.intDiscOpt = 1;
    d.header.partyId = kSupplier;
    d.lines.clear();
    const QList<QList<double>> lines{{10, 100, 5, 50}, {4, 55, 4, 8.8}};
    double net = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QStringList l = PurchaseSaveFixture::purchaseSaveLine(i + 1, i ? kOtherProduct : kProduct,
                                                              lines[i][0], lines[i][1]);
        const double amount = lines[i][0] * lines[i][1];
        l[G::kSubTotal] = QString::number(amount, 'f', 2);
        l[G::kTaxRate] = QString::number(lines[i][2], 'f', 2);
        l[G::kTaxValue] = QString::number(lines[i][3], 'f', 2);
        l[G::kTotal] = QString::number(amount + lines[i][3], 'f', 2);
        l[G::kTaxTypeId] = QStringLiteral("1");
        net += amount + lines[i][3];
        d.lines << l;
    }
    d.footer.taxKind = QStringLiteral("1");
    d.footer.round = Documents::LineCalc::money(recalcYearRound(y.sys, net) - net);
    d.footer.net = recalcYearRound(y.sys, net);
    const PurchaseSave::Result r =
        PurchaseSaveFixture::purchaseSaveRun({y.files.master, y.files.settings, y.files.year}, d);
    return r.outcome == PurchaseSave::Outcome::Saved ? 1 : 0;
}

// The excise purchase and the excise trading invoice, their parties' settlements chosen by settle
// (none: adjusted automatically).
qint64 recalcYearExcise(const Year& y, const Entry::Settle& settle = {})
{
    namespace PF = ExcisePurchaseFixture;
    const PF::Files f{y.files.master, y.files.settings, y.files.year};
    QStringList pl = PF::line(1, kProduct, 10, 50, QStringLiteral("E1"), QStringLiteral("P1"));
    pl[ExcisePurchase::kExPerUnit] = QStringLiteral("4.00");
    pl[ExcisePurchase::kExTotal] = QStringLiteral("40.00");
    pl[ExcisePurchase::kCessVal] = QStringLiteral("0.80");
    Entry::ProfileDocument voucher =
        PF::voucher(ExcisePurchase::kPurchase, QStringLiteral("EP"), 1, {pl}, {0, 0, 4});
    voucher.partyId = kSupplier;
    const qint64 purchase = PF::save(f, voucher, nullptr, settle);
    if (purchase <= 0)
        return 0;
    using namespace ExciseSaleGrid;
    const Entry::Profile p = ExciseSale::profile();
    QStringList l(kColumns);
    l[kSerial] = QStringLiteral("1");
    l[kProductId] = QString::number(kProduct);
    l[kUnitId] = QStringLiteral("1");
    l[kQty] = QStringLiteral("4");
    l[kRate] = QStringLiteral("90.00");
    l[kAmount] = l[kTotal] = QStringLiteral("360.00");
    l[kExPerUnit] = QStringLiteral("4.00");
    l[kExTotal] = QStringLiteral("16.00");
    l[kEntry] = QStringLiteral("E1");
    l[kPage] = QStringLiteral("P1");
    Entry::ProfileDocument d;
    d.identity.prefix = QStringLiteral("XS");
    d.identity.docNo = 1;
    d.identity.date = d.identity.dueDate = QDate(2024, 5, 20);
    d.partyId = kExciseCustomer;
    d.lines << l;
    d.footer.rates.fill(0.0, p.footer.size());
    d.footer.values.fill(0.0, p.footer.size());
    d.footer.rates[1] = 12.5; // VAT
    Documents::ItemLine item;
    item.totAmount = item.amount = 360;
    Entry::calcFooter(p, {item}, d.footer, [&y](double a) { return recalcYearRound(y.sys, a); });
    d.boxValues.resize(p.headerBoxes.size());
    d.taxKind = 1;
    return recalcYearSaveProfile(y, p, d, settle);
}

qint64 recalcYearPatti(const Year& y)
{
    PattiStore::Patti p;
    p.prefix = QStringLiteral("P");
    p.docNo = 1;
    p.date = p.dueDate = QDate(2024, 5, 10);
    p.partyId = kSupplier;
    p.partyName = QStringLiteral("Sharma Suppliers");
    p.lines << PattiFixture::line(kProduct, QStringLiteral("250.00"), QStringLiteral("12.00"),
                                  QStringLiteral("3000.00"))
            << PattiFixture::line(kOtherProduct, QStringLiteral("100.00"), QStringLiteral("10.00"),
                                  QStringLiteral("1000.00"));
    p.commissionPercent = 2.5;
    p.deductions[PattiFigures::Hamali] = 40;
    const PattiStore::Saved s = PattiStore::save(y.cn(), SaveContext::yearTwo(), p);
    if (!s.saved)
        qWarning("patti refused: %s", qPrintable(s.refusal.text));
    return s.id;
}

// One document of every kind the recalculation offers, each through its own save.
// inclusive: the sales window's bills and return hold their lines' tax (12.5 % and 4 %), the cash
// memo and the bill form with tax on its lines add 12.5 % on top; otherwise the tax stands in the
// footers.
void recalcYearDocuments(const Year& y, bool inclusive = false)
{
    // The sales window: two line discounts, footer discount, VAT (or the lines' VAT), add-other and
    // less-other.
    const double vat = inclusive ? 12.5 : 0;
    SalesSave::Document a =
        recalcYearInvoice(y, 1, {{10, 120, 5, 2, vat}, {4, 55.5, 0, 0, inclusive ? 4.0 : 0.0}},
                          {1, inclusive ? 0.0 : 4.0, 1.5, 0.5}, inclusive);
    QVERIFY(save(y.files, a).outcome == SalesSaveStore::Outcome::Saved);
    SalesSave::Document b =
        recalcYearInvoice(y, 2, {{3, 99.99, 2.5, 0, vat}}, {0, inclusive ? 0.0 : 4.0}, inclusive);
    b.attachedReturn = returnOf(b, 1, 1, 99.99);
    if (inclusive) {
        // 2 @ 112.50 with its 12.5 % inside: tax 25.00, net 225.00.
        QList<Documents::ItemLine> items;
        b.attachedReturn->lines = {
            recalcYearSalesLine(1, kProduct, {2, 112.50, 0, 0, 12.5}, recalcYearLineOptions(true), items)};
        b.attachedReturn->footer = recalcYearFooter(y, items, {}, recalcYearLineOptions(true));
    } else {
        // The return's window rounds its net by the company's rule.
        b.attachedReturn->footer.net = recalcYearRound(y.sys, 99.99);
        b.attachedReturn->footer.round = Documents::LineCalc::money(b.attachedReturn->footer.net - 99.99);
    }
    QVERIFY(save(y.files, b).outcome == SalesSaveStore::Outcome::Saved);

    // The two-in-one bill and its return.
    const Entry::Profile pair = Sales::twoInOneProfile(Sales::TwoInOne::Full);
    Entry::ProfileDocument bill =
        recalcYearProfileDoc(y, pair, QStringLiteral("T"), 1, kParty, 3, {2, 4, 1, 0.5});
    Entry::ProfileDocument carried =
        recalcYearProfileDoc(y, *pair.attached, QStringLiteral("TR"), 1, kParty, 1, {0, 4});
    bill.cash = carried.cash = false;
    QVERIFY(SalesBillProfileFixture::savePair(y.files, bill, carried).outcome == Entry::Outcome::Saved);

    // The profiles of the sales side and of the purchase side, footer charges of each.
    const QList<QPair<Entry::Profile, qint64>> profiles{
        {Sales::cashMemoProfile(), kParty},       {Sales::salesBillProfile(), kParty},
        {Sales::salesCardProfile(), kParty},      {Sales::salesLineTaxProfile(), kParty},
        {Sales::salesReturnProfile(), kParty},    {Purchase::purchaseProfile(), kSupplier},
        {Purchase::receivedProfile(), kSupplier}, {Purchase::returnProfile(), kSupplier},
        {Purchase::billProfile(), kSupplier}};
    int n = 0;
    for (const auto& [p, party] : profiles) {
        ++n;
        Entry::ProfileDocument d =
            recalcYearProfileDoc(y, p, QStringLiteral("V%1").arg(n), n, party, 1.5 * n, {2, 4, 1.5, 0.5});
        if (inclusive && (p.docId == 5 || p.formName == Sales::salesLineTaxProfile().formName))
            ProfileDocuments::setTaxedLines(p, d,
                                            {{kProduct, 1.5 * n, 10, 12.5}, {kOtherProduct, 2, 10, 12.5}},
                                            [&y](double v) { return recalcYearRound(y.sys, v); });
        QVERIFY2(recalcYearSaveProfile(y, p, d) > 0, qPrintable(p.formName));
    }

    QVERIFY(recalcYearPurchase(y) > 0);
    QVERIFY(recalcYearExcise(y) > 0);
    QVERIFY(recalcYearPatti(y) > 0);
}

// A document's own item on its party (its voucher file1Id) left whole on account, in the save
// tests' company and year, due on its date.
void recalcYearOnAccount(const Year& y, int kind, const QString& prefix, qint64 docNo, const QDate& date,
                         qint64 party, const QString& side, double amount, qint64 file1Id = 0)
{
    const Entry::Context c = SaveContext::yearTwo();
    BillWise::applyOnAccount(
        y.files.year, {c.companyId, c.yearId, c.locId, kind, prefix, docNo, date, date, file1Id, party, side},
        Entry::accountGroup(y.files.master, party), amount);
}

Recalc::Place recalcYearPlace(const Year& y)
{
    Recalc::Place p{y.cn(), y.sys, SaveContext::yearTwo()};
    // Another day than the saves'.
    p.ctx.today = QDate(2024, 9, 30);
    return p;
}

// The boxes ticked (every box when none is named) and run, the purchase question answered Yes;
// the texts of the messages shown.
QStringList recalcYearRun(const Year& y, const QList<Recalc::Box>& boxes = {})
{
    MsgRecorder msgs;
    msgs.queueAnswer(Msg::Answer::Yes);
    msgs.queueAnswer(Msg::Answer::Yes);
    FrmRecalc w(recalcYearPlace(y));
    for (int i = 0; i < Recalc::kBoxes; ++i)
        w.box(Recalc::Box(i))->setChecked(boxes.isEmpty() || boxes.contains(Recalc::Box(i)));
    w.run();
    QStringList texts;
    for (int i = 0; i < msgs.count(); ++i)
        texts << msgs.shown().at(i).text;
    return texts;
}

// The pair's bill's figures (figuresSql) as saved, then through the sales and sales-return passes
// (the bill's item raised by 1 before them where itemRaised): the same, and no row of the year
// changed from the rows as saved.
void recalcYearPairKept(const Year& y, const char* figuresSql, const QString& figures, bool itemRaised)
{
    QCOMPARE(TestData::rowsText(y.files.year, figuresSql), figures);
    const QString before = recalcYearDump(y.files.year);
    if (itemRaised)
        db::exec(y.files.year, "UPDATE AgA1 SET DocAmt = DocAmt + 1 WHERE DocPref = 'T'");
    recalcYearRun(y, {Recalc::Box::Sales, Recalc::Box::SaleReturn});
    QCOMPARE(TestData::rowsText(y.files.year, figuresSql), figures);
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), QString());
}

// The year's vouchers (File1) and their lines (File2), each account that moved (to itself plus
// 1000) shown as moved: "File1: key|kind|prefix|number|group|account|side|amount", "File2: key|voucher|
// group|account|side|amount|kind".
QString recalcYearVouchers(const QSqlDatabase& year, const QSet<qint64>& moved = {})
{
    QStringList out;
    const auto read = [&](const char* table, const char* sql, int accountColumn) {
        QSqlQuery q = db::exec(year, QString::fromLatin1(sql));
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < q.record().count(); ++c) {
                const qint64 account = q.value(c).toLongLong();
                row << (c == accountColumn && moved.contains(account) ? QString::number(account + 1000)
                                                                      : q.value(c).toString());
            }
            out << QLatin1String(table) + QStringLiteral(": ") + row.join(QLatin1Char('|'));
        }
    };
    read("File1",
         "SELECT File1Id, DocId, DocPref, DocNo, GrpId, ActId, ActEffect, DocAmt FROM File1 ORDER BY File1Id",
         5);
    read("File2", "SELECT File2Id, File1Id, GrpId, ActId, ActEffect, Amt, ChqNo FROM File2 ORDER BY File2Id",
         3);
    return out.join(QLatin1Char('\n'));
}

// The rows of the documents' figures and, with items, the parties' bill-wise items.
QString recalcYearFigures(const QSqlDatabase& year, bool items = true)
{
    QString out;
    for (const char* table : {"SP", "SPDet", "Patti1", "AgA1"}) {
        if (items || qstrcmp(table, "AgA1") != 0)
            out += QLatin1String(table) + QStringLiteral(": ") +
                   TestData::rowsText(
                       year, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table))) +
                   QLatin1Char('\n');
    }
    return out;
}

} // namespace

class TstRecalcYear : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyKindKeepsItsRows_data();
    void everyKindKeepsItsRows();
    void taxPlacementChangesTheWindowsDocuments();
    void windowInvoiceWithAdditionRefigured();
    void exciseInvoiceTaxedOnTheGross();
    void figureItsFormNeverWrites();
    void undefinedOptionsKeepTheFigures_data();
    void undefinedOptionsKeepTheFigures();
    void ownSettlementsStay_data();
    void ownSettlementsStay();
    void formDocumentOutOfStep_data();
    void formDocumentOutOfStep();
    void formPurchaseKeepsItsFigures_data();
    void formPurchaseKeepsItsFigures();
    void twoInOnePairKeepsItsFigures_data();
    void twoInOnePairKeepsItsFigures();
    void twoInOnePairInStepChangesNoRow_data();
    void twoInOnePairInStepChangesNoRow();
    void nettedPairTaxReversedKeepsItsFigures_data();
    void nettedPairTaxReversedKeepsItsFigures();
    void formSaveToMissingAccountRefused();
    void pairReturnRepairedByItsForm_data();
    void pairReturnRepairedByItsForm();
    void definitionMoveChosenAtFirstStep_data();
    void definitionMoveChosenAtFirstStep();
    void formDocumentKeepsItsFigures_data();
    void formDocumentKeepsItsFigures();
    void fullTwoInOneReturnRebuilt_data();
    void fullTwoInOneReturnRebuilt();
    void nettedReturnOutOfStepPostsNothing();
    void nettedReturnByItsOwnPosting_data();
    void nettedReturnByItsOwnPosting();
    void everyDefinitionMoved_data();
    void everyDefinitionMoved();
    void everyVoucherGoneInTurn_data();
    void everyVoucherGoneInTurn();
    void challanLinkKeepsTheForm();
    void typedBesideChallanLeavesStock_data();
    void typedBesideChallanLeavesStock();
    void mergedYearKeepsItsDocuments();
    void windowReturnRefiguredByTheWindow();
};

// The recalculation works a document out by the form that saved it: the program's forms, as it
// registers them when it starts.
void TstRecalcYear::initTestCase()
{
    ProgramForms::registerAll();
}

// The year as saved with the tax in the footers, and in a company whose rates include the tax with
// the tax on the lines.
static void recalcYearRates()
{
    QTest::addColumn<bool>("inclusive");
    QTest::newRow("tax in the footers") << false;
    QTest::newRow("rates with tax, tax on the lines") << true;
}

void TstRecalcYear::everyKindKeepsItsRows_data()
{
    recalcYearRates();
}

void TstRecalcYear::everyKindKeepsItsRows()
{
    QFETCH(bool, inclusive);
    TestDb t;
    const Year y = recalcYearFiles(t, inclusive);
    recalcYearDocuments(y, inclusive);
    if (QTest::currentTestFailed())
        return;
    // The sales window's bills and return hold their lines' tax, the forms' documents add it.
    QCOMPARE(
        TestData::rowsText(y.files.year,
                           "SELECT S.DocId, S.DocPref, S.TaxIncl, sum(D.Disc2Val), (SELECT F.DocAmt FROM "
                           "File1 F WHERE F.DocId = S.DocId AND F.DocPref = S.DocPref AND F.DocNo = S.DocNo) "
                           "FROM SP S JOIN SPDet D ON D.SpId = S.SPId WHERE S.DocPref IN ('A', 'R', 'V1', "
                           "'V4') GROUP BY S.SPId ORDER BY S.SPId"),
        inclusive ? QString("7|A|1|132.67|1339;7|A|1|32.5|292;11|R|1|25|225;5|V1|0|4.38|39;7|V4|0|10|90")
                  : QString("7|A|0|0|1392;7|A|0|0|304;11|R|0|0|100;5|V1|0|0|29;7|V4|0|0|121"));
    const QString before = recalcYearDump(y.files.year);
    QVERIFY(before.contains(QStringLiteral("Patti1: 1|")));
    // The excise purchase and invoice on credit carry their parties' items.
    QCOMPARE(TestData::rowsText(
                 y.files.year, "SELECT DocId, DocPref, ActId, DocAmt FROM AgA1 WHERE DocPref IN ('EP', 'XS') "
                               "ORDER BY AgA1Id"),
             "1|EP|102|562.43;2|XS|103|405");
    const QStringList texts = recalcYearRun(y);
    const QString after = recalcYearDump(y.files.year);
    const QString changes = recalcYearChanges(before, after);
    if (!changes.isEmpty())
        qInfo("%s", qPrintable(changes));
    QCOMPARE(changes, QString());
    // Every kind's documents were visited: the message says how many of each.
    QCOMPARE(texts.last(),
             "Recalculation done successfully.\r\rSales: 7 of 7 recalculated.\rSale Return: 3 of 3 "
             "recalculated.\rPurchase: 4 of 4 recalculated.\rSales Excise Mfg: 0 of 0 recalculated.\r"
             "Sales Excise Trading: 1 of 1 recalculated.\rPurchase Excise: 1 of 1 recalculated.\r"
             "Purchase Return: 1 of 1 recalculated.\rPatti: 1 of 1 recalculated.");
}

void TstRecalcYear::taxPlacementChangesTheWindowsDocuments()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    recalcYearDocuments(y);
    if (QTest::currentTestFailed())
        return;
    const QString before = recalcYearDump(y.files.year);
    // The sales window's tax moves from the footer to the lines.
    db::exec(y.files.settings, "UPDATE FormDef SET Ext1 = '111221111211' WHERE FormName = 'frmSalBilNew'");
    recalcYearRun(y);
    // Only the sales window's invoices (the other documents' forms charge their tax where they
    // always do): their footer tax goes, the less-other and the rounding follow, and so do their
    // vouchers and bill-wise items; their lines, the return and every other document stay.
    const QString changes = recalcYearChanges(before, recalcYearDump(y.files.year));
    QCOMPARE(recalcYearChangedRows(changes),
             "AgA1 1, AgA1 2, File1 1, File1 2, File2 1, File2 3, File2 5, File2 8, File2 9, SP 1, SP 2");
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT SPId, STaxRate, STaxVal, AddOthVal, LessOthVal, RoundUp FROM "
                                "SP WHERE SPId <= 2 ORDER BY SPId"),
             "1|4|0|19.89|6.73|0.03;2|4|0|0|0|-0.47");
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT File1Id, DocAmt FROM File1 WHERE File1Id <= 2 ORDER BY File1Id"),
             "1|1339;2|292");
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT File2Id, ChqNo, Amt FROM File2 WHERE File1Id <= 2 ORDER "
                                "BY File2Id"),
             "1||1415.27;2|6|96.19;4|8|19.89;5|17|0.03;6||299.97;7|6|7.5;9|17|0.47");
}

// The sales window's invoice of 3 x 99.99 less 2.5 % on the line, 4 % tax and 1.5 % addition in the
// footer, its tax then moved to the lines: its voucher is the window's posting of its stored figures
// (the addition included), so the window's options work it out again; no form keeps it.
void TstRecalcYear::windowInvoiceWithAdditionRefigured()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    SalesSave::Document bill = recalcYearInvoice(y, 1, {{3, 99.99, 2.5, 0}}, {0, 4, 1.5});
    QVERIFY(save(y.files, bill).outcome == SalesSaveStore::Outcome::Saved);
    const char* const figuresSql = "SELECT STaxVal, AddOthVal, RoundUp FROM SP";
    QCOMPARE(TestData::rowsText(y.files.year, figuresSql), "11.7|4.39|0.44");
    db::exec(y.files.settings, "UPDATE FormDef SET Ext1 = '111221111211' WHERE FormName = 'frmSalBilNew'");
    recalcYearRun(y, {Recalc::Box::Sales});
    QCOMPARE(TestData::rowsText(y.files.year, figuresSql), "0|4.39|0.14");
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT ChqNo, Amt FROM File2 ORDER BY ChqNo"),
             "|299.97;17|0.14;6|7.5;8|4.39");
}

void TstRecalcYear::exciseInvoiceTaxedOnTheGross()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    recalcYearDocuments(y);
    if (QTest::currentTestFailed())
        return;
    // The invoice's VAT rate now 5 %, its type Stock Transfer; its line names a duty per cent that
    // its duty per unit from the RG23D entry never came from.
    db::exec(y.files.year, "UPDATE SP SET STaxRate = 5, STaxType = '2' WHERE DocId = 2");
    db::exec(y.files.year,
             "UPDATE SPDet SET ExRate = 14 WHERE SpId IN (SELECT SPId FROM SP WHERE DocId = 2)");
    recalcYearRun(y, {Recalc::Box::SalesExciseTrading});
    // VAT on the gross 360.00 (the duty 16.00 stays out of it), the duty and the type kept.
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT STaxType, STaxRate, STaxVal, RoundUp FROM SP WHERE DocId = 2"),
             "2|5|18|0");
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT ExRate, ExVal, EduVal FROM SPDet WHERE SpId IN (SELECT SPId "
                                "FROM SP WHERE DocId = 2)"),
             "14|16|0");
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT F1.DocAmt, F2.ChqNo, F2.ActId, F2.Amt FROM File1 F1 JOIN File2 "
                                "F2 ON F2.File1Id = F1.File1Id WHERE F1.DocId = '2' ORDER BY F2.File2Id"),
             "378||2|360;378|7|41|18");
}

// The sales bill form's bill holding a surcharge rate, which that form never writes: some other
// window saved it, so the sales window's rules work it out, not the form's.
void TstRecalcYear::figureItsFormNeverWrites()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    recalcYearDocuments(y);
    if (QTest::currentTestFailed())
        return;
    db::exec(y.files.year, "UPDATE SP SET SurRate = 2 WHERE DocPref = 'V2'");
    const QString before = recalcYearDump(y.files.year);
    recalcYearRun(y, {Recalc::Box::Sales});
    // The window's less-other of 0.5 % falls on another base: 0.31, not 0.29, and the rounding follows;
    // the voucher too.
    QCOMPARE(recalcYearChangedRows(recalcYearChanges(before, recalcYearDump(y.files.year))),
             "File2 21, File2 25, SP 7");
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DocPref, LessOthVal, RoundUp FROM SP WHERE SPId = 7"),
             "V2|0.31|0.28");
}

// The sales entry form's options count as defined only with both the discount option and the tax
// place set: with either undefined, the window's invoices keep their line discounts and footer tax.
void TstRecalcYear::undefinedOptionsKeepTheFigures_data()
{
    QTest::addColumn<QString>("ext1");
    QTest::addColumn<QString>("notice"); // the first message
    QTest::addColumn<int>("messages");
    const QString discount = "You have not defined that how the discount is to be calculated.Please go the "
                             "menu 'Utilities\\Entry Form Settings' and select 'Discount options'";
    QTest::newRow("none") << "" << discount << 5;
    QTest::newRow("discount option") << "101121111211" << discount << 2;
    QTest::newRow("tax place") << "111021111211"
                               << "You had not defined where you want tax, in footer or in products.Please "
                                  "go the menu 'Utilities\\Entry Form Settings' and select 'Discount options'"
                               << 2;
}

void TstRecalcYear::undefinedOptionsKeepTheFigures()
{
    QFETCH(QString, ext1);
    QFETCH(QString, notice);
    QFETCH(int, messages);
    TestDb t;
    const Year y = recalcYearFiles(t);
    recalcYearDocuments(y);
    if (QTest::currentTestFailed())
        return;
    const QString before = recalcYearDump(y.files.year);
    db::exec(y.files.settings, "UPDATE FormDef SET Ext1 = ? WHERE FormName = 'frmSalBilNew'", {ext1});
    const QStringList texts = recalcYearRun(y, {Recalc::Box::Sales});
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), QString());
    QCOMPARE(texts.value(0), notice);
    QCOMPARE(texts.size(), messages);
    QVERIFY2(texts.last().contains("Sales: 5 of 7 recalculated, 2 kept as stored"), qPrintable(texts.last()));
}

// What the operator chose in the adjustment dialog stays, with a receipt of the customer and two
// payments to the supplier open on account: an invoice accepted on account, a purchase settled
// against the newer payment alone, a patti kept on account.
void TstRecalcYear::ownSettlementsStay_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("adjustments");
    QTest::newRow("invoice on account") << 0 << "1|67|500;2|68|100;3|68|150;4|7|1248"
                                        << "";
    QTest::newRow("purchase on the newer payment") << 1 << "1|67|500;2|68|100;3|68|150;4|8|450"
                                                   << "3|8|150";
    QTest::newRow("patti on account") << 2 << "1|67|500;2|68|100;3|68|150;4|220|3860"
                                      << "";
    // A document that only its form saves (the recalculation works it out by that form's rules).
    QTest::newRow("supplier's bill on the newer payment") << 3 << "1|67|500;2|68|100;3|68|150;4|150|450"
                                                          << "3|150|150";
    // A supplier's bill saved without an item of its own gets none.
    QTest::newRow("supplier's bill without an item") << 4 << "1|67|500;2|68|100;3|68|150"
                                                     << "";
    // The two-in-one pair whose return posts no voucher: the bill nets the return.
    QTest::newRow("netted two-in-one on account") << 5 << "1|67|500;2|68|100;3|68|150;4|7|124"
                                                  << "1|7|500";
    QTest::newRow("excise purchase on both payments, excise invoice on credit")
        << 6 << "1|67|500;2|68|100;3|68|150;4|1|312.43;5|2|405"
        << "2|1|100;3|1|150";
    // Settled other than oldest first, the customer holding two receipts on account.
    QTest::newRow("excise purchase and excise invoice on the newer voucher")
        << 7 << "1|67|500;2|68|100;3|68|150;4|67|60;5|67|80;6|1|412.43;7|2|325"
        << "3|1|150;5|2|80";
    // The sales window's own invoice (a line discount no form gives: its window's rules write it),
    // settled by the newer of the customer's two receipts on account (500 on 1 May, 300 on 2 May).
    QTest::newRow("window's invoice on the newer receipt")
        << 8 << "1|67|500;2|68|100;3|68|150;4|67|300;5|7|886"
        << "4|7|300";
}

void TstRecalcYear::ownSettlementsStay()
{
    QFETCH(int, document);
    QFETCH(QString, items);
    QFETCH(QString, adjustments);
    TestDb t;
    const Year y = recalcYearFiles(t);
    const QString debit = QStringLiteral("1"), credit = QStringLiteral("2");
    recalcYearOnAccount(y, Vouchers::kReceiptKind, QString(), 1, QDate(2024, 5, 1), SalesSaveFixture::kParty,
                        credit, 500);
    recalcYearOnAccount(y, Vouchers::kPaymentKind, QString(), 1, QDate(2024, 5, 2), kSupplier, debit, 100);
    recalcYearOnAccount(y, Vouchers::kPaymentKind, QString(), 2, QDate(2024, 5, 3), kSupplier, debit, 150);
    // The newest open voucher settles the bill, as far as it goes; the others stay on account.
    const Entry::Settle newest = [](BillWise::Proposal& p) {
        BillWise::acceptOnAccount(p);
        p.lines.last().adjusted = p.lines.last().openAmt;
        return BillWise::Outcome::Saved;
    };
    if (document == 0) {
        SalesSave::Document bill = recalcYearInvoice(y, 1, {{10, 120, 0, 0}}, {0, 4});
        QVERIFY(save(y.files, bill).outcome == SalesSaveStore::Outcome::Saved);
    } else if (document == 8) {
        recalcYearOnAccount(y, Vouchers::kReceiptKind, QString(), 2, QDate(2024, 5, 2),
                            SalesSaveFixture::kParty, credit, 300);
        SalesSave::Document bill = recalcYearInvoice(y, 1, {{10, 120, 5, 0}}, {0, 4});
        QVERIFY(SalesSaveStore::save(y.files.connections(), bill, SaveContext::yearTwo(), newest).outcome ==
                SalesSaveStore::Outcome::Saved);
    } else if (document == 5) {
        const Entry::Profile pair = Sales::twoInOneProfile(Sales::TwoInOne::Netted);
        Entry::ProfileDocument bill =
            recalcYearProfileDoc(y, pair, QStringLiteral("T"), 1, SalesSaveFixture::kParty, 30, {0, 4});
        Entry::ProfileDocument carried = recalcYearProfileDoc(y, *pair.attached, QStringLiteral("TR"), 1,
                                                              SalesSaveFixture::kParty, 5, {0, 4});
        bill.cash = carried.cash = false;
        QVERIFY(SalesBillProfileFixture::savePair(y.files, bill, carried, Sales::TwoInOne::Netted).outcome ==
                Entry::Outcome::Saved);
    } else if (document == 1 || document == 3 || document == 4) {
        const Entry::Profile form = document == 1 ? Purchase::purchaseProfile() : Purchase::billProfile();
        const Entry::ProfileDocument doc =
            recalcYearProfileDoc(y, form, QStringLiteral("V"), 1, kSupplier, 30, {});
        QVERIFY(recalcYearSaveProfile(y, form, doc, newest) > 0);
        if (document == 4) { // as a build before the bill-wise items left it
            db::exec(y.files.year, "DELETE FROM AgA1 WHERE DocId = 150");
            db::exec(y.files.year, "DELETE FROM AgA2 WHERE DocId = 150");
        }
    } else if (document == 6) {
        QVERIFY(recalcYearExcise(y) > 0);
    } else if (document == 7) {
        recalcYearOnAccount(y, Vouchers::kReceiptKind, QString(), 2, QDate(2024, 5, 4), kExciseCustomer,
                            credit, 60);
        recalcYearOnAccount(y, Vouchers::kReceiptKind, QString(), 3, QDate(2024, 5, 5), kExciseCustomer,
                            credit, 80);
        QVERIFY(recalcYearExcise(y, newest) > 0);
    } else {
        // A patti holding its own item on account: the recalculation renews an item a patti holds.
        QVERIFY(recalcYearPatti(y) > 0);
        QSqlQuery r = db::exec(y.files.year, "SELECT F.File1Id, P.NetAmt FROM Patti1 P JOIN File1 F ON "
                                             "F.DocId = P.DocId AND F.DocNo = P.DocNo");
        QVERIFY(r.next());
        recalcYearOnAccount(y, PattiPosting::kPattiKind, QStringLiteral("P"), 1, QDate(2024, 5, 10),
                            kSupplier, credit, r.value(1).toDouble(), r.value(0).toLongLong());
    }
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT AgA1Id, DocId, DocAmt FROM AgA1 ORDER BY AgA1Id"),
             items);
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT AgA1Id, DocId, AdjAmt FROM AgA2 ORDER BY AgA2Id"),
             adjustments);
    const QString before = recalcYearDump(y.files.year);
    recalcYearRun(y);
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), QString());
}

// A purchase of the older purchase form (9 units, footer rates 2/4/1.5/0.5) whose voucher or
// bill-wise item is out of step with its figures: the purchase window's options give it other
// figures (its tax and less-other on another base, its net rounded), but its form gives the stored
// ones, so the figures stay and only what follows from them is written again.
void TstRecalcYear::formDocumentOutOfStep_data()
{
    QTest::addColumn<QString>("tamper");
    QTest::addColumn<QString>("changes"); // from the rows as saved
    QTest::newRow("item's amount") << "UPDATE AgA1 SET DocAmt = DocAmt + 1 WHERE DocPref = 'V6'"
                                   << "";
    QTest::newRow("voucher's amount") << "UPDATE File1 SET DocAmt = DocAmt + 1 WHERE DocPref = 'V6'"
                                      << "";
    QTest::newRow("tax line's amount")
        << "UPDATE File2 SET Amt = Amt + 1 WHERE ChqNo = '7' AND File1Id IN (SELECT File1Id FROM File1 "
           "WHERE DocPref = 'V6')"
        << "";
    // The line is written again, under a new key.
    QTest::newRow("tax line gone")
        << "DELETE FROM File2 WHERE ChqNo = '7' AND File1Id IN (SELECT File1Id FROM File1 WHERE DocPref = "
           "'V6')"
        << "File2: 40|12|8|43|1|7.06|7|2024-05-12|0| => \nFile2:  => 61|12|8|43|1|7.06|7|2024-05-12|0|";
}

void TstRecalcYear::formDocumentOutOfStep()
{
    QFETCH(QString, tamper);
    QFETCH(QString, changes);
    TestDb t;
    const Year y = recalcYearFiles(t);
    recalcYearDocuments(y);
    if (QTest::currentTestFailed())
        return;
    const QString before = recalcYearDump(y.files.year);
    db::exec(y.files.year, tamper);
    recalcYearRun(y, {Recalc::Box::Purchase});
    QCOMPARE(
        TestData::rowsText(y.files.year, "SELECT STaxVal, LessOthVal, RoundUp FROM SP WHERE DocPref = 'V6'"),
        "7.06|0.88|0");
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DocAmt FROM AgA1 WHERE DocPref = 'V6'"), "185.23");
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), changes);
}

// The older purchase form's purchase (footer rates 2/4/1.5/0.5, two lines of the quantity at
// 10.00) keeps its figures and its bill-wise item through the run, with the purchase window's
// options set: where a figure times 100 falls just short of a whole paisa, and where its voucher
// also holds a rounding line, of a kind the form never writes. The window's rules would round its
// net to the rupee.
void TstRecalcYear::formPurchaseKeepsItsFigures_data()
{
    QTest::addColumn<double>("qty");
    QTest::addColumn<bool>("roundingLine");
    QTest::addColumn<bool>("itemRaised"); // its item's amount raised by 1 before the run
    QTest::addColumn<QString>("net");
    QTest::newRow("2.57 units") << 2.57 << false << false << "52.89";
    QTest::newRow("0.87 units") << 0.87 << false << false << "17.9";
    QTest::newRow("7.77 units") << 7.77 << false << false << "159.9";
    QTest::newRow("7.77 units, item raised") << 7.77 << false << true << "159.9";
    QTest::newRow("rounding line") << 9.0 << true << false << "185.23";
    QTest::newRow("rounding line, 2.57 units, item raised") << 2.57 << true << true << "52.89";
}

void TstRecalcYear::formPurchaseKeepsItsFigures()
{
    QFETCH(double, qty);
    QFETCH(bool, roundingLine);
    QFETCH(bool, itemRaised);
    QFETCH(QString, net);
    TestDb t;
    const Year y = recalcYearFiles(t);
    const Entry::Profile form = Purchase::purchaseProfile();
    QVERIFY(recalcYearSaveProfile(
                y, form,
                recalcYearProfileDoc(y, form, QStringLiteral("V"), 1, kSupplier, qty, {2, 4, 1.5, 0.5})) > 0);
    if (roundingLine)
        db::exec(y.files.year, "INSERT INTO File2 (File1Id, GrpId, ActId, ActEffect, Amt, ChqNo) SELECT "
                               "File1Id, 10, 45, '2', 0.11, '17' FROM File1 WHERE DocPref = 'V'");
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DocAmt FROM AgA1 WHERE DocPref = 'V'"), net);
    const QString before = recalcYearDump(y.files.year);
    if (itemRaised)
        db::exec(y.files.year, "UPDATE AgA1 SET DocAmt = DocAmt + 1 WHERE DocPref = 'V'");
    recalcYearRun(y, {Recalc::Box::Purchase});
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DocAmt FROM AgA1 WHERE DocPref = 'V'"), net);
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), QString());
}

// A two-in-one pair with footer charges (2/4/1.5/0.5 on the bill of 30 units, 4 % on the return
// of 5) keeps its figures through the run, and an item out of step is written again by the form
// that saved the pair. The netted form charges on what the return leaves of the gross; the full
// form and the reduced one charge alike on the whole gross, the reduced one posting its whole net
// to the sales account.
void TstRecalcYear::twoInOnePairKeepsItsFigures_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("itemRaised"); // the bill's item's amount raised by 1 before the run
    QTest::addColumn<QString>("figures"); // the bill's footer values and its item
    // Charged on 600.00 less the return's 104.00.
    const QString netted = QStringLiteral("9.92|19.44|7.29|2.43|-0.38|510");
    const QString onGross = QStringLiteral("12|23.52|8.82|2.94|-0.4|617");
    QTest::newRow("netted") << int(Sales::TwoInOne::Netted) << false << netted;
    QTest::newRow("netted, item raised") << int(Sales::TwoInOne::Netted) << true << netted;
    QTest::newRow("full, item raised") << int(Sales::TwoInOne::Full) << true << onGross;
    QTest::newRow("reduced") << int(Sales::TwoInOne::Reduced) << false << onGross;
    QTest::newRow("reduced, item raised") << int(Sales::TwoInOne::Reduced) << true << onGross;
}

void TstRecalcYear::twoInOnePairKeepsItsFigures()
{
    QFETCH(int, form);
    QFETCH(bool, itemRaised);
    QFETCH(QString, figures);
    TestDb t;
    const Year y = recalcYearFiles(t);
    QVERIFY(recalcYearSavePair(y, Sales::TwoInOne(form)));
    const char* const figuresSql =
        "SELECT S.DiscVal, S.STaxVal, S.AddOthVal, S.LessOthVal, S.RoundUp, A.DocAmt FROM SP S LEFT JOIN "
        "AgA1 A ON A.DocPref = S.DocPref WHERE S.DocPref = 'T'";
    recalcYearPairKept(y, figuresSql, figures, itemRaised);
}

// A two-in-one pair as its form saved it (the bill of 30 units with footer rates 2/4/1.5/0.5, its
// return of 5 with 4 % tax, so that the full form's return has its journals), run through the
// sales and the sales-return passes: every part is already what the form writes, and no row of the
// year is changed, neither the bill's and the return's vouchers nor the return's journals.
void TstRecalcYear::twoInOnePairInStepChangesNoRow_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("returnVouchers"); // the return's own voucher and its journals
    QTest::newRow("full") << int(Sales::TwoInOne::Full) << "2";
    QTest::newRow("netted") << int(Sales::TwoInOne::Netted) << "0";
    QTest::newRow("reduced") << int(Sales::TwoInOne::Reduced) << "1";
}

void TstRecalcYear::twoInOnePairInStepChangesNoRow()
{
    QFETCH(int, form);
    QFETCH(QString, returnVouchers);
    TestDb t;
    const Year y = recalcYearFiles(t);
    QVERIFY(recalcYearSavePair(y, Sales::TwoInOne(form)));
    QCOMPARE(
        TestData::rowsText(y.files.year,
                           "SELECT count(*) FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1 AND MdlFrTrnId = "
                           "(SELECT SPId FROM SP WHERE DocPref = 'TR')"),
        returnVouchers);
    const QString before = recalcYearDump(y.files.year);
    const Recalc::Place place = recalcYearPlace(y);
    const Recalc::Settings settings = Recalc::readSettings(y.files.settings, y.sys, 1, 2);
    const qint64 changes = db::fileStamp(y.files.year).changes;
    for (const Recalc::Box box : {Recalc::Box::Sales, Recalc::Box::SaleReturn}) {
        const Recalc::PassResult r =
            Recalc::recalcDocuments(place, Recalc::kindsOf(box), Recalc::passOf(box), settings);
        QVERIFY2(r.ok(), qPrintable(Recalc::errorText(r)));
        QCOMPARE(r.visited, 1);
    }
    QCOMPARE(db::fileStamp(y.files.year).changes - changes, 0);
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), QString());
}

// A netted two-in-one pair whose return's tax (4 % on the return of 5, 4.00) the bill's tax at its
// rate reversed (the bill of 30 units, footer rates 2/4/1.5/0.5, charged on 600.00 less the return's
// 100.00 before its tax) keeps its figures through the sales and sales-return passes, no row of the
// year changed; an item out of step is written again at what the bill stored.
void TstRecalcYear::nettedPairTaxReversedKeepsItsFigures_data()
{
    QTest::addColumn<bool>("itemRaised"); // the bill's item's amount raised by 1 before the run
    QTest::newRow("in step") << false;
    QTest::newRow("item raised") << true;
}

void TstRecalcYear::nettedPairTaxReversedKeepsItsFigures()
{
    QFETCH(bool, itemRaised);
    TestDb t;
    const Year y = recalcYearFiles(t);
    QVERIFY(recalcYearSavePair(y, Sales::TwoInOne::Netted, true));
    const char* const figuresSql =
        "SELECT S.DiscVal, S.STaxVal, S.AddOthVal, S.LessOthVal, S.RoundUp, A.DocAmt, (SELECT count(*) FROM "
        "MdlsDefM WHERE EngnId = 1 AND MdlFrTrnId = S.LinkId) FROM SP S LEFT JOIN AgA1 A ON A.DocPref = "
        "S.DocPref WHERE S.DocPref = 'T'";
    const QString figures = QStringLiteral("10|19.6|7.35|2.45|0.5|515|0");
    recalcYearPairKept(y, figuresSql, figures, itemRaised);
}

// The sales bill form's save (9 units, footer rates 2/4/1.5/0.5) under a posting definition whose
// tax account is not among the accounts: refused, and nothing of the bill written.
void TstRecalcYear::formSaveToMissingAccountRefused()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    db::exec(y.files.settings, "UPDATE TaxSet2 SET ValActId = 999 WHERE ValActId = 41");
    const Entry::Profile form = Sales::salesBillProfile();
    const Entry::DocumentKind kind = Entry::documentKind(form);
    const Entry::Context ctx = SaveContext::yearTwo();
    const Entry::SaveResult r =
        Entry::save(y.cn(), ctx, kind,
                    Entry::saveRequest(form, kind, ctx, y.cn(),
                                       recalcYearProfileDoc(y, form, QStringLiteral("V"), 1,
                                                            SalesSaveFixture::kParty, 9, {2, 4, 1.5, 0.5})),
                    {});
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(r.refusal.text,
             "The posting definition of Sales invoice - Standard dated 01-04-2024 names account number 999, "
             "which is not among the company's accounts: nothing is posted to it. Name an "
             "existing account in that definition, or make the account again.");
    for (const char* table : {"SP", "SPDet", "File1", "File2", "SF1", "AgA1", "MdlsDefM"})
        QCOMPARE(TestData::rowsText(y.files.year,
                                    QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))),
                 QStringLiteral("0"));
}

// A two-in-one pair without footer charges (the bill of 30 units, its return of 5) whose return's
// voucher has its sales-return line raised by 1: the pair's form writes the return's voucher again
// as it saved it, ahead of the window (whose options give the return's figures too), and the return,
// which the pair never settles bill-wise, gains no item.
void TstRecalcYear::pairReturnRepairedByItsForm_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("full") << int(Sales::TwoInOne::Full);
    QTest::newRow("reduced") << int(Sales::TwoInOne::Reduced);
}

void TstRecalcYear::pairReturnRepairedByItsForm()
{
    QFETCH(int, form);
    TestDb t;
    const Year y = recalcYearFiles(t);
    const Sales::TwoInOne twoInOne = Sales::TwoInOne(form);
    const Entry::Profile pair = Sales::twoInOneProfile(twoInOne);
    Entry::ProfileDocument carried =
        recalcYearProfileDoc(y, *pair.attached, QStringLiteral("TR"), 1, SalesSaveFixture::kParty, 5, {});
    Entry::ProfileDocument bill =
        recalcYearProfileDoc(y, pair, QStringLiteral("T"), 1, SalesSaveFixture::kParty, 30, {});
    bill.cash = carried.cash = false;
    QVERIFY(SalesBillProfileFixture::savePair(y.files, bill, carried, twoInOne).outcome ==
            Entry::Outcome::Saved);
    const char* const returnVoucher =
        "File1Id IN (SELECT EngnFrTrnId FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1 AND MdlFrTrnId = "
        "(SELECT SPId FROM SP WHERE DocPref = 'TR'))";
    const QString linesSql = QStringLiteral("SELECT ChqNo, ActEffect, Amt FROM File2 WHERE %1 ORDER BY ChqNo")
                                 .arg(QLatin1String(returnVoucher));
    QCOMPARE(TestData::rowsText(y.files.year, linesSql), QStringLiteral("|1|100"));
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT count(*) FROM AgA1 WHERE DocPref = 'TR'"), "0");
    const QString before = recalcYearDump(y.files.year);
    db::exec(y.files.year, QStringLiteral("UPDATE File2 SET Amt = Amt + 1 WHERE ChqNo = '' AND %1")
                               .arg(QLatin1String(returnVoucher)));
    recalcYearRun(y, {Recalc::Box::Sales, Recalc::Box::SaleReturn});
    QCOMPARE(TestData::rowsText(y.files.year, linesSql), QStringLiteral("|1|100"));
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT count(*) FROM AgA1 WHERE DocPref = 'TR'"), "0");
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), QString());
}

// The older purchase form's purchase and the sales bill form's bill (9 units, footer rates
// 2/4/1.5/0.5), their windows' options set: after their tax account moves to a new one, the stored
// voucher, compared by kind, side and amount and never by account, is still the form's posting, and
// the form is chosen at the first step.
void TstRecalcYear::definitionMoveChosenAtFirstStep_data()
{
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<QString>("move");
    QTest::newRow("purchase, VAT account moved")
        << true << "UPDATE TaxSet2 SET ValActId = 46 WHERE ValActId = 43";
    QTest::newRow("sales bill, tax account moved")
        << false << "UPDATE TaxSet2 SET ValActId = 47 WHERE ValActId = 41";
}

void TstRecalcYear::definitionMoveChosenAtFirstStep()
{
    QFETCH(bool, purchase);
    QFETCH(QString, move);
    TestDb t;
    const Year y = recalcYearFiles(t);
    TestData::Masters(y.files.master)
        .account(46, QStringLiteral("VAT Input 5 %"), 8)
        .account(47, QStringLiteral("VAT Output 5 %"), 8);
    const Entry::Profile form = purchase ? Purchase::purchaseProfile() : Sales::salesBillProfile();
    const qint64 id = recalcYearSaveProfile(
        y, form,
        recalcYearProfileDoc(y, form, QStringLiteral("V"), 1, purchase ? kSupplier : SalesSaveFixture::kParty,
                             9, {2, 4, 1.5, 0.5}));
    QVERIFY(id > 0);
    db::exec(y.files.settings, move);
    const Recalc::Choice c =
        Recalc::chosenRules(recalcYearPlace(y), id, purchase ? Recalc::Pass::Purchase : Recalc::Pass::Sales,
                            Recalc::readSettings(y.files.settings, y.sys, 1, 2));
    QCOMPARE(int(c.rules), int(Recalc::Rules::Form));
    QCOMPARE(c.why, "a form gives its figures and its voucher's shape");
}

// A document of the older purchase form and one of the sales bill form (9 units, footer rates
// 2/4/1.5/0.5), their windows' options set, which give them other figures: an account of the
// posting definitions moved to a new one, or the voucher gone, damaged or holding a stray line,
// changes no figure. The form writes the voucher on the definitions in force, with the party's
// bill-wise item.
void TstRecalcYear::formDocumentKeepsItsFigures_data()
{
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<QStringList>("tamper"); // on the saved rows, before the run
    QTest::addColumn<QString>("figures");    // tax, less-other, rounding
    QTest::addColumn<QString>("voucher");    // kind, account, side, amount of each line
    QTest::addColumn<QString>("party");      // the voucher's party and amount, the item's amount
    const QString voucherLines = QStringLiteral("File1Id IN (SELECT File1Id FROM File1 WHERE DocPref = 'V')");
    const QString purchase = QStringLiteral("7.06|0.88|0");
    // The less-other has no account of its own: it stays in the purchase line.
    const QString saved = QStringLiteral("|3|1|179.12;6|44|2|3.6;7|43|1|7.06;8|45|1|2.65");
    const QString moved = QStringLiteral("|3|1|179.12;6|44|2|3.6;7|46|1|7.06;8|45|1|2.65");
    const QString supplier = QStringLiteral("102|185.23|185.23");
    QTest::newRow("purchase, VAT account moved")
        << true << QStringList{"UPDATE TaxSet2 SET ValActId = 46 WHERE ValActId = 43"} << purchase << moved
        << supplier;
    QTest::newRow("sales bill, tax account moved")
        << false << QStringList{"UPDATE TaxSet2 SET ValActId = 47 WHERE ValActId = 41"} << "7.06|0.88|-0.23"
        << "|2|2|179.12;17|26|1|0.23;6|40|1|3.6;7|47|2|7.06;8|45|2|2.65"
        << "100|185|185";
    QTest::newRow("purchase, voucher and link gone")
        << true
        << QStringList{"DELETE FROM File2 WHERE " + voucherLines, "DELETE FROM File1 WHERE DocPref = 'V'",
                       "DELETE FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1"}
        << purchase << saved << supplier;
    // The voucher removed with the party's item on it: the form writes both again.
    QTest::newRow("purchase, voucher, its item and link gone")
        << true
        << QStringList{"DELETE FROM File2 WHERE " + voucherLines, "DELETE FROM AgA1 WHERE DocPref = 'V'",
                       "DELETE FROM File1 WHERE DocPref = 'V'",
                       "DELETE FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1"}
        << purchase << saved << supplier;
    QTest::newRow("purchase, tax line on another account")
        << true << QStringList{"UPDATE File2 SET ActId = 45 WHERE ChqNo = '7' AND " + voucherLines}
        << purchase << saved << supplier;
    QTest::newRow("purchase, two lines changed, balancing")
        << true
        << QStringList{"UPDATE File2 SET Amt = Amt + 1 WHERE ChqNo = '7' AND " + voucherLines,
                       "UPDATE File2 SET Amt = Amt - 1 WHERE ChqNo = '' AND " + voucherLines}
        << purchase << saved << supplier;
    QTest::newRow("purchase, a line too many")
        << true
        << QStringList{"INSERT INTO File2 (File1Id, GrpId, ActId, ActEffect, Amt, ChqNo) SELECT File1Id, 10, "
                       "45, "
                       "'2', 1.00, '7' FROM File1 WHERE DocPref = 'V'"}
        << purchase << saved << supplier;
    QTest::newRow("purchase, VAT account moved, voucher gone")
        << true
        << QStringList{"UPDATE TaxSet2 SET ValActId = 46 WHERE ValActId = 43",
                       "DELETE FROM File2 WHERE " + voucherLines, "DELETE FROM File1 WHERE DocPref = 'V'",
                       "DELETE FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1"}
        << purchase << moved << supplier;
}

void TstRecalcYear::formDocumentKeepsItsFigures()
{
    QFETCH(bool, purchase);
    QFETCH(QStringList, tamper);
    QFETCH(QString, figures);
    QFETCH(QString, voucher);
    QFETCH(QString, party);
    TestDb t;
    const Year y = recalcYearFiles(t);
    TestData::Masters(y.files.master)
        .account(46, QStringLiteral("VAT Input 5 %"), 8)
        .account(47, QStringLiteral("VAT Output 5 %"), 8);
    const Entry::Profile form = purchase ? Purchase::purchaseProfile() : Sales::salesBillProfile();
    QVERIFY(recalcYearSaveProfile(y, form,
                                  recalcYearProfileDoc(y, form, QStringLiteral("V"), 1,
                                                       purchase ? kSupplier : SalesSaveFixture::kParty, 9,
                                                       {2, 4, 1.5, 0.5})) > 0);
    const char* const figuresSql = "SELECT STaxVal, LessOthVal, RoundUp FROM SP WHERE DocPref = 'V'";
    const QString before = TestData::rowsText(y.files.year, figuresSql);
    QCOMPARE(before, figures);
    for (const QString& sql : std::as_const(tamper))
        db::exec(sql.startsWith(QLatin1String("UPDATE TaxSet2")) ? y.files.settings : y.files.year, sql);
    recalcYearRun(y, {purchase ? Recalc::Box::Purchase : Recalc::Box::Sales});
    QCOMPARE(TestData::rowsText(y.files.year, figuresSql), figures);
    // The document's voucher, found by its link, and the party's item on it.
    const char* const linked =
        "F1.File1Id IN (SELECT EngnFrTrnId FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1 AND "
        "MdlFrTrnId = (SELECT SPId FROM SP WHERE DocPref = 'V'))";
    QCOMPARE(TestData::rowsText(y.files.year,
                                QStringLiteral("SELECT F2.ChqNo, F2.ActId, F2.ActEffect, F2.Amt FROM File1 "
                                               "F1 JOIN File2 F2 ON F2.File1Id = F1.File1Id WHERE %1 "
                                               "ORDER BY F2.ChqNo, F2.ActId")
                                    .arg(QLatin1String(linked))),
             voucher);
    QCOMPARE(TestData::rowsText(y.files.year,
                                QStringLiteral("SELECT F1.ActId, F1.DocAmt, A.DocAmt FROM File1 F1 JOIN "
                                               "AgA1 A ON A.File1Id = F1.File1Id WHERE %1")
                                    .arg(QLatin1String(linked))),
             party);
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT count(*) FROM AgA1 WHERE DocPref = 'V'"), "1");
}

// The full two-in-one form's pair (the bill of 30 units at 2/4/1.5/0.5, its return of 5 at 4 %):
// the return's voucher credits the party with its whole net on the sales account and a journal
// moves its tax of 4.00 to the tax account. With either gone, the run writes it again by the full
// form's posting, beside the other as it stands.
void TstRecalcYear::fullTwoInOneReturnRebuilt_data()
{
    QTest::addColumn<int>("voucherKind"); // of the voucher removed with its lines and link
    QTest::newRow("return's voucher gone") << 11;
    QTest::newRow("journal gone") << 69;
}

void TstRecalcYear::fullTwoInOneReturnRebuilt()
{
    QFETCH(int, voucherKind);
    TestDb t;
    const Year y = recalcYearFiles(t);
    const Entry::Profile pair = Sales::twoInOneProfile(Sales::TwoInOne::Full);
    Entry::ProfileDocument carried =
        recalcYearProfileDoc(y, *pair.attached, QStringLiteral("TR"), 1, SalesSaveFixture::kParty, 5, {0, 4});
    Entry::ProfileDocument bill =
        recalcYearProfileDoc(y, pair, QStringLiteral("T"), 1, SalesSaveFixture::kParty, 30, {2, 4, 1.5, 0.5});
    bill.cash = carried.cash = false;
    QVERIFY(SalesBillProfileFixture::savePair(y.files, bill, carried, Sales::TwoInOne::Full).outcome ==
            Entry::Outcome::Saved);
    // Every voucher linked to the return: its kind, party side and lines.
    const char* const returnsSql =
        "SELECT F1.DocId, F1.ActId, F1.ActEffect, F1.DocAmt, F2.ChqNo, F2.ActId, F2.ActEffect, F2.Amt FROM "
        "MdlsDefM M JOIN File1 F1 ON F1.File1Id = M.EngnFrTrnId JOIN File2 F2 ON F2.File1Id = F1.File1Id "
        "WHERE M.MdlId = 2 AND M.EngnId = 1 AND M.MdlFrTrnId = (SELECT SPId FROM SP WHERE DocPref = 'TR') "
        "ORDER BY F1.DocId, F2.ChqNo";
    const QString saved = TestData::rowsText(y.files.year, returnsSql);
    QCOMPARE(saved, "11|100|2|104||2|1|104;69|41|1|4||2|2|4");
    const QString figures = TestData::rowsText(y.files.year, "SELECT * FROM SP ORDER BY SPId");
    const qint64 gone =
        db::scalar(y.files.year,
                   "SELECT F.File1Id FROM MdlsDefM M JOIN File1 F ON F.File1Id = M.EngnFrTrnId WHERE M.MdlId "
                   "= 2 AND "
                   "M.MdlFrTrnId = (SELECT SPId FROM SP WHERE DocPref = 'TR') AND F.DocId = ?",
                   {voucherKind})
            .toLongLong();
    QVERIFY(gone > 0);
    db::exec(y.files.year, "DELETE FROM File2 WHERE File1Id = ?", {gone});
    db::exec(y.files.year, "DELETE FROM File1 WHERE File1Id = ?", {gone});
    db::exec(y.files.year, "DELETE FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1 AND EngnFrTrnId = ?", {gone});
    QVERIFY(TestData::rowsText(y.files.year, returnsSql) != saved);
    recalcYearRun(y, {Recalc::Box::Sales, Recalc::Box::SaleReturn});
    QCOMPARE(TestData::rowsText(y.files.year, returnsSql), saved);
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT * FROM SP ORDER BY SPId"), figures);
    // The tax account takes the return's tax once.
    QCOMPARE(
        TestData::rowsText(y.files.year,
                           "SELECT (SELECT sum(DocAmt) FROM File1 WHERE ActId = 41 AND ActEffect = '1') + "
                           "(SELECT coalesce(sum(Amt), 0) FROM File2 WHERE ActId = 41 AND ActEffect = '1')"),
        "4");
}

// A netted two-in-one pair whose return's figures are out of step (its tax raised by 1): the run
// works the return out by the netted form, which posts none, and writes no voucher and no bill-wise
// item for it (its bill already nets it: a voucher would credit the party twice).
void TstRecalcYear::nettedReturnOutOfStepPostsNothing()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    const Entry::Profile pair = Sales::twoInOneProfile(Sales::TwoInOne::Netted);
    Entry::ProfileDocument carried =
        recalcYearProfileDoc(y, *pair.attached, QStringLiteral("TR"), 1, SalesSaveFixture::kParty, 5, {0, 4});
    Entry::ProfileDocument bill = recalcYearProfileDoc(
        y, pair, QStringLiteral("T"), 1, SalesSaveFixture::kParty, 30, {2, 4, 1.5, 0.5}, carried.footer.net);
    bill.cash = carried.cash = false;
    QVERIFY(SalesBillProfileFixture::savePair(y.files, bill, carried, Sales::TwoInOne::Netted).outcome ==
            Entry::Outcome::Saved);
    db::exec(y.files.year, "UPDATE SP SET STaxVal = STaxVal + 1 WHERE DocPref = 'TR'");
    const QString vouchers = TestData::rowsText(y.files.year, "SELECT * FROM File1 ORDER BY File1Id");
    const QString items = TestData::rowsText(y.files.year, "SELECT * FROM AgA1 ORDER BY AgA1Id");
    recalcYearRun(y, {Recalc::Box::Sales, Recalc::Box::SaleReturn});
    // Its form's tax of 4 % on 100.00 again.
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT STaxVal FROM SP WHERE DocPref = 'TR'"), "4");
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT * FROM File1 ORDER BY File1Id"), vouchers);
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT * FROM AgA1 ORDER BY AgA1Id"), items);
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT count(*) FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1 AND "
                                "MdlFrTrnId = (SELECT SPId FROM SP WHERE DocPref = 'TR')"),
             "0");
}

// A bill without footer charges that carries its return gives the same figures whether its return
// posts a voucher of its own or is netted into the bill: only what the return posts tells them
// apart. A return that posts a voucher of its own (the sales window's, the full and the reduced
// two-in-one form's) is not taken for a netted one; the netted form's, which posts none, is. The
// form column: the two-in-one form, -1 the sales window.
void TstRecalcYear::nettedReturnByItsOwnPosting_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("posted"); // the return's vouchers
    QTest::addColumn<bool>("netted");
    QTest::newRow("sales window, a voucher") << -1 << "1" << false;
    QTest::newRow("full form, a voucher and journals") << int(Sales::TwoInOne::Full) << "2" << false;
    QTest::newRow("reduced form, a voucher") << int(Sales::TwoInOne::Reduced) << "1" << false;
    QTest::newRow("netted form, none") << int(Sales::TwoInOne::Netted) << "0" << true;
}

void TstRecalcYear::nettedReturnByItsOwnPosting()
{
    QFETCH(int, form);
    QFETCH(QString, posted);
    QFETCH(bool, netted);
    TestDb t;
    const Year y = recalcYearFiles(t);
    if (form < 0) {
        SalesSave::Document bill = recalcYearInvoice(y, 1, {{3, 99.99, 0, 0}}, {});
        bill.attachedReturn = returnOf(bill, 1, 2, 50);
        QList<Documents::ItemLine> items;
        const Documents::LineCalcOptions o = recalcYearLineOptions(false);
        bill.attachedReturn->lines = {recalcYearSalesLine(1, SalesSaveFixture::kProduct, {2, 50}, o, items)};
        bill.attachedReturn->footer = recalcYearFooter(y, items, {}, o);
        QVERIFY(save(y.files, bill).outcome == SalesSaveStore::Outcome::Saved);
    } else {
        const Entry::Profile pair = Sales::twoInOneProfile(Sales::TwoInOne(form));
        Entry::ProfileDocument carried = recalcYearProfileDoc(y, *pair.attached, QStringLiteral("TR"), 1,
                                                              SalesSaveFixture::kParty, 1, {0, 4});
        Entry::ProfileDocument bill =
            recalcYearProfileDoc(y, pair, QStringLiteral("T"), 1, SalesSaveFixture::kParty, 3, {},
                                 netted ? carried.footer.net : 0);
        bill.cash = carried.cash = false;
        QVERIFY(SalesBillProfileFixture::savePair(y.files, bill, carried, Sales::TwoInOne(form)).outcome ==
                Entry::Outcome::Saved);
    }
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DiscVal, STaxVal FROM SP WHERE DocId = 7"), "0|0");
    QCOMPARE(TestData::rowsText(y.files.year,
                                "SELECT count(*) FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 1 AND "
                                "MdlFrTrnId = (SELECT SPId FROM SP WHERE DocId = 11)"),
             posted);
    QSqlQuery q = db::exec(y.files.year, "SELECT * FROM SP WHERE DocId = 11");
    QVERIFY(q.next());
    QCOMPARE(Recalc::nettedReturn(recalcYearPlace(y), q.record(),
                                  [&y](double a) { return recalcYearRound(y.sys, a); }),
             netted);
}

// Every account of the posting definitions moved to a new one: a run of every box keeps every
// document's figures and every party's item, and moves each voucher line whose account a definition
// gives (discount, taxes, charges, the patti's deductions, the two-in-one journal's tax) to its new
// account; the sales and purchase accounts, the rounding and the parties stay.
void TstRecalcYear::everyDefinitionMoved_data()
{
    recalcYearRates();
}

void TstRecalcYear::everyDefinitionMoved()
{
    QFETCH(bool, inclusive);
    TestDb t;
    const Year y = recalcYearFiles(t, inclusive);
    recalcYearDocuments(y, inclusive);
    if (QTest::currentTestFailed())
        return;
    QSet<qint64> moved;
    QSqlQuery q = db::exec(y.files.settings, "SELECT DISTINCT ValActId FROM TaxSet2 WHERE ValActId > 0");
    while (q.next())
        moved << q.value(0).toLongLong();
    QCOMPARE(moved, (QSet<qint64>{40, 41, 43, 44, 45, 201, 202}));
    for (const qint64 account : std::as_const(moved))
        db::exec(
            y.files.master,
            "INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId) SELECT ActId + 1000, ActName || ' (new)', "
            "ActGrpId, NewId FROM ActMst WHERE ActId = ?",
            {account});
    db::exec(y.files.settings, "UPDATE TaxSet2 SET ValActId = ValActId + 1000 WHERE ValActId > 0");
    const QString figures = recalcYearFigures(y.files.year);
    const QString vouchers = recalcYearVouchers(y.files.year, moved);
    // The journal's tax and the patti's deductions are among the lines that move.
    QVERIFY(vouchers.contains(QStringLiteral("|69||1|1|1041|1|")) ||
            vouchers.contains(QStringLiteral("|1041|1|")));
    QVERIFY(vouchers.contains(QStringLiteral("|1201|")) && vouchers.contains(QStringLiteral("|1202|")));
    recalcYearRun(y);
    QCOMPARE(recalcYearFigures(y.files.year), figures);
    QCOMPARE(recalcYearVouchers(y.files.year), vouchers);
}

// Each document's voucher and its link removed in turn (from one year built once, copied back
// before each): a run of every box keeps every document's figures and writes the document a
// voucher that balances and posts them, as it was, and the party's item of a document on credit
// points at it.
void TstRecalcYear::everyVoucherGoneInTurn_data()
{
    recalcYearRates();
}

void TstRecalcYear::everyVoucherGoneInTurn()
{
    QFETCH(bool, inclusive);
    TestDb t;
    const Year y = recalcYearFiles(t, inclusive);
    recalcYearDocuments(y, inclusive);
    if (QTest::currentTestFailed())
        return;
    const QString kept = t.path(QStringLiteral("built.sdb"));
    db::exec(y.files.year, "VACUUM INTO ?", {kept});
    // The items follow the vouchers written again: they are compared document by document.
    const QString figures = recalcYearFigures(y.files.year, false);
    // Each document's own voucher: its module, key and link.
    struct Gone
    {
        QString name;
        qint64 file1Id = 0;
    };
    QList<Gone> documents;
    QSqlQuery q = db::exec(
        y.files.year,
        "SELECT coalesce(S.DocPref, P.DocPref) || '/' || M.MdlId, F.File1Id FROM MdlsDefM M JOIN File1 F ON "
        "F.File1Id = M.EngnFrTrnId LEFT JOIN SP S ON M.MdlId IN (2, 3) AND S.SPId = M.MdlFrTrnId LEFT JOIN "
        "Patti1 "
        "P ON M.MdlId = ? AND P.Patti1Id = M.MdlFrTrnId WHERE M.EngnId = 1 AND F.DocId <> 69 ORDER BY "
        "F.File1Id",
        {PattiPosting::kPattiModule});
    while (q.next())
        documents << Gone{q.value(0).toString(), q.value(1).toLongLong()};
    QCOMPARE(documents.size(), 18);
    const QStringList tables = [&y] {
        QStringList out;
        QSqlQuery t =
            db::exec(y.files.year, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                   "'sqlite_%' ORDER BY name");
        while (t.next())
            out << t.value(0).toString();
        return out;
    }();
    // A voucher as the figures give it: its party, its lines by kind, account, side and amount.
    const auto posted = [&y](qint64 file1Id) -> QString {
        return TestData::rowsText(y.files.year,
                                  "SELECT DocId, DocPref, DocNo, ActId, ActEffect, DocAmt FROM File1 "
                                  "WHERE File1Id = ?",
                                  {file1Id}) +
               QStringLiteral(" / ") +
               TestData::rowsText(
                   y.files.year,
                   "SELECT ChqNo, ActId, ActEffect, Amt FROM File2 WHERE File1Id = ? ORDER BY ChqNo, "
                   "ActId, ActEffect",
                   {file1Id});
    };
    QStringList wrong;
    for (const Gone& gone : std::as_const(documents)) {
        // The year as built.
        db::exec(y.files.year, "ATTACH DATABASE ? AS built", {kept});
        db::exec(y.files.year, "BEGIN");
        for (const QString& table : tables) {
            db::exec(y.files.year, QStringLiteral("DELETE FROM main.\"%1\"").arg(table));
            db::exec(y.files.year,
                     QStringLiteral("INSERT INTO main.\"%1\" SELECT * FROM built.\"%1\"").arg(table));
        }
        db::exec(y.files.year, "COMMIT");
        db::exec(y.files.year, "DETACH DATABASE built");
        const QString voucher = posted(gone.file1Id);
        const QString item = TestData::rowsText(
            y.files.year, "SELECT DocId, DocPref, DocNo, ActId, DocAmt FROM AgA1 WHERE File1Id = ?",
            {gone.file1Id});
        QSqlQuery l = db::exec(y.files.year,
                               "SELECT MdlId, MdlFrTrnId FROM MdlsDefM WHERE EngnId = 1 AND "
                               "EngnFrTrnId = ?",
                               {gone.file1Id});
        QVERIFY(l.next());
        const int module = l.value(0).toInt();
        const qint64 document = l.value(1).toLongLong();
        // A document that keeps its voucher's key (the excise forms') is to keep the new one's.
        const bool keyKept = module != PattiPosting::kPattiModule &&
                             db::exists(y.files.year, "SELECT 1 FROM SP WHERE SPId = ? AND File1Id = ?",
                                        {document, gone.file1Id});
        db::exec(y.files.year, "DELETE FROM File2 WHERE File1Id = ?", {gone.file1Id});
        db::exec(y.files.year, "DELETE FROM File1 WHERE File1Id = ?", {gone.file1Id});
        db::exec(y.files.year, "DELETE FROM MdlsDefM WHERE EngnId = 1 AND EngnFrTrnId = ?", {gone.file1Id});
        recalcYearRun(y);
        const auto fault = [&](const QString& what) { wrong << gone.name + QStringLiteral(": ") + what; };
        QSqlQuery n =
            db::exec(y.files.year,
                     "SELECT M.EngnFrTrnId FROM MdlsDefM M JOIN File1 F ON F.File1Id = M.EngnFrTrnId WHERE "
                     "M.EngnId = 1 AND M.MdlId = ? AND M.MdlFrTrnId = ? AND F.DocId <> 69",
                     {module, document});
        const qint64 written = n.next() ? n.value(0).toLongLong() : 0;
        if (keyKept) {
            if (!db::exists(y.files.year, "SELECT 1 FROM SP WHERE SPId = ? AND File1Id = ?",
                            {document, written}))
                fault(QStringLiteral("its key of the voucher not the new one's"));
            db::exec(y.files.year, "UPDATE SP SET File1Id = ? WHERE SPId = ?", {gone.file1Id, document});
        }
        if (const QString now = recalcYearFigures(y.files.year, false); now != figures)
            fault(QStringLiteral("figures changed: ") + recalcYearChanges(figures, now));
        if (written <= 0) {
            fault(QStringLiteral("no voucher"));
            continue;
        }
        const QString balance = TestData::rowsText(y.files.year,
                                                   "SELECT round((SELECT CASE ActEffect WHEN '1' THEN DocAmt "
                                                   "ELSE -DocAmt END FROM File1 WHERE File1Id = ?) + "
                                                   "(SELECT coalesce(sum(CASE ActEffect WHEN '1' THEN Amt "
                                                   "ELSE -Amt END), 0) FROM File2 WHERE File1Id = ?), "
                                                   "2)",
                                                   {written, written});
        if (balance != QLatin1String("0"))
            fault(QStringLiteral("out of balance by ") + balance);
        if (posted(written) != voucher)
            fault(QStringLiteral("posts ") + posted(written) + QStringLiteral(" beside ") + voucher);
        const QString itemNow = TestData::rowsText(
            y.files.year, "SELECT DocId, DocPref, DocNo, ActId, DocAmt FROM AgA1 WHERE File1Id = ?",
            {written});
        if (itemNow != item)
            fault(QStringLiteral("item ") + itemNow + QStringLiteral(" beside ") + item);
    }
    for (const QString& w : std::as_const(wrong))
        qInfo("%s", qPrintable(w));
    QCOMPARE(wrong.join(QLatin1Char('\n')), QString());
}

// A bill of the bill form made from a delivery challan names the challan in its header and on
// each line the challan brought (LnkTrnId): a link, no figure, so the bill is still its form's and
// a run with nothing changed writes nothing.
void TstRecalcYear::challanLinkKeepsTheForm()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    recalcYearDocuments(y);
    if (QTest::currentTestFailed())
        return;
    TestData::Year(y.files.year)
        .document(TestData::Doc(10, "DC", 1)
                      .id(900)
                      .date("2024-05-02")
                      .party(SalesSaveFixture::kParty)
                      .line(TestData::Line(SalesSaveFixture::kProduct, 3)));
    db::exec(y.files.year, "UPDATE SP SET DCGRN = 900 WHERE DocPref = 'V2'");
    db::exec(y.files.year,
             "UPDATE SPDet SET LnkTrnId = 900 WHERE SpId = (SELECT SPId FROM SP WHERE DocPref = 'V2')");
    const QString before = recalcYearDump(y.files.year);
    recalcYearRun(y, {Recalc::Box::Sales});
    QCOMPARE(recalcYearChanges(before, recalcYearDump(y.files.year)), QString());
}

// A bill holding a line a delivery challan brought (2 of Rice) and a line typed on it (2 of Wheat),
// saved in each window or form that bills a challan with its stock switch ticked and locked, as
// the window leaves it: the stock of the typed goods alone goes down, by the stock report's own
// reading, after the save and after a recalculation. The same bill as a save before that rule left
// it (no stock journal at all) is brought to the rule by the recalculation. A bill of the bill form
// saved before its lines carried links (every line linked only by its header's challan) is all the
// challan's, then and after. Each row: the form, whether the bill is of that older shape, the stock
// of Rice and Wheat ("Rice|Wheat").
void TstRecalcYear::typedBesideChallanLeavesStock_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("older");
    QTest::addColumn<QString>("stock");
    QTest::newRow("sales window") << "window" << false << "0|-2";
    QTest::newRow("bill form") << "FrmSalesBill" << false << "0|-2";
    QTest::newRow("two-in-one form") << "twoInOne" << false << "0|-2";
    QTest::newRow("bill form, saved before lines carried links") << "FrmSalesBill" << true << "0|0";
}

void TstRecalcYear::typedBesideChallanLeavesStock()
{
    QFETCH(QString, form);
    QFETCH(bool, older);
    QFETCH(QString, stock);
    TestDb t;
    const Year y = recalcYearFiles(t);
    // The challan's own stock journal is left out: only the bill's movements are counted.
    TestData::Year(y.files.year)
        .document(TestData::Doc(10, "DC", 1)
                      .id(900)
                      .date("2024-05-02")
                      .party(SalesSaveFixture::kParty)
                      .line(TestData::Line(SalesSaveFixture::kProduct, 2).rate(10)));
    qint64 bill = 0;
    if (form == "window") {
        SalesSave::Document d = invoice();
        d.header.noStockUpdate = true;
        d.lines << line(1, SalesSaveFixture::kProduct, 2, 10)
                << line(2, SalesSaveFixture::kOtherProduct, 2, 10);
        d.lines[0][SalesGrid::kChallanId] = QStringLiteral("900");
        d.lines[0][SalesGrid::kChallanNo] = QStringLiteral("DC1");
        d.footer.gross = d.footer.net = 40;
        d.footer.totalQty = 4;
        const SalesSaveStore::Result r = save(y.files, d);
        QVERIFY(r.outcome == SalesSaveStore::Outcome::Saved);
        bill = r.spId;
    } else {
        const Entry::Profile p =
            form == "twoInOne" ? Sales::twoInOneProfile(Sales::TwoInOne::Full) : Sales::salesBillProfile();
        Entry::ProfileDocument d =
            recalcYearProfileDoc(y, p, QStringLiteral("B"), 1, SalesSaveFixture::kParty, 2, {});
        d.challanId = 900;
        if (!older)
            d.lineChallans = {900, 0};
        d.noStockUpdate = true;
        bill = recalcYearSaveProfile(y, p, d);
    }
    QVERIFY(bill > 0);
    const auto stockNow = [&y]() -> QString {
        const QDate from(2024, 4, 1), to(2025, 3, 31);
        const auto closing = [&](qint64 product) {
            return QString::number(
                LibRG::GetProductStock(from, to, product, y.files.year, QStringLiteral("CL"), 1, 2));
        };
        return closing(SalesSaveFixture::kProduct) + QLatin1Char('|') +
               closing(SalesSaveFixture::kOtherProduct);
    };
    QCOMPARE(stockNow(), stock);
    recalcYearRun(y, {Recalc::Box::Sales});
    QCOMPARE(stockNow(), stock);

    // The journal as a save before the rule left it: the switch's tick withheld every line.
    const QSqlRecord header = Entry::readHeaderRow(y.files.year, Entry::Store{}, bill);
    const Entry::SavedStock saved = Entry::savedStock(y.files.year, header);
    const Entry::Identity doc{header.value(QStringLiteral("DocPref")).toString(), 1, QDate(2024, 5, 10),
                              QDate(2024, 5, 10)};
    Entry::Voucher v;
    v.stockLink = DocumentWriter::findLink(y.files.year, 2, bill, DocumentWriter::StockEngine);
    v.sf1Id = DocumentWriter::linkedVoucher(y.files.year, v.stockLink);
    Entry::postStock(y.cn(), SaveContext::yearTwo(), v, 2, bill, 7, doc, SalesSaveFixture::kParty, true,
                     saved.lines);
    Entry::linkStock(y.cn(), SaveContext::yearTwo(), v, 2, bill, doc);
    QCOMPARE(stockNow(), QString("0|0"));
    recalcYearRun(y, {Recalc::Box::Sales});
    QCOMPARE(stockNow(), stock);

    // The stock rebuild of the sales writes the journals by the same rule.
    Reprocess::Choice rebuild;
    rebuild.ticked[int(Reprocess::Option::SalesStd)] = true;
    rebuild.from = QDate(2024, 4, 1);
    rebuild.to = QDate(2025, 3, 31);
    Reprocess::reset(recalcYearPlace(y), rebuild);
    QCOMPARE(stockNow(), QString("0|0"));
    QCOMPARE(Reprocess::process(recalcYearPlace(y), rebuild).failed, QStringList());
    QCOMPARE(stockNow(), stock);
}

// The documents' nets by their kind, prefix and number: "kind|prefix|number|net" each, read by their
// own record of their tax reading.
static QString recalcYearNets(const QSqlDatabase& year)
{
    QStringList out;
    QSqlQuery q = db::exec(year, QStringLiteral("SELECT SPId, DocId, DocPref, DocNo FROM SP WHERE EXISTS "
                                                "(SELECT 1 FROM SPDet D WHERE D.SpId = SP.SPId) ORDER BY "
                                                "DocId, DocPref, DocNo"));
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString())
                   .arg(LibRG::GetDocNetAmount(q.value(0).toLongLong(), year));
    return out.join(u';');
}

// A year of another installation, made by an older build and upgraded by the merge's own opening,
// whose documents' records of their tax reading are still unsettled (NULL as the upgrade leaves
// them, an empty text as a merge into it left them): the sales window's bills and return holding
// their lines' tax, a window bill adding its lines' tax, a window bill holding a challan's line and
// a line typed beside it, and a document of every other kind. Merged into an empty year of a
// company of the same masters, each document reads the net it read in the source; a recalculation
// of every box and a reprocess of every kind then keep every column of the merged documents and
// the stock as the merge left them.
void TstRecalcYear::mergedYearKeepsItsDocuments()
{
    TestDb source;
    Year s = recalcYearFiles(source, true);
    recalcYearDocuments(s, true);
    if (QTest::currentTestFailed())
        return;
    // Saved while the company's rates were the product master's: 4 x 50.00 with 4 % added on top.
    {
        SalesSave::Document d = invoice();
        d.settings.intDiscOption = 1;
        d.settings.intTaxPlace = 2;
        d.settings.intTaxPickMode = 1;
        d.header.docNo = 5;
        Documents::LineCalcOptions o = recalcYearLineOptions(true);
        o.taxPickMode = 1;
        QList<Documents::ItemLine> items;
        d.lines << recalcYearSalesLine(1, SalesSaveFixture::kProduct, {4, 50, 0, 0, 4}, o, items);
        d.footer = recalcYearFooter(s, items, {}, o);
        QVERIFY(save(s.files, d).outcome == SalesSaveStore::Outcome::Saved);
    }
    // 2 of Rice from the challan, 2 of Wheat typed beside it.
    TestData::Year(s.files.year)
        .document(TestData::Doc(10, "DC", 1)
                      .id(900)
                      .date("2024-05-02")
                      .party(SalesSaveFixture::kParty)
                      .line(TestData::Line(SalesSaveFixture::kProduct, 2).rate(10).unit(1)));
    {
        SalesSave::Document d = invoice();
        d.header.docNo = 6;
        d.header.noStockUpdate = true;
        d.lines << line(1, SalesSaveFixture::kProduct, 2, 10)
                << line(2, SalesSaveFixture::kOtherProduct, 2, 10);
        d.lines[0][SalesGrid::kChallanId] = QStringLiteral("900");
        d.lines[0][SalesGrid::kChallanNo] = QStringLiteral("DC1");
        d.footer.gross = d.footer.net = 40;
        d.footer.totalQty = 4;
        QVERIFY(save(s.files, d).outcome == SalesSaveStore::Outcome::Saved);
    }
    const QString sourceNets = recalcYearNets(s.files.year);
    QVERIFY(sourceNets.contains(QStringLiteral("7|A|1|1339;7|A|2|292;7|A|5|208;7|A|6|40")));
    QVERIFY(sourceNets.contains(QStringLiteral("11|R|1|225")));

    // The source's file as the build before the record left it, upgraded as the merge opens it.
    db::exec(s.files.year, "ALTER TABLE SP DROP COLUMN TaxIncl");
    db::exec(s.files.year, "ALTER TABLE SPOrd DROP COLUMN TaxIncl");
    db::exec(s.files.year, "DELETE FROM SchemaSteps WHERE Name LIKE '%-tax-included'");
    const QString path = source.path(QStringLiteral("T1_2.sdb"));
    const QString older = source.path(QStringLiteral("older.sdb"));
    s.files.year = QSqlDatabase();
    g().cnYear = QSqlDatabase();
    db::close(path);
    QVERIFY(QFile::copy(path, older));
    const QSqlDatabase sourceYear = db::openDataFile(older, db::FileKind::Year);
    // A merge of today leaves an empty text where the upgrade left NULL.
    db::exec(sourceYear, "UPDATE SP SET TaxIncl = '' WHERE DocPref = 'A' AND DocNo = 2 OR DocPref = 'R'");
    QCOMPARE(TestData::rowsText(sourceYear, "SELECT DocId, DocPref, DocNo, quote(TaxIncl) FROM SP WHERE "
                                            "DocPref IN ('A', 'R') ORDER BY SPId"),
             QString("7|A|1|NULL;7|A|2|'';11|R|1|'';7|A|5|NULL;7|A|6|0"));

    TestDb open;
    const Year y = recalcYearFiles(open, true);
    MergeYear::Place p;
    p.masters = {s.files.master, y.files.master, 1, 1, 2};
    p.sourceYear = sourceYear;
    p.sourceYearId = 2;
    p.sourceFrom = QDate(2024, 4, 1);
    p.sourceTo = QDate(2025, 3, 31);
    p.sourceTaxPickUp = InclusiveTax::kTaxPickUpInclusive;
    p.cn = y.cn();
    p.catalogue = open.make(QStringLiteral("VMDATSet1.mdb"), db::FileKind::Catalogue);
    p.ctx = SaveContext::yearTwo();
    const MergeTransactions::Outcome merged =
        MergeTransactions::run(p, MergeTransactions::allKinds(), nullptr);
    QVERIFY2(!merged.failed, qPrintable(merged.lines.join(u'\n')));
    // Each merged document reads as it read in the source, and records its reading.
    QCOMPARE(recalcYearNets(y.files.year), sourceNets);
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DocId, DocPref, DocNo, quote(TaxIncl) FROM SP WHERE "
                                              "DocPref IN ('A', 'R') ORDER BY SPId"),
             QString("7|A|1|1;7|A|2|1;7|A|5|0;7|A|6|0;11|R|1|1"));

    // Every column of the documents and their lines, read from the schema, but the voucher's key,
    // which a save that posts the voucher again renews.
    const auto documents = [&y] {
        QString out;
        for (const char* table : {"SP", "SPDet"}) {
            QStringList columns;
            QSqlQuery q =
                db::exec(y.files.year, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"),
                         {QString::fromLatin1(table)});
            while (q.next())
                if (q.value(0).toString() != QLatin1String("File1Id"))
                    columns << q.value(0).toString();
            out += QLatin1String(table) + QStringLiteral(": ") +
                   TestData::rowsText(y.files.year,
                                      QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                          .arg(columns.join(QStringLiteral(", ")), QLatin1String(table))) +
                   QLatin1Char('\n');
        }
        return out;
    };
    const auto stock = [&y] {
        const QDate from(2024, 4, 1), to(2025, 3, 31);
        QStringList out;
        for (const qint64 product : {SalesSaveFixture::kProduct, SalesSaveFixture::kOtherProduct})
            out << QString::number(
                LibRG::GetProductStock(from, to, product, y.files.year, QStringLiteral("CL"), 1, 2));
        return out.join(u'|');
    };
    const QString asMerged = documents();
    const QString stockAsMerged = stock();

    const QStringList texts = recalcYearRun(y);
    QVERIFY(!texts.isEmpty());
    QVERIFY2(texts.last().startsWith(QStringLiteral("Recalculation done successfully.")),
             qPrintable(texts.last()));
    QCOMPARE(recalcYearChanges(asMerged, documents()), QString());
    QCOMPARE(stock(), stockAsMerged);

    Reprocess::Choice every;
    for (int i = 0; i < Reprocess::kOptions; ++i)
        every.ticked[i] = true;
    every.from = QDate(2024, 4, 1);
    every.to = QDate(2025, 3, 31);
    Reprocess::reset(recalcYearPlace(y), every);
    QCOMPARE(Reprocess::process(recalcYearPlace(y), every).failed, QStringList());
    QCOMPARE(recalcYearChanges(asMerged, documents()), QString());
    QCOMPARE(stock(), stockAsMerged);
}

// The sales window's bill with its attached return, settled bill-wise as the window settles it (the
// return has its own item): 2 x 50.00 with 4 % tax in the return's footer, 104.00. The window's tax
// then moved to the lines: its rules no longer give the return's figures, and its voucher is the
// window's posting of them, so the window's new options work the return out again (its footer tax
// goes), as they do the bill's; it is not taken for a two-in-one pair's return, which its pair's
// form would keep as stored.
void TstRecalcYear::windowReturnRefiguredByTheWindow()
{
    TestDb t;
    const Year y = recalcYearFiles(t);
    SalesSave::Document bill = recalcYearInvoice(y, 1, {{3, 99.99, 0, 0}}, {0, 4});
    bill.attachedReturn = returnOf(bill, 1, 2, 50);
    QList<Documents::ItemLine> items;
    const Documents::LineCalcOptions o = recalcYearLineOptions(false);
    bill.attachedReturn->lines = {recalcYearSalesLine(1, SalesSaveFixture::kProduct, {2, 50}, o, items)};
    bill.attachedReturn->footer = recalcYearFooter(y, items, {0, 4}, o);
    QVERIFY(save(y.files, bill).outcome == SalesSaveStore::Outcome::Saved);
    const char* const returnSql = "SELECT STaxRate, STaxVal, RoundUp FROM SP WHERE DocId = 11";
    QCOMPARE(TestData::rowsText(y.files.year, returnSql), "4|4|0");
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DocId, DocAmt FROM AgA1 ORDER BY AgA1Id"),
             "7|312;11|104");
    db::exec(y.files.settings, "UPDATE FormDef SET Ext1 = '111221111211' WHERE FormName = 'frmSalBilNew'");
    recalcYearRun(y, {Recalc::Box::SaleReturn});
    QCOMPARE(TestData::rowsText(y.files.year, returnSql), "4|0|0");
    QCOMPARE(TestData::rowsText(y.files.year, "SELECT DocId, DocAmt FROM AgA1 ORDER BY AgA1Id"),
             "7|312;11|100");
}

ZENTAVO_TEST_MAIN(TstRecalcYear)
#include "tst_recalcyear.moc"
