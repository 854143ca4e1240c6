// Account and group balances from the opening balances and the accounts journal of a year file.
//
// A balance is signed: opening amount + debits - credits, positive for a debit (Dr) balance and
// negative for a credit (Cr). Nothing here writes. A failing query propagates as db::DbError to
// the caller's handler; no partial figure is returned.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace LibActBal01 {

// The balance before the date ("OP") or at the end of it ("CL"), kind in any case; any other kind
// (an empty text, say) gives the balance over all postings of the year. The opening balance
// counts whatever the date. All reads go to cn, the year file's connection.
double GetAccountBalance(qint64 actId, const QDate& date, const QString& kind, const QSqlDatabase& cn,
                         int companyId, int yearId);
double GetGroupBalance(qint64 actGrpId, const QDate& date, const QString& kind, const QSqlDatabase& cn,
                       int companyId, int yearId);

// Range modes of the side totals.
enum RangeMode { DateRange = 1, Month = 2 }; // any other value: the whole year

// Total of one side ("DR" or "CR", trimmed, any case; any other side gives 0) of an account over
// the date range (mode 1, both ends inclusive), the calendar month of the from date (mode 2, in
// any year of the file) or the whole year. When the from date is the year's first day
// (g().dtYearFrom) the debit or credit part of the opening balance is included. Never negative.
double GetAccountBalanceDrCr(qint64 actId, const QDate& fromDate, const QDate& toDate, const QString& side,
                             const QSqlDatabase& cn, int companyId, int yearId, int rangeMode);
double GetGroupBalanceDrCr(qint64 actGrpId, const QDate& fromDate, const QDate& toDate, const QString& side,
                           const QSqlDatabase& cn, int companyId, int yearId, int rangeMode);

} // namespace LibActBal01
