/*
 * Builds a year whose saved figures already come from the recalculation's own arithmetic, so that
 * a later recalculation can be checked to change no row. prepare makes the files, masters and
 * options, add works each document out with Recalc::recalcDocument and saves it through the sales
 * or purchase fixture, and settle adjusts the busy parties' bills. They share the counters in
 * Year, which let add and settle go on where their last call stopped. prepare has to come first,
 * and settle sees only the bills saved by then.
 */
#include "RecalcBenchYear.h"

#include "BillWise.h"
#include "MdlMisc/MdlMisc.h"
#include "PurchaseSaveFixture.h"
#include "RecalcRun.h"
#include "RecalcSetup.h"
#include "SalesGrid.h"
#include "TestData.h"
#include "VoucherKind.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace RecalcBenchYear {

using namespace SalesSaveFixture;

namespace {

// prepare creates the suppliers in one loop starting here, so this id has to stay directly below
// kFirstSupplier.
constexpr qint64 kBusySupplier = 2000;
constexpr qint64 kFirstSupplier = 2001; // 2001..2050
constexpr qint64 kPurchaseAccount = 50;
constexpr qint64 kVatInput = 43;
constexpr qint64 kDiscountReceived = 44;
// Fixed FormDef keys: setOptions deletes and writes the options by them, and add reads the current
// state back by them.
constexpr int kPurchaseOptionsRow = 901;
constexpr int kSalesOptionsRow = 900;

Recalc::StoredLine benchYearLine(double qty, double rate, double disc)
{
    Recalc::StoredLine l;
    l.qty = qty;
    l.rate = rate;
    l.disc1Rate = disc;
    // The same "1" goes into the grid's kTaxTypeId cell below. The two have to agree, or the
    // figures would belong to another line than the one saved.
    l.taxKind = QStringLiteral("1");
    return l;
}

// Every fifth invoice goes to the busy party, the others to parties 1000..1199; every fifth
// purchase comes from the busy supplier, the others from fifty suppliers.
qint64 benchYearParty(int n)
{
    // Invoice 5 goes to kParty, invoice 7 to 1007 and invoice 207 to 1007 again.
    return n % 5 == 0 ? kParty : 1000 + n % 200;
}

qint64 benchYearSupplier(int n)
{
    return n % 5 == 0 ? kBusySupplier : kFirstSupplier + n % 50;
}

QDate benchYearDate(int i)
{
    // The remainder keeps the date inside the year: document 364 falls on 31 March 2025, document
    // 365 on 1 April 2024 again, so in a large year the dates do not rise with the numbers.
    return QDate(2024, 4, 1).addDays(i % 365);
}

Documents::NetRounding benchYearRounding(const Year& y)
{
    // The database handle is captured by value, so the returned function does not depend on y
    // staying alive.
    return [sys = y.sys](double amount) { return MdlMisc::RoundAmount(sys, 1, amount, -1); };
}

// Works the invoice out first, then saves it with those figures. i, the place among all documents,
// sets the date and the amounts; n, the invoice's own number, sets the party and the advance.
// Document 6 is invoice 5, as document 4 was a purchase: it is dated 7 April and goes to kParty.
bool benchYearInvoice(const Year& y, int i, int n, const Recalc::Settings& settings)
{
    Recalc::StoredHeader h;
    h.docId = 7;
    h.taxKind = QStringLiteral("1");
    h.discRate = 2;
    h.taxRate = 4;
    h.advance = y.windowOnly && n % 5 == 0 ? 10 : 0;
    // Quantities run from 2 to 4 and rates from 25.50 to 31.50. Document 1 has 3 x 26.50 and 1 x
    // 99.99, 79.50 + 99.99 = 179.49 before any discount, an amount whose 2 % is not a whole number
    // of paise.
    const QList<Recalc::StoredLine> stored = {benchYearLine(2 + i % 3, 25.5 + i % 7, y.windowOnly ? 5 : 0),
                                              benchYearLine(1, 99.99, 0)};
    const Recalc::Figures fig =
        Recalc::recalcDocument(h, stored, Recalc::Pass::Sales, settings, benchYearRounding(y));
    SalesSave::Document d = invoice();
    d.header.docNo = n;
    d.header.date = benchYearDate(i);
    d.header.dueDate = d.header.date;
    d.header.partyId = benchYearParty(n);
    d.header.partyName = d.header.partyId == kParty ? QStringLiteral("Ravi Traders")
                                                    : QStringLiteral("Party %1").arg(d.header.partyId);
    double gross = 0;
    for (int k = 0; k < stored.size(); ++k) {
        // The results are in the order of the stored lines, so k picks the same line in both
        // lists.
        const Documents::ItemLine& l = fig.lines[k].line;
        QStringList cells = line(k + 1, k ? kOtherProduct : kProduct, l.qty, l.rate);
        set(cells, SalesGrid::kDiscRate, stored[k].disc1Rate);
        set(cells, SalesGrid::kDiscValue, l.discValue);
        set(cells, SalesGrid::kSubTotal, l.subTot);
        set(cells, SalesGrid::kTotal, l.totAmount);
        cells[SalesGrid::kTaxTypeId] = QStringLiteral("1");
        d.lines << cells;
        // Summed from the calculated totals, not from quantity times rate, so the footer agrees
        // with the lines as saved.
        gross += l.totAmount;
    }
    d.footer.gross = gross;
    d.footer.discRate = h.discRate;
    d.footer.discVal = fig.discVal;
    d.footer.taxKind = h.taxKind;
    d.footer.sTaxRate = h.taxRate;
    d.footer.sTaxVal = fig.taxVal;
    d.footer.advance = h.advance;
    d.footer.round = fig.roundUp;
    d.footer.net = fig.net;
    d.footer.totalQty = stored[0].qty + stored[1].qty;
    const SalesSaveStore::Result r = save(y.files, d);
    if (r.outcome != SalesSaveStore::Outcome::Saved)
        qWarning("invoice %d refused: %s", n, qPrintable(r.refusal.text));
    return r.outcome == SalesSaveStore::Outcome::Saved;
}

// Two lines and VAT of 4 % in the footer.
bool benchYearPurchase(const Year& y, int i, int n, const Recalc::Settings& settings)
{
    Recalc::StoredHeader h;
    h.docId = 8;
    h.taxKind = QStringLiteral("1");
    h.taxRate = 4;
    // add passes only multiples of four, so the quantity here is 5 and the rate 25, 50 or 75.
    // Document 4 has 5 x 50 + 2 x 50 = 350, VAT 14, net 364. Keep the line amounts multiples of
    // 25: 4 % of 25 is 1, which keeps the net in whole rupees.
    const QList<Recalc::StoredLine> stored = {benchYearLine(5 + i % 4, 25.0 * (1 + i % 3), 0),
                                              benchYearLine(2, 50, 0)};
    const Recalc::Figures fig =
        Recalc::recalcDocument(h, stored, Recalc::Pass::Purchase, settings, benchYearRounding(y));
    PurchaseSave::Document d = PurchaseSaveFixture::purchaseSaveDocument();
    d.header.docNo = n;
    d.header.date = benchYearDate(i);
    d.header.dueDate = d.header.date;
    d.header.partyId = benchYearSupplier(n);
    d.header.partyName = QStringLiteral("Supplier %1").arg(d.header.partyId);
    d.header.accountId = kPurchaseAccount;
    d.header.billNo = QStringLiteral("S-%1").arg(n);
    // Only the two lines worked out above may be saved, whatever lines the fixture's document
    // starts with.
    d.lines.clear();
    for (int k = 0; k < stored.size(); ++k) {
        const Documents::ItemLine& l = fig.lines[k].line;
        QStringList cells =
            PurchaseSaveFixture::purchaseSaveLine(k + 1, k ? kOtherProduct : kProduct, l.qty, l.rate);
        cells[PurchaseGrid::kTaxTypeId] = QStringLiteral("1");
        d.lines << cells;
    }
    d.footer.taxKind = h.taxKind;
    d.footer.sTaxRate = h.taxRate;
    d.footer.sTaxVal = fig.taxVal;
    d.footer.round = fig.roundUp;
    d.footer.net = fig.net;
    return PurchaseSaveFixture::purchaseSaveRun({y.files.master, y.files.settings, y.files.year}, d)
               .outcome == PurchaseSave::Outcome::Saved;
}

// The party's bill n of the kind settled in full by the voucher n of the settling kind, as the
// voucher's save adjusts it; every tenth of its bills is left open. Whether it was settled.
bool benchYearSettle(const Year& y, int billKind, int n, qint64 party, int settlingKind, const QString& side,
                     qint64 group)
{
    // settle passes only multiples of five, so skipping the multiples of 50 leaves out one bill in
    // ten.
    if (n % 50 == 0)
        return false;
    // The amount and the key are read back from the bill's posted row, so the adjustment refers to
    // what the save really wrote. Without such a row nothing is settled.
    QSqlQuery item = db::exec(y.files.year,
                              "SELECT AgA1Id, DocAmt FROM AgA1 WHERE NewId = 1 AND OldId = 2 AND DocId = ? "
                              "AND DocNo = ? AND ActId = ?",
                              {billKind, n, party});
    if (!item.next())
        return false;
    const QDate date = benchYearDate(n);
    BillWise::Proposal p;
    p.doc = BillWise::Document{1, 2, 1, settlingKind, QString(), n, date, date, 0, party, side};
    p.grpId = group;
    p.total = p.previous = item.value(1).toDouble();
    BillWise::Line l;
    l.aga1Id = item.value(0).toLongLong();
    // One line takes the whole bill: a bill of 364 gives a total, an open amount and an adjusted
    // amount of 364. This relies on settle visiting a bill only once.
    l.openAmt = l.adjusted = p.total;
    p.lines << l;
    db::Transaction tx(y.files.year);
    BillWise::apply(y.files.year, p);
    tx.commit();
    return true;
}

} // namespace

