// The tax documents of the benchmark year, shared by the benchmarks of the VAT computation and the
// tax summary: SP headers with three SPDet lines each, written in one transaction.
#pragma once

#include <QSqlDatabase>

namespace TaxBenchYear {

// Document i: kind by i % 10 (0-5 sale 7, 6 purchase 8, 7 sales return 11, 8 purchase return
// 12, 9 a deleted bill 207); odd documents keep a VAT footer at 4, 12.5 or 5 %, every seventh
// even one CST on its lines, the other even ones VAT on each line at 0, 4 or 12.5 %; every fifth
// document's first line carries excise.
void write(const QSqlDatabase& year, int docs);

} // namespace TaxBenchYear
