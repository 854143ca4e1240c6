/*
 * Lays out the rows of a profit run as display items in a single pass. Headings open when flags
 * left by the previous row say so, each row becomes one detail item, and totals close when the
 * next row belongs to another product or group. The rows must come sorted by main group, sub group
 * and product, and the mode must be the one the run was built with, since it decides how rate and
 * profit are read.
 */
#include "StockProfitScreen.h"

namespace StockScreen {

// Both modes keep the same 13 columns because profitItems fills cells by index. A column that a
// mode does not need gets width 0 instead of being left out, and the three id columns have width 0
// in both.
QList<Column> profitColumns(StockProfit::Mode mode)
{
    const bool sales = mode == StockProfit::Mode::AsPerSales;
    return {{QStringLiteral("Date"), 1100, false},
            {QStringLiteral("Doc No"), 1200, false},
            {QStringLiteral("Type"), 750, false},
            {QStringLiteral("Particulars"), 3000, false},
            {QStringLiteral("Rec Qty"), sales ? 0 : 1000, true},
            {sales ? QStringLiteral("Pur Rate") : QStringLiteral("Rec Rate"), 1000, true},
            {QStringLiteral("Isu Qty"), 1000, true},
            {QStringLiteral("Isu Rate"), 1000, true},
            {QStringLiteral("Bal Qty"), sales ? 0 : 1000, true},
            {QStringLiteral("Profit"), 1500, true},
            {QStringLiteral("TrnId"), 0, false},
            {QStringLiteral("DocId"), 0, false},
            {QStringLiteral("MdlId"), 0, false}};
}

QString profitHeading(const QDate& from, const QDate& to)
{
    return QStringLiteral(" Product wise profit  From : ") + from.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" To : ") + to.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ");
}

QList<Item> profitItems(const QList<StockProfit::Row>& rows, StockProfit::Mode mode)
{
    const bool sales = mode == StockProfit::Mode::AsPerSales;
    const QString blank = QStringLiteral(" ");
    // The 13 cells must match the number of entries in profitColumns.
    const auto row = [&] { return QStringList(13, blank); };
    // Zero and negative figures are shown as a blank.
    const auto shownAbove0 = [&](double v) { return v > 0 ? figure(v) : blank; };
    QList<Item> items;
    bool newMain = true, newSub = true, newProduct = true;
    int details = 0;
    QString mainGroup, subGroup;
    // Each array holds received quantity, issued quantity and profit, in that order.
    double prd[3] = {0, 0, 0}, sub[3] = {0, 0, 0}, main[3] = {0, 0, 0}, grand = 0;
    // Appends a total line and zeroes the sums, so the same array can serve the next product or
    // group. Anything still needed from the sums must be taken before the call.
    const auto total = [&](const QString& caption, double* sums, Tone tone, bool bold) {
        Item t{row(), tone, bold};
        t.texts[3] = caption;
        t.texts[4] = figure(sums[0]);
        t.texts[6] = figure(sums[1]);
        t.texts[9] = figure(sums[2]);
        items.append(t);
        sums[0] = sums[1] = sums[2] = 0;
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const StockProfit::Row& r = rows[i];
        // A blank line parts a new heading from the rows above it; the first heading of the list
        // gets none.
        if ((newMain || newSub || newProduct) && details > 0)
            items.append(Item{row()});
        if (newMain) {
            mainGroup = r.prdMnGrp.trimmed();
            Item head{row(), Tone::Plain, true};
            head.texts[3] = mainGroup;
            items.append(head);
        }
        if (newSub) {
            subGroup = r.prdSubGrp.trimmed();
            Item head{row(), Tone::Magenta, true};
            head.texts[3] = subGroup;
            items.append(head);
        }
        if (newProduct) {
            Item head{row(), Tone::Blue};
            head.texts[3] = r.prdName.trimmed();
            items.append(head);
        }
        const bool opening = r.docType.trimmed().toUpper() == QLatin1String("OPST");
        const double received = sales ? r.rctQty : (opening ? r.opQty : r.rctQty);
        // The sales mode reads the unit cost from the profit field. The ledger has one rate per
        // row and puts it under issue when something was issued, otherwise under receipt, which
        // covers the opening row too.
        const double receiptRate = sales ? r.profit : (r.isuQty == 0 ? r.rate : 0.0);
        const double issueRate = sales ? r.rate : (r.isuQty != 0 ? r.rate : 0.0);
        const double value = sales ? StockProfit::saleProfit(r) : r.profit;
        // In the ledger this is also the running figure shown on the row: an opening of -50
        // followed by a sale worth 80 shows -50, then 30. The grand total therefore adds the row's
        // value and not this sum.
        prd[2] += value;
        grand += value;
        Item d{row()};
        d.texts[0] = r.docDate.toString(QStringLiteral("dd-MM-yyyy"));
        d.texts[1] = r.docNo;
        d.texts[2] = r.docType;
        d.texts[3] = r.partyName.trimmed();
        d.texts[4] = shownAbove0(received);
        d.texts[5] = shownAbove0(receiptRate);
        d.texts[6] = shownAbove0(r.isuQty);
        d.texts[7] = shownAbove0(issueRate);
        d.texts[8] = r.hasBalance ? figure(r.clStk) : blank;
        // "All Transactions" shows the product's profit so far; a sale its own.
        d.texts[9] = figure(sales ? value : prd[2]);
        d.texts[10] = QString::number(r.trnId);
        d.texts[11] = QString::number(r.docId);
        d.texts[12] = QStringLiteral("0");
        d.trnId = r.trnId;
        d.docId = r.docId;
        items.append(d);
        // The opening row has a RctQty of 0, so its quantity appears on its own line but not in
        // the received totals.
        for (double* sums : {prd, sub, main}) {
            sums[0] += r.rctQty;
            sums[1] += r.isuQty;
        }
        ++details;
        newMain = newSub = newProduct = false;
        const bool last = i + 1 == rows.size();
        // The product's profit passes to both group sums here, once per product, and before
        // total() clears it. Product, sub group and main group then close from the inside out.
        if (last || rows[i + 1].prdId != r.prdId) {
            sub[2] += prd[2];
            main[2] += prd[2];
            total(QStringLiteral("Product Total"), prd, Tone::Blue, false);
            newProduct = true;
        }
        const QString nextSub = last ? QString() : rows[i + 1].prdSubGrp.trimmed();
        if (QString::compare(nextSub, subGroup, Qt::CaseInsensitive) != 0) {
            total(QStringLiteral("Sub Group Total"), sub, Tone::Magenta, true);
            newSub = true;
        }
        const QString nextMain = last ? QString() : rows[i + 1].prdMnGrp.trimmed();
        if (QString::compare(nextMain, mainGroup, Qt::CaseInsensitive) != 0) {
            total(QStringLiteral("Main Group Total"), main, Tone::Plain, true);
            newMain = true;
        }
    }
    // Added for an empty list too, which then shows a total of 0. Zero counts as not negative and
    // gets the green tone.
    items.append(Item{row()});
    Item closing{row(), Tone::Plain, true};
    closing.texts[3] = QStringLiteral(" Total Profit");
    closing.texts[9] = figure(grand);
    closing.toneColumn = 9;
    closing.cellTone = grand < 0 ? Tone::Red : Tone::DarkGreen;
    items.append(closing);
    return items;
}

} // namespace StockScreen
