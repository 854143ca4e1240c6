/*
 * Turns a grid row into a PurchaseLine and back through one table that pairs a column with a
 * figure and its text form. recalculate and entered share one path: the row is read, the
 * calculation runs on a copy, and the figures that came out different go back to their cells.
 * linesOf and writeLines do the same for the whole grid, with the calculation left to the caller
 * in between. The grid holds the state, so an entry has to be in its cell before a calculation is
 * asked for.
 */
#include "PurchaseLineCells.h"

#include "FooterCalc.h"
#include "PurchaseGrid.h"

#include <functional>

namespace PurchaseLineCells {

namespace {

using Purchase::PurchaseLine;
using namespace PurchaseGrid;

enum class PurchaseCellText { Money, Rate, SubTotal };

struct PurchaseCell
{
    int col;
    double PurchaseLine::*figure;
    PurchaseCellText text;
};

// Both lineOf and writeChanged walk this table, so a figure left out of it is neither read from
// the row nor written back, and a calculation would see the record's default for it.
const PurchaseCell kPurchaseCells[] = {
    {kQty4, &PurchaseLine::qty4, PurchaseCellText::Money},
    {kDocQty, &PurchaseLine::qty1, PurchaseCellText::Money},
    {kQty, &PurchaseLine::qty, PurchaseCellText::Money},
    {kFreeQty, &PurchaseLine::freeQty, PurchaseCellText::Money},
    {kRate, &PurchaseLine::rate, PurchaseCellText::Rate},
    {kAmount, &PurchaseLine::amount, PurchaseCellText::Money},
    {kDiscRate, &PurchaseLine::discRate, PurchaseCellText::Money},
    {kDiscValue, &PurchaseLine::discValue, PurchaseCellText::Money},
    {kDisc2Rate, &PurchaseLine::disc2Rate, PurchaseCellText::Money},
    {kDisc2Value, &PurchaseLine::disc2Val, PurchaseCellText::Money},
    {kDisc3Rate, &PurchaseLine::disc3Rate, PurchaseCellText::Money},
    {kDisc3Value, &PurchaseLine::disc3Val, PurchaseCellText::Money},
    {kExumRate, &PurchaseLine::exumRate, PurchaseCellText::Money},
    {kSubTotal, &PurchaseLine::subTot, PurchaseCellText::SubTotal},
    {kExciseRate, &PurchaseLine::exciseRate, PurchaseCellText::Money},
    {kExciseValue, &PurchaseLine::exciseVal, PurchaseCellText::Money},
    {kEcRate, &PurchaseLine::ecRate, PurchaseCellText::Money},
    {kEcValue, &PurchaseLine::ecVal, PurchaseCellText::Money},
    {kHECessRate, &PurchaseLine::heCessRate, PurchaseCellText::Money},
    {kHECessValue, &PurchaseLine::heCessVal, PurchaseCellText::Money},
    {kTaxRate, &PurchaseLine::taxRate, PurchaseCellText::Money},
    {kTaxValue, &PurchaseLine::taxVal, PurchaseCellText::Money},
    {kExtraRate, &PurchaseLine::extraRate, PurchaseCellText::Money},
    {kExtraValue, &PurchaseLine::extraVal, PurchaseCellText::Money},
    {kTotal, &PurchaseLine::totAmount, PurchaseCellText::Money},
    {kLandingCost, &PurchaseLine::landingCost, PurchaseCellText::Money},
    {kSalesRate, &PurchaseLine::salesRate, PurchaseCellText::Money},
    {kMrp, &PurchaseLine::mrp, PurchaseCellText::Money},
    {kProfit, &PurchaseLine::profit, PurchaseCellText::Money},
};

QString purchaseCellText(const PurchaseCell& cell, double value, int rateDecimals)
{
    switch (cell.text) {
    case PurchaseCellText::Rate:
        return PurchaseLineCalc::rateText(value, rateDecimals);
    case PurchaseCellText::SubTotal:
        return PurchaseLineCalc::subTotalText(value);
    case PurchaseCellText::Money:
        break;
    }
    return Documents::FooterCalc::moneyText(value);
}

} // namespace

namespace {

// The row read as a line, the calculation run on it, what changed written back.
void purchaseCellsApply(Documents::GridRows& rows, int row, const Purchase::PurchaseSettings& settings,
                        const std::function<void(PurchaseLine&)>& calculate)
{
    // `before` stays untouched as the measure of what changed. The grid is written after calculate
    // returns, so a calculation that throws leaves the row as it was.
    const PurchaseLine before = lineOf(rows, row);
    PurchaseLine after = before;
    calculate(after);
    writeChanged(rows, row, before, after, settings.intRateDec);
}

} // namespace

Documents::LineCalcOptions lineOptions(const Purchase::PurchaseSettings& s)
{
    Documents::LineCalcOptions o;
    o.discOption = s.intDiscOpt;
    o.taxPlace = s.intTaxPlace;
    o.exumRateOption = s.intExumOpt;
    o.rateDecimals = s.intRateDec;
    return o;
}

PurchaseLine lineOf(const Documents::GridRows& rows, int row)
{
    PurchaseLine l;
    for (const PurchaseCell& cell : kPurchaseCells)
        l.*cell.figure = rows.number(row, cell.col);
    // These three keys are read outside the table, so writeChanged does not write them back even
    // if a calculation altered them.
    l.prdId = qint64(rows.number(row, kProductId));
    l.taxTypeId = qint64(rows.number(row, kTaxTypeId));
    l.batchId = qint64(rows.number(row, kBatchId));
    return l;
}

QList<PurchaseLine> linesOf(const Documents::GridRows& rows)
{
    QList<PurchaseLine> lines;
    lines.reserve(rows.lineCount());
    for (int row = 0; row < rows.lineCount(); ++row)
        lines.append(lineOf(rows, row));
    return lines;
}

void writeLines(Documents::GridRows& rows, const QList<PurchaseLine>& lines, int rateDecimals)
{
    // Line i belongs to row i, so no row may be inserted, removed or moved between linesOf and
    // this call. With 5 rows and 3 lines, the rows from the fourth on stand as they are.
    for (int row = 0; row < rows.lineCount() && row < lines.size(); ++row)
        writeChanged(rows, row, lineOf(rows, row), lines.at(row), rateDecimals);
}

void writeChanged(Documents::GridRows& rows, int row, const PurchaseLine& before, const PurchaseLine& after,
                  int rateDecimals)
{
    for (const PurchaseCell& cell : kPurchaseCells) {
        // An exact comparison works here because an untouched figure is the same double on both
        // sides. A quantity cell reading 5 therefore stays 5 and does not become 5.00, while an
        // amount that goes from 0 to 50 is rewritten as 50.00.
        if (after.*cell.figure != before.*cell.figure)
            rows.setText(row, cell.col, purchaseCellText(cell, after.*cell.figure, rateDecimals));
    }
}

void recalculate(Documents::GridRows& rows, int row, int col, const Purchase::PurchaseSettings& settings,
                 const PurchaseLineCalc::FooterRates& footer)
{
    purchaseCellsApply(rows, row, settings, [&](PurchaseLine& l) {
        PurchaseLineCalc::CalculateRowValues(l, col, lineOptions(settings), footer);
    });
}

void entered(Documents::GridRows& rows, int row, int col, const Purchase::PurchaseSettings& settings,
             const PurchaseLineCalc::FooterRates& footer)
{
    // Settings and footer are captured by reference; purchaseCellsApply runs the lambda before it
    // returns, so they outlive it.
    purchaseCellsApply(rows, row, settings, [&](PurchaseLine& l) {
        PurchaseLineCalc::columnEntered(l, col, lineOptions(settings), footer);
    });
}

} // namespace PurchaseLineCells
