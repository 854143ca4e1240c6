/*
 * Writes a small set of vouchers for the cash, bank and day books and can hand its files and a
 * company heading to the program's global state. The constructor builds the common vouchers once
 * and keeps them. The extra debtors group is added on request to the calling case's files, after
 * that keeping. The two methods that write to Globals are separate, one for the files and one for
 * ids, dates and heading, so code that reads both needs both calls.
 */
#include "BooksFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "db/Query.h"

BooksFixture::BooksFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports BooksFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &files.masters},
                                        {"T1_2.sdb", db::FileKind::Year, &files.year},
                                        {"DataWork.mdb", db::FileKind::Work, &files.work}});
    if (built)
        return;
    db::exec(files.masters, "delete from ActMst");
    const auto code = [](const char* c) { return TestData::Row{{"ActUsrCode1", c}}; };
    TestData::Masters(files.masters)
        .account(1, "Cash", 2, code("C1"))
        .account(2, "Sales Account", 6, code("SA"))
        .account(3, "Purchase Account", 7, code("PA"))
        .account(10, "Ramesh Traders", 4, code("P10"))
        .account(21, "VAT Output", 8, code("V21"))
        .account(22, "Rent", 10, code("R22"))
        .account(24, "Discount", 10, code("D24"))
        .account(30, "State Bank", 3, code("B30"));
    // The kind 16 is shared by the cash payments, the deposit and the bank payment, so only the
    // prefix tells them apart. The blanks in "C/ " and " j/ " are part of the data.
    const auto posting = [](int docId, const char* prefix, int number, const char* date) {
        return TestData::Posting(docId, prefix, number, date).blankNotes();
    };
    // Cash closes at 2000 + 1130 - 500 + 3000 - 2000 - 700 = 2930 Dr, and State Bank at 10000 +
    // 2000 - 900 = 11100 Dr. The last voucher shares its date with the first two, so a book that
    // ignores OldId shows 7777 too much on 5 April.
    TestData::Year(files.year)
        .openingBalance(1, 2, 2000)
        .openingBalance(30, 3, 10000)
        .posting(posting(7, "S/", 1, "2023-04-05")
                     .account(1, 2, "1", 1130)
                     .set("DocRmk", "Counter sale")
                     .line(2, 6, "2", 1000, {{"DocRmk", "Goods"}})
                     .line(21, 8, "2", 180)
                     .line(24, 10, "1", 50))
        .posting(posting(16, "P/", 1, "2023-04-05").account(1, 2, "2", 500).line(22, 10, "1", 500))
        .posting(posting(67, "R/", 1, "2023-04-12")
                     .account(10, 4, "2", 3000)
                     .set("DocRmk", "Received against bills 14, 15 and 16 in full")
                     .line(1, 2, "1", 3000))
        .posting(posting(16, "C/ ", 1, "2023-05-03")
                     .account(30, 3, "1", 2000)
                     .set("DocRmk", "Deposit")
                     .line(1, 2, "2", 2000))
        .posting(posting(16, "P/", 2, "2023-05-20").account(1, 2, "2", 700).line(22, 10, "1", 700))
        .posting(posting(16, "B/", 1, "2023-05-25")
                     .account(30, 3, "2", 900)
                     .set("ChqNo", "778899")
                     .set("DrawnBank", 30)
                     .line(22, 10, "1", 300)
                     .line(10, 4, "1", 400)
                     .line(21, 8, "1", 200))
        // A journal without narration (NULL) and no lines.
        .posting(posting(64, " j/ ", 1, "2023-05-30").account(22, 10, "1", 100).set("DocRmk", QVariant()))
        .posting(posting(7, "S/", 2, "2023-06-01")
                     .account(10, 4, "1", 2360)
                     .line(2, 6, "2", 2000)
                     .line(21, 8, "2", 360))
        // A document of another year.
        .posting(
            posting(7, "S/", 9, "2023-04-05").set("OldId", 3).account(1, 2, "1", 7777).line(2, 6, "2", 7777));
    // The key has to be the one the constructor restores by. Rows added after this point, as by
    // addDebtorsNorth, are not in the kept set.
    t.keep(QStringLiteral("reports BooksFixture"));
}

// Call it at most once for a fixture, as the ids are fixed. It also moves accounts of the common
// vouchers: the receipt takes Cash from 2930 to 5430 Dr, and the sale adds to Sales and VAT.
void BooksFixture::addDebtorsNorth()
{
    const auto code = [](const char* c) { return TestData::Row{{"ActUsrCode1", c}}; };
    // The accounts go in from 44 down to 40, so the order of insertion is the reverse of the order
    // by id, code or name.
    TestData::Masters(files.masters)
        .group(201, "Debtors North", "ASST", {{"ActGrpCode", "DN"}})
        .account(44, "Eshwar Traders", 201, code("E44"))
        .account(43, "Deepak Mills", 201, code("D43"))
        .account(42, "Chetan & Co", 201, code("C42"))
        .account(41, "Bharat Agencies", 201, code("B41"))
        .account(40, "Anand Stores", 201, code("A40"));
    // Chetan closes at -100 + 5900 - 2500 = 3300 Dr. The ids start at 20, above the constructor's
    // nine vouchers and thirteen lines, and the sale's two lines take 20 and 21, so the receipt's
    // begin at 22.
    TestData::Year(files.year)
        .openingBalance(40, 201, 900)
        .openingBalance(42, 201, -100)
        .openingBalance(44, 201, 250)
        .posting(TestData::Posting(7, "S/", 3, "2023-07-10")
                     .blankNotes()
                     .id(20)
                     .firstLineId(20)
                     .account(42, 201, "1", 5900)
                     .set("DocRmk", "Credit sale")
                     .line(2, 6, "2", 5000)
                     .line(21, 8, "2", 900))
        .posting(TestData::Posting(67, "R/", 2, "2023-07-12")
                     .blankNotes()
                     .id(21)
                     .firstLineId(22)
                     .account(42, 201, "2", 2500)
                     .line(1, 2, "1", 2500));
}

// The globals keep these handles after the fixture is gone, because nothing here puts the former
// ones back.
void BooksFixture::makeCurrent() const
{
    g().cnYear = files.year;
    g().cnMaster = files.masters;
    g().cnWork = files.work;
}

// The second phone is set to empty on purpose of the heading, so that no value of an earlier case
// remains in it.
void BooksFixture::setCompany()
{
    Globals& c = g();
    c.intCompId = 1;
    c.intYearId = 2;
    c.dtYearFrom = QDate(2023, 4, 1);
    c.dtYearTo = QDate(2024, 3, 31);
    c.strCompName = "Velmora Traders";
    c.strCompAdd1 = "12 Market Road";
    c.strCompAdd2 = "Near Bus Stand";
    c.strCompCity = "Pune";
    c.strCompPin = "411001";
    c.strCompState = "Maharashtra";
    c.strCompAddExt = "India";
    c.strCompPhone = "020-2345678";
    c.strCompPhone2 = "";
}
