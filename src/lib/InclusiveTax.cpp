#include "InclusiveTax.h"

#include <algorithm>

namespace InclusiveTax {

const QList<int>& kinds()
{
    // The sales and sales returns of the VAT computation with the cash memo (5) and the returns of
    // every sales family (142 among them), without 224.
    static const QList<int> list{2,   5,   7,   11,  14,  80,  87,  90,  93,  96,  108, 110, 112, 114, 116,
                                 118, 120, 122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210};
    return list;
}

bool applies(int docId, int taxPickUp)
{
    if (taxPickUp != kTaxPickUpInclusive)
        return false;
    const QList<int>& k = kinds();
    return std::binary_search(k.cbegin(), k.cend(), docId);
}

} // namespace InclusiveTax
