// Dates against the open financial year (g().dtYearFrom .. g().dtYearTo), and the length of a
// month. Dates are compared by day only; a time of day never matters.
#pragma once

#include <QDate>

namespace mdlDate {

// True when the date lies in the open year, bounds included. Otherwise tells the user
// "Date is out of financial year" and returns false; the caller then refuses the entry.
bool CheckDateInYear(const QDate& date);

// The date when it lies in the open year, else the year's last day (before or after alike).
// Report forms propose the end of their period with it from today's date.
QDate DefaultReportDate(const QDate& date);
// The date a report window opens on: today when it lies in the open year, else the year's last
// day; today when no year is open.
QDate ReportToday();

// Days in the month of that year: 31, 30, 29 or 28 (February of a Gregorian leap year has 29:
// 2000 and 2024 do, 1900 and 2023 do not); 0 for a month number outside 1..12.
int DaysInMonth(int month, int year);

} // namespace mdlDate
