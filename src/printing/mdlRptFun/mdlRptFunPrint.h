// The questions every text print asks before it writes or sends: the print folder, the printer,
// and the print format a company chose for a document kind (tables PrintSet and PrnFrmt of the
// company settings file, read on g().cnSet).
#pragma once

#include <QString>
#include <QStringList>

namespace mdlRptFun {

// Sets g().strLocFldr to the company's print folder (PrintSet.LocFldr), creating that folder
// (one level) when it is missing; a blank setting means the program folder. Throws
// Printing::ReportError (number 76) when the folder cannot be created.
void PreparePrintFolder(int companyId);

// PrintSet.PrintName as stored when it is "LPT1", names an installed printer (letter case and outer
// blanks aside) or is a file or device path; otherwise an empty text (the caller then uses "LPT1").
QString GetPrinterName(int companyId);

// True when the company's settings name a printer for text printing (PrintSet.PrintName not blank).
bool PrinterChosen(int companyId);

// What a text print says when no printer is chosen yet: which setting to fill.
inline constexpr QLatin1StringView kNoPrinterChosen = QLatin1StringView(
    "No printer is chosen for printing in text mode. Please choose it in 'Utilities', 'General "
    "Settings', tab 'Printer/Others', then print again.");

// For the open company (g().intCompId): element 0 the format name (formatKind 1: a template
// file name, empty when the file is missing; 2: a text-format code), element 1 the report heading.
QStringList GetPrintFormat(int docId, int formatKind);

// The template file name of the document kind when the file exists, else an empty text.
QString GetReportFileName(int docId);

} // namespace mdlRptFun
