// Opening a company's financial year and closing it again: the globals of the open company and
// year, the connections to its files, and the rows every company must hold, ensured each time.
#pragma once

#include <QDate>
#include <QString>

namespace YearSession {

enum class OpenResult {
    Opened,
    CompanyMissing, // the company row is gone; the ids are 0 again
    YearMissing,    // the year row is gone; the ids are 0 again
};

// Opens the year of the company: fills missing settings positions, sets the ids, dates, paths
// and particulars, opens cnMaster, cnYear, cnSet, cnWork and cnFrmt (closing those of
// the year open before), and ensures the company's fixed rows. When a file cannot be opened the
// connections opened here are closed, the ids are 0 again and db::DbError propagates.
// Does not log anybody in or out; the caller does that first.
OpenResult openYear(int companyId, int yearId);

// Ends the work on the open company: the user is logged out (intUserId, intLoggedIn 0), the
// start-up values of the globals are set again, the company and year files are closed and the
// ids are 0. The remembered data folder stays.
void closeYear();

// Settings positions 1 to 6 that are missing become "0"; positions present are never changed.
QString padSettings(const QString& newRes1);

// The numeric value of the character at a 1-based position; 0 when missing or not a digit.
int positionValue(const QString& settings, int position);

// Texts of the selection tree and the status bar.
QString companyText(const QString& name, int companyId); // "Name (3)"
QString yearText(const QDate& from, const QDate& to);    // "From   01/Apr/2024  To  31/Mar/2025"
QString periodText(const QDate& from, const QDate& to);  // "01-Apr-2024 - 31-Mar-2025"

inline constexpr QLatin1StringView kCompanyMissing =
    QLatin1StringView("Some critical error occured while opening the company.");

} // namespace YearSession
