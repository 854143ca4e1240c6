// The one-time data steps of a year file that need the company's masters file: an upgrade of an
// older year file, which has only the year file at hand, marks them due (MasterStepDue), and the
// opening of the year, with both files open, runs them.
#pragma once

#include <QSqlDatabase>

namespace YearMasterSteps {

// Runs the steps due in the year file and removes their marks, in one transaction; a year with
// none due is not written. The steps change nothing that is right already. Returns the number of
// rows they changed. Throws db::DbError (a busy file: the collision).
int runDue(const QSqlDatabase& year, const QSqlDatabase& masters);

} // namespace YearMasterSteps
