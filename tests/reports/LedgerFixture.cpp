/*
 * Fills a masters, a year and a work file with accounts and balanced vouchers, and offers the
 * options and company details ledger tests use with them. The constructor does the inserts only
 * when TestDb could not restore the files, then hands the result back through keep(). partyYear()
 * and setCompany() are static and need no fixture object; setCompany() writes to the shared
 * Globals.
 */
#include "LedgerFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "db/Query.h"

LedgerFixture::LedgerFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports LedgerFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &files.masters},
                                        {"T1_2.sdb", db::FileKind::Year, &files.year},
                                        {"DataWork.mdb", db::FileKind::Work, &files.work}});
    if (built)
        return;
    // The fixture's own accounts, in place of those a new masters file starts with.
    db::exec(files.masters, "delete from ActMst");
    const auto code = [](const char* c) { return TestData::Row{{"ActUsrCode1", c}}; };
    TestData::Masters(files.masters)
        .group(101, "Fixture group")
        .account(1, "Cash", 101, code("C1"))
        .account(10, "Ramesh Traders", 101, code("P10"))
        .account(20, "Sales", 101, code("S20"))
        .account(21, "VAT Output", 101, code("V21"))
        .account(22, "Rent", 101, code("R22"))
        .account(30, "State Bank", 101, code("B30"));
    const auto posting = [](int docId, const char* prefix, int number, const char* date) {
        return TestData::Posting(docId, prefix, number, date).blankNotes();
    };
    // Side "1" is debit and "2" credit, and a positive opening balance is a debit. The lines of
    // each voucher add up to its header (11250 = 10000 + 1250), so changing one amount means
    // changing its counterpart. Account 10 closes at 5000 + 11250 - 8000 - 250 - 350 = 7650; Cash
    // closes at 2000 + 8000 - 1500 = 8500.
    TestData::Year(files.year)
        .openingBalance(10, 101, 5000)
        .openingBalance(1, 101, 2000)
        .posting(posting(7, "S/", 1, "2023-05-10")
                     .account(10, 101, "1", 11250)
                     .set("DocRmk", " Sale on credit ")
                     .line(20, 101, "2", 10000, {{"DocRmk", "Goods sold"}})
                     .line(21, 101, "2", 1250))
        .posting(posting(67, "R/", 1, "2023-06-15")
                     .account(1, 101, "1", 8000)
                     .set("DocRmk", "Part payment")
                     .set("ChqNo", "123456")
                     .set("DrawnBank", 30)
                     .line(10, 101, "2", 8000))
        .posting(posting(16, "P/", 1, "2023-07-01").account(1, 101, "2", 1500).line(22, 101, "1", 1500))
        .posting(posting(64, "J/", 1, "2023-08-01")
                     .account(22, 101, "1", 600)
                     .set("DocRmk", "Rent adjusted")
                     .line(10, 101, "2", 250)
                     .line(10, 101, "2", 350))
        // A document of another year.
        .posting(posting(7, "S/", 9, "2023-05-10")
                     .set("OldId", 3)
                     .account(10, 101, "1", 7777)
                     .line(20, 101, "2", 7777));
    // Must stay after the last insert and use the name given to restoreOrMake(), or later cases
    // would not get these rows.
    t.keep(QStringLiteral("reports LedgerFixture"));
}

// The sale with OldId 3 is dated inside this range, so yearId, not the dates, keeps its 7777 out.
LedgerBuild::Options LedgerFixture::partyYear()
{
    LedgerBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.actId = 10;
    o.companyId = 1;
    o.yearId = 2;
    return o;
}

void LedgerFixture::setCompany()
{
    Globals& c = g();
    c.strCompName = QStringLiteral("Velmora Traders");
    c.strCompAdd1 = QStringLiteral("12 Market Road");
    c.strCompAdd2 = QStringLiteral("Near Bus Stand");
    c.strCompCity = QStringLiteral("Pune");
    c.strCompPin = QStringLiteral("411001");
    c.strCompState = QStringLiteral("Maharashtra");
    c.strCompPhone = QStringLiteral("020-2555111");
}
