// The open company and year as the year's utilities use them, and the year that follows it: its
// row, its file and the connection to it. A plain value, so a test names its own files.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace YearEnd {

struct OpenYear
{
    int companyId = 0;
    int yearId = 0;
    int locId = 1;
    int userId = 0;
    QDate from;
    QDate to;
    QString dataFolder;
    QSqlDatabase sys;
    QSqlDatabase masters;
    QSqlDatabase year;
    QSqlDatabase settings;

    // The company and year open in the program.
    static OpenYear current();
};

struct NextYear
{
    int yearId = 0;
    QDate from;
    QDate to;
    QString path;
    QSqlDatabase cn;
    QString problem; // why there is none: the message shown, with problemTitle
    QString problemTitle;
    bool found() const { return problem.isEmpty(); }
};

inline constexpr QLatin1StringView kNotGenerated =
    QLatin1StringView("You had not yet generated next year.\nGo to menu 'Main\\Generate Year' and generate "
                      "next year & proceed");
inline constexpr QLatin1StringView kFileMissing = QLatin1StringView(
    "File Name %1 not found.\nFile has been deleted or renamed or removed by somebody.\nIf you have taken "
    "Backup then restore data from it. Or \nGoto Menu 'Main\\Generate Year' and generate next year once "
    "again");

// The company's year that starts the day after the open year ends (the lowest year id when
// several do), with its file opened and brought up to this build's schema.
NextYear findNextYear(const OpenYear& open);

// What one step of a run did, for the report the window shows.
struct StepReport
{
    QString title;
    QStringList lines;
    bool failed = false;
};

} // namespace YearEnd
