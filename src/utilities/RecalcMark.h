// The mark a recalculation leaves in the year file while it runs: written (when it started, the
// kinds ticked) before the first document is touched and removed once the run has gone through.
// A mark found later tells that a run stopped midway and the year holds documents recalculated
// and others not; the recalculation window and the opening of the year say so until a run
// completes.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>

namespace RecalcMark {

inline constexpr QLatin1StringView kUnfinished =
    QLatin1StringView("The last recalculation of this year did not finish. Run it again.");

// Each in a transaction of its own. Throws db::DbError (a busy file: the collision).
void start(const QSqlDatabase& cnYear, int companyId, int yearId, const QDateTime& at,
           const QStringList& kinds);
void finish(const QSqlDatabase& cnYear, int companyId, int yearId);

// Whether a run of the company's year was left unfinished. Throws db::DbError.
bool unfinished(const QSqlDatabase& cnYear, int companyId, int yearId);

// The information box when a run of the year was left unfinished; a file that cannot be read says
// nothing here (its own opening reports it).
void tellIfUnfinished(const QSqlDatabase& cnYear, int companyId, int yearId);

} // namespace RecalcMark
