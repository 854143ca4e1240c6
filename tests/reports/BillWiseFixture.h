// A small year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024), location 1, for the bill-wise
// reports, the credit limit report and the reminder letters. Its bill-wise rows are written by the
// bill-wise engine, as the document saves write them.
//
// Groups: 4 Sundry Debtors, 5 Sundry Creditors (the company's own), 101 "Traders' Debtors" (ASST,
// no accounts). Accounts: 1 Cash, 20 Sales, 21 Purchases; debtors 10 Ramesh Traders (P10, credit
// limit 10000), 11 Suresh Stores (P11, opening credit 2500, limit 5000), 12 Dinesh & Co (nothing
// posted, no limit), 13 Kamal Agencies (opening debit 0.01); creditor 40 Mohan Supplies (C40).
//   10 May 2023  sale S/1 (DocId 7) to Ramesh, 11800, due 9 Jun 2023
//   15 Jun 2023  receipt R'C/1 (DocId 67) from Ramesh, 1000: settles 600 of S/1, 400 on account
//    1 May 2023  purchase P/1 (DocId 8) from Mohan, 5000, due 31 May 2023
//   20 Jun 2023  payment PY/1 (DocId 68) to Mohan, 2000: settles 2000 of P/1
#pragma once

#include "BillWiseReport.h"
#include "CreditLimit.h"
#include "TestDb.h"

struct BillWiseFixture
{
    explicit BillWiseFixture(TestDb& t);
    BillWiseReport::Files files;
    CreditLimit::Files balanceFiles() const { return {files.year, files.masters, files.work}; }
    static BillWiseReport::Scope scope(const QDate& asOn);
    qint64 saleItem = 0; // AgA1Id of S/1
};
