// Printing a saved sales document from the sales window and the sales bill forms (Save & Print,
// Print): by the company's bill printing option, straight to the printer as text or in window mode,
// to the screen, or through the print dialog.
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

// The route of the sales bill forms (the classic, tax-per-line and card bills, the two-in-one
// forms) by the open company's bill printing option: text straight to the printer for "0", their
// print dialog for any other choice.
Route formRoute();

void printSaved(QWidget* parent, int docKind, qint64 spId, double net, Route route);

// A two-in-one form's bill, then the return saved with it (0: none), each on its kind's text
// layout straight to the printer, at the net its save posted.
void printPairAsText(QWidget* parent, qint64 billId, qint64 returnId);

} // namespace SalesPrint
