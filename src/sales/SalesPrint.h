// Printing a saved sales document from the sales window (Save & Print, Print): by the company's
// bill print mode, straight to the printer, to the screen, or through the print dialog.
#pragma once

#include <QtGlobal>

class QWidget;

namespace SalesPrint {

// billPrintMode: 1 the printer in window mode, 2 the screen in window mode, else the dialog.
void printSaved(QWidget* parent, int docKind, qint64 spId, double net, int billPrintMode);

} // namespace SalesPrint
