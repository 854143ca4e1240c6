// The purchase footer as plain functions: the totals of the lines, the charge pairs (the box typed
// last leads, its partner is worked out, the other pairs follow their rates), the second discount,
// the net and the company's rounding of it, and the landing cost and profit of every line at the
// footer's rates. Every figure written is to the paisa. A rate is worked back only over a base that
// is not 0; otherwise it keeps its figure.
//
// In the ginning-mill system the discount, the less-other charge and the second discount are fixed
// charges (11 and 1.05 rupees a unit of quantity, 0.1 % of the lines' amounts) and their boxes are
// not for typing.
#pragma once

#include "LineCalcOptions.h"
#include "PurchaseFooter.h"
#include "PurchaseLine.h"
#include "PurchaseLineCalc.h"

#include <QList>
#include <QString>

namespace PurchaseFooterCalc {

struct Options
{
    bool addOtherInTax = false; // the add-other value is part of the footer tax base
    bool ginningMill = false;   // the ginning-mill system's fixed charges
};

// Recomputes every footer figure and the net from the lines, the boxes and the box typed last
// (`intFooterEdited`).
void CalculateNet(const QList<Purchase::PurchaseLine>& lines, Purchase::PurchaseFooter& footer,
                  const Options& options, const Documents::NetRounding& roundNet);

// A saved footer as the window shows it: the charges and the round-off as stored, the totals, the
// tax base and the second discount's base from the lines, the net their sum (not rounded again), so
// that a document shows the figures it was booked with.
void savedFigures(const QList<Purchase::PurchaseLine>& lines, Purchase::PurchaseFooter& footer);

// The footer rates the landing cost takes in.
PurchaseLineCalc::FooterRates ratesOf(const Purchase::PurchaseFooter& footer);

// Renews the landing cost and profit of every line at the footer's rates; the total profit.
double CalculateProfit(QList<Purchase::PurchaseLine>& lines, const Purchase::PurchaseFooter& footer);

// Whether the charge boxes may be typed into (not in the ginning-mill system).
bool chargeBoxesEnabled(const Options& options);

// A charge box's text changed (typed or written). The footer takes its leading number; when the box
// is the one typed last, its value is new and the guard is not 0 (the tax base for the tax pair,
// else the total), the footer is recomputed and then every line's landing cost and profit. Whether
// it was.
bool boxChanged(QList<Purchase::PurchaseLine>& lines, Purchase::PurchaseFooter& footer,
                Documents::FooterEdited box, const QString& text, const Options& options,
                const Documents::NetRounding& roundNet);
// The box is left: as a change but without the guard and without the profit; returns the box's text
// with two decimals.
QString boxLeft(const QList<Purchase::PurchaseLine>& lines, Purchase::PurchaseFooter& footer,
                Documents::FooterEdited box, const QString& text, const Options& options,
                const Documents::NetRounding& roundNet);

// A second-discount box's text changed while it holds the focus: the rate gives the value over
// disc2Base (a rate of 0 clears it), a value gives the rate; then the footer and the profits.
// Whether the footer was recomputed.
bool disc2RateChanged(QList<Purchase::PurchaseLine>& lines, Purchase::PurchaseFooter& footer,
                      const QString& text, const Options& options, const Documents::NetRounding& roundNet);
bool disc2ValueChanged(QList<Purchase::PurchaseLine>& lines, Purchase::PurchaseFooter& footer,
                       const QString& text, const Options& options, const Documents::NetRounding& roundNet);

} // namespace PurchaseFooterCalc
