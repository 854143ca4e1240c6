// The stock ledger of many products in one run, the products chosen in the product tree: for
// each product in the order given, its opening line and its lines of the period, written into
// StkLdgr with the product's group names and unit (the full form of the line).
#pragma once

#include "StockLedgerBuild.h"

namespace StockLedger {

struct TreeOptions
{
    Options period;                // from, to, company and year
    QList<qint64> products;        // in the order of the run
    bool openingStockParty = true; // an opening stock voucher's party shows "Opening Stock"
};

// Builds the ledger; returns the run id. A product without an opening and without lines has no
// line. Throws db::DbError.
qint64 buildTree(Session& session, const TreeOptions& options, const Files& files,
                 WorkProgress* progress = nullptr);

// The run's lines in the screen's order: main group, sub group, product name, then as written.
QList<Line> readLinesByGroup(const QSqlDatabase& work, qint64 runId);

} // namespace StockLedger
