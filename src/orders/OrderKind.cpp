#include "OrderKind.h"

#include "FooterCalc.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "OrderGrid.h"
#include "db/Query.h"

namespace Orders {

namespace {

using Documents::ItemLine;
using Field = Documents::LineCalc::Field;

// The cell texts of the figures: a quantity as its shortest text, the rate with the window's
// decimals, every other figure with two.
QString orderKindPlain(double v, const Documents::LineCalcOptions&)
{
    return Documents::FooterCalc::plainText(v);
}

QString orderKindRate(double v, const Documents::LineCalcOptions& o)
{
    return LibFun01::FormatNumber(v, o.rateDecimals > 0 ? o.rateDecimals : 2);
}

QString orderKindMoney(double v, const Documents::LineCalcOptions&)
{
    return Documents::FooterCalc::moneyText(v);
}

// Gives the grid column its line figure, the figure typed there and its cell text.
void orderKindFigure(Entry::DocumentKind& kind, int number, double ItemLine::*figure,
                     std::optional<Field> field,
                     QString (*text)(double, const Documents::LineCalcOptions&) = orderKindMoney)
{
    if (number < 0)
        return;
    Entry::ItemColumn& c = kind.columns[number];
    c.figure = figure;
    c.field = field;
    c.text = text;
}

using Entry::StoredLine;
using LoadRule = std::function<QString(const StoredLine&)>;

QString orderKindFixed(double v, int decimals = 2)
{
    return LibFun01::FormatNumber(v, decimals);
}

// A stored figure read back with the decimals given, or in its shortest text (decimals 0).
LoadRule orderKindStored(const char* column, int decimals)
{
    const QString name = QLatin1String(column);
    return [name, decimals](const StoredLine& l) {
        return decimals > 0 ? orderKindFixed(l.number(name), decimals)
                            : Documents::FooterCalc::plainText(l.number(name));
    };
}

// A name of the masters file by the stored key; "" when it is gone.
LoadRule orderKindName(const char* sql, const char* key)
{
    const QString query = QLatin1String(sql);
    const QString name = QLatin1String(key);
    return [query, name](const StoredLine& l) {
        return db::scalar(l.source.master, query, {l.value(name).toLongLong()}).toString();
    };
}

// Stores the cell's leading number (a hidden key or a figure of any editor).
void orderKindNumber(Entry::ItemColumn& c, const char* stored, LoadRule load)
{
    const int number = c.grid.number;
    c.stored = QLatin1String(stored);
    c.write = [number](const QStringList& cells) {
        return QVariant(NumberText::leadingNumber(cells.value(number)));
    };
    c.load = std::move(load);
}

// What a document of the family stores of a line and how it comes back: the figures and keys in
// SPDet (the orders: SPOrdDet), the product's code, name and unit from the masters, its balance
// stock on the document's date, the amount and total worked out again (the orders also store
// their line total). frmDC's extra quantity (Qty4) always comes back as stored, whether its
// column is shown or not.
void orderKindStoredLines(Entry::DocumentKind& kind, const Variant& v, const ChallanSettings& settings)
{
    const FigureColumns& at = v.at;
    auto col = [&kind](int number) -> Entry::ItemColumn& { return kind.columns[number]; };
    const bool challan = v.docId == kChallan;
    // frmDC and frmGRN show a quantity with two decimals, the others as it is.
    const int qtyDecimals = v.docId == kChallan || v.docId == kGoodsReceived ? 2 : 0;
    const int rateDecimals = challan ? settings.rateDecimals() : 2;
    col(0).load = orderKindStored("SrNo", 0);
    col(1).load = orderKindName("select PrdCode from PrdMst where PrdId = ?", "PrdId");
    col(2).load = orderKindName("select PrdName from PrdMst where PrdId = ?", "PrdId");
    if (at.stock >= 0) {
        col(at.stock).load = [](const StoredLine& l) {
            const QDate d = l.source.date;
            return orderKindFixed(LibRG::GetProductStock(d, d, l.value(QStringLiteral("PrdId")).toLongLong(),
                                                         l.source.year, QStringLiteral("CL"),
                                                         l.source.companyId, l.source.yearId));
        };
    }
    if (challan)
        orderKindNumber(col(4), "Qty4", orderKindStored("Qty4", 2));
    orderKindNumber(col(at.qty), "Qty", orderKindStored("Qty", qtyDecimals));
    if (at.unitId >= 0) {
        const int unitCell = at.qty + 1; // every form shows the unit after the quantity
        col(unitCell).load = orderKindName("select UnitSName from UnitMst where UnitId = ?", "UnitId");
        orderKindNumber(col(at.unitId), "UnitId", orderKindStored("UnitId", 0));
    }
    orderKindNumber(col(at.rate), "Rate", orderKindStored("Rate", rateDecimals));
    col(at.amount).derived = true;
    col(at.amount).load = [](const StoredLine& l) {
        return orderKindFixed(l.number(QStringLiteral("Rate")) * l.number(QStringLiteral("Qty")));
    };
    if (at.discRate >= 0) {
        orderKindNumber(col(at.discRate), "Disc1Rate", orderKindStored("Disc1Rate", 2));
        orderKindNumber(col(at.discValue), "Disc1Val", orderKindStored("Disc1Val", 2));
    }
    if (at.taxRate >= 0) {
        orderKindNumber(col(at.taxRate), "Disc2Rate", orderKindStored("Disc2Rate", 2));
        orderKindNumber(col(at.taxValue), "Disc2Val", orderKindStored("Disc2Val", 2));
    }
    if (at.total >= 0) {
        col(at.total).derived = true;
        // With a tax column (frmDC, the quotation): amount - discount + tax of the cells just
        // written; without (frmDC171, the orders) from the stored figures.
        const bool taxed = at.taxValue >= 0;
        col(at.total).load = [taxed, at](const StoredLine& l) {
            if (taxed)
                return orderKindFixed(l.cell(at.amount) - l.cell(at.discValue) + l.cell(at.taxValue));
            return orderKindFixed(l.number(QStringLiteral("Rate")) * l.number(QStringLiteral("Qty")) -
                                  l.number(QStringLiteral("Disc1Val")));
        };
        // The orders keep the line total as shown.
        if (v.orderStore) {
            const int total = at.total;
            col(total).stored = QStringLiteral("PrdAmt");
            col(total).write = [total](const QStringList& cells) {
                return QVariant(NumberText::leadingNumber(cells.value(total)));
            };
        }
    }
    orderKindNumber(col(at.productId), "PrdId", orderKindStored("PrdId", 0));
    if (at.taxClassId >= 0) {
        const int taxClass = at.taxClassId;
        Entry::ItemColumn& c = col(taxClass);
        c.stored = QStringLiteral("PrdExt5");
        c.write = [taxClass](const QStringList& cells) { return QVariant(cells.value(taxClass).trimmed()); };
        c.load = [](const StoredLine& l) { return l.value(QStringLiteral("PrdExt5")).toString().left(2); };
    }
    if (v.orderStore) {
        // The figures an order line has no column for are stored 0, its unused texts empty.
        for (const char* zero : {"Disc2Rate", "Disc2Val", "ExRate", "ExPUnit", "EDRate", "EDVal", "STax1Rate",
                                 "STax1Val", "Qty1"})
            kind.fixedStored.append({QLatin1String(zero), 0});
        for (const char* empty : {"RgEntNo", "RgPgNo", "PrdExt3"})
            kind.fixedStored.append({QLatin1String(empty), QString()});
        return;
    }
    if (v.docId == kQuotation) {
        // The tax class's name from its code; a quotation's unused texts hold one blank.
        for (Entry::ItemColumn& c : kind.columns) {
            if (c.grid.objectName != QLatin1String("cmbPrdTax"))
                continue;
            c.derived = true;
            c.load = [taxClass = at.taxClassId](const StoredLine& l) {
                return Entry::ItemLists::taxTypeText(
                    qint64(NumberText::leadingNumber(l.cells.value(taxClass))));
            };
        }
        for (const char* zero : {"MrpRate", "ExRate", "ExPUnit", "Qty1", "Qty2", "Qty3", "Qty4"})
            kind.fixedStored.append({QLatin1String(zero), 0});
        for (const char* blank : {"RetlCode", "RgEntNo", "RgPgNo", "PrdExt3", "PrdExt4"})
            kind.fixedStored.append({QLatin1String(blank), QStringLiteral(" ")});
        return;
    }
    // The text columns the forms do not use are stored empty, not unknown.
    for (const char* empty : {"RgEntNo", "RgPgNo", "PrdExt3", "PrdExt4", "RetlCode"})
        kind.fixedStored.append({QLatin1String(empty), QString()});
    if (at.taxClassId < 0)
        kind.fixedStored.append({QStringLiteral("PrdExt5"), QString()});
}

} // namespace

const QList<Variant>& variants()
{
    // The two orders differ only in their names and footers.
    static const Variant salesOrder{.docId = kSalesOrder,
                                    .formName = "FrmSO",
                                    .caption = "Sales Order",
                                    .orderStore = true,
                                    .columnCount = 12,
                                    .at = {.qty = 3,
                                           .rate = 5,
                                           .amount = 6,
                                           .discRate = 7,
                                           .discValue = 8,
                                           .total = 9,
                                           .productId = 10,
                                           .unitId = 11},
                                    .checkedColumn = 9,
                                    .rowMessage = "Amount should not be less than or zero.",
                                    .footer = Footer::SalesOrder,
                                    .newPartyGroup = 5,
                                    .duplicateRefused = true,
                                    .amountChecked = true,
                                    .newQuestion = "Do you want to add new purchase voucher?",
                                    .heightTwips = 6855,
                                    .widthTwips = 11910,
                                    .leftTwips = 20};
    static const Variant purchaseOrder = [] {
        Variant v = salesOrder;
        v.docId = kPurchaseOrder;
        v.formName = "FrmPO";
        v.caption = "Purchase Order";
        v.footer = Footer::PurchaseOrder;
        return v;
    }();
    static const QList<Variant> all{
        {.docId = kChallan,
         .formName = "frmDC",
         .caption = "DC",
         .columnCount = 18,
         .at = {.qty = 5,
                .rate = 7,
                .amount = 8,
                .discRate = 9,
                .discValue = 10,
                .taxRate = 12,
                .taxValue = 13,
                .total = 14,
                .stock = 3,
                .productId = 15,
                .unitId = 16,
                .taxClassId = 17},
         .checkedColumn = 5,
         .rowMessage = "Quantity should not be zero.",
         .footer = Footer::Discounted,
         .dueDays = true,
         .dueDaysFromParty = true,
         .zeroRateTaken = true,
         .negativeDiscountRefused = true,
         .typedAmountAsWritten = true,
         .typedFiguresAsWritten = true,
         .seriesNoun = "DC",
         .heightTwips = 6660,
         .widthTwips = 11910,
         .leftTwips = 10},
        {.docId = kChallan171,
         .formName = "frmDC171",
         .caption = "DC",
         .columnCount = 10,
         .at = {.qty = 3, .rate = 4, .amount = 5, .discRate = 6, .discValue = 7, .total = 8, .productId = 9},
         .checkedColumn = 5,
         .rowMessage = "Amount should not be zero.",
         .dueDays = true,
         .dueDaysFromParty = true,
         .typedAmountAsWritten = true,
         .seriesNoun = "DC",
         .newQuestion = "Do you want to add new delivery challan?",
         .heightTwips = 6660,
         .widthTwips = 11910,
         .leftTwips = 10},
        {.docId = kGoodsReceived,
         .formName = "frmGRN",
         .caption = "GRN",
         .columnCount = 10,
         .at = {.qty = 4, .rate = 6, .amount = 7, .stock = 3, .productId = 8, .unitId = 9},
         .checkedColumn = 4,
         .rowMessage = "Quantity should not be zero.",
         .newPartyGroup = 5,
         .dueDays = true,
         .zeroRateTaken = true,
         .seriesNoun = "GRN",
         .newQuestion = "Do you want to add new GRN?",
         .heightTwips = 6660,
         .widthTwips = 11910,
         .leftTwips = 10},
        salesOrder,
        purchaseOrder,
        {.docId = kQuotation,
         .formName = "frmQuatation",
         .caption = "Quotation",
         .columnCount = 16,
         .at = {.qty = 3,
                .rate = 5,
                .amount = 6,
                .discRate = 7,
                .discValue = 8,
                .taxRate = 10,
                .taxValue = 11,
                .total = 12,
                .productId = 13,
                .unitId = 14,
                .taxClassId = 15},
         .checkedColumn = 6,
         .rowMessage = "Amount should not be zero.",
         .negativeDiscountRefused = true,
         .zeroChecks = false,
         .newQuestion = "Do you want to add new Quotation?",
         .typedNumberKeptOnNo = true,
         .heightTwips = 7050,
         .widthTwips = 11745,
         .topTwips = 50,
         .leftTwips = 150},
    };
    return all;
}

const Variant* variant(int docId)
{
    for (const Variant& v : variants()) {
        if (v.docId == docId)
            return &v;
    }
    return nullptr;
}

Entry::DocumentKind documentKind(int docId, const ChallanSettings& settings)
{
    Entry::DocumentKind kind;
    const Variant* v = variant(docId);
    if (!v)
        return kind;
    kind.docId = docId;
    kind.caption = QString::fromLatin1(v->caption);
    if (v->orderStore) {
        kind.store.header = QStringLiteral("SPOrd");
        kind.store.headerKey = QStringLiteral("SPOrdId");
        kind.store.lines = QStringLiteral("SPOrdDet");
        kind.store.lineKey = QStringLiteral("SpOrdDetId");
        kind.store.lineHeaderKey = QStringLiteral("SpOrdId");
    }
    for (const Documents::GridColumn& g : OrderGrid::columns(docId, settings)) {
        Entry::ItemColumn column;
        column.grid = g;
        kind.columns << column;
    }
    const FigureColumns& at = v->at;
    orderKindFigure(kind, at.qty, &ItemLine::qty, Field::Qty, orderKindPlain);
    orderKindFigure(kind, at.rate, &ItemLine::rate, Field::Rate, orderKindRate);
    orderKindFigure(kind, at.amount, &ItemLine::amount, Field::Amount);
    orderKindFigure(kind, at.discRate, &ItemLine::discRate, Field::DiscRate);
    orderKindFigure(kind, at.discValue, &ItemLine::discValue, Field::DiscValue);
    orderKindFigure(kind, at.taxRate, &ItemLine::taxRate, Field::TaxRate);
    orderKindFigure(kind, at.taxValue, &ItemLine::taxVal, Field::TaxVal);
    orderKindFigure(kind, at.total, &ItemLine::totAmount, std::nullopt);
    if (docId == kChallan)
        orderKindFigure(kind, 4, &ItemLine::qty1, Field::Qty1);

    // Challans issue stock and the goods received note takes it in; the orders and the quotation
    // move nothing. None of them posts to the accounts.
    if (docId == kChallan || docId == kChallan171 || docId == kGoodsReceived) {
        kind.posting.stock = true;
        kind.posting.side = docId == kGoodsReceived ? Entry::Side::Purchase : Entry::Side::Sale;
        kind.stockColumns = {0, at.productId, at.qty, at.unitId, at.rate};
    }
    orderKindStoredLines(kind, *v, settings);
    return kind;
}

} // namespace Orders
