// A document of a profile as its window holds it, for the tests that save one without a window
// (several processes sharing a folder): lines of the quantity given at rate 10.00, the two products
// in turn, and the footer the profile works out of them.
#pragma once

#include "LineCalc.h"
#include "VariantProfile.h"

#include <functional>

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

// A line of a form that taxes each line: product, quantity, rate and tax rate. The form adds the
// line's tax on top of its amount whatever the company's setting.
struct TaxedLine
{
    qint64 product = 0;
    double qty = 0;
    double rate = 0;
    double taxRate = 0;
};

// The document's lines made the lines given as the form works them out (amount, its tax of the
// kind VAT, code 1, and the total), and its footer worked out again without charges, the net
// rounded by round.
inline void setTaxedLines(const Entry::Profile& p, Entry::ProfileDocument& d, const QList<TaxedLine>& lines,
                          const std::function<double(double)>& round)
{
    using Documents::LineCalc::money;
    const QStringList blank = d.lines.value(0, QStringList(p.columns.size()));
    d.lines.clear();
    QList<Documents::ItemLine> items;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TaxedLine& t = lines.at(i);
        Documents::ItemLine l;
        l.prdId = t.product;
        l.qty = t.qty;
        l.rate = t.rate;
        l.amount = l.subTot = money(t.qty * t.rate);
        l.taxRate = t.taxRate;
        l.taxVal = money(l.amount * t.taxRate / 100.0);
        l.totAmount = money(l.amount + l.taxVal);
        QStringList cells = blank;
        const auto put = [&p, &cells](QLatin1StringView key, const QString& text) {
            if (const int c = p.column(key); c >= 0)
                cells[c] = text;
        };
        put(Entry::kSerialKey, QString::number(i + 1));
        put(Entry::kProductKey, QString::number(t.product));
        put(Entry::kQtyKey, QString::number(t.qty));
        put(Entry::kRateKey, QString::number(t.rate, 'f', 2));
        put(QLatin1StringView("amount"), QString::number(l.amount, 'f', 2));
        put(QLatin1StringView("taxRate"), QString::number(t.taxRate, 'f', 2));
        // The cash memo names its tax value's column so, the bill forms "taxValue".
        for (const char* key : {"taxVal", "taxValue"})
            put(QLatin1StringView(key), QString::number(l.taxVal, 'f', 2));
        put(Entry::kTotalKey, QString::number(l.totAmount, 'f', 2));
        put(Entry::kTaxKindKey, QStringLiteral("VAT"));
        put(Entry::kTaxCodeKey, QStringLiteral("1"));
        d.lines << cells;
        items << l;
    }
    d.footer.rates.fill(0.0, p.footer.size());
    d.footer.values.fill(0.0, p.footer.size());
    d.footer.typed = -1;
    Entry::calcFooter(p, items, d.footer, round);
}

} // namespace ProfileDocuments
