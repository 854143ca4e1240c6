/*
 * Turns ledger lines and stock position rows into ready text cells, column lists and heading
 * strings. A cell belongs to its header by position alone, so the indexes used by each item
 * function must match the order in its column function. The two ledger builders walk the lines
 * once and compare neighbours to place headings and totals, so lines of one product or group have
 * to arrive together. The position builder leaves that walk to groupedItems and only supplies the
 * cells and the figures to sum.
 */
#include "StockScreen.h"

#include "LibFun01Format.h"
#include "StockGroupedItems.h"

namespace StockScreen {

QString figure(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

QList<Column> partyColumns()
{
    // Ten columns for the ten cells partyItems makes; moving one here means changing its index
    // there.
    return {{QStringLiteral("Product Name"), 4500, false}, {QStringLiteral("Date"), 1500, false},
            {QStringLiteral("Doc No"), 1200, false},       {QStringLiteral("Type"), 750, false},
            {QStringLiteral("Recd Qty"), 1000, true},      {QStringLiteral("Isud Qty"), 1000, true},
            {QStringLiteral("Bal Qty"), 1000, true},       {QStringLiteral("TrnId"), 0, false},
            {QStringLiteral("DocId"), 0, false},           {QStringLiteral("MdlId"), 0, false}};
}

QList<Item> partyItems(const QList<StockLedger::Line>& lines)
{
    const QString blank = QStringLiteral(" ");
    // Each call gives a fresh row of single-space cells, so cells left unset below still exist.
    const auto row = [&] { return QStringList(10, blank); };
    QList<Item> items;
    // The product sums are zeroed at each product's last line; the grand sums run through to the
    // end.
    double prdRct = 0, prdIsu = 0, grandRct = 0, grandIsu = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const StockLedger::Line& l = lines[i];
        // The test for i == 0 comes first, so lines[i - 1] is never read before the start.
        // Products are told apart by id, so two products with the same name still get separate
        // headers.
        if (i == 0 || lines[i - 1].prdId != l.prdId) {
            if (i > 0)
                items.append(Item{row()});
            Item head{row(), Tone::Blue};
            head.texts[0] = blank + l.prdName.trimmed();
            // On a header row the unit stands in the "Recd Qty" column, above the quantities it
            // applies to.
            head.texts[4] = l.unit.trimmed();
            items.append(head);
        }
        // An opening line carries its quantity in opQty and counts as received. With an opening of
        // 10, a receipt of 5 and an issue of 3, the product total shows 15.00 received and 3.00
        // issued.
        const double received = l.isOpening() ? l.opQty : l.rctQty.value_or(0);
        const double issued = l.isuQty.value_or(0);
        Item d{row()};
        d.texts[1] = l.docDate.toString(QStringLiteral("dd-MMM-yyyy"));
        d.texts[2] = l.docNo;
        d.texts[3] = l.docType;
        // Only the cell is blanked when the quantity is not above 0; the value itself is still
        // added to the sums below.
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
        // The end test comes first, so lines[i + 1] is read only when there is a next line.
        if (i + 1 == lines.size() || lines[i + 1].prdId != l.prdId) {
            Item total{row(), Tone::Blue};
            total.texts[0] = QStringLiteral("Product Total");
            total.texts[4] = figure(prdRct);
            total.texts[5] = figure(prdIsu);
            items.append(total);
            prdRct = prdIsu = 0;
        }
    }
    // Added outside the loop, so an empty list of lines still gives one row, with 0.00 in both
    // columns.
    Item grand{row(), Tone::Plain, true};
    grand.texts[0] = QStringLiteral("Grand Total");
    grand.texts[4] = figure(grandRct);
    grand.texts[5] = figure(grandIsu);
    items.append(grand);
    return items;
}

QList<Column> positionColumns()
{
    return {{QStringLiteral("Product"), 4500, false},  {QStringLiteral("Prod Code"), 1200, false},
            {QStringLiteral("Location"), 2000, false}, {QStringLiteral("Unit"), 700, false},
            {QStringLiteral("Bal Stock"), 1100, true}, {QStringLiteral("Min level"), 950, true},
            {QStringLiteral("Dificit"), 1000, true},   {QStringLiteral("Max level"), 950, true},
            {QStringLiteral("Over stk"), 1000, true},  {QStringLiteral("PrdId"), 0, false}};
}

QString positionHeading(const QDate& asOn)
{
    return QStringLiteral(" Stock position  As On Date : ") + asOn.toString(QStringLiteral("dd/MM/yyyy"));
}

QList<Item> positionItems(const QList<StockPosition::Row>& rows)
{
    const QString blank = QStringLiteral(" ");
    const auto shownAbove0 = [&](double v) { return v > 0 ? figure(v) : blank; };
    // Columns 4, 6 and 8 are balance, shortfall and excess; the last callback must return its
    // three values in that same order.
    return groupedItems(
        rows, 10, {4, 6, 8},
        [&](const StockPosition::Row& r) {
            Item d{QStringList(10, blank)};
            // The indent is put on after trimming, otherwise trimmed() would remove it.
            d.texts[0] = QStringLiteral("    ") + r.prdName.trimmed();
            d.texts[1] = r.prdCode.trimmed();
            d.texts[2] = r.location.trimmed();
            d.texts[3] = r.unit;
            // Unlike the other figures, a negative balance is shown: -3 gives -3.00, and only 0 is
            // blank.
            d.texts[4] = r.balStk != 0 ? figure(r.balStk) : blank;
            d.texts[5] = shownAbove0(r.minLevel);
            d.texts[6] = shownAbove0(r.dificit);
            d.texts[7] = shownAbove0(r.maxLevel);
            d.texts[8] = shownAbove0(r.overStk);
            d.texts[9] = QString::number(r.prdId);
            return d;
        },
        [](const StockPosition::Row& r) {
            // These are the raw values, not the cell texts, so a figure shown as blank is still
            // passed on.
            return QList<double>{r.balStk, r.dificit, r.overStk};
        });
}

QList<Column> ledgerColumns()
{
    // Twelve columns for the twelve cells of ledgerItems; "Particulars", index 3, also takes the
    // headings and total captions.
    return {{QStringLiteral("Date"), 1100, false},   {QStringLiteral("Doc No"), 1200, false},
            {QStringLiteral("Type"), 750, false},    {QStringLiteral("Particulars"), 3000, false},
            {QStringLiteral("Rec Qty"), 1000, true}, {QStringLiteral("Rec Rate"), 1000, true},
            {QStringLiteral("Isu Qty"), 1000, true}, {QStringLiteral("Isu Rate"), 1000, true},
            {QStringLiteral("Bal Qty"), 1000, true}, {QStringLiteral("TrnId"), 0, false},
            {QStringLiteral("DocId"), 0, false},     {QStringLiteral("MdlId"), 0, false}};
}

QString ledgerHeading(const QDate& from, const QDate& to)
{
    return QStringLiteral(" Stock Ledger  From : ") + from.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" To : ") + to.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ");
}

