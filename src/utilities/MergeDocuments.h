// The documents of a merge of another company's year: sales, sales returns, purchases, purchase
// returns, delivery challans, goods received notes and quotations dated within the open year,
// each added under new keys with the same kind, prefix, number and date, its party, products and
// units translated by name (added when missing) and its figures as the source holds them. Every
// column that names another row is written by the table of the merge's key columns (MergeKeys):
// the header's and the lines' links to challans, bills and returns point to their merged
// counterparts; every other value is carried as stored, a NULL as NULL. A document whose record of
// its tax reading the source has not settled yet (its year upgraded but not opened since) is
// settled from its own figures in the source as it is merged. A document whose kind, prefix (case
// and outer blanks aside) and number the open year already holds is passed over, so a second run
// adds nothing.
//
// A merged bill is posted as the entry engine posts a saved one: its stock journal (not when the
// source kept it out of stock), its accounts voucher split by the posting definition in force
// (the party against its sales or purchase account, the charges' own accounts and the rounding's;
// charges the source posted with the sales, though its own definition gave them accounts, stay
// with the sales) and their links; the party's amount stays on account bill-wise (not a two-in-one
// pair's return's, which is never settled bill-wise). A two-in-one pair whose return its bill's
// voucher nets is merged as that pair, the return with its bill: one voucher and item of the bill
// less its return, nothing posted for the return. Challans and notes move stock only; a
// quotation takes its terms along. The bill's challan and linked document point to their merged
// counterparts (0 when not merged), and whichever run merges a document later points to it the
// merged documents and lines that name it. Every kind brings the rows beside its lines along in the same
// transaction: quantity break-ups, extra field values, batch and excise register movements
// (MergeLineRows).
#pragma once

#include "MergeYear.h"

namespace MergeDocuments {

// A kind of document whose accounts voucher the class decides.
enum class Class { Sale, SaleReturn, Purchase, PurchaseReturn };

// The bills of the kinds: "<title> Merged : n".
MergeMasters::StepResult documents(const MergeYear::Place& p, const QString& title, const QList<int>& kinds,
                                   Class cls);

// Delivery challans and goods received notes: stock only, whatever the source's stock flag.
MergeMasters::StepResult stockDocuments(const MergeYear::Place& p, const QString& title,
                                        const QList<int>& kinds);

// Quotations (kind 77) with their terms: "Quotation entries Merged : n".
MergeMasters::StepResult quotations(const MergeYear::Place& p);

// The party's amount a merged bill posts: its net as merged (BillFigures), by its record of its rates.
double postingAmount(const QSqlDatabase& cnYear, qint64 spId);

} // namespace MergeDocuments
