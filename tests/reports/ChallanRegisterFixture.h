// DocRegisterFixture's year with what the short, dispatch, shortage, pending-documents, salesman
// and one-document registers read besides: salesmen, sales accounts, challans and the bills that
// took them, and two quotations with their terms. All of company 1, year 1 (2008-09).
//
// Masters added: group 23 Salesmen with 30 Anil and 31 Bala; group 210 Sales Accounts (SALE) with
// 40 Sales A/c and 41 Counter Sales; group 211 Purchase Accounts (PURC) with 42 Purchase A/c;
// terms 1 "Prices ex godown", 2 "Valid for 15 days", 3 "Freight extra".
// Documents added (lines: product, quantity, rate):
//   20  7 Apr  challan 10 D/1 Ramesh: Rice 5                     taken by bills 23 and 24 (DCGRN)
//   21  9 Apr  challan 10 D/2 Suresh: Wheat 2, Soap 1            named only by return 30: pending
//   22 11 Apr  challan 89 D/3 Ramesh: Soap 1                     taken by bill 25 (its LinkId)
//   23 15 Apr  sales 7 S/3 Ramesh (CNTId 7), Anil, Sales A/c: Rice 5 @ 25        = 125
//   24 16 Apr  sales 7 S/4 Ramesh, Bala, Counter Sales: Rice 1 @ 25              = 25
//   25 18 Apr  sales 87 T/1 Suresh (CNTId 8), Anil, Sales A/c: Soap 1 @ 12       = 12
//   26  2 May  challan 10 D/4 Suresh: Rice 1                     pending, after April
//   28 19 Apr  quotation 77 QT/1 Ramesh: Rice 3 @ 30 = 90, terms 1 and 2
//   29 20 Apr  quotation 77 QT/2 Suresh: Wheat 1 @ 31 = 31, term 3
//   30 21 Apr  sales return 11 R/2 Suresh (DCGRN 21): Wheat 1 @ 30 = 30
#pragma once

#include "DocRegisterFixture.h"

struct ChallanRegisterFixture : DocRegisterFixture
{
    explicit ChallanRegisterFixture(TestDb& t);
};
