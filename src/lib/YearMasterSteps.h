// The one-time data steps of a year file that need the company's masters file or its settings: an
// upgrade of an older year file, which has only the year file at hand, marks them due
// (MasterStepDue), and the opening of the year, with the company's files open, runs them.
#pragma once

#include <QSqlDatabase>

namespace YearMasterSteps {

// Runs the steps due in the year file and removes their marks, in one transaction; a year with
// none due is not written. The steps change nothing that is right already. taxPickUp: the
// company's tax pick-up as it stands (NewRes1 position 25). Returns the number of rows they
// changed. Throws db::DbError (a busy file: the collision).
int runDue(const QSqlDatabase& year, const QSqlDatabase& masters, int taxPickUp);

// The step "tax included": each document the upgrade left without its record (TaxIncl NULL) gets
// it from its own evidence: the party's amount on its accounts voucher, else its bill-wise item,
// matched against its net with the lines' tax inside and with it added; where neither or both
// match, or there is no evidence, a kind only the forms save (2, 5) reads with the tax added and
// the others by the tax pick-up given (3: inside). Orders read by the tax pick-up. Returns the
// number of documents given a record.
int settleTaxIncluded(const QSqlDatabase& year, int taxPickUp);

// The record the step gives one document of the year (SP key) by the same evidence, whatever it
// holds now; 0 for a document none of whose lines carries tax or an admin charge. Nothing is
// written, so a file that is only read (a merge's source) may be asked. Throws db::DbError.
int taxIncludedOf(const QSqlDatabase& year, qint64 spId, int taxPickUp);

} // namespace YearMasterSteps
