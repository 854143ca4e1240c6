/*
 * Gives the purchase grid's columns their rules for storing and loading a line. addStored walks a
 * kind's columns and sets closures on them: write turns the line's cells into a stored value, load
 * turns a stored line into the cell's text. The settings are read while the closures are built, so
 * a kind follows changed settings only after another addStored. lineRow builds the row to save
 * from the kind and appends the columns that need the header, the settings or a second cell.
 * hiddenValues reads a stored line directly and tells whether the present settings hide part of
 * it.
 */
#include "PurchaseColumns.h"

#include "FooterCalc.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "PurchaseGrid.h"
#include "Rounding.h"

namespace PurchaseColumns {

namespace {

namespace G = PurchaseGrid;
using Entry::StoredLine;

QString purchaseColumnsFixed(double v, int decimals = 2)
{
    return LibFun01::FormatNumber(v, decimals);
}

QString purchaseColumnsPlain(double v)
{
    return Documents::FooterCalc::plainText(v);
}

// A stored figure shown with two decimals, or `hidden` when the settings hide its column.
std::function<QString(const StoredLine&)> purchaseColumnsFigure(const QString& stored, bool shown,
                                                                const QString& hidden, int decimals = 2)
{
    // The captures are copies because the closure outlives this call. A hidden column returns its
    // constant without reading the line.
    return [stored, shown, hidden, decimals](const StoredLine& l) {
        return shown ? purchaseColumnsFixed(l.number(stored), decimals) : hidden;
    };
}

// For columns that no setting hides, so there is no constant to fall back on.
std::function<QString(const StoredLine&)> purchaseColumnsAsStored(const QString& stored)
{
    return [stored](const StoredLine& l) { return purchaseColumnsPlain(l.number(stored)); };
}

// Quantity times rate less the first and third discounts and the second discount's cell.
double purchaseColumnsNetOfDiscounts(const StoredLine& l)
{
    // The second discount comes from its cell and not from Disc3Val, so one the settings hide
    // takes nothing off. Rate 100, quantity 10, a first discount of 50, a third of 20 and a hidden
    // second give 930.
    return l.number(QStringLiteral("Rate")) * l.number(QStringLiteral("Qty")) -
           l.number(QStringLiteral("Disc1Val")) - l.number(QStringLiteral("DiscVal3")) -
           l.cell(G::kDisc2Value);
}

} // namespace

double cell(const QStringList& cells, int column)
{
    // value() gives an empty string for a column past the end, so a short line reads as 0 there
    // instead of failing.
    return NumberText::leadingNumber(cells.value(column));
}

void addStored(Entry::DocumentKind& kind, const Purchase::PurchaseSettings& s)
{
    const QString zero = QStringLiteral("0");
    const QString zeroMoney = QStringLiteral("0.00");
    // The tests differ: excise and the second discount show only at 1, the extra charge at
    // anything but 0, the line tax at anything but 1. hiddenValues repeats the tests for excise,
    // the extra charge and the second discount, so a change here has to be made there too.
    const bool excise = s.intExciseCols == 1;
    const bool footerTax = s.intTaxPlace == 1;
    const bool extra = s.intExtraValCol != 0;
    const bool disc2 = s.intDisc2Cols == 1;
    const bool noDisc = s.intDiscOpt == 4;
    for (Entry::ItemColumn& c : kind.columns) {
        // The grid number both picks the rule below and serves as the index into the line's cells
        // when the column is written.
        const int n = c.grid.number;
        // Ties a numeric column to its stored column in both directions; columns stored as text,
        // or not stored, set their members themselves. It holds c by reference and is good only
        // within this turn of the loop, while the closures it leaves on the column copy what they
        // need.
        auto store = [&c, n](const char* column, std::function<QString(const StoredLine&)> load,
                             bool whole = false) {
            c.stored = QString::fromLatin1(column);
            c.write = [n, whole](const QStringList& cells) {
                const double v = cell(cells, n);
                // Ids are written as whole numbers; the cast drops the fraction, so 12.9 is stored
                // as 12.
                return whole ? QVariant(qint64(v)) : QVariant(v);
            };
            c.load = std::move(load);
        };
        switch (n) {
        case G::kSerial:
            // SrNo is written with every line (Entry::storedLine).
            c.load = [](const StoredLine& l) { return l.value(QStringLiteral("SrNo")).toString(); };
            break;
        case G::kQty4:
            store("Qty4", purchaseColumnsFigure(QStringLiteral("Qty4"), s.intQty4Col != 0, zero));
            break;
        case G::kDocQty:
            store("Qty1", purchaseColumnsFigure(QStringLiteral("Qty1"), true, zero));
            break;
        case G::kQty:
            store("Qty", purchaseColumnsFigure(QStringLiteral("Qty"), true, zero));
            break;
        case G::kFreeQty:
            // The option is copied into the closure when it is built. With any option but 1 the
            // cell shows 0 even where the line has a stored free quantity.
            store("Qty3", [free = s.intFreeQtyOpt == 1](const StoredLine& l) {
                return free ? purchaseColumnsPlain(l.number(QStringLiteral("Qty3"))) : QStringLiteral("0");
            });
            break;
        case G::kShortQty:
            // The shortage is worked out from three cells: 10 on the document with 8 received and
            // 1 free is 1 short. More goods than the document states give a negative figure.
            c.derived = true;
            c.load = [](const StoredLine& l) {
                return purchaseColumnsFixed(l.cell(G::kDocQty) - l.cell(G::kQty) - l.cell(G::kFreeQty));
            };
            break;
        case G::kRate:
            // The rate is the only figure here whose number of decimals comes from the settings.
            store("Rate", purchaseColumnsFigure(QStringLiteral("Rate"), true, zero, s.rateDecimals()));
            break;
        case G::kAmount:
            // The amount gets no stored column here and is rebuilt on loading: rate 12.5 times
            // quantity 4 shows 50.
            c.load = [](const StoredLine& l) {
                return purchaseColumnsFixed(l.number(QStringLiteral("Rate")) *
                                            l.number(QStringLiteral("Qty")));
            };
            break;
        case G::kDiscRate:
            store("Disc1Rate", purchaseColumnsFigure(QStringLiteral("Disc1Rate"), !noDisc, zeroMoney, 3));
            break;
        case G::kDiscValue:
            store("Disc1Val", purchaseColumnsFigure(QStringLiteral("Disc1Val"), !noDisc, zeroMoney));
            break;
        // Disc3Rate and Disc3Val belong to the second discount, DiscRate3 and DiscVal3 to the
        // third. Mixing up the near-alike names would exchange the two discounts on stored lines.
        case G::kDisc2Rate:
            store("Disc3Rate", purchaseColumnsFigure(QStringLiteral("Disc3Rate"), disc2, zeroMoney));
            break;
        case G::kDisc2Value:
            store("Disc3Val", purchaseColumnsFigure(QStringLiteral("Disc3Val"), disc2, zeroMoney));
            break;
        case G::kDisc3Rate:
            store("DiscRate3", purchaseColumnsAsStored(QStringLiteral("DiscRate3")));
            break;
        case G::kDisc3Value:
            store("DiscVal3", purchaseColumnsAsStored(QStringLiteral("DiscVal3")));
            break;
        case G::kExumRate:
            store("ExumRate", purchaseColumnsFigure(QStringLiteral("ExumRate"), true, zero));
            break;
        case G::kSubTotal:
            c.derived = true;
            c.load = [exum = s.intExumOpt != 2](const StoredLine& l) {
                const double base = purchaseColumnsNetOfDiscounts(l);
                // Taken from the cells, so duties and extra charges that the settings hide add 0.
                const double duties = l.cell(G::kExciseValue) + l.cell(G::kEcValue) +
                                      l.cell(G::kHECessValue) + l.cell(G::kExtraValue);
                if (!exum)
                    return purchaseColumnsFixed(base + duties);
                // The exempted part is a rate per unit: on a base of 1000, a rate of 20 for 10
                // units takes off 200, and duties of 50 bring the subtotal to 850.
                const double exempted =
                    l.number(QStringLiteral("ExumRate")) * l.number(QStringLiteral("Qty"));
                // Once the exemption reaches the base the subtotal is 0 and the duties are left
                // out as well, so it can not go negative through the exemption.
                return exempted >= base ? QStringLiteral("0.00")
                                        : purchaseColumnsFixed(base - exempted + duties);
            };
            break;
        // The six excise columns from here to kHECessValue hang on one setting and are shown or
        // hidden together.
        case G::kExciseRate:
            store("ExRate", purchaseColumnsFigure(QStringLiteral("ExRate"), excise, zero));
            break;
        case G::kExciseValue:
            store("ExVal", purchaseColumnsFigure(QStringLiteral("ExVal"), excise, zero));
            break;
        case G::kEcRate:
            store("EduRate", purchaseColumnsFigure(QStringLiteral("EduRate"), excise, zero));
            break;
        case G::kEcValue:
            store("EduVal", purchaseColumnsFigure(QStringLiteral("EduVal"), excise, zero));
            break;
        case G::kHECessRate:
        case G::kHECessValue: {
            const QString stored =
                n == G::kHECessRate ? QStringLiteral("HECessRate") : QStringLiteral("HECessVal");
            // The column name is needed twice: store takes it for writing, and the closure keeps
            // its own copy for reading.
            store(n == G::kHECessRate ? "HECessRate" : "HECessVal", [stored, excise](const StoredLine& l) {
                return excise ? purchaseColumnsPlain(l.number(stored)) : QStringLiteral("0");
            });
            break;
        }
        // With the tax in the footer, the line's own tax cells show 0.
        case G::kTaxRate:
            store("Disc2Rate", purchaseColumnsFigure(QStringLiteral("Disc2Rate"), !footerTax, zero));
            break;
        case G::kTaxValue:
            store("Disc2Val", purchaseColumnsFigure(QStringLiteral("Disc2Val"), !footerTax, zero));
            break;
        case G::kExtraRate:
            store("InsRate", purchaseColumnsFigure(QStringLiteral("InsRate"), extra, zero));
            break;
        case G::kExtraValue:
            store("InsVal", purchaseColumnsFigure(QStringLiteral("InsVal"), extra, zero));
            break;
        case G::kTotal:
            c.derived = true;
            c.load = [](const StoredLine& l) {
                // Stored figures and cells are mixed on purpose of the settings: the second
                // discount and the excise values count as their cells show them, so hidden ones
                // add or take nothing.
                const double v = l.number(QStringLiteral("Rate")) * l.number(QStringLiteral("Qty")) -
                                 l.number(QStringLiteral("Disc1Val")) + l.number(QStringLiteral("Disc2Val")) -
                                 l.number(QStringLiteral("DiscVal3")) - l.cell(G::kDisc2Value) +
                                 l.cell(G::kExciseValue) + l.cell(G::kEcValue) + l.cell(G::kHECessValue);
                // Only the sum before the extra charge is rounded; the charge is added as stored.
                // A sum of 10.126 with a charge of 5 gives 15.13.
                return purchaseColumnsPlain(Rounding::halfAwayFromZero(v, 2) +
                                            l.number(QStringLiteral("InsVal")));
            };
            break;
        case G::kSalesRate:
            store("SalRate", purchaseColumnsFigure(QStringLiteral("SalRate"), true, zero));
            break;
        case G::kMrp:
            store("MrpRate", purchaseColumnsFigure(QStringLiteral("MrpRate"), true, zero));
            break;
        case G::kGrnNo:
            // The number is stored with a blank behind it, which an empty cell gets too, and load
            // trims it off again. Code that compares LnkDocNo has to allow for that blank.
            c.stored = QStringLiteral("LnkDocNo");
            c.write = [](const QStringList& cells) {
                return QVariant(cells.value(G::kGrnNo) + QLatin1Char(' '));
            };
            c.load = [](const StoredLine& l) {
                return l.value(QStringLiteral("LnkDocNo")).toString().trimmed();
            };
            break;
        case G::kRemarks:
            c.stored = QStringLiteral("PrdExt4");
            // Remarks are cut to 35 characters without a message, so longer text comes back
            // shortened.
            c.write = [](const QStringList& cells) { return QVariant(cells.value(G::kRemarks).left(35)); };
            c.load = [](const StoredLine& l) { return l.value(QStringLiteral("PrdExt4")).toString(); };
            break;
        case G::kProductId:
            store("PrdId", purchaseColumnsAsStored(QStringLiteral("PrdId")), true);
            break;
        case G::kUnitId:
            store("UnitId", purchaseColumnsAsStored(QStringLiteral("UnitId")), true);
            break;
        case G::kTaxType:
            // The name of the line's tax class (VAT, CST, ...), "" for none.
            c.load = [](const StoredLine& l) {
                // An empty PrdExt5, as lineRow writes with the tax in the footer, reads as class
                // 0.
                return Entry::ItemLists::taxTypeText(
                    qint64(NumberText::leadingNumber(l.value(QStringLiteral("PrdExt5")).toString().left(2))));
            };
            break;
        case G::kTaxTypeId:
            // The tax class is the first two characters of PrdExt5 (written by lineRow).
            c.load = [](const StoredLine& l) {
                return purchaseColumnsPlain(
                    NumberText::leadingNumber(l.value(QStringLiteral("PrdExt5")).toString().left(2)));
            };
            break;
        case G::kGrnId:
            store(
                "LnkTrnId",
                [](const StoredLine& l) {
                    // An id of 0 or less shows as an empty cell. An empty cell is written back as
                    // 0, so a line without a link stays without one over load and save.
                    const qint64 id = l.value(QStringLiteral("LnkTrnId")).toLongLong();
                    return id > 0 ? QString::number(id) : QString();
                },
                true);
            break;
        // Columns without a case keep the rules the kind came with.
        default:
            break;
        }
    }
    // Assigned as a whole, so fixed columns set on the kind before this call are replaced.
    kind.fixedStored = {{QStringLiteral("Qty2"), 0},
                        {QStringLiteral("SubRate"), 0},
                        {QStringLiteral("RgPgNo"), QString()},
                        {QStringLiteral("PrdExt3"), QString()}};
}

DocumentWriter::Row lineRow(const Entry::DocumentKind& kind, const Purchase::PurchaseSettings& settings,
                            const QStringList& cells, qint64 headerId, int srNo, const QString& batchCode)
{
    DocumentWriter::Row row = Entry::storedLine(kind, cells, headerId, srNo);
    // The excise per unit is spread over the received quantity alone, free goods left out: excise
    // of 50 on 8 received is 6.25. The test for 0 below keeps the division from a line that has
    // only free goods.
    const double received = cell(cells, G::kQty);
    // These columns follow the kind's own in the row. The tax class goes in as the trimmed cell
    // text, and the load rules of kTaxType and kTaxTypeId take it back from the first two
    // characters.
    row << DocumentWriter::Row{
        {QStringLiteral("RetlCode"), cell(cells, G::kExumRate) > 0 ? batchCode : QString()},
        {QStringLiteral("RgEntNo"), QString()},
        {QStringLiteral("ExPUnit"), received != 0 ? cell(cells, G::kExciseValue) / received : 0.0},
        {QStringLiteral("PrdExt5"),
         settings.intTaxPlace == 1 ? QString() : cells.value(G::kTaxTypeId).trimmed()}};
    return row;
}

bool hiddenValues(const Purchase::PurchaseSettings& s, const QSqlRecord& stored)
{
    // A null or empty column counts as a value, just as a figure above 0 does; only 0, a negative
    // figure or text that is no number counts as nothing.
    auto above = [&stored](const char* column) {
        const QVariant v = stored.value(QString::fromLatin1(column));
        return v.isNull() || v.toString().isEmpty() || v.toDouble() > 0;
    };
    // One hit in a hidden group is enough. Excise is judged by its two rates ExRate and EduRate,
    // not by its values.
    return (s.intDisc2Cols != 1 && above("Disc3Val")) ||
           (s.intExciseCols != 1 && (above("ExRate") || above("EduRate"))) ||
           (s.intExtraValCol == 0 && above("InsVal"));
}

} // namespace PurchaseColumns
