/*
 * Prepares a sale out of received stock: saleFiles() extends the purchase fixture's files and
 * saves a purchase of entry E1, page P1, so saleLine() rows that name them have something to draw
 * on. invoice() gathers such rows into a document with a calculated footer, and saving goes
 * through the purchase fixture's saveAs() with the sale profile. The invoice date, 20 May, falls
 * after the purchase's 10 May.
 */
#include "ExciseSaleFixture.h"

#include "DocumentDelete.h"
#include "ExcisePurchase.h"
#include "ExciseSale.h"
#include "ExciseSaleGrid.h"
#include "SaveContext.h"
#include "TestData.h"
#include "db/Query.h"

#include <cmath>

namespace ExciseSaleFixture {

using namespace ExciseSaleGrid;
namespace PF = ExcisePurchaseFixture;

QStringList saleLine(int srNo, qint64 prdId, double qty, double rate, const QString& entry,
                     const QString& page, double perUnit)
{
    QStringList l(kColumns);
    l[kSerial] = QString::number(srNo);
    l[kProductId] = QString::number(prdId);
    l[kUnitId] = QStringLiteral("1");
    l[kQty] = QString::number(qty);
    l[kRate] = QString::number(rate, 'f', 2);
    // Duty stays out of amount and total: 4 at 105 with 2.50 a unit gives 420.00 in both and 10.00
    // in the duty total.
    l[kAmount] = l[kTotal] = QString::number(qty * rate, 'f', 2);
    l[kExPerUnit] = QString::number(perUnit, 'f', 2);
    l[kExTotal] = QString::number(qty * perUnit, 'f', 2);
    l[kEntry] = entry;
    l[kPage] = page;
    return l;
}

Entry::ProfileDocument invoice(const QList<QStringList>& lines, const QList<double>& rates, bool rounded,
                               qint64 id)
{
    const Entry::Profile p = ExciseSale::profile();
    Entry::ProfileDocument d;
    d.id = id;
    d.identity.prefix = QStringLiteral("XS");
    d.identity.docNo = 1;
    d.identity.date = d.identity.dueDate = QDate(2024, 5, 20);
    d.partyId = kSaleCustomer;
    d.lines = lines;
    d.footer.rates.fill(0.0, p.footer.size());
    d.footer.values.fill(0.0, p.footer.size());
    for (int i = 0; i < rates.size(); ++i)
        d.footer.rates[i] = rates[i];
    QList<Documents::ItemLine> items;
    for (const QStringList& l : lines) {
        Documents::ItemLine item;
        item.totAmount = item.amount = l.value(kAmount).toDouble();
        items << item;
    }
    // The rounding drops the fraction instead of going to the nearest rupee: 420.75 becomes 420,
    // or stays 420.75 when rounded is false.
    Entry::calcFooter(p, items, d.footer, [rounded](double net) { return rounded ? std::floor(net) : net; });
    d.boxValues.resize(p.headerBoxes.size());
    d.taxKind = 1;
    return d;
}

PF::Files saleFiles(TestDb& t, const QStringList& accounts)
{
    PF::Files f = PF::files(t);
    TestData::Masters(f.master)
        .account(kSaleCustomer, QStringLiteral("Kapoor Stores"), 12)
        .account(61, QStringLiteral("Discount Allowed"), 10)
        .account(71, QStringLiteral("VAT Output"), 8)
        .account(81, QStringLiteral("Freight Outward"), 10);
    // Unlike the purchase definition, this header is written even when accounts is empty; the
    // sales definition then has no lines.
    PF::definition(f.settings, ExciseSale::kDocId,
                   {{QStringLiteral("disc"), {1, QString(), 61}},
                    {QStringLiteral("vat"), {2, QStringLiteral("1"), 71}},
                    {QStringLiteral("frt"), {5, QString(), 81}}},
                   accounts);
    const qint64 purchase = PF::save(
        f, PF::voucher(ExcisePurchase::kPurchase, QStringLiteral("EP"), 1,
                       {PF::line(1, PF::kRice, 10, 50, QStringLiteral("E1"), QStringLiteral("P1"))}));
    // A refused purchase is only logged and the files are still returned, so a later failure over
    // stock may start here.
    if (purchase <= 0)
        qWarning("the purchase was not saved");
    return f;
}

qint64 saveInvoice(const PF::Files& f, const Entry::ProfileDocument& doc, QString* refusal,
                   const Entry::Settle& settle)
{
    // The purchase fixture's save() would not do here: it takes a positive party for a purchase.
    return PF::saveAs(f, ExciseSale::profile(), doc, refusal, settle);
}

bool removeInvoice(const PF::Files& f, qint64 id)
{
    const Entry::Profile p = ExciseSale::profile();
    // No delete guard is passed, unlike in the purchase fixture's remove().
    return Entry::remove(f.cn(), SaveContext::yearTwo(), Entry::documentKind(p), id, {},
                         [&](const Entry::Stored&) { p.removeInside(f.year, id); })
        .deleted;
}

} // namespace ExciseSaleFixture