QString stateName(Options o)
{
    switch (o) {
    case Options::None:
        return QStringLiteral("no options (a new company)");
    case Options::SalesOnly:
        return QStringLiteral("no purchase options");
    case Options::Both:
        // Both leaves the switch for the return below. Without a default, a compiler can warn when
        // a new state has no case.
        break;
    }
    return QStringLiteral("both windows' options");
}

void setOptions(const QSqlDatabase& settings, Options o)
{
    // Both rows go first, so any state can follow any other and a repeated call does not meet its
    // own rows.
    db::exec(settings, "DELETE FROM FormDef WHERE FormDefId IN (?, ?)",
             {kSalesOptionsRow, kPurchaseOptionsRow});
    db::exec(
        settings,
        "INSERT INTO FormDef (FormDefId, FormName, NewId, OldId, Ext1) VALUES (?, 'frmSalBilNew', 1, 2, ?)",
        {kSalesOptionsRow, o == Options::None ? QString() : QStringLiteral("111111111112")});
    if (o == Options::Both)
        db::exec(
            settings,
            "INSERT INTO FormDef (FormDefId, FormName, NewId, OldId, Ext1) VALUES (?, 'FrmPurNew', 1, 2, ?)",
            {kPurchaseOptionsRow, QStringLiteral("111111111111")});
}

