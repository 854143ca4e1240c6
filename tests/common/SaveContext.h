// Where the save tests' documents are saved: company 1, year 2 (the year file T1_2) from 1 Apr 2024
// to 31 Mar 2025, by user 1, on 12 May 2024; the year the small test companies of the save
// fixtures are made with.
#pragma once

#include "EntryContext.h"

namespace SaveContext {

inline Entry::Context yearTwo()
{
    Entry::Context c;
    c.companyId = 1;
    c.yearId = 2;
    c.userId = 1;
    c.engnDat = QStringLiteral("T1_2");
    c.yearFrom = QDate(2024, 4, 1);
    c.yearTo = QDate(2025, 3, 31);
    c.today = QDate(2024, 5, 12);
    return c;
}

} // namespace SaveContext
