#include "SalesColumns.h"

#include "BatchPickStore.h"
#include "FooterCalc.h"
#include "Globals.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "Rounding.h"
#include "SalesGrid.h"
#include "SalesSave.h"
#include "db/Query.h"

#include <cmath>

namespace Sales {

namespace {

using Documents::ItemLine;
using Documents::LineCalc::Field;
using Entry::ItemColumn;
using Entry::StoredLine;
namespace G = SalesGrid;

// Cell texts of a loaded line: two decimals (or as many as asked), or a plain number as the grid
// writes it ("30", "2.5").
QString columnsFixed(double v, int decimals = 2)
{
    return LibFun01::FormatNumber(v, decimals);
}

QString columnsPlain(double v)
{
    return QString::number(v, 'g', 15);
}

// Two decimals, or the figure as it is when it holds more (a taxable value less an exempted value).
QString columnsMoney(double value)
{
    return Documents::LineCalc::money(value) == value ? Documents::FooterCalc::moneyText(value)
                                                      : Documents::FooterCalc::plainText(value);
}

QString columnsPlainText(double v, const Documents::LineCalcOptions&)
{
    return Documents::FooterCalc::plainText(v);
}

QString columnsMoneyText(double v, const Documents::LineCalcOptions&)
{
    return columnsMoney(v);
}

// A rounded duty shows whole rupees; a typed one keeps its paise.
QString columnsDutyText(double v, const Documents::LineCalcOptions& o)
{
    return o.roundTaxes && v == std::floor(v) ? Documents::FooterCalc::plainText(v) : columnsMoney(v);
}

QString columnsTaxText(double v, const Documents::LineCalcOptions& o)
{
    return o.taxPlace == 1 ? QStringLiteral("0") : columnsDutyText(v, o);
}

QString columnsRateText(double v, const Documents::LineCalcOptions& o)
{
    return QString::number(v, 'f', o.rateDecimals > 0 ? o.rateDecimals : 2);
}

std::function<QVariant(const QStringList&)> columnsNumber(int col)
{
    return [col](const QStringList& cells) { return QVariant(SalesSave::cell(cells, col)); };
}

std::function<QVariant(const QStringList&)> columnsWhole(int col)
{
    return [col](const QStringList& cells) { return QVariant(qint64(SalesSave::cell(cells, col))); };
}

std::function<QVariant(const QStringList&)> columnsText(int col)
{
    return [col](const QStringList& cells) { return QVariant(cells.value(col)); };
}

std::function<QString(const StoredLine&)> columnsStoredFixed(const char* column, int decimals = 2)
{
    const QString name = QLatin1String(column);
    return [name, decimals](const StoredLine& l) { return columnsFixed(l.number(name), decimals); };
}

std::function<QString(const StoredLine&)> columnsStoredPlain(const char* column)
{
    const QString name = QLatin1String(column);
    return [name](const StoredLine& l) { return columnsPlain(l.number(name)); };
}

std::function<QString(const StoredLine&)> columnsStoredText(const char* column)
{
    const QString name = QLatin1String(column);
    return [name](const StoredLine& l) { return l.value(name).toString(); };
}

std::function<QString(const StoredLine&)> columnsName(const char* sql, const char* key)
{
    const QString query = QLatin1String(sql);
    const QString name = QLatin1String(key);
    return [query, name](const StoredLine& l) {
        return db::scalar(l.source.master, query, {l.value(name).toLongLong()}).toString();
    };
}

// The amount of a stored line: stored rate (per stock unit) times quantity, unrounded.
double columnsAmount(const StoredLine& l)
{
    return l.number(QStringLiteral("Rate")) * l.number(QStringLiteral("Qty"));
}

// The tax kind code of a stored line: the number the first two characters of PrdExt5 begin with
// ("1X" is 1, as every reader of the field takes it); 0 when it is null.
int columnsTaxCode(const StoredLine& l)
{
    const QVariant ext5 = l.value(QStringLiteral("PrdExt5"));
    return ext5.isNull() ? 0 : int(NumberText::leadingNumber(ext5.toString().left(2)));
}

// What lies between a line's discounted amount and its total besides the tax: the second discount
// lowers it; excise, cesses and the add column raise it.
double columnsExtras(const StoredLine& l)
{
    return -l.cell(G::kDisc2Value) + l.cell(22) + l.cell(24) + l.cell(G::kHECessValue) + l.cell(G::kAddValue);
}

} // namespace

QString rowTaxText(int code)
{
    // The row tax list of the sales window: the kinds of tax a line can carry.
    switch (code) {
    case 1:
        return QStringLiteral("VAT");
    case 2:
        return QStringLiteral("CST");
    case 3:
        return QStringLiteral("LST");
    case 4:
        return QStringLiteral("RST");
    case 10:
        return QStringLiteral("S.T.");
    case 11:
        return QStringLiteral("URD");
    default:
        return QString();
    }
}

QList<ItemColumn> itemColumns(const InvoiceSettings& s, bool orderWindow, const ColumnLoad& how)
{
    const QList<Documents::GridColumn> grid = G::columns(s, orderWindow);
    QList<ItemColumn> c;
    for (const Documents::GridColumn& g : grid) {
        ItemColumn column;
        column.grid = g;
        c << column;
    }
    auto figure = [&c](int col, double ItemLine::*member, std::optional<Field> field,
                       QString (*text)(double, const Documents::LineCalcOptions&) = columnsMoneyText,
                       bool computed = false) {
        c[col].figure = member;
        c[col].field = field;
        c[col].text = text;
        c[col].computed = computed;
    };
    auto stored = [&c](int col, const char* name, std::function<QVariant(const QStringList&)> write,
                       std::function<QString(const StoredLine&)> load) {
        c[col].stored = QLatin1String(name);
        c[col].write = std::move(write);
        c[col].load = std::move(load);
    };
    auto loaded = [&c](int col, std::function<QString(const StoredLine&)> load, bool derived = false) {
        c[col].load = std::move(load);
        c[col].derived = derived;
    };
    const bool footerTax = s.intTaxPlace == 1;
    const bool taxPerProduct = !footerTax;
    const bool exum = s.intExumRateOption == 1;
    const bool pickTaxInclusive = s.intTaxPickMode == 3;

    loaded(G::kSerial, columnsStoredText("SrNo"));
    loaded(G::kCode, columnsName("select PrdCode from PrdMst where PrdId = ?", "PrdId"));
    loaded(G::kProduct, columnsName("select PrdName from PrdMst where PrdId = ?", "PrdId"));
    loaded(G::kStock, [](const StoredLine& l) {
        if (!l.source.closingStock)
            return QString();
        const QDate d = l.source.date;
        return columnsFixed(LibRG::GetProductStock(d, d, l.value(QStringLiteral("PrdId")).toLongLong(),
                                                   l.source.year, QStringLiteral("Cl"), l.source.companyId,
                                                   l.source.yearId));
    });
    stored(G::kBatch, "RgEntNo", columnsText(G::kBatch), columnsStoredText("RgEntNo"));
    c[G::kBatch].copies = {QStringLiteral("RetlCode")};
    // A quantity the settings hide keeps its stored figure, so that a save of the loaded document
    // writes it back rather than 0.
    stored(G::kQty1, "Qty4", columnsNumber(G::kQty1), columnsStoredFixed("Qty4"));
    figure(G::kQty1, &ItemLine::qty1, Field::Qty1, columnsPlainText);
    stored(G::kQty, "Qty", columnsNumber(G::kQty), columnsStoredFixed("Qty"));
    figure(G::kQty, &ItemLine::qty, Field::Qty, columnsPlainText);
    stored(G::kFreeQty, "Qty3", columnsNumber(G::kFreeQty), columnsStoredPlain("Qty3"));
    figure(G::kFreeQty, &ItemLine::freeQty, Field::FreeQty, columnsPlainText);
    loaded(G::kUnit, columnsName("select UnitSName from UnitMst where UnitId = ?", "UnitId"));
    stored(G::kLitres, "Qty2", columnsNumber(G::kLitres), columnsStoredPlain("Qty2"));
    figure(G::kLitres, &ItemLine::ltr, std::nullopt, columnsPlainText);
    // The rate is stored per stock unit; a line with a rate factor shows the price of that many.
    stored(
        G::kRate, "Rate", [](const QStringList& cells) { return QVariant(SalesSave::stockRate(cells)); },
        [decimals = s.rateDecimals()](const StoredLine& l) {
            const double factor = l.number(QStringLiteral("RateFac"));
            const QString shown = columnsFixed(l.number(QStringLiteral("Rate")), decimals);
            return factor > 0 ? columnsPlain(factor * shown.toDouble()) : shown;
        });
    figure(G::kRate, &ItemLine::rate, Field::Rate, columnsRateText);
    stored(G::kSubRate, "SubRate", columnsNumber(G::kSubRate), columnsStoredFixed("SubRate"));
    figure(G::kSubRate, &ItemLine::subRate, std::nullopt);
    stored(G::kMrp, "MrpRate", columnsNumber(G::kMrp), columnsStoredFixed("MrpRate"));
    figure(G::kMrp, &ItemLine::mrp, Field::Mrp);
    stored(G::kBasicRate, "InsRate", columnsNumber(G::kBasicRate), columnsStoredFixed("InsRate"));
    figure(G::kBasicRate, &ItemLine::basicRate, Field::BasicRate);
    loaded(G::kAmount, [](const StoredLine& l) { return columnsFixed(columnsAmount(l)); });
    figure(G::kAmount, &ItemLine::amount, Field::Amount, columnsMoneyText, true);
    stored(G::kDiscRate, "Disc1Rate", columnsNumber(G::kDiscRate), columnsStoredFixed("Disc1Rate", 3));
    figure(G::kDiscRate, &ItemLine::discRate, Field::DiscRate);
    stored(G::kDiscValue, "Disc1Val", columnsNumber(G::kDiscValue), columnsStoredFixed("Disc1Val"));
    figure(G::kDiscValue, &ItemLine::discValue, Field::DiscValue, columnsMoneyText, true);
    stored(
        G::kExumRate, "ExumRate",
        exum ? columnsNumber(G::kExumRate) : [](const QStringList&) { return QVariant(0.0); },
        [](const StoredLine& l) {
            return columnsFixed(l.value(QStringLiteral("ExumRate")).toString().toDouble());
        });
    figure(G::kExumRate, &ItemLine::exumRate, std::nullopt);
    // A second discount the settings do not show is read back as none (SalesLoad reports it).
    const bool disc2 = s.intShowDisc2 == 1;
    stored(G::kDisc2Rate, "Disc3Rate", columnsNumber(G::kDisc2Rate), [disc2](const StoredLine& l) {
        return disc2 ? columnsFixed(l.number(QStringLiteral("Disc3Rate"))) : QStringLiteral("0.00");
    });
    figure(G::kDisc2Rate, &ItemLine::disc2Rate, Field::Disc2Rate);
    stored(G::kDisc2Value, "Disc3Val", columnsNumber(G::kDisc2Value), [disc2](const StoredLine& l) {
        return disc2 ? columnsFixed(l.number(QStringLiteral("Disc3Val"))) : QStringLiteral("0.00");
    });
    figure(G::kDisc2Value, &ItemLine::disc2Val, Field::Disc2Val, columnsMoneyText, true);
    // The taxable value: amount less both discounts, plus the duties and the add column when the
    // exempted rate is not used, else less quantity × exempted rate (0 when that is not above 0).
    loaded(
        G::kSubTotal,
        [exumOff = s.intExumRateOption == 2](const StoredLine& l) {
            const double taxable = columnsAmount(l) - l.number(QStringLiteral("Disc1Val")) -
                                   l.number(QStringLiteral("Disc3Val"));
            if (exumOff)
                return columnsFixed(taxable + l.cell(22) + l.cell(24) + l.cell(G::kHECessValue) +
                                    l.cell(G::kAddValue));
            const double exempt =
                l.value(QStringLiteral("ExumRate")).toString().toDouble() * l.number(QStringLiteral("Qty"));
            return taxable > exempt ? columnsFixed(taxable - exempt) : QStringLiteral("0.00");
        },
        true);
    figure(G::kSubTotal, &ItemLine::subTot, std::nullopt, columnsMoneyText, true);
    stored(G::kExciseRate, "ExRate", columnsNumber(G::kExciseRate), columnsStoredFixed("ExRate"));
    figure(G::kExciseRate, &ItemLine::exciseRate, Field::ExciseRate);
    stored(22, "ExVal", columnsNumber(22), columnsStoredFixed("ExVal"));
    figure(22, &ItemLine::exciseVal, Field::ExciseVal, columnsDutyText, true);
    stored(23, "EduRate", columnsNumber(23), columnsStoredFixed("EduRate"));
    figure(23, &ItemLine::ecRate, Field::EcRate);
    stored(24, "EduVal", columnsNumber(24), columnsStoredFixed("EduVal"));
    figure(24, &ItemLine::ecVal, Field::EcVal, columnsDutyText, true);
    stored(25, "HECessRate", columnsNumber(25), columnsStoredPlain("HECessRate"));
    figure(25, &ItemLine::heCessRate, Field::HeCessRate);
    stored(G::kHECessValue, "HECessVal", columnsNumber(G::kHECessValue), columnsStoredPlain("HECessVal"));
    figure(G::kHECessValue, &ItemLine::heCessVal, Field::HeCessVal, columnsDutyText, true);
    stored(G::kAddRate, "Col1Rate", columnsNumber(G::kAddRate), columnsStoredFixed("Col1Rate"));
    figure(G::kAddRate, &ItemLine::addRate, Field::AddRate);
    stored(G::kAddValue, "Col1Val", columnsNumber(G::kAddValue), columnsStoredFixed("Col1Val"));
    figure(G::kAddValue, &ItemLine::addVal, Field::AddVal, columnsMoneyText, true);
    loaded(G::kTaxType, [taxText = how.taxText](const StoredLine& l) {
        // No tax kind stored (NULL, or the "" a save writes for none) shows "0".
        return l.value(QStringLiteral("PrdExt5")).toString().trimmed().isEmpty() ? QStringLiteral("0")
                                                                                 : taxText(columnsTaxCode(l));
    });
    stored(G::kTaxRate, "Disc2Rate", columnsNumber(G::kTaxRate), [footerTax](const StoredLine& l) {
        return footerTax ? QStringLiteral("0") : columnsFixed(l.number(QStringLiteral("Disc2Rate")));
    });
    figure(G::kTaxRate, &ItemLine::taxRate, Field::TaxRate);
    // With tax in the footer a line holds none; a copied line's tax is worked out again from its rate.
    stored(G::kTaxValue, "Disc2Val", columnsNumber(G::kTaxValue),
           [footerTax, pickTaxInclusive, copy = how.copy, round = s.intRoundTaxes == 1](const StoredLine& l) {
               if (footerTax)
                   return QStringLiteral("0");
               double tax = l.number(QStringLiteral("Disc2Val"));
               if (copy && !pickTaxInclusive) {
                   tax = (l.cell(G::kAmount) - l.cell(G::kDiscValue) + columnsExtras(l)) *
                         l.cell(G::kTaxRate) / 100.0;
                   if (round)
                       tax = Rounding::halfEven(tax, 0);
               }
               return columnsFixed(tax);
           });
    c[G::kTaxValue].derived = true;
    figure(G::kTaxValue, &ItemLine::taxVal, Field::TaxVal, columnsTaxText, true);
    stored(G::kAdminCharge, "InsVal", columnsNumber(G::kAdminCharge),
           [shown = !footerTax && pickTaxInclusive](const StoredLine& l) {
               return shown ? columnsFixed(l.number(QStringLiteral("InsVal"))) : QString();
           });
    figure(G::kAdminCharge, &ItemLine::adminChrg, std::nullopt);
    // A tax-inclusive line's total holds its tax already; otherwise the line's tax is added.
    loaded(
        G::kTotal,
        [withTax = !footerTax && !pickTaxInclusive](const StoredLine& l) {
            const double net = columnsAmount(l) - l.number(QStringLiteral("Disc1Val")) + columnsExtras(l);
            return columnsFixed(withTax ? net + l.cell(G::kTaxValue) : net);
        },
        true);
    figure(G::kTotal, &ItemLine::totAmount, std::nullopt, columnsMoneyText, true);
    stored(
        G::kRemarks, "PrdExt3",
        [](const QStringList& cells) { return QVariant(cells.value(G::kRemarks).left(35)); },
        columnsStoredText("PrdExt3"));
    stored(
        G::kChallanNo, "LnkDocNo",
        [](const QStringList& cells) {
            return QVariant(QString(cells.value(G::kChallanNo) + QLatin1Char(' ')).left(20));
        },
        [](const StoredLine& l) { return l.value(QStringLiteral("LnkDocNo")).toString().trimmed(); });
    stored(G::kProductId, "PrdId", columnsWhole(G::kProductId), [](const StoredLine& l) {
        return QString::number(l.value(QStringLiteral("PrdId")).toLongLong());
    });
    stored(G::kUnitId, "UnitId", columnsWhole(G::kUnitId), [](const StoredLine& l) {
        return QString::number(l.value(QStringLiteral("UnitId")).toLongLong());
    });
    // The batch a line drew on is found by its movement (PrdEntDet); an order draws on none.
    loaded(G::kBatchId, [orders = how.orders](const StoredLine& l) {
        if (orders)
            return QStringLiteral("0");
        const Entry::LineSource& src = l.source;
        return QString::number(
            db::scalar(
                src.year,
                QStringLiteral("select PrdEntId from PrdEntDet where NewId = ? and OldId = ? and "
                               "SpId = ? and SpDetId = ?"),
                {src.companyId, src.yearId, src.headerId, l.value(QStringLiteral("SpDetId")).toLongLong()})
                .toLongLong());
    });
    // What of the batch the line may take: the batch's balance with this document's own issue
    // given back (godown 1, the open location), so an edited line may keep or lower its quantity.
    loaded(G::kBatchBalance, [orders = how.orders](const StoredLine& l) {
        const qint64 batch = qint64(l.cell(G::kBatchId));
        if (orders || batch <= 0)
            return QStringLiteral("0");
        const Entry::LineSource& src = l.source;
        BatchPickStore::Place place;
        place.companyId = src.companyId;
        place.yearId = src.yearId;
        place.godown = 1;
        place.location = g().intLocId;
        place.yearTo = g().dtYearTo;
        const double balance = BatchPickStore::balance(src.year, batch, src.date, place);
        return columnsPlain(balance + l.number(QStringLiteral("Qty")) + l.number(QStringLiteral("Qty3")));
    });
    figure(G::kBatchBalance, &ItemLine::batchBalance, std::nullopt, columnsPlainText);
    stored(
        G::kTaxTypeId, "PrdExt5",
        [taxPerProduct](const QStringList& cells) {
            // No tax kind (an empty cell, or the "0" a line without one loads with) stores "".
            const QString id = cells.value(G::kTaxTypeId).trimmed();
            return QVariant(taxPerProduct && id != u"0" ? id : QString());
        },
        [](const StoredLine& l) { return QString::number(columnsTaxCode(l)); });
    stored(G::kChallanId, "LnkTrnId", columnsWhole(G::kChallanId), columnsStoredText("LnkTrnId"));
    stored(
        G::kRateFactor, "RateFac",
        [](const QStringList& cells) {
            const double factor = SalesSave::cell(cells, G::kRateFactor);
            return QVariant(factor > 0 ? factor : 0.0);
        },
        [](const StoredLine& l) {
            const double factor = l.number(QStringLiteral("RateFac"));
            return columnsPlain(factor > 0 ? factor : 0);
        });
    figure(G::kRateFactor, &ItemLine::rateFac, std::nullopt, columnsPlainText);
    return c;
}

const QList<ItemColumn>& figureColumns()
{
    static const QList<ItemColumn> columns = itemColumns(InvoiceSettings(), false);
    return columns;
}

DocumentWriter::Row fixedStored()
{
    return {{QStringLiteral("ExPUnit"), 0},         {QStringLiteral("RgPgNo"), QString()},
            {QStringLiteral("PrdExt4"), QString()}, {QStringLiteral("Qty1"), 0},
            {QStringLiteral("SalRate"), 0},         {QStringLiteral("PackId"), 0},
            {QStringLiteral("ArtNo"), 0},           {QStringLiteral("LandRate"), 0},
            {QStringLiteral("DiscRate3"), 0},       {QStringLiteral("DiscVal3"), 0}};
}

} // namespace Sales
