// A small company for the voucher tests: a cash and two bank accounts, two customers with open
// bills, an income account, a ledger account with a person under it, in a masters file and a
// year file of their own.
#pragma once

#include "EntryContext.h"
#include "TestDb.h"
#include "VoucherStore.h"

namespace VoucherFixture {

inline constexpr qint64 kCashBox = 101;    // "CB", cash
inline constexpr qint64 kStateBank = 102;  // "SB", bank
inline constexpr qint64 kCanara = 103;     // "CN", bank
inline constexpr qint64 kRavi = 110;       // "RT", customer with bills S/1 500.00 and S/2 300.00
inline constexpr qint64 kMohan = 111;      // "MS", customer with bill S/3 400.00
inline constexpr qint64 kInterest = 120;   // "IR", income
inline constexpr qint64 kStaffLoans = 150; // "SL", ledger account of the persons
inline constexpr qint64 kSuresh = 160;     // "SU", a person

struct Files
{
    QSqlDatabase master, settings, year;
    Entry::Connections connections() const { return {year, master, settings}; }
};

Files make(TestDb& t);
Entry::Context context();

// A voucher of the kind's header account and lines (account, amount) dated 10-Jun-2024.
Vouchers::Voucher voucher(qint64 header, const QList<QPair<qint64, double>>& lines,
                          const QString& prefix = "R", qint64 number = 1);

} // namespace VoucherFixture
