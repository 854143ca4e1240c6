// A document of a profile as its window holds it, for the tests that save one without a window
// (several processes sharing a folder): lines of the quantity given at rate 10.00, the two products
// in turn, and the footer the profile works out of them.
#pragma once

#include "VariantProfile.h"

namespace ProfileDocuments {

struct Lines
{
    int count = 1;
    double qty = 1;
    qint64 product = 0; // odd lines
    qint64 other = 0;   // even lines
};

// The document under prefix and number on date for party; id: the document it rewrites (0 a new
// one), with the mark read when it was shown.
inline Entry::ProfileDocument document(const Entry::Profile& p, const QString& prefix, qint64 docNo,
                                       const QDate& date, qint64 party, const Lines& lines, qint64 id = 0,
                                       const StaleEdit::Loaded& loaded = {})
{
    Entry::ProfileDocument d;
    d.id = id;
    d.loaded = loaded;
    d.identity.prefix = prefix;
    d.identity.docNo = docNo;
    d.identity.date = date;
    d.identity.dueDate = date;
    d.partyId = party;
    QList<Documents::ItemLine> figures;
    for (int i = 1; i <= lines.count; ++i) {
        QStringList cells(p.columns.size());
        const QString amount = QString::number(lines.qty * 10, 'f', 2);
        cells[p.column(Entry::kSerialKey)] = QString::number(i);
        cells[p.column(Entry::kQtyKey)] = QString::number(lines.qty);
        cells[p.column(Entry::kRateKey)] = QStringLiteral("10.00");
        for (const int column : {p.column(QLatin1StringView("amount")), p.column(Entry::kTotalKey)})
            if (column >= 0)
                cells[column] = amount;
        cells[p.column(Entry::kProductKey)] = QString::number(i % 2 ? lines.product : lines.other);
        if (p.column(Entry::kUnitKey) >= 0)
            cells[p.column(Entry::kUnitKey)] = QStringLiteral("1");
        d.lines << cells;
        Documents::ItemLine l;
        l.totAmount = lines.qty * 10;
        figures << l;
    }
    d.footer.rates.fill(0.0, p.footer.size());
    d.footer.values.fill(0.0, p.footer.size());
    Entry::calcFooter(p, figures, d.footer);
    return d;
}

} // namespace ProfileDocuments
