#include "SalesPrint.h"

#include "RptSales.h"
#include "SalesBillPrint.h"
#include "mdlTextPrint.h"

namespace SalesPrint {

Route routeOf(int billPrintMode)
{
    switch (billPrintMode) {
    case 0:
        return Route::PrinterText;
    case 1:
        return Route::PrinterWindow;
    case 2:
        return Route::Screen;
    default:
        return Route::Dialog;
    }
}

void printSaved(QWidget* parent, int docKind, qint64 spId, double net, Route route)
{
    SalesBillPrint::Document doc;
    doc.docKind = docKind;
    doc.spId = spId;
    doc.billAmt = net;
    doc.amountInWords = mdlTextPrint::AmountInWords(net, 0);
    if (route == Route::Dialog) {
        RptSales::showFor(doc, parent);
        return;
    }
    // The options the operator would choose in the dialog before its Ok.
    SalesBillPrint::Choice choice;
    choice.destination =
        route == Route::Screen ? Printing::Destination::Window : Printing::Destination::Printer;
    choice.mode = route == Route::PrinterText ? SalesBillPrint::Mode::Text : SalesBillPrint::Mode::Window;
    SalesBillPrint::print(doc, choice);
}

} // namespace SalesPrint
