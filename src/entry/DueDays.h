// A document's credit days and its due date, one from the other, counted from the document's date.
#pragma once

#include <QDate>
#include <QString>

namespace Entry {

// What a window's due date does when the document's date moves.
enum class DueOnDateMove {
    FollowDays,  // the days stay; the due date is counted again from the new date
    KeepDueDate, // the due date stays as it was, and the days box too
};

// The due date of the days given, counted from the document's date: the days read as their leading
// number (whole days), none or no number as 0.
QDate dueDateOf(const QDate& documentDate, const QString& days);

// The days from the document's date to the due date, as the days box shows them: negative when the
// due date lies before the document's date.
QString dueDaysOf(const QDate& documentDate, const QDate& dueDate);

} // namespace Entry
