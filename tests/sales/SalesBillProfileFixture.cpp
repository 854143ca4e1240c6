#include "SalesBillProfileFixture.h"

#include "SalesBillProfile.h"
#include "SaveContext.h"

namespace SalesBillProfileFixture {

Entry::ProfileDocument bill(qint64 docNo, int lineCount, double qty, qint64 id,
                            const StaleEdit::Loaded& loaded)
{
    const Entry::Profile p = Sales::salesBillProfile();
    Entry::ProfileDocument d;
    d.id = id;
    d.loaded = loaded;
    d.identity.prefix = QStringLiteral("A");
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
        cells[p.column(QLatin1StringView("amount"))] = amount;
        cells[p.column(Entry::kTotalKey)] = amount;
        cells[p.column(Entry::kProductKey)] =
            QString::number(i % 2 ? SalesSaveFixture::kProduct : SalesSaveFixture::kOtherProduct);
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
    const Entry::Profile p = Sales::salesBillProfile();
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Connections cn{f.year, f.master, f.settings};
    const Entry::Context ctx = SaveContext::yearTwo();
    return Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, doc), {});
}

} // namespace SalesBillProfileFixture
