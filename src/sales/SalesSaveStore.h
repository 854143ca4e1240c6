// The save of a sales document kept in SP on the engine's save run (Entry::save; a bill with the
// return it carries on Entry::savePair, both in one transaction): header, lines, quantity
// break-up, batch movements, stock journal, accounts voucher with the party's bill-wise
// settlement, the links to both vouchers, the challans taken and the salesman's commission
// voucher. What the sales kinds write beside the engine's rows is made from the document before
// the transaction; the hooks inside it only write it. The rate and discount memory (masters file)
// are written after that commit, together in one transaction of their own, so a save that rolls
// back leaves them as they were and a failed memory write leaves neither half-written.
//
// No transaction is open while a person decides: the bill-wise settlement is chosen before the
// transaction (settle) and applied inside it, after the open amounts it relied on are checked
// again. A file another PC holds makes the save fail at once with the collision message and
// nothing written; the window keeps what was typed and the user may save again.
#pragma once

#include "DocumentKind.h"
#include "DocumentSave.h"
#include "SalesSave.h"

namespace SalesSaveStore {

using Entry::kCollisionTitle;
using Entry::kDeletedByOther;
using Connections = Entry::Connections;

// Chooses the settlement of a party's amount (the window shows FrmBilAdjDoc); Cancelled stops the
// save before anything is written.
using Settle = Entry::Settle;

// Saved; Cancelled: the settlement was closed without saving; Refused: refusal holds the box to show
// (the document was deleted by another PC, or a collision: another PC holds the file; the user may
// save again).
using Outcome = Entry::Outcome;

struct Result
{
    Outcome outcome = Outcome::Refused;
    qint64 spId = 0;
    qint64 docNo = 0;    // the number saved under (a taken number moves to the next free one)
    qint64 returnId = 0; // the attached return's SPId
    Documents::Refusal refusal;
    bool rateMemoryFailed = false; // the document is saved; the memory reported its own error
};

// Which parts a kind writes.
bool postsStock(int docId);
bool postsAccounts(int docId, const Sales::InvoiceSettings& settings, bool cash);
bool postsCommission(int docId, const Sales::InvoiceSettings& settings);

// The salesman's commission base: (rate per stock unit − sub rate) × quantity − discount −
// second discount + tax of every line.
double commissionAmount(const QList<SalesSave::Line>& lines);

// Saves the document (checks already passed) as kind, the kind of its docId and settings that the
// window built when it opened (the return it carries on the same item columns). Throws nothing:
// every failure comes back as a refusal after the rollback.
Result save(const Connections& cn, SalesSave::Document& doc, const Entry::DocumentKind& kind,
            const SalesSave::Context& ctx, const Settle& settle);
// The same, the kind built from the document's docId and settings.
Result save(const Connections& cn, SalesSave::Document& doc, const SalesSave::Context& ctx,
            const Settle& settle);

} // namespace SalesSaveStore
