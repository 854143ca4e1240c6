// A large year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the reports' benchmarks,
// written document by document as the program's saves write it: each document's voucher header,
// its ten posting lines, its stock header and stock line go in one after the other, so the pages
// of every table and index interleave in the file as they do in a shop's year. No statistics
// (sqlite_stat1) are gathered: a shop's file has none until the program keeps them.
//
// Masters: accounts 10 Cash (group 102, type CASH), 20 Sales and 21 VAT Output, 22..25 Charges 1..4
// and 500 parties 1000..1499 in group 101 "Bench"; 5,000 products P1..P5000 in 50 sub groups
// (1 + (p - 1) / 100) of 5 main groups (1 + (g - 1) / 10).
// Document i of n (1..n), dated day (i - 1) * 366 / n of the year (in date order, as entered):
// - voucher: kind 7, "S/" i, debits party 1000 + i % 500 (every fourth document the Cash account)
//   with (100 + i % 97) * 1.125; lines credit Sales (100 + i % 97) and VAT an eighth of that, and
//   four pairs debit party 1000 + (i + 7k) % 500 and credit Charges k+1 with 10 + (i + k) % 13;
// - stock: kind 8 (a purchase of 3) every third document, else 7 (a sale of 1 + i % 2), of
//   product 1 every fifth document, else product 2 + i % 4999, at rate 10 + i % 7.
// Sales opens at 5000 Cr; product 1 opens with 500 at rate 9.
//
// Size and cache: BenchYear (ZENTAVO_BENCH_DOCS, ZENTAVO_BENCH_CACHE).
#pragma once

#include "BenchYear.h"
#include "CompanyFiles.h"
#include "TestDb.h"

#include <QDate>

namespace BigYear {

using BenchYear::documents;
using BenchYear::kSmallDocuments;

// The year of `docs` documents in t's folder: M1.sdb, T1_2.sdb and DataWork.mdb.
CompanyFiles make(TestDb& t, int docs = documents());

// Document i of `docs`, as the recipe above makes it.
struct Document
{
    QDate date;
    double net = 0;          // Sales is credited this, VAT an eighth of it
    qint64 party = 0;        // debited net * 1.125 (File1)
    qint64 chargeParty[4]{}; // debited charge[k]; Charges k + 1 credited as much
    double charge[4]{};
    int stockKind = 0; // 8 a purchase, 7 a sale
    qint64 product = 0;
    double qty = 0; // signed: + in, - out
    double rate = 0;
};
Document document(int i, int docs);

// The busiest product and how many stock lines it has; the Cash account.
inline constexpr qint64 kBusiestProduct = 1;
inline constexpr qint64 kCash = 10;
inline constexpr qint64 kSales = 20;

} // namespace BigYear
