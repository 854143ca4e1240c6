// A small year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the standard tax summary,
// written through the test data builder. Parties: 9010 "Shah Traders" (LST "LST-10", CST "CST-10"),
// 9011 "Kumar Agencies" (no tax numbers). Bills:
//   05 Apr 2023  S/1 (7) Shah, tax on the lines: 6 x 100 VAT 4 % (24), 2 x 100 VAT 12.5 % (25)
//   10 Apr 2023  P/1 (1) Act1Id 9012, Act2Id Kumar, bill " INV-77 ", footer VAT 4 % tax 20.40 on
//                10 x 50, addition 10
//   20 Apr 2023  CM/1 and CM/2 (5) Shah, each 1 x 250.456, footer VAT 0 %, round-off -0.456
//   01-03 May 2023  MF/1..3 (224) Kumar: 1 x 100 with excise 10 %; 1 x 100 with 12 %; two lines
//                1 x 100 with 12 % and 16 % (excise equal to the rate), no tax
//   10 May 2023  S/4 (7) Shah: service tax 1 x 1000 at 10.3 % (103), CST 1 x 400 at 2 % (8),
//                CST 1 x 300 at 0 %, and last a line coded "1A" 1 x 100 at VAT 5 % (5)
//   01 Jun 2023  SR/1 (142) Kumar, footer CST 2 % tax 4 on 1 x 200, second discount 5, less 3
//   15 Apr 2023  a deleted bill D/1 (207) and a bill of year 3 (7), neither ever selected
#pragma once

#include "TestDb.h"

#include <QSqlDatabase>

struct TaxSummaryFixture
{
    explicit TaxSummaryFixture(TestDb& t);
    ~TaxSummaryFixture();
    TaxSummaryFixture(const TaxSummaryFixture&) = delete;
    TaxSummaryFixture& operator=(const TaxSummaryFixture&) = delete;

    QSqlDatabase year;
    QSqlDatabase masters;
    QSqlDatabase work;

    // The fixture's files and company as the open ones.
    void makeCurrent() const;
    // The open company of the fixture: the books' company under the name "Velmora Traders Pune".
    static void setCompany();
};
