/*
 * Sets up one small company for the voucher tests: its three database files, the context a save
 * works in and vouchers ready to be saved. The account constants tie the parts together: make()
 * writes accounts and open bills under them, and voucher() takes the same ids for its header and
 * lines. The dates fit one another too, as a voucher of 10 June 2024 lies inside the year
 * context() gives and two days before its today.
 */
#include "VoucherFixture.h"

#include "TestData.h"

namespace VoucherFixture {

Files make(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    Files f;
    // Connects f's three handles in either case; true means the files already hold the rows below,
    // and adding them again would double the bills.
    const bool built = t.restoreOrMake(QStringLiteral("vouchers VoucherFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &f.master},
                                        {"X1.sdb", db::FileKind::Settings, &f.settings},
                                        {"T1_2.sdb", db::FileKind::Year, &f.year}});
    if (built)
        return f;
    auto code = [](const char* c) {
        return TestData::Row{{QStringLiteral("ActUsrCode1"), QString::fromLatin1(c)}};
    };
    TestData::Masters(f.master)
        .group(40, "Staff", "PERS")
        .account(kCashBox, "Cash Box", 2, code("CB"))
        .account(kStateBank, "State Bank", 3, code("SB"))
        .account(kCanara, "Canara Bank", 3, code("CN"))
        .account(kRavi, "Ravi Traders", 4, code("RT"))
        .account(kMohan, "Mohan Stores", 4, code("MS"))
        .account(kInterest, "Interest Received", 12, code("IR"))
        .account(kStaffLoans, "Staff Loans", 17, code("SL"))
        .account(kSuresh, "Suresh", 40, code("SU"));
    TestData::Year(f.year)
        .billWiseItem(kRavi, 7, "S", 1, "2024-05-02", 500.0)
        .billWiseItem(kRavi, 7, "S", 2, "2024-05-20", 300.0)
        .billWiseItem(kMohan, 7, "S", 3, "2024-05-21", 400.0);
    // Comes after the last row, under the name asked for above, so that the kept copy is complete.
    t.keep(QStringLiteral("vouchers VoucherFixture"));
    return f;
}

Entry::Context context()
{
    Entry::Context c;
    c.companyId = 1;
    c.yearId = 2;
    c.yearFrom = QDate(2024, 4, 1);
    c.yearTo = QDate(2025, 3, 31);
    c.today = QDate(2024, 6, 12);
    c.engnDat = QStringLiteral("T1_2.sdb");
    return c;
}

Vouchers::Voucher voucher(qint64 header, const QList<QPair<qint64, double>>& lines, const QString& prefix,
                          qint64 number)
{
    Vouchers::Voucher v;
    v.prefix = prefix;
    v.number = number;
    v.date = QDate(2024, 6, 10);
    v.actId = header;
    // These are the groups make() files the accounts under: 2 for the cash box, 3 for the two
    // banks. A header outside those three would get a group that is not its own.
    v.grpId = header == kCashBox ? 2 : 3;
    v.chqDate = QDate(2024, 6, 10);
    for (const auto& [account, amount] : lines)
        v.lines << Vouchers::VoucherLine{account, 0, amount};
    return v;
}

} // namespace VoucherFixture
