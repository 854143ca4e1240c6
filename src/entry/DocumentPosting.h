// The vouchers a document posts and their links, written inside the document's save transaction:
// the stock journal (SF1/SF2) and the accounts voucher (File1/File2 by line kind) with the party's
// bill-wise settlement, each tied to the document by its link (MdlsDefM). Shared by every kind
// that posts; the side says which way the accounts go.
//
// No transaction is open while a person decides: prepare() reads the stored vouchers and lets the
// user choose the settlement before the transaction; postAccounts() applies it inside.
#pragma once

#include "AccountsPosting.h"
#include "BillWise.h"
#include "EntryContext.h"

#include <functional>
#include <optional>

namespace Entry {

// Chooses the settlement of a party's amount (the window shows the bill-wise dialog); Cancelled
// stops the save before anything is written. Empty: the amount is adjusted automatically.
using Settle = std::function<BillWise::Outcome(BillWise::Proposal&)>;

// One voucher of a save with its party's settlement, from prepare() to the writes.
struct Voucher
{
    bool accounts = false; // the document posts to the accounts
    bool billWise = true;  // a party's amount is kept bill-wise
    Charges charges;
    Accounts accts;
    Party party;
    BillWise::Document identity; // the party's bill-wise identity of this document
    std::optional<BillWise::Proposal> proposal;
    bool saveNegative = false;
    std::optional<BillWise::Document> removeItems; // an old party's items, or a posting that goes away
    qint64 file1Id = 0;                            // stored vouchers and links (0 none)
    qint64 sf1Id = 0;
    qint64 accountsLink = 0;
    qint64 stockLink = 0;
    // The voucher's lines besides the party's in place of postingLines() (SaveRequest::postingLines).
    std::function<QList<VoucherWriter::PostingLine>(const Accounts&)> lines;
    QStringList ownLineKinds; // VoucherWriter::AccountsVoucher::ownKinds
};

// Before the transaction: the stored vouchers of the document (id above 0), its bill-wise
// identity, the items of a party it no longer posts to, and the settlement the user chooses.
// loadedParty is the party the stored document was saved for (0 none). False when the user
// cancelled the settlement.
bool prepare(const Connections& cn, const Context& ctx, Voucher& v, int mdlId, qint64 id, int docId,
             const Identity& doc, Side side, qint64 loadedParty, const Settle& settle);

// The voucher's lines besides the party's, as postAccounts() writes them.
QList<VoucherWriter::PostingLine> voucherLines(const Voucher& v, const Account& mainAccount, Side side);

// Inside the transaction: the accounts voucher (the party against the main account and the
// charges' accounts), the settlement and the accounts link; or the removal of a posting the
// document no longer has.
void postAccounts(const Connections& cn, const Context& ctx, Voucher& v, int mdlId, qint64 id, int docId,
                  const Identity& doc, const Account& mainAccount, const QString& narration, Side side);

// Inside the transaction: the stock journal of the lines that move their goods (linesMovingStock of
// ChallanStock.h: lineChallans per line the challan it came from, none a line of the document's
// own); the journal goes when no line moves. Returns the SF2 keys, one per line, 0 for a line that
// moves nothing.
QList<qint64> postStock(const Connections& cn, const Context& ctx, Voucher& v, int mdlId, qint64 id,
                        int docId, const Identity& doc, qint64 partyId, bool noStockUpdate,
                        const QList<VoucherWriter::StockLine>& lines, const QList<qint64>& lineChallans = {});

// Inside the transaction, after the accounts (whose link comes first): the stock link, also when
// the stock is not updated (then it names no journal).
void linkStock(const Connections& cn, const Context& ctx, Voucher& v, int mdlId, qint64 id,
               const Identity& doc);

// Inside the delete's transaction: the document's party's bill-wise items, its vouchers (its own
// accounts voucher, its stock journal and a commission voucher) and their links.
void removePostings(const Connections& cn, const Context& ctx, int mdlId, qint64 id, int docId,
                    const Identity& doc, qint64 partyId);

} // namespace Entry
