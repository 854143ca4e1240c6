// Where a stock report's "File" destination writes, and what.
//
// Most stock reports write one fixed file in the program folder, whatever name the user typed:
// a plain text rendition of the report ("StockMVRpt.txt", "StockMntLoc.txt", "StkLdgr.txt") or a
// word-processor document ("StkLdgr.doc", "StkLdgrRate.doc", "PrdWsePrft.doc", written as rich
// text, which word processors open under that name). A fixed file is replaced without asking:
// it is the report's output slot, not a document of the user's. The other reports write the name
// the user typed, in the company's print folder (never another folder, whatever the name holds),
// as a PDF; an existing file is replaced only after the user agrees.
#pragma once

#include "ReportLayout.h"

#include <QByteArray>
#include <QString>

namespace Printing {
class ReportRequest;
}

namespace StockReportFile {

// The full path for a typed name: its last part, in the print folder, ".pdf" added when it has
// no suffix. Empty, after a message, when the print folder cannot be made.
QString pathFor(const QString& typedName);

// True when nothing is there, or the user agreed to replace the file.
bool mayWrite(const QString& path);

// A fixed file's full path: the name in the program folder.
QString fixedPath(const QString& name);

// The report's pages as plain text: each text where it stands on the page, on a grid of one
// character per 2 mm across and one line per row of texts (blank lines where the page leaves
// room for them), trailing blanks dropped, CR LF line ends, a form feed between pages. UTF-8.
QByteArray plainText(const Printing::ReportDocument& doc);

// The same lines as a rich-text document in a fixed-pitch font, a page break between pages.
QByteArray richText(const Printing::ReportDocument& doc);

// Writes the report to the path: rich text for a ".doc" name, plain text for any other name;
// an earlier file is replaced only once the new one is complete. Throws Printing::ReportError
// (kDestination) when it cannot.
void writeDocument(const Printing::ReportDocument& doc, const QString& path);

// Carries out a stock report's template request. With the file destination and a fixed name,
// the report is laid out and written to that name in the program folder (plainText/richText);
// otherwise the request runs as it is (preview, printer, or the PDF the user named). Failures are
// shown as Printing::runReportReported shows them. True when the report was produced.
bool send(const Printing::ReportRequest& request, const QString& fixedName);

} // namespace StockReportFile