QString partyHeading(const QDate& from, const QDate& to)
{
    return QStringLiteral(" Partywise Stock Ledger  From : ") + from.toString(QStringLiteral("dd-MMM-yyyy")) +
           QStringLiteral(" To : ") + to.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral("  ");
}

QList<Item> ledgerItems(const QList<StockLedger::Line>& lines)
{
    const QString blank = QStringLiteral(" ");
    const auto row = [&] { return QStringList(12, blank); };
    const auto shownAbove0 = [&](double v) { return v > 0 ? figure(v) : blank; };
    QList<Item> items;
    // All three start true so the first line opens every heading. After that they are set at the
    // end of one line, by looking at the next, and acted on when that next line begins.
    bool newMain = true, newSub = true, newProduct = true;
    int details = 0;
    QString mainGroup, subGroup;
    double prdRct = 0, prdIsu = 0, subRct = 0, subIsu = 0, mainRct = 0, mainIsu = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const StockLedger::Line& l = lines[i];
        // One blank row parts the blocks, however many headings follow; details is still 0 at the
        // first line, so the list doesn't open with a blank.
        if ((newMain || newSub || newProduct) && details > 0)
            items.append(Item{row()});
        if (newMain) {
            // The trimmed name is kept for the closing test below, and the heading shows the
            // spelling of the group's first line.
            mainGroup = l.prdMnGrp.trimmed();
            Item head{row(), Tone::Plain, true};
            head.texts[3] = mainGroup;
            items.append(head);
        }
        if (newSub) {
            subGroup = l.prdSubGrp.trimmed();
            Item head{row(), Tone::Magenta, true};
            head.texts[3] = subGroup;
            items.append(head);
        }
        if (newProduct) {
            Item head{row(), Tone::Blue};
            head.texts[3] = l.prdName.trimmed();
            items.append(head);
        }
        const double rct = l.rctQty.value_or(0);
        const double isu = l.isuQty.value_or(0);
        const bool opening = l.docType.trimmed().toUpper() == QLatin1String("OPST");
        Item d{row()};
        d.texts[0] = l.docDate.toString(QStringLiteral("dd/MM/yyyy"));
        d.texts[1] = l.docNo;
        d.texts[2] = l.docType;
        d.texts[3] = l.partyName.trimmed();
        d.texts[4] = shownAbove0(opening ? l.opQty : rct);
        // A line has a single rate, placed by whether it issues anything: a rate of 12.5 goes
        // under "Rec Rate" when isu is 0 and under "Isu Rate" when isu is 4.
        d.texts[5] = isu == 0 ? shownAbove0(l.rate) : blank;
        d.texts[6] = shownAbove0(isu);
        d.texts[7] = isu != 0 ? shownAbove0(l.rate) : blank;
        // A line of a kind that moves no stock has no balance of its own.
        d.texts[8] = l.clStk ? figure(*l.clStk) : blank;
        d.texts[9] = QString::number(l.trnId);
        d.texts[10] = QString::number(l.docId);
        d.texts[11] = QString::number(l.mdlId);
        d.trnId = l.trnId;
        d.docId = l.docId;
        items.append(d);
        // Each line is added to all three levels at once, so a level can be zeroed at its own
        // close without disturbing the others.
        prdRct += rct;
        subRct += rct;
        mainRct += rct;
        prdIsu += isu;
        subIsu += isu;
        mainIsu += isu;
        ++details;
        newMain = newSub = newProduct = false;

        const bool last = i + 1 == lines.size();
        // Captions go under "Particulars" and the sums under the two quantity columns; the rate
        // and balance cells stay blank.
        const auto total = [&](const QString& caption, double r, double s, Tone tone, bool bold) {
            Item t{row(), tone, bold};
            t.texts[3] = caption;
            t.texts[4] = figure(r);
            t.texts[6] = figure(s);
            items.append(t);
        };
        // Products close on a change of id, and before the groups, so the totals come out from the
        // inside: product, sub group, main group.
        if (last || lines[i + 1].prdId != l.prdId) {
            total(QStringLiteral("Product Total"), prdRct, prdIsu, Tone::Blue, false);
            prdRct = prdIsu = 0;
            newProduct = true;
        }
        // Groups close on a change of name only; the end of the run counts as an empty name.
        const QString nextSub = last ? QString() : lines[i + 1].prdSubGrp.trimmed();
        // Case and outer blanks don't split a group: "Oils" followed by "OILS " stays one sub
        // group with one total.
        if (QString::compare(nextSub, subGroup, Qt::CaseInsensitive) != 0) {
            total(QStringLiteral("Sub Group Total"), subRct, subIsu, Tone::Magenta, true);
            subRct = subIsu = 0;
            newSub = true;
        }
        const QString nextMain = last ? QString() : lines[i + 1].prdMnGrp.trimmed();
        if (QString::compare(nextMain, mainGroup, Qt::CaseInsensitive) != 0) {
            total(QStringLiteral("Main Group Total"), mainRct, mainIsu, Tone::Plain, true);
            mainRct = mainIsu = 0;
            newMain = true;
        }
    }
    // No lines give an empty list here, as no total is made outside the loop.
    return items;
}

} // namespace StockScreen
