/*
 * Tests dates against the year bounds in g(), which are read afresh on each call, and gives the
 * length of a month. One range test serves both the check that shows a message and the silent
 * defaults.
 */
#include "mdlDate.h"

#include "Globals.h"
#include "Msg.h"

namespace mdlDate {
namespace {

bool inOpenYear(const QDate& date)
{
    return date.isValid() && date >= g().dtYearFrom && date <= g().dtYearTo;
}

} // namespace

bool CheckDateInYear(const QDate& date)
{
    if (inOpenYear(date))
        return true;
    Msg::show(QStringLiteral("Date is out of financial year"), Msg::Icon::Information,
              QStringLiteral("Validation Message"));
    return false;
}

QDate DefaultReportDate(const QDate& date)
{
    return inOpenYear(date) ? date : g().dtYearTo;
}

QDate ReportToday()
{
    const QDate today = QDate::currentDate();
    // Both bounds are tested first because DefaultReportDate would otherwise return an invalid
    // dtYearTo when no year is set.
    return g().dtYearFrom.isValid() && g().dtYearTo.isValid() ? DefaultReportDate(today) : today;
}

int DaysInMonth(int month, int year)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return QDate::isLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

} // namespace mdlDate
