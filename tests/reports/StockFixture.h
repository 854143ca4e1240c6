// A small stock year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the stock ledger tests.
//
// Main groups 11 Metals (sub groups 21 Ferrous, 22 Non Ferrous) and 12 Hardware (23 Fasteners);
// sub group 24 Orphans has no main group. Products: 1 Steel Rod (code SR1, Ferrous, unit Kg,
// location "Rack A", opening 50 at 40), 2 Copper Wire (CW2, Non Ferrous, unit Mtr, no opening),
// 3 Iron Sheet (IS3, Ferrous, never moved), 4 Bolt (BT4, Fasteners, opening 500 at 2), 5 Lost
// Item (LI5, Orphans). Levels: Steel Rod minimum 30, maximum 100; Bolt 10 and 200. Mehta Steel
// is the recorded supplier of Steel Rod. Documents: sale 1 (10 May, Steel Rod 30 at 55, Copper
// Wire 4 at 100), purchase 2 (3 May, Steel Rod 10 at 100, bill discount 10 %, tax 5 %). Copper
// Wire's master rates from 1 Apr 2023: purchase 80, sales 120. Parties: 501
// Mehta Steel (supplier, MS1), 502 Kumar Stores (customer, KS1); 503 Freight is no party. Stock vouchers
// (SF1Id, date, kind, number, party):
//   1  03 May 2023  purchase  (8)   P/ 11  Mehta  Steel Rod 20 at 42
//   2  10 May 2023  sale      (7)   S/ 5   Kumar  Steel Rod 30 at 55, Copper Wire 4 at 100;
//                                                 challan "DC-77" on the linked document
//   3  10 May 2023  excess    (52)  EX/ 1         Steel Rod 2
//   4  20 May 2023  shortage  (53)  SH/ 1         Steel Rod 5
//   5  25 May 2023  opening stock kind (84, no direction) OS/ 1, Steel Rod 7
//   6  15 Apr 2023  sale      (7)   S/ 2   Kumar  Steel Rod 10 at 50
//   7  12 May 2023  kind 147                      Steel Rod 99 (never in a ledger)
//   8  10 May 2023  purchase of another year (OldId 3), Steel Rod 1000
#pragma once

#include "StockLedgerBuild.h"
#include "StockMovement.h"
#include "StockPosition.h"
#include "TestDb.h"

struct StockFixture
{
    explicit StockFixture(TestDb& t);
    ~StockFixture();
    StockLedger::Files files;
    // Steel Rod over May 2023.
    static StockLedger::Options may();
    // The movement of groups 21-23 over May 2023, the kinds' default code lists.
    static StockMovement::Options movementMay();
    // The position of groups 21-23 on 31 May 2023.
    static StockPosition::Options positionMay();
};
