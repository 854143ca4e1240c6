// The footer of a sales document as plain functions: the totals of the lines, the document's
// discount, tax, add-other, transport and less-other charges (the figure typed last is kept and its
// partner derived), the net and the company's rounding of it, and the consignment charges of a
// lorry receipt. A charge derived over a base of 0 becomes 0 rather than keep a figure of the past.
#pragma once

#include "ItemFooter.h"
#include "ItemLine.h"
#include "LineCalcOptions.h"

#include <QList>
#include <QString>

namespace Documents {
namespace FooterCalc {

// The totals of the lines.
ItemLineTotals totalsOf(const QList<ItemLine>& lines);
// The same one line at a time, for a document whose lines carry more than a sales line: add each
// line, then settle the sums once (binary noise of the additions taken off).
void addToTotals(ItemLineTotals& totals, const ItemLine& line);
void settleTotals(ItemLineTotals& totals);

// Recomputes the footer from the lines, its typed figures and `intFooterEdited`.
void CalcFooterAndNet(const QList<ItemLine>& lines, ItemFooter& footer, const LineCalcOptions& options,
                      const NetRounding& roundNet);

// The lorry receipt's footer: freight (the lines' gross) and its charges, service tax on their
// sub-total, and the net, which is not rounded (its rounding is 0).
void CalNetLR(const QList<ItemLine>& lines, ItemFooter& footer);

// The figure a footer box shows, by its code (the discount rate for None).
double& boxFigure(ItemFooter& footer, FooterEdited box);

// A saved footer as the window shows it: the totals from the lines, the charges and rounding as
// stored, the net their sum (a lorry receipt's from its consignment charges and service tax, with
// the sub-total of freight and charges). Nothing is recomputed that the save stored.
void savedFooterFigures(const QList<ItemLine>& lines, ItemFooter& footer, bool lorryReceipt);

// Texts the footer shows.
QString moneyText(double value);                         // two decimals: "1431.00", "-0.10"
QString plainText(double value);                         // the number as it is: "200", "12.5"
QString quantityTotalText(const ItemLineTotals& totals); // "12/30.00" with a pack total, else "30.00"
QString taxableTotalText(double taxableTotal);           // "0" when not above 0
QString taxValueText(double taxValue, const LineCalcOptions& options); // whole rupees when rounded
QString differenceCaption(double difference);                          // "Payable" when positive, else ""

} // namespace FooterCalc
} // namespace Documents
