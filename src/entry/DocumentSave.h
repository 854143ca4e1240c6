// The save of a document of any kind, in one transaction on the year file: the header (a new
// document takes the next free number of its series), its lines, the stock journal and the
// accounts voucher with the party's bill-wise settlement and their links, then what the kind
// adds (hooks). A document that another PC deleted meanwhile is refused; a file another PC holds
// fails at once with the collision message and nothing written, the window keeping what was typed.
//
// No transaction is open while a person decides: the settlement is chosen before it.
#pragma once

#include "AmountRange.h"
#include "DocumentPosting.h"
#include "ReferenceCheck.h"
#include "Refusal.h"

#include <QSqlRecord>
#include <QStringList>

#include <exception>
#include <memory>

namespace Entry {

using StaleEdit::kCollisionTitle;
using StaleEdit::kDeletedByOther;

// What is stored of a document's header before a save or delete rewrites it.
struct Stored
{
    bool found = false;
    int docId = 0;
    Identity identity; // prefix, number, date
    qint64 party = 0;  // Act1Id
    qint64 linkId = 0;
};

Stored readStored(const QSqlDatabase& cn, const Store& store, qint64 id);
// The header's stored row (empty when there is none), and what it holds of the document.
QSqlRecord readHeaderRow(const QSqlDatabase& cn, const Store& store, qint64 id);
Stored storedOf(const QSqlRecord& record, const Store& store);

// The refusals of a save: the document deleted by another PC, another PC's lock (the collision
// message with the document's key), and any other failure with its description; a lock met where
// no key is known yet (a read before the transaction) is the collision message alone.
Documents::Refusal deletedByOther();
Documents::Refusal collision(qint64 id);
Documents::Refusal saveFailure(const QString& description, int number, const QString& source);
Documents::Refusal saveFailure(const std::exception& error);

// What has been written so far, for the hooks.
struct Written
{
    qint64 id = 0;
    bool newDocument = true;
    Identity identity; // as saved: an edit keeps the stored number (unless renumbered), a taken
                       // number moves on
    QList<qint64> lineIds;
    qint64 sf1Id = 0;
    QList<qint64> sf2Ids;
};

// One document to save, as the kind's family made it from its window.
struct SaveRequest
{
    qint64 id = 0; // the stored document being edited; 0 a new one
    // The document as the window loaded it: an edit is refused when the row under its key is no
    // longer it (checked again inside the transaction). Unset on an edit: read when the save
    // starts (a caller that edits what it just read).
    StaleEdit::Loaded loaded;
    Identity identity;   // prefix, typed number, date, due date
    Party party;         // the books' party (Act1Id)
    qint64 partyId = 0;  // the party named (the stock journal's)
    Account mainAccount; // the header account (Act2Id): sales, purchase
    bool noStockUpdate = false;
    // Per line the delivery challan it came from (0 or none: a line of the document's own); a
    // challan's line moves no stock, and the switch above then withholds no typed line
    // (ChallanStock.h).
    QList<qint64> lineChallans;
    // An edit that takes the typed prefix and number (the user agreed to change the number): the
    // header, its vouchers and the party's bill-wise rows move to them; a number taken meanwhile
    // moves on to the series' next, as for a new document. Otherwise an edit keeps its number.
    bool renumber = false;
    bool accounts = true; // the document posts to the accounts (and the kind does)
    Charges charges;
    QString taxKind; // STaxType of the footer's tax
    // Whether the lines' amounts hold their tax (InclusiveTax): written to a document header that
    // keeps the record (SP, SPOrd) by the default header row. Only the sales and sales-return
    // windows set it; every other save records the tax added on top.
    bool taxIncluded = false;
    QString narration;
    QList<QStringList> lines; // the item lines' cells, by column number
    // Per line the key of the stored row it was read from (0 a line typed); none kept: a line
    // stands for the stored line at its place (KeptAsStored.h).
    QList<qint64> lineKeys;
    // The figures the family writes besides the lines' and the charges (a footer's): all of them
    // are checked against the program's amount range before anything is written.
    QList<AmountRange::Figure> figures;
    // When set, only the accounts voucher's stored lines of these kinds are the document's: a re-save
    // leaves a line of another kind as it is.
    QStringList ownLineKinds;

