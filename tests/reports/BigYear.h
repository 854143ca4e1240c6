// A large year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the reports' benchmarks.
//
// Accounts 20 Sales and 21 VAT Output in group 101 "Bench", and 500 parties 1000..1499. Each
// document i is a sale: the header debits party 1000 + i % 500 with (100 + i % 97) * 1.125, two
// lines credit Sales (100 + i % 97) and VAT (an eighth of that). Sales opens at 5000 Cr. A
// benchmark that needs stock or more kinds of voucher adds its rows after `make`.
#pragma once

#include "LedgerBuild.h"
#include "TestDb.h"

namespace BigYear {

LedgerBuild::Files make(TestDb& t, int docs = 100000);

} // namespace BigYear
