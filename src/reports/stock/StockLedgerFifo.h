// The rate-wise stock ledger of one product: the stock ledger in which every line also carries
// the stock that remains after it, split into rate layers used up first in, first out. The
// layers of each line go into TempStkRate under the run of its StkLdgr lines.
#pragma once

#include "StockLedgerBuild.h"

namespace StockLedger {

// One rate layer of the stock after a line; a negative quantity is a shortfall.
struct Layer
{
    double qty = 0;
    double rate = 0;
    friend bool operator==(const Layer&, const Layer&) = default;
};

// Two rates are the same layer when they differ by less than half a paisa.
bool sameRate(double a, double b);

// The picture after a line, from the picture after the line before it (layers at 0 are dropped
// first): a receipt joins the layer of its rate or adds one after the others; an issue uses the
// layers up in order, a smaller layer (a shortfall too) whole, and what it cannot cover becomes a
// shortfall at its own rate; another kind keeps the picture. A layer an issue brings exactly to 0
// stays in that line's picture.
QList<Layer> nextLayers(const QList<Layer>& previous, int direction, double qty, double rate);

// Builds the rate-wise ledger (lines as the single ledger, each line's voucher rate, the layers
// of every line); returns the run id. Throws db::DbError.
qint64 buildFifo(Session& session, const Options& options, const Files& files,
                 WorkProgress* progress = nullptr);

// The layers of a line as written, in their order.
QList<Layer> readLayers(const QSqlDatabase& work, qint64 runId, qint64 tempId);

} // namespace StockLedger
