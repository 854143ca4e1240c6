#include "SalesBillProfileFixture.h"

#include "SalesBillProfile.h"
#include "SaveContext.h"
#include "TwoInOneProfiles.h"

namespace SalesBillProfileFixture {

Entry::ProfileDocument bill(qint64 docNo, int lineCount, double qty, qint64 id,
                            const StaleEdit::Loaded& loaded)
{
    return document(Sales::salesBillProfile(), QStringLiteral("A"), docNo, lineCount, qty, id, loaded);
}

Entry::ProfileDocument document(const Entry::Profile& p, const QString& prefix, qint64 docNo, int lineCount,
                                double qty, qint64 id, const StaleEdit::Loaded& loaded)
{
    Entry::ProfileDocument d;
    d.id = id;
    d.loaded = loaded;
    d.identity.prefix = prefix;
    d.identity.docNo = docNo;
    d.identity.date = QDate(2024, 5, 10);
    d.identity.dueDate = d.identity.date;
    d.partyId = SalesSaveFixture::kParty;
    d.cash = true;
    QList<Documents::ItemLine> figures;
    for (int i = 1; i <= lineCount; ++i) {
        QStringList cells(p.columns.size());
        const QString amount = QString::number(qty * 10, 'f', 2);
        cells[p.column(Entry::kSerialKey)] = QString::number(i);
        cells[p.column(Entry::kQtyKey)] = QString::number(qty);
        cells[p.column(Entry::kRateKey)] = QStringLiteral("10.00");
        for (const int column : {p.column(QLatin1StringView("amount")), p.column(Entry::kTotalKey)})
            if (column >= 0)
                cells[column] = amount;
        cells[p.column(Entry::kProductKey)] =
            QString::number(i % 2 ? SalesSaveFixture::kProduct : SalesSaveFixture::kOtherProduct);
        if (p.column(Entry::kUnitKey) >= 0)
            cells[p.column(Entry::kUnitKey)] = QStringLiteral("1");
        d.lines << cells;
        Documents::ItemLine l;
        l.totAmount = qty * 10;
        figures << l;
    }
    d.footer.rates.fill(0.0, p.footer.size());
    d.footer.values.fill(0.0, p.footer.size());
    Entry::calcFooter(p, figures, d.footer);
    return d;
}

Entry::SaveResult save(const SalesSaveFixture::Files& f, const Entry::ProfileDocument& doc)
{
    return save(f, Sales::salesBillProfile(), doc);
}

Entry::SaveResult save(const SalesSaveFixture::Files& f, const Entry::Profile& p,
                       const Entry::ProfileDocument& doc)
{
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::Context ctx = SaveContext::yearTwo();
    return Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, doc), {});
}

} // namespace SalesBillProfileFixture

namespace SalesBillProfileFixture {

Entry::PairResult savePair(const SalesSaveFixture::Files& f, const Entry::ProfileDocument& bill,
                           const Entry::ProfileDocument& carried)
{
    const Entry::Profile p = Sales::twoInOneProfile(Sales::TwoInOne::Full);
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::DocumentKind attachedKind = Entry::documentKind(*p.attached);
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::Context ctx = SaveContext::yearTwo();
    return Entry::savePair(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, bill), attachedKind,
                           Entry::saveRequest(*p.attached, attachedKind, ctx, cn, carried), {});
}

Entry::DeleteResult removePair(const SalesSaveFixture::Files& f, qint64 id, const StaleEdit::Loaded& loaded)
{
    const Entry::Profile p = Sales::twoInOneProfile(Sales::TwoInOne::Full);
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::DocumentKind attachedKind = Entry::documentKind(*p.attached);
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::Context ctx = SaveContext::yearTwo();
    return Entry::remove(cn, ctx, kind, id, loaded, [&](const Entry::Stored& bill) {
        const Entry::Stored carried = Entry::readStored(cn.cnYear, attachedKind.store, bill.linkId);
        if (bill.linkId > 0 && carried.found && carried.docId == p.attached->docId)
            Entry::removeDocument(cn, ctx, attachedKind, carried, bill.linkId);
    });
}

} // namespace SalesBillProfileFixture
