// The group-wise ledger: the ledger of one account in which every row names the account and the
// group of the other side, built by LedgerBuild into ActLedgGrp, so that its template totals the
// account's movements per contra group. The screen, text and drawn prints are the ledger's own.
#pragma once

#include "LedgerBuild.h"
#include "ReportRequest.h"

#include <QDate>
#include <QList>
#include <QString>

namespace GroupLedger {

inline constexpr QLatin1StringView kGroupTable = QLatin1StringView("ActLedgGrp");

// The balance before the period (from the opening row) and after its last dated row; the
// opening balance when the period has no entries. Positive a debit.
struct Balances
{
    double opening = 0;
    double closing = 0;
};
Balances balances(const LedgerBuild::Rows& rows);

// A balance as the preview shows it: the plain number and " Dr", or its absolute value and " Cr".
QString balanceText(double balance);

// The preview of a run: rptLedgGrp.rpt, or rptLedgGrp3In.rpt for 3-inch paper, over the rows that
// name a contra group (a grouped voucher's head row names none).
Printing::ReportRequest preview(qint64 runId, const QString& accountName, const QDate& from, const QDate& to,
                                const Balances& balances, bool threeInch, int destination = 0,
                                const QString& fileName = {});

} // namespace GroupLedger