void prepare(TestDb& t, Year& y)
{
    y.files = make(t);
    y.sys = systemRoundingToRupee(t);
    {
        // One transaction for all the masters, as a commit for each of the more than 250 rows
        // would be slow.
        db::Transaction tx(y.files.master);
        TestData::Masters m(y.files.master);
        for (int a = 1000; a < 1200; ++a)
            m.account(a, QStringLiteral("Party %1").arg(a), 4);
        // Runs over 2000 to 2050, the busy supplier and the fifty others. Groups 4 and 5 of the
        // parties and suppliers are also the ones settle passes on.
        for (qint64 a = kBusySupplier; a < kFirstSupplier + 50; ++a)
            m.account(a, QStringLiteral("Supplier %1").arg(a), 5);
        m.account(kPurchaseAccount, QStringLiteral("Purchase"), 15)
            .account(kVatInput, QStringLiteral("VAT Input"), 8)
            .account(kDiscountReceived, QStringLiteral("Discount Received"), 10)
            .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 1,
                 {{QStringLiteral("UnitSName"), "Kg"}});
        tx.commit();
    }
    // In force from the first day benchYearDate can give, so that it covers every purchase.
    postingDefinition(y.files.settings, 8, QStringLiteral("2024-04-01"),
                      {{1, kDiscountReceived}, {2, kVatInput}});
    setOptions(y.files.settings, Options::Both);
}

bool add(Year& y, int docs)
{
    // The documents are worked out under both windows' options, as a run with both set works them
    // out again; the options stay as they were.
    const QString salesOptions =
        db::scalar(y.files.settings, "SELECT Ext1 FROM FormDef WHERE FormDefId = ?", {kSalesOptionsRow})
            .toString();
    const bool purchaseOptions =
        db::exists(y.files.settings, "SELECT 1 FROM FormDef WHERE FormDefId = ?", {kPurchaseOptionsRow});
    setOptions(y.files.settings, Options::Both);
    // Read only after both windows' options are set, since the figures depend on them.
    const Recalc::Settings settings = Recalc::readSettings(y.files.settings, y.sys, 1, 2);
    bool ok = true;
    // Starts after the last document, so a later call extends the year and one asking for no more
    // than it holds adds nothing. Of 8 documents, 4 and 8 are purchases 1 and 2, the rest invoices
    // 1 to 6. A refusal ends the loop, not the function, so the options are still put back.
    for (int i = y.docs + 1; ok && i <= docs; ++i) {
        ok = i % 4 == 0 ? benchYearPurchase(y, i, ++y.purchases, settings)
                        : benchYearInvoice(y, i, ++y.sales, settings);
        y.docs = i;
    }
    // The state is told from the rows: a purchase row means Both; without it, the sales row's
    // option string decides between None and SalesOnly.
    setOptions(y.files.settings, purchaseOptions          ? Options::Both
                                 : salesOptions.isEmpty() ? Options::None
                                                          : Options::SalesOnly);
    return ok;
}

void settle(Year& y)
{
    // Bills are visited in fives because those numbers are the busy party's. The counter moves on
    // even when a bill is left open, so no later call returns to it. With 90 invoices, bills 5 to
    // 90 are 18, of which 50 stays open and up to 17 are settled.
    for (; y.settledSales + 5 <= y.sales; y.settledSales += 5)
        y.settled +=
            benchYearSettle(y, 7, y.settledSales + 5, kParty, Vouchers::kReceiptKind, QStringLiteral("2"), 4);
    for (; y.settledPurchases + 5 <= y.purchases; y.settledPurchases += 5)
        y.settled += benchYearSettle(y, 8, y.settledPurchases + 5, kBusySupplier, Vouchers::kPaymentKind,
                                     QStringLiteral("1"), 5);
}

} // namespace RecalcBenchYear
