/*
 * Creates masters, settings and year files for a test and puts excise purchase or opening stock
 * vouchers through the entry engine's own save and delete. The row texts made by line() go into
 * voucher(), which sums them into the footer, and save() or saveAs() turns the result into a save
 * request on the three connections. The profile of the document kind drives footer size, request
 * and delete guard, so one voucher must keep to one kind throughout. Nothing is kept between
 * calls: the files struct and the returned key carry the state.
 */
#include "ExcisePurchaseFixture.h"

#include "DocumentDelete.h"
#include "ExcisePurchase.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"
#include "SaveContext.h"
#include "TestData.h"
#include "db/Query.h"

namespace ExcisePurchaseFixture {

Files files(TestDb& t, const QStringList& accounts)
{
    Files f;
    f.master = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    f.settings = t.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
    f.year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
    // The ids here are referred to by number elsewhere: accounts 60 to 90 by the posting lines
    // below, and unit 1 by the unit cell that line() writes.
    TestData::Masters(f.master)
        .account(kSupplier, QStringLiteral("Sharma Traders"), 5,
                 {{QStringLiteral("ActUsrCode1"), QStringLiteral("SHA")}})
        .account(60, QStringLiteral("Discount Received"), 10)
        .account(70, QStringLiteral("VAT Input"), 8)
        .account(80, QStringLiteral("Surcharge Input"), 8)
        .account(90, QStringLiteral("TOT Input"), 8)
        .product(kRice, QStringLiteral("Rice"))
        .product(kWheat, QStringLiteral("Wheat"))
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 1,
             {{QStringLiteral("UnitSName"), QStringLiteral("Kg")}});
    // Without names not even the TaxSet1 header is written, so the settings file gets no
    // definition of the purchase kind.
    if (accounts.isEmpty())
        return f;
    definition(f.settings, ExcisePurchase::kPurchase,
               {{QStringLiteral("disc"), {1, QString(), 60}},
                {QStringLiteral("vat"), {2, QStringLiteral("1"), 70}},
                {QStringLiteral("sur"), {4, QString(), 80}},
                {QStringLiteral("tot"), {3, QString(), 90}}},
               accounts);
    return f;
}

void definition(const QSqlDatabase& settings, int docId, const QList<QPair<QString, QVariantList>>& lines,
                const QStringList& accounts)
{
    // One definition a kind: its key is the kind.
    db::exec(settings,
             QStringLiteral("insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (?, 1, 2, "
                            "'2024-04-01', ?)"),
             {docId, docId});
    // The header above is written whatever is asked for; names missing from accounts just add no
    // line. Each value list must hold three values, since the key is put in front to fill four
    // placeholders: for kind 1, vat binds 1, 2, "1" and 70.
    for (const auto& [name, values] : lines) {
        if (accounts.contains(name))
            db::exec(settings,
                     QStringLiteral(
                         "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (?, ?, ?, ?)"),
                     QVariantList{docId} + values);
    }
}

QStringList line(int srNo, qint64 prdId, double qty, double rate, const QString& entry, const QString& page)
{
    QStringList l(ExcisePurchase::kColumns);
    l[ExcisePurchase::kSerial] = QString::number(srNo);
    l[ExcisePurchase::kProductId] = QString::number(prdId);
    l[ExcisePurchase::kUnitId] = QStringLiteral("1");
    l[ExcisePurchase::kQty] = QString::number(qty);
    l[ExcisePurchase::kRate] = QString::number(rate, 'f', 2);
    // Worked out from the numbers passed in, not from the rounded cells: 3 at 33.333 shows a rate
    // of 33.33 but an amount of 100.00.
    l[ExcisePurchase::kAmount] = l[ExcisePurchase::kTotal] = QString::number(qty * rate, 'f', 2);
    l[ExcisePurchase::kEntry] = entry;
    l[ExcisePurchase::kPage] = page;
    return l;
}

Entry::ProfileDocument voucher(int docId, const QString& prefix, qint64 number,
                               const QList<QStringList>& lines, const QList<double>& rates)
{
    const Entry::Profile p = ExcisePurchase::profile(docId);
    Entry::ProfileDocument d;
    d.identity.prefix = prefix;
    d.identity.docNo = number;
    d.identity.date = d.identity.dueDate = QDate(2024, 5, 10);
    d.partyId = docId == ExcisePurchase::kPurchase ? kSupplier : 0;
    d.lines = lines;
    d.footer.rates.fill(0.0, p.footer.size());
    d.footer.values.fill(0.0, p.footer.size());
    // Rates fill the footer from the front; missing ones stay 0 and surplus ones are dropped.
    for (int i = 0; i < rates.size() && i < p.footer.size(); ++i)
        d.footer.rates[i] = rates[i];
    const Entry::DocumentKind kind = Entry::documentKind(p);
    QList<Documents::ItemLine> items;
    for (const QStringList& l : lines) {
        Documents::ItemLine item;
        item.amount = NumberText::leadingNumber(l.value(ExcisePurchase::kAmount));
        item.discValue = NumberText::leadingNumber(l.value(ExcisePurchase::kDisc1Val));
        item.disc2Val = NumberText::leadingNumber(l.value(ExcisePurchase::kDisc2Val));
        item.exciseVal = NumberText::leadingNumber(l.value(ExcisePurchase::kExTotal));
        item.ecVal = NumberText::leadingNumber(l.value(ExcisePurchase::kCessVal));
        items << item;
    }
    Entry::calcFooter(p, items, d.footer);
    d.boxValues = {QString(), QDate(), QString(), QDate()};
    return d;
}

qint64 save(const Files& f, const Entry::ProfileDocument& doc, QString* refusal, const Entry::Settle& settle)
{
    // The document does not carry its kind, so the party decides: a purchase whose party is set to
    // 0 would be saved as opening stock.
    const int docId = doc.partyId > 0 ? ExcisePurchase::kPurchase : ExcisePurchase::kOpeningStock;
    return saveAs(f, ExcisePurchase::profile(docId), doc, refusal, settle);
}

qint64 saveAs(const Files& f, const Entry::Profile& p, const Entry::ProfileDocument& doc, QString* refusal,
              const Entry::Settle& settle)
{
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Context ctx = SaveContext::yearTwo();
    const Entry::SaveResult r =
        Entry::save(f.cn(), ctx, kind, Entry::saveRequest(p, kind, ctx, f.cn(), doc), settle);
    // Written on success as well, so text from an earlier call does not linger.
    if (refusal)
        *refusal = r.refusal.text;
    return r.outcome == Entry::Outcome::Saved ? r.written.id : 0;
}

QString remove(const Files& f, int docId, qint64 spId)
{
    const Entry::Profile p = ExcisePurchase::profile(docId);
    const Entry::DeleteResult r = Entry::remove(
        f.cn(), SaveContext::yearTwo(), Entry::documentKind(p), spId, {},
        [&](const Entry::Stored&) { p.removeInside(f.year, spId); },
        [&](const Entry::Stored&) { return p.checkDelete(f.year, spId); });
    // Callers test for an empty text to see success, the reverse of the key that save() returns.
    return r.deleted ? QString() : r.refusal.text;
}

} // namespace ExcisePurchaseFixture
