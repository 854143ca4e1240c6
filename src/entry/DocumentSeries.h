// The header's number box as the door to a kind's saved documents: what a typed number is (free,
// a saved document of the kind, or taken by a kind sharing the series), the prefix a new document
// starts with, and the series the PgUp/PgDn keys walk.
//
// The series is the saved documents of the kind in its header table, of the open company and year,
// of the prefix typed when one is, in the order they were entered; kinds sharing its numbers never
// belong to it. The keys walk stored rows, not numbers, so gaps in the numbering are stepped over.
// The first press opens the series at the document on screen (found by its number) and moves one
// step; a number the series does not hold, or none, opens it at its first document. A first step
// past either end goes to the first document, or stays on the end document (a window's choice,
// Opening); it says nothing. An open series stays open between presses and stops at its ends with
// kLastOfSeries or kFirstOfSeries, staying on the end document.
#pragma once

#include "DocumentKind.h"

#include <optional>

namespace Entry {

inline constexpr QLatin1StringView kLastOfSeries = QLatin1StringView("Last Bill of the series");
inline constexpr QLatin1StringView kFirstOfSeries = QLatin1StringView("First Bill of the series");
inline constexpr QLatin1StringView kNoDocuments = QLatin1StringView("No records");
inline constexpr QLatin1StringView kNoDocumentsTitle = QLatin1StringView("Search Bill");

struct Series
{
    bool open = false;
    QList<qint64> keys;    // header keys, in stored order
    QList<qint64> numbers; // DocNo of each key
    int pos = -1;
};

// The rows of the kind's series, read now. Throws db::DbError.
Series readSeries(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId,
                  const QString& prefix);

enum class Direction { Next, Previous };

struct Step
{
    // Where the press ended: inside the series, held at its last or first document, or on none.
    enum class Edge { None, Last, First, Empty };
    qint64 key = 0;  // the document to show; 0 when the series is empty
    QString message; // the box to show first ("" none)
    Edge edge = Edge::None;
};

// Where the first press lands when the document on screen is the series' end in its direction.
enum class Opening {
    WrapToFirst, // at the first document of the series
    StayAtEnd,   // on that end document again
};

// One press. A closed series is opened with the rows given (readSeries) at the number shown (0: none).
Step step(Series& series, Direction direction, qint64 shownNumber, const Series& rows,
          Opening opening = Opening::WrapToFirst);

// One press at a window: the kind's series under the prefix read when the series is not open,
// then step. A failed read is reported under errorTitle, its text led by errorLead, and gives no
// step; the series stays as it was.
std::optional<Step> stepAt(Series& series, const QSqlDatabase& cnYear, const DocumentKind& kind,
                           int companyId, int yearId, const QString& prefix, Direction direction,
                           qint64 shownNumber, const QString& errorTitle, const QString& errorLead,
                           Opening opening = Opening::WrapToFirst);

enum class NumberState {
    Free,   // no document with lines has it: a new document starts under it
    Used,   // a saved document of the kind
    Shared, // a document of a kind sharing the series holds it
};

// What a typed number is under the prefix (compared trimmed, without case); *id receives the saved
// document's key when Used. A header without lines does not count, as the save decides about such
// duplicates. Throws db::DbError.
NumberState numberState(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId,
                        const QString& prefix, qint64 number, qint64* id = nullptr);

// The prefix of the latest-dated document of the kind; "" when there is none. Throws db::DbError.
QString latestPrefix(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId);

} // namespace Entry
