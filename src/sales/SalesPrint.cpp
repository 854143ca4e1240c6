#include "SalesPrint.h"

#include "RptSales.h"
#include "SalesBillPrint.h"
#include "mdlTextPrint.h"

namespace SalesPrint {

void printSaved(QWidget* parent, int docKind, qint64 spId, double net, int billPrintMode)
{
    SalesBillPrint::Document doc;
    doc.docKind = docKind;
    doc.spId = spId;
    doc.billAmt = net;
    doc.amountInWords = mdlTextPrint::AmountInWords(net, 0);
    if (billPrintMode == 1 || billPrintMode == 2) {
        SalesBillPrint::Choice choice;
        choice.destination =
            billPrintMode == 1 ? Printing::Destination::Printer : Printing::Destination::Window;
        choice.mode = SalesBillPrint::Mode::Window;
        SalesBillPrint::print(doc, choice);
        return;
    }
    RptSales::showFor(doc, parent);
}

} // namespace SalesPrint
