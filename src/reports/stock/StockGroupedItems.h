// The main-group and sub-group frame every grouped stock screen draws around its product rows: a
// blue main-group heading and a magenta sub-group heading where a group starts, a blank row before
// each new group, "  Sub group Total" and "Main group Total" where one ends (a change of name; the
// end of the rows counts as an empty name) and the closing "Grand Total".
#pragma once

#include "StockScreen.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace StockScreen {

// `productRow(row)` is a product's own Item; `figures(row)` its figures, summed into the totals
// at `figureCells` (one cell per figure). Rows come sorted by main group, then sub group.
template <class Row, class ProductRow, class Figures>
QList<Item> groupedItems(const QList<Row>& rows, int columnCount, const QList<int>& figureCells,
                         const ProductRow& productRow, const Figures& figures)
{
    const QString blank = QStringLiteral(" ");
    const auto row = [&] { return QStringList(columnCount, blank); };
    QList<Item> items;
    const int n = int(figureCells.size());
    QList<double> sub(n, 0.0), main(n, 0.0), grand(n, 0.0);
    const auto total = [&](const QString& caption, QList<double>& sums, Tone tone) {
        Item t{row(), tone, true};
        t.texts[0] = caption;
        for (int i = 0; i < n; ++i)
            t.texts[figureCells[i]] = figure(sums[i]);
        items.append(t);
        sums.fill(0.0);
    };
    bool newMain = true, newSub = true;
    int details = 0;
    QString mainGroup, subGroup;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if ((newMain || newSub) && details > 0)
            items.append(Item{row()});
        if (newMain) {
            mainGroup = r.prdMnGrp.trimmed();
            Item head{row(), Tone::Blue, true};
            head.texts[0] = mainGroup;
            items.append(head);
        }
        if (newSub) {
            subGroup = r.prdSubGrp.trimmed();
            Item head{row(), Tone::Magenta, true};
            head.texts[0] = QStringLiteral("  ") + subGroup;
            items.append(head);
        }
        items.append(productRow(r));
        const QList<double> f = figures(r);
        for (int k = 0; k < n; ++k) {
            sub[k] += f[k];
            main[k] += f[k];
            grand[k] += f[k];
        }
        ++details;
        newMain = newSub = false;
        const bool last = i + 1 == rows.size();
        const QString nextSub = last ? QString() : rows[i + 1].prdSubGrp.trimmed();
        if (QString::compare(nextSub, subGroup, Qt::CaseInsensitive) != 0) {
            total(QStringLiteral("  Sub group Total"), sub, Tone::Magenta);
            newSub = true;
        }
        const QString nextMain = last ? QString() : rows[i + 1].prdMnGrp.trimmed();
        if (QString::compare(nextMain, mainGroup, Qt::CaseInsensitive) != 0) {
            total(QStringLiteral("Main group Total"), main, Tone::Blue);
            newMain = true;
        }
    }
    total(QStringLiteral("Grand Total"), grand, Tone::Plain);
    return items;
}

} // namespace StockScreen
