// The mark a recalculation leaves in the year file while it runs: written (when it started, the
// kinds ticked) before the first document is touched and removed once the run has gone through.
// A mark found later tells that a run stopped midway and the year holds documents recalculated
// and others not; the recalculation window and the opening of the year say so until a run
// completes.
//
// Several PCs may recalculate the same year at once, each under a mark of its own: a run that ends
// removes its own mark, never one of a run begun after it, which may still stop midway. The marks
// of runs begun before it whose kinds it went through as well go with it: every document of those
// kinds has been recalculated since they started, so they leave nothing half done (a run goes on
// writing only while the options it read at its start are still the stored ones). A mark's number
// is never given twice, so a run that ends after its mark went removes no other run's.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>

namespace RecalcMark {

inline constexpr QLatin1StringView kUnfinished =
    QLatin1StringView("The last recalculation of this year did not finish. Run it again.");

// Each in a transaction of its own. Throws db::DbError (a busy file: the collision). start returns
// the run's mark, which finish is given with the kinds the run went through.
qint64 start(const QSqlDatabase& cnYear, int companyId, int yearId, const QDateTime& at,
             const QStringList& kinds);
void finish(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 mark, const QStringList& kindsRun);

// Whether the run's mark is still in the year file: once another run that went through its kinds
// has ended, it is not, and the run writes nothing more. Throws db::DbError.
bool standing(const QSqlDatabase& cnYear, qint64 mark);

// Whether a run of the company's year was left unfinished. Throws db::DbError.
bool unfinished(const QSqlDatabase& cnYear, int companyId, int yearId);

// The information box when a run of the year was left unfinished; a file that cannot be read says
// nothing here (its own opening reports it).
void tellIfUnfinished(const QSqlDatabase& cnYear, int companyId, int yearId);

} // namespace RecalcMark
