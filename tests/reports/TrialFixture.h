// A small year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the trial balance, schedule,
// drill-down and voucher totals tests.
//
// Groups: 2 Cash-in-hand, 4 Sundry Debtors (code SD), 6 Sales Accounts, 8 Duties & Taxes, 9 Empty
// group (no account). Accounts: 1 Cash (group 2, opening 2000 Dr), 10 Ramesh Traders (group 4,
// opening 5000 Dr), 11 Zeta Stores (group 4), 12 Anand Agencies (group 4), 20 Sales (group 6),
// 21 VAT Output (group 8), 13 Opening balance difference (no group, opening 7000 Cr). Vouchers:
//   1  10 May 2023  sale S/1 (DocId 7): header debits Ramesh 11250; lines credit Sales 10000 and
//                   VAT Output 1250
//   2  12 May 2023  sale S/2: header debits Zeta 1000; line credits Sales 1000
//   3  15 Jun 2023  receipt R/1 (DocId 67): header debits Cash 8000; line credits Ramesh 8000
//   4  15 Jun 2023  receipt R/2: header debits Cash 1000; line credits Zeta 1000
//   5  20 Jul 2023  receipt R/3: header debits Cash 300; line credits Anand 300
//   6   1 Mar 2024  sale S/3: header debits Ramesh 500; line credits Sales 500
//   7  10 May 2023  a sale of another year (OldId 3), never read
// Closing balances on 31 Mar 2024: Cash 11300 Dr, Ramesh 8750 Dr, Zeta 0, Anand 300 Cr, Sales
// 11500 Cr, VAT Output 1250 Cr, Opening balance difference 7000 Cr (totals 20050 each side).
#pragma once

#include "LedgerBuild.h"
#include "TestDb.h"

struct TrialFixture
{
    explicit TrialFixture(TestDb& t);
    LedgerBuild::Files files;
    // Puts the fixture's files and year into the program state, as an open company would.
    void open() const;
};
