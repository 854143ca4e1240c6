/*
 * Turns a bill printing choice into a route, and a saved document into a print call. printSaved
 * either opens the dialog or prints at once with the choices already made. printPairAsText passes
 * it up to two documents in turn, reading each net from the year database.
 */
#include "SalesPrint.h"

#include "CompanySettings.h"
#include "FormErrors.h"
#include "Globals.h"
#include "RptSales.h"
#include "SalesBillPrint.h"
#include "SavedNet.h"
#include "db/DbError.h"
#include "mdlTextPrint.h"

#include <utility>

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

Route formRoute()
{
    // Options 1 and 2, which routeOf sends to the printer window and the screen, end in the dialog
    // here.
    return CompanySettings::current().is(CompanySettings::BillPrinting, QStringLiteral("0"))
               ? Route::PrinterText
               : Route::Dialog;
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
    // Only PrinterText selects text mode, so Screen pairs the Window destination with Window mode.
    choice.mode = route == Route::PrinterText ? SalesBillPrint::Mode::Text : SalesBillPrint::Mode::Window;
    SalesBillPrint::print(doc, choice);
}

void printPairAsText(QWidget* parent, qint64 billId, qint64 returnId)
{
    for (const auto& [docKind, spId] : {std::pair{7, billId}, std::pair{11, returnId}}) {
        if (spId <= 0)
            continue;
        double net = 0;
        try {
            net = Printing::SavedNet(spId, g().cnYear);
        } catch (const db::DbError& e) {
            // A failed read ends the loop: when the bill's net fails, the return is not printed
            // either; when the return's fails, the bill has already been through printSaved.
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Printing) "));
            return;
        }
        printSaved(parent, docKind, spId, net, Route::PrinterText);
    }
}

} // namespace SalesPrint
