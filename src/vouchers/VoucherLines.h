// The line grid of a voucher form without its widget: the rows (Documents::GridRows) filled from
// an account, checked when the cursor leaves a row, read into the voucher's lines and filled from
// a saved voucher, and the total of the amount column. Column numbers come from the kind
// (VoucherKind::at), so the receipt's and the payment's grids share every rule.
//
// Named for what the document frame's item entry does for items, so the two can be folded later.
#pragma once

#include "GridRows.h"
#include "VoucherStore.h"

#include <functional>

namespace Vouchers::Lines {

// No account has the code (byCode) or the name typed: "There is no Account with this code!" (or
// "... name!"), in the header's boxes and the lines alike.
Documents::Refusal unknownAccount(bool byCode);

// The account's refusal on a line: the header's account ("Account Name already selected.") or an
// account another line holds ("This account is already selected."). None when it may stand.
Documents::Refusal accountRefusal(const Documents::GridRows& rows, const VoucherKind& kind, int row,
                                  qint64 actId, qint64 headerActId);
// True when a line (the blank row excluded) holds the account.
bool holdsAccount(const Documents::GridRows& rows, const VoucherKind& kind, qint64 actId);

// Writes the account into the row (code, name, balance, id, group type); an account that is not
// personal clears the row's under account. Writing into the blank row makes it a line.
void setAccount(Documents::GridRows& rows, const VoucherKind& kind, int row, const AccountInfo& a,
                const QString& balance);
// Writes the under account of a personal line (code, name, balance, id); an unset one clears them.
void setUnderAccount(Documents::GridRows& rows, const VoucherKind& kind, int row, const AccountInfo& a,
                     const QString& balance);
// An emptied account: the line goes (the lines below move up and are numbered again); the blank
// row is only cleared.
void clearAccount(Documents::GridRows& rows, const VoucherKind& kind, int row);

// The sum of the amount column to the paisa, and as the total label shows it ("1099.50").
double total(const Documents::GridRows& rows, const VoucherKind& kind);
QString totalText(const Documents::GridRows& rows, const VoucherKind& kind);

// The check when the cursor leaves a row: a row without account passes; an amount of 0 or less
// (kind.zeroAmount; on a grid with a side per line, neither side above 0); a personal line without
// under account ("Enter Under Account name."); with chequesAsked (a bank's voucher with a side per
// line), a line without its cheque number or date.
Documents::Refusal rowRefusal(const Documents::GridRows& rows, const VoucherKind& kind, int row,
                              bool chequesAsked = false);

// ---- A grid with a side per line ----

// The lines' debits and credits in paise.
struct SidePaise
{
    qint64 debit = 0;
    qint64 credit = 0;
};
SidePaise sideTotals(const Documents::GridRows& rows, const VoucherKind& kind);
// What a line chosen under a header amount proposes on the other side, in whole rupees: the header
// less the amounts the lines already hold there, each added and the sum rounded to the rupee with
// halves to even; 0 when under 1 (100.50 -> 100, 101.50 -> 102).
double balancingAmount(double header, const QList<double>& held);
// A cheque date typed as day, month and year parted by "-" or "." ("1.4.2005"); invalid else.
QDate chequeDate(const QString& typed);
inline QString chequeDateText(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// The lines with an account, in grid order.
QList<VoucherLine> read(const Documents::GridRows& rows, const VoucherKind& kind);

// Fills the rows from a saved voucher's lines: each account's code, name and balance (and the
// under account's on the payment), "PERS" as the group type of a personal line.
using AccountSource = std::function<AccountInfo(qint64 actId)>;
using BalanceSource = std::function<QString(qint64 actId)>;
void fill(Documents::GridRows& rows, const VoucherKind& kind, const QList<VoucherLine>& lines,
          const AccountSource& account, const BalanceSource& balance);

// True when some line is a personal line (the payment then shows its under-account columns).
bool hasPersonalLine(const Documents::GridRows& rows, const VoucherKind& kind);

inline constexpr QLatin1StringView kPersonal = QLatin1StringView("PERS");

} // namespace Vouchers::Lines
