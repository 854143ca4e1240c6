// The accounts drill-down's levels as plain rows: the account groups, the accounts of a group, the
// twelve months of an account, the days of a month with movement, the postings of one day.
// Widget-free: the window (frmActTally) lists what these give, and other reports open the window
// on a group or an account. Every figure comes from the shared balance functions (LibActBal01);
// a failing query throws db::DbError.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace AccountsDrill {

// The open year the levels read.
struct Scope
{
    QSqlDatabase year;
    QSqlDatabase masters;
    int companyId = 0;
    int yearId = 0;
    QDate yearFrom;
    QDate yearTo;
};

// Levels as the window's level box names them.
inline constexpr QLatin1StringView kGroups = QLatin1StringView("GRP");
inline constexpr QLatin1StringView kAccounts = QLatin1StringView("ACT");
inline constexpr QLatin1StringView kMonths = QLatin1StringView("YER");

// A line of the groups, accounts, months or days level: debits and credits rounded to the paisa,
// the balance signed (positive a debit).
struct SummaryRow
{
    QString text;
    double debit = 0;
    double credit = 0;
    double balance = 0;
    qint64 id = 0; // the group (groups level) or account (accounts level)
    int month = 0; // months level
    int year = 0;  // months level
    QDate day;     // days level
};

// Groups of the company by name with any movement or balance in the year; read: how many groups
// were looked at, listed or not.
QList<SummaryRow> groups(const Scope& s, WorkProgress* progress = nullptr, int* read = nullptr);
// Accounts of a group by name with any movement or balance in the year; read as above.
QList<SummaryRow> accounts(const Scope& s, qint64 actGrpId, WorkProgress* progress = nullptr,
                           int* read = nullptr);
// Twelve months from the year's first month, each with its movement (the first also carries the
// opening balance) and the balance at its last day; months without movement too. The progress,
// if given, is told each month read (a busy account's year takes seconds).
QList<SummaryRow> months(const Scope& s, qint64 actId, WorkProgress* progress = nullptr);
// The days of a month on which the account has a debit or credit (the year's first day carries
// the opening balance), with the balance at the end of each; the progress is told each day read.
QList<SummaryRow> days(const Scope& s, qint64 actId, int month, int year, WorkProgress* progress = nullptr);

// A posting of the account on one day, with the other account of the pair.
struct PostingRow
{
    QDate date;
    QString docNo; // prefix and number
    QString type;  // the document class code
    QString account;
    double debit = 0;
    double credit = 0;
    qint64 file1Id = 0;
    qint64 file2Id = 0;
    int docId = 0;
};
QList<PostingRow> postings(const Scope& s, qint64 actId, const QDate& day);

// Names for the path labels; "" when missing.
QString accountName(const QSqlDatabase& masters, qint64 actId);
QString groupName(const QSqlDatabase& masters, qint64 actGrpId);

// Texts the window shows: amounts with two decimals, a balance with its side.
QString amountText(double value);
QString balanceText(double balance);

} // namespace AccountsDrill
