// The bill-wise year of the receipt benchmarks: a busy customer of N sales bills of 100.00
// through the year and N / 10 receipts, each settling the oldest bills still open, which leave the
// last N / 10 + 1 bills open (the first of them partly, with 60.00 left); beside it a customer of
// 200 bills in the same pattern, and N bills of other parties (301 to 399), each settled in full by
// its receipt.
//
// Bills are numbered from 1 (the busy customer's), then N + 1 (the small one's), then N + 201 (the
// others'); a receipt takes the number of its party's first bill plus its turn. Items and
// adjustments follow whatever the file already holds (their keys after the largest there).
#pragma once

#include "BenchClock.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace BillWiseBenchYear {

inline constexpr int kSmallPartyBills = 200;

struct Parties
{
    qint64 busy = 0;
    qint64 small = 0;
    // When set, each receipt is written as the voucher a receipt's save writes too: a File1 header
    // debiting this cash account and a File2 line crediting the party, its adjustments naming it.
    qint64 cash = 0;
};

// Writes the year's items (AgA1), adjustments (AgA2) and, with a cash account, the receipts'
// vouchers into the year of company 1, year 2, from `from` through the next 365 days, in one
// transaction.
void write(const QSqlDatabase& year, const Parties& parties, int bills, const QDate& from);

// "<what>, party of N bills beside one of 200 [<state>]: B ms, S ms, ratio R; cold: ...": the busy
// party's median beside the small one's, warm and cold, in ms to two decimals.
QString besideLine(const QString& what, const QString& state, int bills, const BenchClock::Median& busy,
                   const BenchClock::Median& small);

} // namespace BillWiseBenchYear
