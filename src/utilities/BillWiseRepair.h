// Bill-wise rows of the open year brought back in line with the documents and postings they
// belong to. An open item is released by giving what other documents applied against it back
// to them as money on account (their own item grows, or a new one is added) and deleting it.
//
// Each step of the rebuild is one transaction on the year's file: a step that fails is rolled
// back, reported, and the run goes on with the next. Prefixes are compared trimmed and upper-cased
// everywhere.
#pragma once

#include "YearEndFiles.h"

class WorkProgress;

namespace BillWiseRepair {

// The kinds whose documents live in SP, and the accounts vouchers' kinds.
inline constexpr QLatin1StringView kDocumentKinds = QLatin1StringView(
    "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,186,1,6,8,13,86,92,107,109,111,"
    "113,115,117,119,121,123,134,150,151,170,11,80,90,96,142,12,81,91,97");
inline constexpr QLatin1StringView kVoucherKinds = QLatin1StringView("67,68,69,70,71");

// The twelve checks in order, the last three for the accounts postings of the kind given (90 in
// the rebuild): adjustments beyond a posting line's amount deleted, a short open item made up, a
// missing open item added.
QList<YearEnd::StepReport> rebuild(const YearEnd::OpenYear& open, WorkProgress* progress = nullptr,
                                   int postingKind = 90);

// The items of bills dated outside the open year (carried in from the year before) released and
// deleted, one transaction for all.
YearEnd::StepReport removeUnadjustedBills(const YearEnd::OpenYear& open, WorkProgress* progress = nullptr);

inline constexpr QLatin1StringView kRemoveQuestion = QLatin1StringView(
    "This will remove all unadjusted bill wise references of last year.\rAre you sure you want to continue?");
inline constexpr QLatin1StringView kRemoved =
    QLatin1StringView("Removing of last year bill wise adjustments are removed.");

} // namespace BillWiseRepair
