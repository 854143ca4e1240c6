// A small year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the ledger tests.
//
// Accounts: 1 Cash (C1), 10 Ramesh Traders (P10, opening debit 5000), 20 Sales, 21 VAT Output,
// 22 Rent, 30 State Bank. Vouchers:
//   1  10 May 2023  sale S/1 (DocId 7): header debits Ramesh 11250; lines credit Sales 10000
//                   (remark "Goods sold") and VAT Output 1250
//   2  15 Jun 2023  receipt R/1 (DocId 67), cheque 123456 on State Bank: header debits Cash
//                   8000; line credits Ramesh 8000
//   3   1 Jul 2023  payment P/1 (DocId 16): header credits Cash 1500; line debits Rent 1500
//   4   1 Aug 2023  journal J/1 (DocId 64): header debits Rent 600; two lines credit Ramesh 250
//                   and 350
//   5  10 May 2023  a sale of another year (OldId 3), never read
#pragma once

#include "LedgerBuild.h"
#include "TestDb.h"

struct LedgerFixture
{
    explicit LedgerFixture(TestDb& t);
    LedgerBuild::Files files;
    // The party's ledger over the whole year.
    static LedgerBuild::Options partyYear();
    // The company's name, address and phone in Globals, as the fixture files of the text prints
    // show them (Velmora Traders, 12 Market Road, Pune).
    static void setCompany();
};
