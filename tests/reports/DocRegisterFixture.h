// A small year of company 1, year 1 (1 Apr 2008 to 31 Mar 2009) for the registers of documents,
// vouchers and restaurant bills.
//
// Masters: groups 201 Cash-in-hand (CASH), 205 Sundry Debtors (PRTY), 206 Sundry Creditors
// (PRTY); accounts 1 Cash, 7 Ramesh Traders, 8 Suresh & Co (debtors), 10 Kiran Mills (creditor);
// product main groups 1 Food, 2 Household; product groups 31 Grains (Food), 32 Toiletries
// (Household); products 11 Rice (Grains, location "Rack A"),
// 12 Wheat (Grains, "Rack B"), 13 Soap (Toiletries, no location); unit 1 "Kg".
// Documents (SP with lines) and the accounts voucher of each (File1, same amount):
//    1  5 Apr  sales 7 S/1 Ramesh: Rice 10 @ 25, Wheat 5 @ 30        = 400
//    2  5 Apr  cash memo 5 C/1 Cash: Soap 4 @ 12.50                    = 50
//    3 12 Apr  labour-charge sale 228 L/1 Suresh: Rice 2 @ 40          = 80
//    4 20 Apr  excise sale 224 E/1 Ramesh: Wheat 3 @ 50                = 150
//    5 22 Apr  sales return 11 R/1 Ramesh: Rice 1 @ 25                 = 25
//    6  8 Apr  purchase 8 P/1 Kiran: Rice 100 @ 20, Soap 10 @ 8        = 2080
//    7 25 Apr  purchase 8 P/2 Kiran: Rice 50 @ 21                      = 1050
//    8 10 May  purchase 8 P/3 Kiran: Wheat 20 @ 22                     = 440
//    9  3 May  sales 7 S/2 Suresh: Soap 10 @ 12                        = 120
//   10  6 Apr  sales 7 S/9 of company 2: Rice 1 @ 99                   = 99
//   11 15 Apr  purchase 6 Q/1 Kiran (an older purchase kind): Wheat 7 @ 20 = 140
// Restaurant bills (HotBill1): 1 5 Apr table 1 KOT bill, cash, 300; 2 6 Apr table 2 KOT bill,
// credit (Ramesh), 450; 3 6 Apr parcel bill, cash, 120; 4 7 Apr table 1 KOT bill, credit card,
// 200; 5 1 May table 2 KOT bill, cash, 999. Tables 1 and 2 are TblMst 1 and 2.
#pragma once

#include "CompanyFiles.h"
#include "RegisterRun.h"
#include "ReportRequest.h"
#include "TestDb.h"

struct DocRegisterFixture
{
    explicit DocRegisterFixture(TestDb& t);
    CompanyFiles files;
    // Points the program's state at the fixture: company 1, year 1, its files and names.
    void useInProgram(TestDb& t) const;
    // The documents (or restaurant bills) of the rows a request selects, each once, in printing
    // order ("S/1", "C/1"; bills as type/number).
    static QStringList documents(const Printing::ReportRequest& rq);
};

// The register tests take a run's choice as a column of their case tables.
Q_DECLARE_METATYPE(RegisterRun::Choice)
