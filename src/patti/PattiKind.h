// The patti as a document kind on the entry engine: its store (Patti1 with lines in Patti2, links
// of module 26), its eleven grid columns with what each stores and how it is read back. The
// patti posts its own voucher (PattiPosting), so the kind leaves the engine's stock and accounts
// posting off.
#pragma once

#include "DocumentKind.h"

namespace PattiKind {

// The grid's columns by number.
enum Column {
    SrNo = 0,
    Code = 1,
    Name = 2,
    Pack = 3,
    Qty = 4,
    Unit = 5,
    Rate = 6,
    Amount = 7,
    ProductId = 8,
    UnitId = 9,
    Factor = 10,
};
inline constexpr int kColumns = 11;

const Entry::DocumentKind& kind();

} // namespace PattiKind
