// Where a stock report's "File" destination writes: the name the user typed, in the company's
// print folder (never another folder, whatever the name holds), as a PDF; an existing file is
// replaced only after the user agrees.
#pragma once

#include <QString>

namespace StockReportFile {

// The full path for a typed name: its last part, in the print folder, ".pdf" added when it has
// no suffix. Empty, after a message, when the print folder cannot be made.
QString pathFor(const QString& typedName);

// True when nothing is there, or the user agreed to replace the file.
bool mayWrite(const QString& path);

} // namespace StockReportFile
