// The reposting of the year's sales invoices, purchase bills, sales returns and purchase returns
// with their charges on accounts of their own: the discount, tax, other additions and other
// deductions that the posting definition in force on a document's date gives an account get a
// line of their own in its voucher (a charge without an account or amount loses its line), and
// the sales or purchase line takes what balances the party's amount as posted; lines of other
// kinds stay. A sales return's voucher stays as it is: each charge gets a journal voucher of its
// own, numbered once and found again by its link. Each document is one transaction; a failure
// rolls that one back and the walk goes on; a document without an accounts voucher is skipped
// and named.
#pragma once

#include "RecalcRun.h"

#include <QStringList>

class WorkProgress;

namespace SplitRepost {

// The kinds reposted, in their order, and what the window says while each runs.
inline constexpr int kKinds[] = {7, 8, 11, 12};
QString label(int kind);
QString kindName(int kind); // "Sales invoices"

struct KindResult
{
    int documents = 0;
    int reposted = 0;
    QStringList skipped; // no accounts voucher
    QStringList failed;  // "document: error", each left as it was
};

KindResult repostKind(const Recalc::Place& place, int kind, WorkProgress* progress = nullptr);

} // namespace SplitRepost
