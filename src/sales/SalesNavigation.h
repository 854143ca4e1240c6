// The series of the sales window: the saved documents of its kind (its orders in SPOrd for the
// order window) of the open company and year, of the prefix typed when one is, in the order they
// were entered. Deleted bills (kind 207) are another kind and never belong to it. The buttons walk
// stored rows, not numbers, so gaps in the numbering are stepped over.
//
// The first press opens the series at the document on screen (found by its number) and moves one
// step; a number the series does not hold, or none, opens it at its first document. An open series
// stays open between presses and stops at its ends with "Last Bill of the series" or "First Bill
// of the series", staying on the end document.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace SalesNavigation {

inline constexpr QLatin1StringView kLast = QLatin1StringView("Last Bill of the series");
inline constexpr QLatin1StringView kFirst = QLatin1StringView("First Bill of the series");
inline constexpr QLatin1StringView kNoRecords = QLatin1StringView("No records");
inline constexpr QLatin1StringView kNoRecordsTitle = QLatin1StringView("Search Bill");

struct Series
{
    bool open = false;
    QList<qint64> keys;    // SPId (SPOrdId), in stored order
    QList<qint64> numbers; // DocNo of each key
    int pos = -1;
};

// The rows of the series, read now.
Series read(const QSqlDatabase& cnYear, bool orders, int docId, int companyId, int yearId,
            const QString& prefix);

enum class Direction { Next, Previous };

struct Step
{
    qint64 key = 0;  // the document to show; 0 when the series is empty
    QString message; // the box to show first ("" none)
};

// One press. A closed series is opened with the rows given (read) at the number shown (0: none).
Step step(Series& series, Direction direction, qint64 shownNumber, const Series& rows);

} // namespace SalesNavigation
