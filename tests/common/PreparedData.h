// Data folders made once per test process and copied back for each case.
//
// A fixture that builds the same folder for every case (the system files, the shipped templates,
// a company) builds it the first time, keeps a copy under a name of its own, and from then on
// brings the folder back to the kept files: each case starts from the same bytes the building
// left, and what a case writes never reaches the next one. The copies are held by the process.
#pragma once

#include <QString>

namespace PreparedData {

// Brings `folder` back to the copy kept under `name` and returns true: every kept file with its
// bytes and permissions, nothing else. False (the folder left empty) when none was kept yet, so
// the caller builds it. A file the case left as it was kept is not written again, so a folder set
// aside by setAside() (the case before's) comes back in a fraction of a copy's time.
bool restore(const QString& name, const QString& folder);

// Keeps a copy of everything in `folder` under `name`, for restore(). No SQLite file of the folder
// may be open in this process while it is copied (closed first, so the copy holds what was
// committed and no journal); one that is open stops the test program.
void keep(const QString& name, const QString& folder);

// Takes `folder` away at the end of a case, as removing it would: nothing is left at its path.
// The process keeps its files aside for the next restore() of that path to start from.
void setAside(const QString& folder);

} // namespace PreparedData
