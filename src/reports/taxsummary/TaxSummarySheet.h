// The standard tax summary as a workbook sheet: the company's heading in C1 to C6, the column
// titles in rows 8 and 9, one row per bill from row 10, then the Total row ("Total" under CST No).
// The columns are the chosen ones packed from column A; amounts are numbers shown with two
// decimals, worth what the summary shows (250.456 is written as 250.46, the totals as the unrounded
// sums shown with two decimals). Without a column choice the sheet holds the heading only.
#pragma once

#include "TaxSummary.h"
#include "TaxSummaryCustom.h"
#include "XlsxWriter.h"

#include <optional>

namespace TaxSummarySheet {

struct Heading
{
    QDate from;
    QDate to;
    QString taxType; // the parameter window's tax type and tax % as typed (C6 repeats them)
    QString taxPercent;
};

XlsxWriter::Sheet sheet(const TaxSummary::Summary& summary, const std::optional<TaxSummary::Flags>& flags,
                        int kind, const Heading& heading);

// The customised summary under the same heading: titles in row 8 (Date, Doc No, Bill No, Party,
// LST No, CST No, then Tax Type, Tax %, Tax Value, Bill Amount, or for "Excise" Excise Basic,
// Excise Value, Ecess, HECess, Bill Amount), row 9 empty, the bills kept from row 10 and the Total
// row after them ("Total" in A, the totals under their columns) when the summary has one.
XlsxWriter::Sheet customSheet(const TaxSummaryCustom::Summary& summary, const Heading& heading);

} // namespace TaxSummarySheet
