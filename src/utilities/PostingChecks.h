// The checks that remove stock entries, accounts vouchers and posting links of the open company
// and year that no longer belong to a document: an entry whose document is gone, an entry of a
// document kind that has none, and a second link of one document to one engine. A link names its
// document by module and id together, and is resolved in its own module's table; a link of a
// module this build does not keep is left alone. Each entry goes in a transaction of its own: one
// that fails is rolled back and reported, and the check goes on.
#pragma once

#include "YearEndFiles.h"

class WorkProgress;

namespace PostingChecks {

// The one line of a check or repair that found nothing.
inline constexpr QLatin1StringView kNothingToChange = QLatin1StringView("Nothing to change.");

enum class Check {
    StockOfMissingDocuments,    // linked to a document that is gone
    AccountsOfMissingDocuments, // the same for vouchers
    StockWithoutDocuments,      // as the first, and an entry with no link at all
    AccountsWithoutDocuments,   // as the second, and a voucher with no link at all
    DuplicateLinks,             // a second link of one document (module and id) to one engine
};

inline constexpr Check kAllChecks[] = {Check::StockOfMissingDocuments, Check::AccountsOfMissingDocuments,
                                       Check::StockWithoutDocuments, Check::AccountsWithoutDocuments,
                                       Check::DuplicateLinks};

// Runs one check inside the caller's transaction when there is one (a preview the caller rolls
// back), else each entry in its own.
YearEnd::StepReport run(const YearEnd::OpenYear& open, Check check, WorkProgress* progress = nullptr);

} // namespace PostingChecks
