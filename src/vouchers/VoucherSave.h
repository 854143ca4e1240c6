// The save and the delete of a receipt or payment voucher, each one short transaction on the year
// file: the header (File1, a new voucher under the next free number of its series when the typed
// one was taken meanwhile), its lines in grid order with the person rows of personal lines
// (File2, File3), the bill-wise settlement of every party line, and the document the voucher was
// made from (a sales bill's received amount, a commission's amount).
//
// No transaction is open while a person decides: the bill-wise dialogs run before it, one per
// party line in grid order, and their choices are applied inside it after the open amounts they
// relied on are checked again. An edited voucher another PC deleted or changed meanwhile is
// refused; a file another PC holds gives the collision message; any other failure its detail.
// Every failure rolls everything back and leaves the window as it was, for a retry.
#pragma once

#include "DocumentPosting.h"
#include "VoucherStore.h"

namespace Vouchers {

enum class Outcome {
    Saved,
    Cancelled, // a bill-wise dialog was closed without saving
    Refused,   // refusal holds the box to show
};

struct SaveResult
{
    Outcome outcome = Outcome::Refused;
    qint64 file1Id = 0;
    qint64 number = 0; // as saved: a taken number moves on to the next free one
    Documents::Refusal refusal;
};

// Saves the voucher (its checks already passed). loaded: what the window showed of an edited
// voucher (unset for a new one). settle runs the bill-wise dialog of one party line; empty: the
// amount is adjusted oldest bill first. Throws nothing.
SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx, const VoucherKind& kind,
                const Voucher& v, const StaleEdit::Loaded& loaded, const Entry::Settle& settle);

// Deletes the voucher the window shows with its lines, person rows, bill-wise settlement, link
// and the received amount of the bill it came from. A refusal when it failed (nothing deleted).
Documents::Refusal remove(const Entry::Connections& cn, const Entry::Context& ctx, const VoucherKind& kind,
                          const StaleEdit::Loaded& loaded);

// The bill-wise identity of a voucher on one party, on its side there (the lines' when empty).
BillWise::Document billWiseDocument(const Entry::Context& ctx, const VoucherKind& kind, const QString& prefix,
                                    qint64 number, const QDate& date, qint64 file1Id, qint64 actId,
                                    const QString& effect = QString());

} // namespace Vouchers
