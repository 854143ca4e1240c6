#include "SalesLineCells.h"

#include "FooterCalc.h"
#include "GridRows.h"
#include "SalesGrid.h"

#include <cmath>

namespace SalesLineCells {

namespace {

using Documents::SalesLine;
using Documents::LineCalc::Field;

struct SalesLineColumn
{
    int column;
    double SalesLine::*member;
    std::optional<Field> field;
};

// Every figure column of the grid, in column order.
const SalesLineColumn kSalesLineColumns[] = {
    {SalesGrid::kQty1, &SalesLine::qty1, Field::Qty1},
    {SalesGrid::kQty, &SalesLine::qty, Field::Qty},
    {SalesGrid::kFreeQty, &SalesLine::freeQty, Field::FreeQty},
    {SalesGrid::kLitres, &SalesLine::ltr, std::nullopt},
    {SalesGrid::kRate, &SalesLine::rate, Field::Rate},
    {SalesGrid::kSubRate, &SalesLine::subRate, std::nullopt},
    {SalesGrid::kMrp, &SalesLine::mrp, Field::Mrp},
    {SalesGrid::kBasicRate, &SalesLine::basicRate, Field::BasicRate},
    {SalesGrid::kAmount, &SalesLine::amount, Field::Amount},
    {SalesGrid::kDiscRate, &SalesLine::discRate, Field::DiscRate},
    {SalesGrid::kDiscValue, &SalesLine::discValue, Field::DiscValue},
    {SalesGrid::kExumRate, &SalesLine::exumRate, std::nullopt},
    {SalesGrid::kDisc2Rate, &SalesLine::disc2Rate, Field::Disc2Rate},
    {SalesGrid::kDisc2Value, &SalesLine::disc2Val, Field::Disc2Val},
    {SalesGrid::kSubTotal, &SalesLine::subTot, std::nullopt},
    {21, &SalesLine::exciseRate, Field::ExciseRate},
    {22, &SalesLine::exciseVal, Field::ExciseVal},
    {23, &SalesLine::ecRate, Field::EcRate},
    {24, &SalesLine::ecVal, Field::EcVal},
    {25, &SalesLine::heCessRate, Field::HeCessRate},
    {SalesGrid::kHECessValue, &SalesLine::heCessVal, Field::HeCessVal},
    {SalesGrid::kAddRate, &SalesLine::addRate, Field::AddRate},
    {SalesGrid::kAddValue, &SalesLine::addVal, Field::AddVal},
    {SalesGrid::kTaxRate, &SalesLine::taxRate, Field::TaxRate},
    {SalesGrid::kTaxValue, &SalesLine::taxVal, Field::TaxVal},
    {SalesGrid::kAdminCharge, &SalesLine::adminChrg, std::nullopt},
    {SalesGrid::kTotal, &SalesLine::totAmount, std::nullopt},
    {SalesGrid::kBatchBalance, &SalesLine::batchBalance, std::nullopt},
    {SalesGrid::kRateFactor, &SalesLine::rateFac, std::nullopt},
};

const SalesLineColumn* salesLineColumn(int column)
{
    for (const SalesLineColumn& c : kSalesLineColumns)
        if (c.column == column)
            return &c;
    return nullptr;
}

// Two decimals, or the figure as it is when it holds more (a taxable value less an exempted value).
QString salesLineMoney(double value)
{
    return Documents::LineCalc::money(value) == value ? Documents::FooterCalc::moneyText(value)
                                                      : Documents::FooterCalc::plainText(value);
}

} // namespace

Documents::LineCalcOptions options(const Sales::SalesSettings& s)
{
    Documents::LineCalcOptions o;
    o.discOption = s.intDiscOption;
    o.taxPlace = s.intTaxPlace;
    o.exumRateOption = s.intExumRateOption;
    o.rateDecimals = s.rateDecimals();
    o.taxPickMode = s.intTaxPickMode;
    o.roundTaxes = s.intRoundTaxes == 1;
    o.negStock = s.intNegStock;
    o.qtyBreakUp = s.intQtyBreakUp == 1;
    return o;
}

SalesLine read(const Documents::GridRows& rows, int row)
{
    SalesLine l;
    for (const SalesLineColumn& c : kSalesLineColumns)
        l.*(c.member) = rows.number(row, c.column);
    l.prdId = qint64(rows.number(row, SalesGrid::kProductId));
    l.batchId = qint64(rows.number(row, SalesGrid::kBatchId));
    l.taxTypeId = qint64(rows.number(row, SalesGrid::kTaxTypeId));
    return l;
}

QString cellText(const SalesLine& l, int column, const Documents::LineCalcOptions& o)
{
    const SalesLineColumn* c = salesLineColumn(column);
    if (!c)
        return QString();
    const double v = l.*(c->member);
    switch (column) {
    case SalesGrid::kQty1:
    case SalesGrid::kQty:
    case SalesGrid::kFreeQty:
    case SalesGrid::kLitres:
    case SalesGrid::kBatchBalance:
    case SalesGrid::kRateFactor:
        return Documents::FooterCalc::plainText(v);
    case SalesGrid::kRate:
        return QString::number(v, 'f', o.rateDecimals > 0 ? o.rateDecimals : 2);
    case SalesGrid::kDiscRate:
        return salesLineMoney(v);
    case 22:
    case 24:
    case SalesGrid::kHECessValue:
        // A rounded duty shows whole rupees; a typed one keeps its paise.
        return o.roundTaxes && v == std::floor(v) ? Documents::FooterCalc::plainText(v) : salesLineMoney(v);
    case SalesGrid::kTaxValue:
        if (o.taxPlace == 1)
            return QStringLiteral("0");
        return o.roundTaxes && v == std::floor(v) ? Documents::FooterCalc::plainText(v) : salesLineMoney(v);
    default:
        return salesLineMoney(v);
    }
}

void write(Documents::GridRows& rows, int row, const SalesLine& line, const SalesLine& before,
           const Documents::LineCalcOptions& o, int enteredColumn)
{
    // The figures an entry computes are shown even when they stay 0 (a tax in the footer reads
    // "0"); a figure typed elsewhere is written only when it changed.
    static const QList<int> computed{
        SalesGrid::kAmount,      SalesGrid::kDiscValue, SalesGrid::kDisc2Value, SalesGrid::kSubTotal, 22, 24,
        SalesGrid::kHECessValue, SalesGrid::kAddValue,  SalesGrid::kTaxValue,   SalesGrid::kTotal};
    for (const SalesLineColumn& c : kSalesLineColumns) {
        const QString text = cellText(line, c.column, o);
        const bool changed = line.*(c.member) != before.*(c.member);
        if (c.column == enteredColumn || changed ||
            (computed.contains(c.column) && rows.text(row, c.column) != text))
            rows.setText(row, c.column, text);
    }
}

std::optional<Documents::LineCalc::Field> fieldOf(int column)
{
    const SalesLineColumn* c = salesLineColumn(column);
    return c ? c->field : std::nullopt;
}

} // namespace SalesLineCells
