/*
 * Writes a small set of balanced vouchers over its own groups and accounts, so that the closing
 * balances can be worked out by hand. The constructor fills the masters and year files, or gets
 * them back already filled; open then puts the company, the year's dates and the three connections
 * into the global state. Constructing alone changes none of those globals, so a test that reads
 * them has to call open first.
 */
#include "TrialFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "db/Query.h"

TrialFixture::TrialFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports TrialFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &files.masters},
                                        {"T1_2.sdb", db::FileKind::Year, &files.year},
                                        {"DataWork.mdb", db::FileKind::Work, &files.work}});
    if (built)
        return;
    // The fixture's own groups and accounts, in place of those a new masters file starts with.
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters, "delete from ActGrpMst");
    // Wraps a group's code as the extra column of its row, keeping the group list below to one
    // line each.
    const auto code = [](const char* c) { return TestData::Row{{"ActGrpCode", c}}; };
    TestData::Masters(files.masters)
        .group(2, "Cash-in-hand", "CASH", code("CH"))
        .group(4, "Sundry Debtors", "ASST", code("SD"))
        .group(6, "Sales Accounts", "SALE", code("SA"))
        .group(8, "Duties & Taxes", "LIAB", code("DT"))
        .group(9, "Empty group", "ASST", code("EG"))
        .account(1, "Cash", 2)
        .account(10, "Ramesh Traders", 4)
        .account(11, "Zeta Stores", 4)
        .account(12, "Anand Agencies", 4)
        .account(20, "Sales", 6)
        .account(21, "VAT Output", 8)
        .account(13, "Opening balance difference", 0);
    using TestData::Posting;
    // Opening amounts are signed, debit positive and credit negative, and add up to zero: 2000 +
    // 5000 - 7000. In a posting, "1" marks debit and "2" credit, and the header amount equals the
    // sum of its lines, as 11250 = 10000 + 1250 in S/1. A changed amount needs its counterpart
    // changed too, or the trial balance no longer agrees. Cash, for example, closes at 2000 + 8000
    // + 1000 + 300 = 11300.
    TestData::Year(files.year)
        .openingBalance(1, 2, 2000)
        .openingBalance(10, 4, 5000)
        .openingBalance(13, 0, -7000)
        .posting(Posting(7, "S/", 1, "2023-05-10")
                     .account(10, 4, "1", 11250)
                     .line(20, 6, "2", 10000)
                     .line(21, 8, "2", 1250))
        .posting(Posting(7, "S/", 2, "2023-05-12").account(11, 4, "1", 1000).line(20, 6, "2", 1000))
        .posting(Posting(67, "R/", 1, "2023-06-15").account(1, 2, "1", 8000).line(10, 4, "2", 8000))
        .posting(Posting(67, "R/", 2, "2023-06-15").account(1, 2, "1", 1000).line(11, 4, "2", 1000))
        .posting(Posting(67, "R/", 3, "2023-07-20").account(1, 2, "1", 300).line(12, 4, "2", 300))
        .posting(Posting(7, "S/", 3, "2024-03-01").account(10, 4, "1", 500).line(20, 6, "2", 500))
        // A document of another year.
        .posting(Posting(7, "S/", 9, "2023-05-10")
                     .set("OldId", 3)
                     .account(10, 4, "1", 7777)
                     .line(20, 6, "2", 7777));
    t.keep(QStringLiteral("reports TrialFixture"));
}

// The ids and dates match the rows written above: company 1, year 2, April to March.
void TrialFixture::open() const
{
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnYear = files.year;
    g().cnMaster = files.masters;
    g().cnWork = files.work;
}
