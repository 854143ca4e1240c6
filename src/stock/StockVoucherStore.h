// The stock excess and shortage vouchers' checks, save, load, delete and search list, without
// widgets. The save and delete run on the entry engine in one transaction on the year file: an
// edit of a voucher another PC deleted (or rewrote) meanwhile is refused, a number another PC took
// meanwhile moves on to the next free one, a busy file gives the collision message with nothing
// written, and the window keeps what was typed.
#pragma once

#include "DocumentDelete.h"
#include "DocumentLoad.h"
#include "DocumentSave.h"
#include "StockVoucherKind.h"

namespace StockVoucherStore {

// The lines of a voucher (cells by column, without the blank last row) before a save: none gives
// "Please select at least one product.", a line whose quantity is 0 or less "Quantity can not be
// zero." on that line, a rate that is no number "Rate is not a number.", a negative one "Rate can
// not be negative.".
Documents::Refusal check(const QList<QStringList>& lines);

// What the window hands to a save.
struct Voucher
{
    qint64 id = 0;            // SF1Id being edited; 0 a new voucher
    StaleEdit::Loaded loaded; // what the window showed (an edit)
    Entry::Identity identity; // prefix as typed, number, date
    QList<QStringList> lines; // cells by column, without the blank last row
};

// Saves the voucher: a new one takes the next SF1Id and the typed number (the next free number of
// its prefix when another voucher holds it); an edit keeps SF1Id, prefix and number and replaces
// every line. SF1: DocPrefix, DocNo (new only), NewId, OldId, DocId, DocDate, PartyId 0.
Entry::SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx,
                       const Entry::DocumentKind& kind, const Voucher& voucher);

// The voucher's header and lines as the grid shows them; header.found false when it is gone.
Entry::Loaded load(const Entry::Connections& cn, const Entry::DocumentKind& kind, qint64 id);

// Deletes the voucher's lines and header in one transaction.
Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx,
                           const Entry::DocumentKind& kind, qint64 id, const StaleEdit::Loaded& loaded);

// One row of the search list: the key, "prefix  number" and the date as "dd/MMM/yyyy".
struct Listed
{
    qint64 id = 0;
    QString docNo;
    QString date;
};

// The vouchers of the kind of the company and year, by SF1Id. Throws db::DbError.
QList<Listed> searchList(const QSqlDatabase& cnYear, int docId, int companyId, int yearId);

} // namespace StockVoucherStore
