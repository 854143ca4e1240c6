// Printing a saved sales document from the sales window (Save & Print, Print): by the company's
// bill printing option, straight to the printer as text or in window mode, to the screen, or
// through the print dialog.
#pragma once

#include <QtGlobal>

class QWidget;

namespace SalesPrint {

// Where a saved document goes.
enum class Route {
    Dialog,        // the print dialog, shown for the operator to choose
    PrinterText,   // the company's text layout, straight to its printer
    PrinterWindow, // the template, straight to the printer
    Screen,        // the template's preview
};

// The route of the company's bill printing option (its digit, -1 when none is chosen): 0 the text
// layout to the printer, 1 the printer in window mode, 2 the screen, else the dialog.
Route routeOf(int billPrintMode);

void printSaved(QWidget* parent, int docKind, qint64 spId, double net, Route route);

} // namespace SalesPrint
