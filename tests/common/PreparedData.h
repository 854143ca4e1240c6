// Data folders made once per test process and copied back for each case.
//
// A fixture that builds the same folder for every case (the system files, the shipped templates,
// a company) builds it the first time, keeps a copy under a name of its own, and from then on
// empties the folder and copies the kept files back: each case starts from the same bytes the
// building left, and what a case writes never reaches the next one. The copies live in a temporary
// folder of the process, removed when it ends.
#pragma once

#include <QString>

namespace PreparedData {

// Empties `folder` and, when a copy was kept under `name`, copies it back into the folder: true
// then; false (the folder left empty) when none was kept yet, so the caller builds it.
bool restore(const QString& name, const QString& folder);

// Keeps a copy of everything in `folder` under `name`, for restore(). No SQLite file of the folder
// may be open in this process while it is copied (closed first, so the copy holds what was
// committed and no journal); one that is open stops the test program.
void keep(const QString& name, const QString& folder);

} // namespace PreparedData
