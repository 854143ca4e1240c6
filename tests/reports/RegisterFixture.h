// A small year of company 1, year 1 (1 Apr 2008 to 31 Mar 2009) for the register tests.
//
// Groups: 201 CASH, 202 BANK, 203 EXPN, 204 INCO, 205 parties. Accounts: 1 Cash, 2 State Bank,
// 3 Canara Bank, 4 Freight, 5 Rent (opening debit 200), 6 Commission Received, 7 Ramesh
// Traders, 8 Suresh & Co; 9 Cash of company 2. Vouchers (live status "1" unless told):
//    1  5 Apr  receipt R/1 (67): Cash Dr 5000; line Ramesh Cr 5000
//    2 12 Apr  receipt R/2 (15): State Bank Dr 2500, cheque 456789 on Canara Bank, list 2; line
//              Suresh Cr 2500
//    3  2 May  receipt R/3 (67): Cash Dr 700; line Commission Received Cr 700
//    4 20 Apr  receipt R/4 (67), status "2": Cash Dr 999; line Ramesh Cr 999
//    5 15 Apr  payment P/1 (68): Cash Cr 300; line Freight Dr 300
//    6 25 Apr  payment P/2 (16): State Bank Cr 1000, cheque 000123; line Rent Dr 1000
//    7 10 Apr  cash deposit C/1 (62): State Bank Dr 2000; line Cash Cr 2000
//    8 28 Apr  cash withdrawal W/1 (63): State Bank Cr 500; line Cash Dr 500
//    9 18 Apr  journal J/1 (69): Rent Dr 100 "Rent shared"; lines Ramesh Cr 60, Suresh Cr 40
//   10 22 Apr  debit note D/1 (70): Ramesh Dr 150; line Commission Received Cr 150
//   11 23 Apr  credit note K/1 (71): Suresh Cr 80; line Commission Received Dr 80
//   12  7 Apr  receipt R/9 (67) of company 2: its Cash Dr 777; line Ramesh Cr 777
//   13 30 Apr  receipt R/5 (15): State Bank Dr 1200, cheque 111222 on Canara Bank, list 1;
//              line Ramesh Cr 1200
#pragma once

#include "RegisterBuild.h"
#include "TestDb.h"

struct RegisterFixture
{
    explicit RegisterFixture(TestDb& t);
    RegisterBuild::Files files;
    // Points the program's state at the fixture: company 1, year 1, its files and names.
    void useInProgram(TestDb& t) const;
    // The same for any fixture of that year whose files lie in t under the same names.
    static void useYear(TestDb& t, const QSqlDatabase& masters, const QSqlDatabase& year,
                        const QSqlDatabase& work);
    static RegisterBuild::Period april();
};
