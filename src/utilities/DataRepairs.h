// The repairs of the open company's data that "Update Database" runs after the files' own
// upgrade: prefixes of blanks made empty, opening stock of products that are gone, vouchers dated
// outside the year, the standard accounts and product fields put back, cash memos that lost their
// lines, documents without lines, the groups of opening balances and stock lines, then the
// posting checks. Each repair is one transaction on its file, rolled back and reported when it
// fails while the others go on. A preview runs the same repairs and rolls all of them back, so
// the user sees what would be deleted before anything is.
#pragma once

#include "YearEndFiles.h"

#include <QList>

class WorkProgress;

namespace DataRepairs {

enum class Mode { Preview, Apply };

QList<YearEnd::StepReport> run(const YearEnd::OpenYear& open, Mode mode, WorkProgress* progress = nullptr);

// True when a preview found something to change (a line other than "Nothing to ...").
bool anythingToDo(const QList<YearEnd::StepReport>& reports);

} // namespace DataRepairs
