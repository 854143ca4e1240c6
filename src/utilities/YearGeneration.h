// A further financial year of the open company: its period, the checks that refuse a period the
// company already has, and the year's row and file made from the year template.
#pragma once

#include "YearEndFiles.h"

#include <QDate>
#include <QString>
#include <functional>

namespace YearGeneration {

enum class Direction { Next, Previous };

struct Period
{
    QDate from;
    QDate to;
};

// Next: the day after the open year to its last day one year on, or to closeOn when given;
// previous: the open year's days one calendar year back.
Period newPeriod(Direction direction, const QDate& yearFrom, const QDate& yearTo, const QDate& closeOn = {});

// The earliest and latest day the "Close on Date" picker offers.
QDate earliestClose(const QDate& yearTo);
QDate latestClose(const QDate& yearTo);

inline constexpr QLatin1StringView kNegativePeriod =
    QLatin1StringView("Next year Period becomes less than zero.");
inline constexpr QLatin1StringView kAlreadyGenerated =
    QLatin1StringView("Can't generate. Year already generated.");
inline constexpr QLatin1StringView kOverwriteQuestion =
    QLatin1StringView("Enabling this option will overwrite existing data, \nthat means your data for "
                      "Next/Previous year will lost.\nAre you sure you want to overwrite?");
inline constexpr QLatin1StringView kUseExisting =
    QLatin1StringView("Database for this year exits, do you want to use existing data? If you say no, then "
                      "existing data, will be erased.");
inline constexpr QLatin1StringView kOpenYearOverwrite =
    QLatin1StringView("The year open now cannot be overwritten. Open another year of the company first.");

// The caption and text of the window's help.
inline constexpr QLatin1StringView kHelpCaption = QLatin1StringView("Help of Generate Year");
QString helpText();

// A year of the company whose days meet the period, if any (lowest id first).
struct Existing
{
    int yearId = 0;
    QDate from;
    QDate to;
    QString fileName;
    bool samePeriod = false;
};
Existing overlappingYear(const QSqlDatabase& sys, int companyId, const Period& period);

struct Request
{
    Direction direction = Direction::Next;
    Period period;
    bool overwrite = false; // replace the file of a year with exactly this period, keeping its row
};

struct Result
{
    QString refusal; // empty when made; refusalTitle says the box's title
    QString refusalTitle;
    int yearId = 0;
    QString path;
    QString backup;    // the file an overwrite kept aside
    bool kept = false; // an existing file with the new name became the year's file
};

// Makes the year: the template copied first (a file left under the new name is kept when
// useExistingFile says so, else kept aside and replaced), then the OldMst row in a transaction of
// its own; when the row cannot be written the file this run made is removed again. With overwrite
// and a year of exactly this period, that year's file is kept aside and replaced by the template,
// its row staying as it is. Any other overlap with a year of the company is refused.
Result generate(const YearEnd::OpenYear& open, const Request& request,
                const std::function<bool()>& useExistingFile);

// The template year files are copied from, in the program folder.
QString yearTemplatePath();

} // namespace YearGeneration
