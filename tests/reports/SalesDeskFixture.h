// DocRegisterFixture's year with what the sales-and-return, consignee and shops-visited lists read
// besides: counter bills and counter returns with their tenders and users, a users file, lorry
// receipts, salesmen. All of company 1, year 1 (2008-09).
//
// Users (security file, the program's cnSec): 1 Ravi, 2 Meena; -1 is the superuser "su".
// Masters added: group 23 Salesmen with 30 Anil; 9 Zenith Stores in Sundry Debtors (205), with no
// bill; group 207 Agents without accounts.
// Documents added (counter bills 135 and counter returns 142 carry no lines but returns):
//   40  5 Apr  135 A9   su     cash 200, credit 50                                  = 250
//   41  5 Apr  142 CR1  Ravi   linked to 43: Rice 4 @ 25                            = 100
//   42  6 Apr  142 CR2  Meena  not linked: Soap 2 @ 15                              = 30
//   43  5 Apr  135 A10  Ravi   cash 600, card 300, its return 100 (LinkId 41)       = 1000
//   44  3 May  135 B1   Ravi   cash 10
//   45  3 May  135 B2   user 0 cash 20
//   50  8 Apr  lorry receipt 257 LR/1 to Suresh (CNTId 8), MH12 AB 1234, bill 77, Pune to Nashik:
//              12.5 @ 40, 3 @ 10, 1 @ 7.25
//   51  9 Apr  lorry receipt 257 LR/2 to Ramesh (CNTId 7): 2 @ 5
//   52  2 May  lorry receipt 257 LR/3 to Suresh: 1 @ 1
// S/1 (key 1) is made out by salesman Anil.
// DocRegisterFixture's own sales of April (user 0): S/1 400 and C/1 50 on 5 Apr, L/1 80 on 12 Apr,
// E/1 150 on 20 Apr, return R/1 25 on 22 Apr; S/2 120 on 3 May.
#pragma once

#include "DocRegisterFixture.h"

struct SalesDeskFixture : DocRegisterFixture
{
    explicit SalesDeskFixture(TestDb& t);
    QSqlDatabase users;
    // As DocRegisterFixture's, with the users file as the program's.
    void useInProgram(TestDb& t) const;
};
