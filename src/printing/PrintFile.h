// A text print written to the file an operator named ("File" in a report's output box): the file
// is what its name says. A name ending in ".pdf" gets the pages drawn into a PDF file, in a fixed
// pitch font, without the printer's control codes; any other name gets the text print's bytes as
// they would go to the printer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Printing {

// True when the name asks for a PDF file (".pdf" in any letter case).
bool isPdfName(const QString& path);

// The pages of a text print (Latin-1, CR LF or LF line ends, form feeds between pages) as plain
// lines: printer control codes (ESC sequences, condensed and wide print switches) left out.
QList<QStringList> textPrintPages(const QByteArray& text);

// Writes the text print to the path, as PDF or as the bytes (see above), replacing an earlier
// file only once the new one is complete. Throws ReportError (kDestination) when it cannot.
void writePrintFile(const QString& path, const QByteArray& text, const QString& title);

} // namespace Printing
