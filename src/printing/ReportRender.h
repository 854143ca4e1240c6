// Drawing laid-out report pages with QPainter: onto a preview image, a printer or a PDF file.
#pragma once

#include "ReportError.h"
#include "ReportLayout.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

class WorkProgress;

namespace Printing {

using Progress = WorkProgress;

// Draws one page; unitsPerMm converts millimetres to the painter's device units.
void paintPage(QPainter& painter, const ReportDocument& doc, int page, double unitsPerMm);

// One page as an image, at zoom 1.0 = 96 dots per inch.
QImage renderPageImage(const ReportDocument& doc, int page, double zoom);

// Writes the whole document as a PDF file; the file appears only when every page was drawn.
// Throws ReportError (kDestination, kCancelled).
void writePdf(const ReportDocument& doc, const QString& path, Progress* progress);

// No printer is set up on this computer: a printer with neither a name nor a file to write.
bool noPrinterSetUp(const QPrinter& printer);
// Why a printer cannot be drawn on: where it has no name no printer is set up on this computer
// (text printing goes without one), else the printer named cannot be used.
ReportError printerUnusable(const QPrinter& printer);

// Prints on the printer, copies times. Throws ReportError.
void printDocument(const ReportDocument& doc, QPrinter& printer, int copies, Progress* progress);

// The printer the report layer prints on: the named one, or the system default when the name is
// empty. Tests (and a future printer choice) replace the factory, for example by a QPrinter that
// writes a PDF file.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>(const QString& printerName)>;
void setPrinterFactory(PrinterFactory factory); // empty = the default
std::unique_ptr<QPrinter> makePrinter(const QString& printerName);

} // namespace Printing
