// The delete of a saved sales document on the shared delete run (Entry::remove): besides its
// lines, postings and header, what only sales keeps: the quantity break-up and the batch
// movements, the challans the bill took (offered again), and a bill's attached return, which goes
// with it; an order frees the orders whose lines it took. With the keep-deleted setting ("1") the
// header and lines stay under kind 207, so the number stays taken. Everything runs in the one
// transaction of the delete: a failing step rolls the whole delete back and nothing is removed.
#pragma once

#include "DocumentDelete.h"
#include "SalesSave.h"

#include <QSqlDatabase>

namespace SalesDelete {

inline constexpr QLatin1StringView kConfirm = QLatin1StringView("Are you sure to delete the bill?");

using Result = Entry::DeleteResult; // a refusal is shown when the delete failed; nothing was removed

// Deletes the document id of the kind (an SPOrd key for a sales order, else an SP key).
// keepDeleted: the setting's text; only "1" keeps the header and lines as a deleted bill.
// loaded, when set: the document as the window showed it; another document under the key, or
// this one changed by another PC, is refused and nothing removed.
Result remove(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, qint64 id,
              const QString& keepDeleted, const SalesSave::Context& ctx,
              const StaleEdit::Loaded& loaded = {});

// Inside the caller's delete transaction on the year file, before the sales document `stored` of
// that id goes: what only sales keeps besides its lines, postings and header and its store's rows
// beside them (Sales::keptBesideLines): the challans it took offered again, a bill's attached
// return. Run by every delete of a sales document, whichever form shows it: the keys are reused
// (the next document takes the largest plus one), so a row left behind would belong to the next
// document. Throws db::DbError.
void removeSalesOwn(const Entry::Connections& cn, const SalesSave::Context& ctx, const Entry::Stored& stored,
                    qint64 id);

// Inside the caller's transaction on the year file: the saved return of that id with everything
// its save wrote (lines, break-ups, batch movements, stock journal, accounts voucher, links, the
// party's bill-wise item); the bill naming it is left to the caller. False when no return has
// that id (another PC removed it, or it is another kind), and nothing is touched. Throws
// db::DbError.
bool removeAttachedReturn(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 returnId,
                          const SalesSave::Context& ctx);

} // namespace SalesDelete
