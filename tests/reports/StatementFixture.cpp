/*
 * Builds the books for a trading and profit and loss account and a balance sheet, with one cash
 * voucher for each purchase, sale, expense or income. The constructor makes new files for every
 * fixture, writes groups, accounts and opening balances, then posts through voucher(). Globals
 * change only when a test calls open(); year() gives the matching period.
 */
#include "StatementFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "db/Query.h"

StatementFixture::StatementFixture(TestDb& t)
{
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    files.settings = t.make("X1.sdb", db::FileKind::Settings);
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters, "delete from ActGrpMst");
    // Groups 9 and 10 are both EXPN, so this flag is what separates freight, a direct expense,
    // from rent, an indirect one.
    const auto group = [](const char* flags) { return TestData::Row{{"ActGrpExt", flags}}; };
    TestData::Masters(files.masters)
        .group(1, "Capital Account", "LIAB", group("0"))
        .group(2, "Cash-in-hand", "CASH", group("0"))
        .group(6, "Sales Accounts", "SALE", group("0"))
        .group(7, "Purchase Accounts", "PURC", group("0"))
        .group(9, "Direct Expenses", "EXPN", group("1"))
        .group(10, "Indirect Expenses", "EXPN", group("0"))
        .group(12, "Indirect Incomes", "INCO", group("0"))
        .account(50, "Anil", 1)
        .account(51, "Binod", 1)
        .account(1, "Cash", 2)
        .account(14, "Opening Stock Value", 0)
        .account(13, "Opening balance difference", 0)
        .account(3, "Purchase Account", 7)
        .account(40, "Freight", 9)
        .account(2, "Sales Account", 6)
        .account(41, "Rent", 10)
        .account(42, "Commission received", 12)
        .row("ActExt", "ActExtId", 1, {{"ActId", 50}, {"CapShare", 60}})
        .row("ActExt", "ActExtId", 2, {{"ActId", 51}, {"CapShare", 40}});
    // Negative amounts are credits. The four sum to zero (-6000 - 4000 + 9000 + 1000), so there is
    // no opening difference to show.
    TestData::Year(files.year)
        .openingBalance(50, 1, -6000)
        .openingBalance(51, 1, -4000)
        .openingBalance(1, 2, 9000)
        .openingBalance(14, 0, 1000);
    // The side given is that of Cash: "2" pays out, "1" takes in. Cash runs 9000 - 5000 - 200 +
    // 8000 - 1500 + 300 = 10600.
    voucher(1, "2023-04-10", 3, "2", 5000);
    voucher(2, "2023-05-10", 40, "2", 200);
    voucher(3, "2023-06-10", 2, "1", 8000);
    voucher(4, "2023-07-10", 41, "2", 1500);
    voucher(5, "2023-08-10", 42, "1", 300);
}

// The id also serves as the document number and the line's key, so it must be unique; one line per
// voucher keeps line keys apart. The line takes the side opposite to cash, and any side but "1"
// makes it a debit. Its group is passed as 0, not the account's own.
void StatementFixture::voucher(int id, const QString& date, qint64 actId, const QString& cashSide,
                               double amount) const
{
    TestData::Year(files.year)
        .posting(TestData::Posting(64, "V/", id, date)
                     .id(id)
                     .firstLineId(id)
                     .account(1, 2, cashSide, amount)
                     .line(actId, 0, cashSide == "1" ? "2" : "1", amount));
}

void StatementFixture::open() const
{
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnYear = files.year;
    g().cnMaster = files.masters;
    g().cnWork = files.work;
    g().cnSet = files.settings;
}

// The values are matched to Period's members by position; company 1 and year 2 come last and would
// swap unnoticed.
StatementBuild::Period StatementFixture::year()
{
    return StatementBuild::Period{QDate(2023, 4, 1), QDate(2024, 3, 31), QDate(2023, 4, 1), 1, 2};
}
