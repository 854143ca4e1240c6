// The file a report's "File" output writes: a plain file name the operator typed, placed in the
// folder where the program keeps its text prints. A name that reaches outside that folder (a
// path, "..", a drive) or holds characters no file name may hold is refused, and a file already
// there is replaced only when the operator says so.
#pragma once

#include <QString>

class QLineEdit;

namespace ReportFileName {

// True when `name` (already trimmed) is a plain file name: not empty, not "." or "..", no path
// separator, drive colon, control character or any of < > " | ? *, and not ending in a dot or
// blank (which some systems drop).
bool isPlain(const QString& name);

// The path the report writes for the name in `box`, inside `folder`; empty after a message
// (with the focus back in the box) when the name is empty or not plain ("Please enter correct
// file name.") or when the file exists and the operator does not want it replaced.
QString chosenPath(QLineEdit* box, const QString& folder);

} // namespace ReportFileName
