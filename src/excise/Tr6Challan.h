// The TR-6 challan: money paid from a cash or bank account into the excise personal ledger
// account, an accounts voucher (File1 kind 176) on the voucher frame. A new challan starts with
// four lines: the PLA accounts of basic excise duty (11), education cess (12) and secondary and
// higher education cess (the account reserved as 31; a line without an account when the company
// has none), and interest on excise (24). Beside the voucher it keeps one PLA deposit row, whose
// credit of each duty head is the amount of the line on that head's account, written and deleted
// in the voucher's own transaction.
#pragma once

#include "ExciseDuty.h"
#include "ReportRequest.h"
#include "VoucherKind.h"

#include <QSqlDatabase>

namespace Vouchers {
struct Voucher;
}

namespace Tr6Challan {

inline constexpr int kDocId = 176;
inline constexpr qint64 kPlaExciseAccount = 11;
inline constexpr qint64 kPlaCessAccount = 12;
inline constexpr qint64 kInterestAccount = 24;
inline constexpr int kHigherCessReserve = 31; // ActMst.ActReserve of the PLA account of that cess

// The account reserved for the PLA of the secondary and higher education cess; 0 when the company
// has none.
qint64 higherCessAccount(const QSqlDatabase& cnMaster);

// The deposit of each duty head: the amounts of the lines on that head's account.
ExciseDuty::Heads deposits(const QSqlDatabase& cnMaster, const Vouchers::Voucher& v);

// The challan as a voucher kind: its captions and rules, the four lines it starts with, the check
// that a duty is paid ("Enter amount for atleast one entry." when neither basic duty nor education
// cess has an amount), its PLA row and its print.
Vouchers::VoucherKind kind();

// The PLA row of the challan: created with the next key and serial number, or rewritten in place
// with the date and credits. Part of the caller's transaction.
void writeDeposit(const QSqlDatabase& cnYear, int companyId, int yearId, int locId, const QDate& date,
                  const ExciseDuty::Heads& credits, qint64 file1Id);

// The printed challan of the saved voucher on its template.
Printing::ReportRequest printRequest(qint64 file1Id, double amount);

} // namespace Tr6Challan
