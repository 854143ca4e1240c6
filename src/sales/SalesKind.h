// The sales document kinds on the shared entry engine: each kind's store and series (a bill kept
// as deleted holds its number), its stock posting and its side. Whether a document posts to the accounts is
// decided per document (SalesSaveStore::postsAccounts: a cash lorry receipt does).
#pragma once

#include "DocumentKind.h"
#include "EntryContext.h"
#include "InvoiceSettings.h"

namespace Sales {

// The kind of docId; with the window's settings its item columns (SalesColumns) and the stored
// line columns the grid does not hold.
Entry::DocumentKind documentKind(int docId, const InvoiceSettings& settings = {});
// The kind of docId on item columns built already (a bill's, for the return it carries).
Entry::DocumentKind documentKind(int docId, const QList<Entry::ItemColumn>& columns);

// The tables that keep a sales document's rows by its key besides its lines (table, key column):
// the quantity break-up and the batch movements. Every sales kind's store names them, so that
// whichever window removes a document removes them too (Store::besideLines).
const QList<QPair<QString, QString>>& keptBesideLines();

// A sales order (the window in order mode): kept in SPOrd/SPOrdDet, numbered in its own series,
// posting nothing.
Entry::DocumentKind orderKind(int docId);

} // namespace Sales
