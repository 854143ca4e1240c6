// A small year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the cash, bank and day books.
//
// Accounts: 1 Cash (C1, Cash-in-hand, opening 2000 Dr), 2 Sales Account (Sales Accounts),
// 3 Purchase Account (Purchase Accounts), 10 Ramesh Traders (P10, Sundry Debtors), 21 VAT Output,
// 22 Rent, 24 Discount, 30 State Bank (B30, Bank Accounts, opening 10000 Dr). Vouchers:
//   1   5 Apr 2023  cash sale "S/" 1 (DocId 7), remark "Counter sale": header debits Cash 1130;
//                   lines credit Sales 1000 (remark "Goods") and VAT 180, debit Discount 50
//   2   5 Apr 2023  payment "P/" 1 (DocId 16): header credits Cash 500; line debits Rent 500
//   3  12 Apr 2023  receipt "R/" 1 (DocId 67) with a 43-character remark: header credits Ramesh
//                   3000; line debits Cash 3000
//   4   3 May 2023  deposit "C/ " 1 (DocId 16), remark "Deposit": header debits State Bank 2000;
//                   line credits Cash 2000
//   5  20 May 2023  payment "P/" 2 (DocId 16): header credits Cash 700; line debits Rent 700
//   6  25 May 2023  bank payment "B/" 1 (DocId 16), cheque 778899 on State Bank: header credits
//                   State Bank 900; lines debit Rent 300, Ramesh 400, VAT 200
//   7  30 May 2023  journal " j/ " 1 (DocId 64): header debits Rent 100, no lines
//   8   1 Jun 2023  sale "S/" 2 (DocId 7): header debits Ramesh 2360; lines credit Sales 2000,
//                   VAT 360
//   9   5 Apr 2023  a sale of another year (OldId 3), never read
#pragma once

#include "LedgerBuild.h"
#include "TestDb.h"

struct BooksFixture
{
    explicit BooksFixture(TestDb& t);
    LedgerBuild::Files files;
    // The company's heading lines in Globals, as the printed books show them.
    static void setCompany();
    // The fixture's files as the open company's, for the windows.
    void makeCurrent() const;
    static constexpr int kCash = 1;
    static constexpr int kBank = 30;

    // The group "Debtors North" (201, code DN) of five accounts, for the multiple ledger: 40 Anand
    // Stores (opening 900 Dr, no entries), 41 Bharat Agencies (nothing), 42 Chetan & Co (opening
    // 100 Cr; a sale on 10 Jul 2023 "S/" 3 (DocId 7): header debits Chetan 5900, lines credit
    // Sales 5000 and VAT 900, and a receipt on 12 Jul 2023 "R/" 2 (DocId 67): header credits
    // Chetan 2500, line debits Cash 2500), 43 Deepak Mills (nothing), 44 Eshwar Traders (opening
    // 250 Dr, no entries).
    void addDebtorsNorth();
};