    // Every hook is optional. headerRow: the header's columns besides the key (default: kind,
    // number, date, party, main account, narration). lineRows: the lines' rows (default: the
    // kind's column table). stockLines: default from the kind's stock columns. removeLines: the
    // lines of an edited document (default: its rows of the lines table).
    std::function<DocumentWriter::Row(const Identity&, bool newDocument)> headerRow;
    std::function<QList<DocumentWriter::Row>(qint64 id)> lineRows;
    std::function<QList<VoucherWriter::StockLine>()> stockLines;
    std::function<void(qint64 id)> removeLines;
    // The masters the document names (party, accounts, products): the save attaches the masters
    // file and checks inside its transaction, before any write, that each is still there; the
    // first one gone refuses the save.
    QList<ReferenceCheck::Reference> references;
    // Inside the transaction, after the stale-edit and masters checks and before any write: a
    // further check that decides whether to write; a refusal rolls back.
    std::function<Documents::Refusal()> checkInside;
    // Before the transaction, after the stored header was read: false stops the save as cancelled.
    std::function<bool(const Stored&)> prepare;
    // Inside the transaction: after the header (before the lines), after the stock journal, and
    // after the accounts voucher.
    std::function<void(const Written&)> afterHeader;
    std::function<void(const Written&)> afterStock;
    std::function<void(const Written&)> afterAccounts;
    // The voucher's lines besides the party's, from the accounts found, in place of the shared
    // posting (a family that posts its rounding whatever the charges).
    std::function<QList<VoucherWriter::PostingLine>(const Accounts&)> postingLines;
    // In place of the header and lines rows (headerRow, lineRows): the family's own writer of a
    // document that is written whole by another writer (an accounts voucher: File1 to File4). It
    // gets the identity with a new document's free number and returns the key written.
    std::function<qint64(const Written&)> writeDocument;
    // On an edit, the request the window made of the document as it stood when the edit began:
    // a header or line column the save writes as that request would have is written back as
    // stored (KeptAsStored.h). Unset: every column as this request writes it.
    std::shared_ptr<const SaveRequest> asShown;
    // The columns the save writes as the window read them, never kept as stored: the window's
    // reading of the stored value is what the document means (a line's challan, read from its
    // links; a line's tax kind, the document's one kind where its tax is posted under it).
    QStringList readColumns;
};

enum class Outcome {
    Saved,
    Cancelled, // the settlement was closed without saving
    Refused,   // refusal holds the box to show
};

struct SaveResult
{
    Outcome outcome = Outcome::Refused;
    Written written;
    Documents::Refusal refusal;
};

// The default header row of a kind: DocPref and DocNo (a new document), NewId, OldId, DocId,
// DocDate, the party and main account with their groups, the narration (DocRmk), and for a
// document of SP or SPOrd whether its lines hold their tax (TaxIncl).
DocumentWriter::Row headerRow(const DocumentKind& kind, const Context& ctx, const SaveRequest& request,
                              const Identity& identity, bool newDocument);

// The stock lines of the item lines by the kind's stock columns.
QList<VoucherWriter::StockLine> stockLines(const DocumentKind& kind, const QList<QStringList>& lines);

// A window's save result (its outcome, refusal, spId and docNo) from what the save came to; true
// when saved (then spId and docNo are the key and number the document was saved under).
template <class Result> bool takeSaveResult(Result& result, const SaveResult& saved)
{
    result.outcome = saved.outcome;
    result.refusal = saved.refusal;
    if (saved.outcome != Outcome::Saved)
        return false;
    result.spId = saved.written.id;
    result.docNo = saved.written.identity.docNo;
    return true;
}

// Inside the save: each source document a line came from (its SPId in column; none 0) is marked
// taken by the document id (the source's LinkId), so that no second document takes it. Only a
// row of the source kinds is marked: a source another PC removed meanwhile may have left its key
// to a document of another kind, whose LinkId means something else (a bill's names its return).
void linkLineSources(const QSqlDatabase& cnYear, const QList<QStringList>& lines, int column, qint64 id,
                     const QList<int>& sourceKinds);
// The same for the sources' keys already read (0: the line took none).
void linkSources(const QSqlDatabase& cnYear, const QList<qint64>& sources, qint64 id,
                 const QList<int>& sourceKinds);

// What saving a document with the one it carries came to: Saved when both were written in one
// transaction, else why neither was (the refusal of the one that refused).
struct PairResult
{
    Outcome outcome = Outcome::Refused;
    Documents::Refusal refusal;
    SaveResult first;
    SaveResult attached;
};

// Saves a document and the one it carries (a bill and its return) in one transaction: each read,
// checked against another PC's edit and settled before it, then the first written, the second, and
// the first's LinkId naming the second. A carried document that was saved (its id) and has no lines
// any more is deleted instead, with its postings, and the first names none; a new one without lines
// is not written. Any refusal or failure rolls both back. Throws nothing.
PairResult savePair(const Connections& cn, const Context& ctx, const DocumentKind& kind, const SaveRequest& r,
                    const DocumentKind& attachedKind, const SaveRequest& attached, const Settle& settle);

// Saves the document (its checks already passed). Throws nothing: every failure comes back as a
// refusal after the rollback.
SaveResult save(const Connections& cn, const Context& ctx, const DocumentKind& kind,
                const SaveRequest& request, const Settle& settle);

} // namespace Entry
