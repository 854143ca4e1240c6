// The excise duty accounts of a year file as figures: the CENVAT credit account (Ex1) and the
// personal ledger account (PLA), each kept for three duty heads. Every year's balances start from
// its own rows: the year end writes one opening row into each table of the next year, dated on
// its first day, and the balances, the registers and the next year end count it as the balance
// brought in, whatever date they ask for.
#pragma once

#include <QDate>
#include <QLatin1StringView>
#include <QSqlDatabase>

namespace ExciseDuty {

// Ex1.ExDocId: a credit on a line of an excise manufacturing purchase, a debit by an excise debit
// entry, and the year's opening balance (credits less debits brought in; may be negative).
inline constexpr int kCenvatCredit = 225;
inline constexpr int kCenvatDebit = 226;
inline constexpr int kCenvatOpening = 227;
// Ex1.DocType and PLA.DocType of the rows.
inline constexpr QLatin1StringView kCreditSide = QLatin1StringView("PURC");
inline constexpr QLatin1StringView kDebitSide = QLatin1StringView("SALE");
inline constexpr QLatin1StringView kOpeningSide = QLatin1StringView("OPEN");
inline constexpr QLatin1StringView kDeposit = QLatin1StringView("TR-6");

// One figure per duty head: basic excise duty, education cess, secondary and higher education cess.
struct Heads
{
    double excise = 0;
    double educationCess = 0;
    double higherCess = 0;
    // By the head's number, 1 to 3 (0 for another).
    double head(int kind) const;
    bool operator==(const Heads&) const = default;
};

// The CENVAT credit of the company and year before the date: credits and the opening row less
// debits. Throws db::DbError.
Heads cenvatBefore(const QSqlDatabase& year, int companyId, int yearId, const QDate& date);
// The PLA balance before the date: deposits and the opening row less the duty paid out.
Heads plaBefore(const QSqlDatabase& year, int companyId, int yearId, const QDate& date);

// Writes the year's opening rows, one in Ex1 and one in PLA, dated `firstDay`, replacing those the
// year holds (a second run writes the same rows again). Part of the caller's transaction.
void writeOpening(const QSqlDatabase& year, int companyId, int yearId, const QDate& firstDay,
                  const Heads& cenvat, const Heads& pla);

} // namespace ExciseDuty
