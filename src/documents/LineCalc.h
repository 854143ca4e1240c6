// The calculation of one document line, as plain functions over a line record: the row formulas
// (taxable value, line tax, tax held in a tax-inclusive total), the shared row steps (first and
// second discount, duties, addition, tax), the cascade that finishes a line after an edit, and
// what happens when the operator enters a figure of the line. Every figure is rounded where the
// grid writes it to a cell: money to the paisa, a rounded duty or tax to whole rupees (halves to
// even), so that the record holds exactly what the cells show.
//
// A zero base never leaves a figure stale: a rate derived over a base of 0 becomes 0, and an
// amount typed without a quantity is refused, since no rate follows from it.
#pragma once

#include "ItemLine.h"
#include "LineCalcOptions.h"
#include "Refusal.h"

namespace Documents {
namespace LineCalc {

// The figures of a line the operator may type.
enum class Field {
    Qty1,
    Qty,
    FreeQty,
    Rate,
    Mrp,
    BasicRate,
    Amount,
    DiscRate,
    DiscValue,
    Disc2Rate,
    Disc2Val,
    ExciseRate,
    ExciseVal,
    ExPerUnit,
    EcRate,
    EcVal,
    HeCessRate,
    HeCessVal,
    AddRate,
    AddVal,
    TaxRate,
    TaxVal,
};

// Which part of the line the cascade renews, by where the edited figure lies: up to the second
// discount rate it renews the second discount value; at the second discount value it derives the
// rate; beyond it renews the add value and derives the second discount rate. The tax and total
// follow in each case.
enum class Cascade { FromDisc2Rate, FromDisc2Value, FromAddition };

// Money as its cell shows it (two decimals, halves away from zero) and a rounded duty or tax
// (that figure rounded to whole rupees, halves to even).
double money(double value);
double wholeRupees(double value);

// Taxable value of the line: quantity x price - discount + excise, cesses and add value, less
// quantity x exempted rate unless the exempted-rate option is 2 (0 when that is not above 0).
double CalcTaxableValue(const ItemLine& line, const LineCalcOptions& options, double qty, double price,
                        double discount, double exumRate);
// The same over the amounts added before tax as one figure (`additions`): what a document whose
// additions are not the sales line's duties passes.
double CalcTaxableValue(const LineCalcOptions& options, double qty, double price, double discount,
                        double additions, double exumRate);
// The line tax on that taxable value; writes the taxable value into subTot. 0 with tax in the footer.
double GetTaxVal(ItemLine& line, const LineCalcOptions& options, double qty, double price, double discount,
                 double exumRate, double taxRate);
// The same over `additions`; writes the taxable value into `subTot`. The tax is not rounded: the
// caller rounds it as its cell is written. With the exempted rate in use the shown value less
// quantity x exempted rate is kept as it results (not rounded again).
double GetTaxVal(double& subTot, const LineCalcOptions& options, double qty, double price, double discount,
                 double additions, double exumRate, double taxRate);
// The tax a tax-inclusive total holds at the line's tax rate.
double GetInclusiveTax(const ItemLine& line);

// The shared row steps, each writing its figure as the cell would hold it.
void discount1Step(ItemLine& line, const LineCalcOptions& options);
void discount2Step(ItemLine& line);
void exciseStep(ItemLine& line, const LineCalcOptions& options);
// The excise on a base the caller gives (amount less every discount of its document), then the cesses.
void exciseStep(ItemLine& line, const LineCalcOptions& options, double base);
// The education and higher-education cesses on the excise value as it stands.
void cessStep(ItemLine& line, const LineCalcOptions& options);
void addValueStep(ItemLine& line);
// The tax and total of the line by tax place and pick-up mode; qty and price are what the
// handler computes with (the typed quantity, the price of one unit).
void taxStep(ItemLine& line, const LineCalcOptions& options, double qty, double price);
void taxStep(ItemLine& line, const LineCalcOptions& options);

// Finishes a line after an edit.
void RecalcRowAfterColumn(ItemLine& line, const LineCalcOptions& options, Cascade cascade);

// Where the stock of the line's product stands for an issue.
struct StockPosition
{
    bool receipt = false;      // the document takes stock in (a return): nothing to check
    double closingStock = 0.0; // closing stock of the product on the document date, saved documents only
    double ownSavedQty = 0.0;  // what the document on screen, as saved, issues of the product by that date
    double otherRowsQty = 0.0; // quantity and free quantity of the product on the document's other lines
    double available() const { return closingStock + ownSavedQty - otherRowsQty; }
};

// The checks of an issue of qty + freeQty on the line: the batch's balance first, then the stock
// by the stock control. Ask: `refusal` holds the question; the window asks it and refuses on No.
struct IssueCheck
{
    enum class Verdict { Pass, Refuse, Ask };
    Verdict verdict = Verdict::Pass;
    Refusal refusal;
};
IssueCheck checkIssue(const ItemLine& line, double qty, double freeQty, const LineCalcOptions& options,
                      const StockPosition& stock);

inline constexpr QLatin1StringView kBatchShort = QLatin1StringView("This is more than balance quantity!");
inline constexpr QLatin1StringView kStockShort =
    QLatin1StringView("You are issuing more than balance quantity.");

// What entering a figure did: accepted with the line as it now stands, or refused (with a message,
// or silently when `refusal` is empty). `cellText` is set when the edited cell is to show another
// text than the typed number.
struct Outcome
{
    bool accepted = false;
    Refusal refusal;
    ItemLine line;
    QString cellText;
};

// Enters a typed figure into the line. The stock checks of the quantities are checkIssue's, run
// before; this takes the figure as checked.
Outcome enter(Field field, const ItemLine& line, double typed, const LineCalcOptions& options);

// A rate (Field::Rate) or first-discount rate (Field::DiscRate) picked from the product's levels:
// the figure at two decimals, the amount (for a rate) and the first discount renewed, then the
// second discount, tax and total. The excise, cesses and add value stay as the line holds them;
// with tax in the footer the total is amount less both discounts plus those held duties.
Outcome pick(Field field, const ItemLine& line, double picked, const LineCalcOptions& options);

} // namespace LineCalc
} // namespace Documents
