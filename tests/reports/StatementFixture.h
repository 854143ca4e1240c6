// A year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the final statements, laid out as
// the worked example of the trading and profit and loss account: opening stock 1000, purchases
// 5000, freight (a direct expense) 200, sales 8000 Cr, closing stock 2000, rent (an indirect
// expense) 1500, commission received 300 Cr; gross profit 3800, net profit 2600.
//
// Groups: 1 Capital Account (LIAB), 2 Cash-in-hand (CASH), 6 Sales Accounts (SALE), 7 Purchase
// Accounts (PURC), 9 Direct Expenses (EXPN, flags "1"), 10 Indirect Expenses (EXPN, "0"),
// 12 Indirect Incomes (INCO). Accounts: 50 Anil (capital, 6000 Cr, share 60), 51 Binod (capital,
// 4000 Cr, share 40), 1 Cash (9000 Dr), 14 Opening Stock Value (no group, 1000 Dr), 13 Opening
// balance difference (no group), 3 Purchase Account, 40 Freight, 2 Sales Account, 41 Rent,
// 42 Commission received. Every voucher is a cash voucher dated in the year; Cash closes at 10600.
#pragma once

#include "StatementBuild.h"
#include "TestDb.h"

struct StatementFixture
{
    explicit StatementFixture(TestDb& t);
    StatementBuild::Files files;
    // The program state of the open company and year.
    void open() const;
    // The whole year.
    static StatementBuild::Period year();
    // Adds a cash voucher: the header posts cash on `cashSide` ("1" debit), the line the account.
    void voucher(int id, const QString& date, qint64 actId, const QString& cashSide, double amount) const;
};
