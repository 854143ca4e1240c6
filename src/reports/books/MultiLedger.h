// The multiple ledger: the ledgers of all the accounts of one account group, in the order of
// their names, each built by LedgerBuild with its text page numbers and printed on pages of its
// own. Accounts with neither an opening balance nor a posting in the year are left out.
#pragma once

#include "LedgerBuild.h"
#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace MultiLedger {

// Lines per page of the text pages: "A4 Page" and "8.5 X 12 Inch".
inline constexpr int kLinesA4 = 70;
inline constexpr int kLines12Inch = 72;
// Window Mode: the two margins together may not pass this many inches.
inline constexpr double kMaxWindowMargins = 2.5;

// A group by its code or name (trimmed, any case); 0 when none.
qint64 groupByCode(const QSqlDatabase& masters, const QString& code);
qint64 groupByName(const QSqlDatabase& masters, const QString& name);
Documents::Refusal unknownGroupCode();
Documents::Refusal unknownGroupName();

// Window Mode's labels of the default printer: "Page Size - 8 X 11.69 Inch" (its printable
// width rounded to whole inches, its height to two decimals) and "Printer - " with its name.
QString pageSizeText(double widthInch, double heightInch);
QString printerText(const QString& printerName);

// The accounts directly in the group, by name: (id, name) pairs.
QList<QPair<qint64, QString>> groupAccounts(const QSqlDatabase& masters, qint64 groupId);

// The margin boxes on leaving the bottom one: a text that is neither empty nor a number, and in
// Window Mode two margins of more than 2.5 inches together, are refused.
Documents::Refusal checkMargin(const QString& text, const QString& box);
Documents::Refusal checkMargins(const QString& top, const QString& bottom, bool windowMode);

// One account's ledger of a run, as its prints read it.
struct Ledger
{
    qint64 actId = 0;
    QString name;
    LedgerBuild::Rows rows;
    int lastPage = 1;   // the page of the last line
    int pageLines = 0;  // the lines counted on it
    double closing = 0; // the balance after the last row; the opening balance without entries
};

struct Options
{
    LedgerBuild::Options build; // period, company, year, interest; the account is set per account
    int linesPerPage = kLinesA4;
    int topLines = 0; // the margins of the text pages, in lines
    int bottomLines = 0;
    // Restart: begin at this account (0: at the first). An account that is not in the group
    // prints nothing.
    qint64 firstActId = 0;
};

// Builds the ledgers of the group's accounts one after another under the session's run (each
// build replaces the previous account's rows); calls `each` with every built ledger while its
// rows are in the work table. Throws db::DbError.
void run(LedgerBuild::Session& session, qint64 groupId, const Options& options,
         const LedgerBuild::Files& files, const std::function<void(const Ledger&)>& each);

} // namespace MultiLedger
