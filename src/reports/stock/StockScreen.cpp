#include "StockScreen.h"

#include "LibFun01Format.h"

namespace StockScreen {

QString figure(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

QList<Column> partyColumns()
{
    return {{QStringLiteral("Product Name"), 4500, false}, {QStringLiteral("Date"), 1500, false},
            {QStringLiteral("Doc No"), 1200, false},       {QStringLiteral("Type"), 750, false},
            {QStringLiteral("Recd Qty"), 1000, true},      {QStringLiteral("Isud Qty"), 1000, true},
            {QStringLiteral("Bal Qty"), 1000, true},       {QStringLiteral("TrnId"), 0, false},
            {QStringLiteral("DocId"), 0, false},           {QStringLiteral("MdlId"), 0, false}};
}

QList<Item> partyItems(const QList<StockLedger::Line>& lines)
{
    const QString blank = QStringLiteral(" ");
    const auto row = [&] { return QStringList(10, blank); };
    QList<Item> items;
    double prdRct = 0, prdIsu = 0, grandRct = 0, grandIsu = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const StockLedger::Line& l = lines[i];
        if (i == 0 || lines[i - 1].prdId != l.prdId) {
            if (i > 0)
                items.append(Item{row()});
            Item head{row(), Tone::Blue};
            head.texts[0] = blank + l.prdName.trimmed();
            head.texts[4] = l.unit.trimmed();
            items.append(head);
        }
        const double received = l.isOpening() ? l.opQty : l.rctQty.value_or(0);
        const double issued = l.isuQty.value_or(0);
        Item d{row()};
        d.texts[1] = l.docDate.toString(QStringLiteral("dd-MMM-yyyy"));
        d.texts[2] = l.docNo;
        d.texts[3] = l.docType;
        d.texts[4] = received > 0 ? figure(received) : blank;
        d.texts[5] = issued > 0 ? figure(issued) : blank;
        // A line of a kind that moves no stock has no balance of its own.
        d.texts[6] = l.clStk ? figure(*l.clStk) : blank;
        d.texts[7] = QString::number(l.trnId);
        d.texts[8] = QString::number(l.docId);
        d.texts[9] = QString::number(l.mdlId);
        d.trnId = l.trnId;
        d.docId = l.docId;
        items.append(d);
        prdRct += received;
        prdIsu += issued;
        grandRct += received;
        grandIsu += issued;
        if (i + 1 == lines.size() || lines[i + 1].prdId != l.prdId) {
            Item total{row(), Tone::Blue};
            total.texts[0] = QStringLiteral("Product Total");
            total.texts[4] = figure(prdRct);
            total.texts[5] = figure(prdIsu);
            items.append(total);
            prdRct = prdIsu = 0;
        }
    }
    Item grand{row(), Tone::Plain, true};
    grand.texts[0] = QStringLiteral("Grand Total");
    grand.texts[4] = figure(grandRct);
    grand.texts[5] = figure(grandIsu);
    items.append(grand);
    return items;
}

} // namespace StockScreen
