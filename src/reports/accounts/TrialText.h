// The text print of a trial balance or schedule run (TotBal.txt, Schedule.txt, or a file the user
// names) for a dot-matrix printer on continuous stationery: page headings, one block per group
// (its line, its accounts, its net debit or credit), the debit and credit totals, page feet.
//
// Pages break when their counted lines reach the page length (69 for 12-inch paper, 65 for A4).
// "Selected Pages" lays out the pages before the chosen one without writing them, so the file
// starts with that page's heading. The company lines come from the open company (Globals).
#pragma once

#include "TrialBuild.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace TrialText {

inline constexpr int kPageLength12Inch = 69;
inline constexpr int kPageLengthA4 = 65;

struct Options
{
    QDate asOn;
    int pageLength = kPageLengthA4;
    bool selectedPages = false;
    int fromPage = 1;
    // Empty for the trial balance; the group's name for a schedule.
    QString scheduleOf;
};

// The whole file, Latin-1 with CR LF line ends, from rows in group-then-account order; empty for
// a run without rows or when the chosen page lies beyond the last.
QByteArray write(const QList<TrialBuild::Row>& rows, const Options& options);

// Writes the text to the named file of a folder, replacing it (an empty text leaves an empty
// file), and sends it to the company's text printer when asked and there is something to send.
// Tells the user and answers false when the file cannot be written or the print is empty.
bool deliver(const QByteArray& text, const QString& path, bool toPrinter);

} // namespace TrialText
