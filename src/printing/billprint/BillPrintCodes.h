// The text-format codes a bill print dialog accepts, and what each does. The sales print dialog
// and consolidated printing know the most codes; the document print dialog and the two-in-one
// sales dialog a few. A code is compared as exact text: "014" or " 14" is not "14".
#pragma once

#include "TextBillEngine.h"

#include <QString>

namespace BillPrintCodes {

// Which dialog's table of codes.
enum class Table {
    Sales,         // the sales bill print dialog and consolidated printing
    DocumentBill,  // the print dialog of purchases, returns, challans and goods received notes
    SalesReturnWm, // the reduced two-in-one sales form's dialog
};

enum class Action {
    Layout,     // a text layout of this program prints the document
    NotAllowed, // "Printing format is not allowd here."
    Nothing,    // a code kept for a layout that is not settled: nothing printed, nothing said
    Invalid,    // "Either selected printing format is not valid OR format not selected."
};

struct Dispatch
{
    Action action = Action::Invalid;
    QString layoutCode; // for Layout: the code the text bill engine takes ("14", "32", ...)
    bool operator==(const Dispatch&) const = default;
};

Dispatch dispatch(Table table, const QString& code);

inline constexpr QLatin1StringView kNotAllowed = QLatin1StringView("Printing format is not allowd here.");
// "Either selected printing format is not valid OR format not selected.", and where to choose one.
QString invalidText();

// Prints document spId of kind docKind as text in the layout the open company chose for the kind
// (its text-format code), by the dialog's table; a layout that prints no document of the kind is
// refused, naming where to choose another. Every refusal is shown to the operator.
TextBill::Outcome printText(Table table, int docKind, qint64 spId);
// As above, in the layout of the text-format code given.
TextBill::Outcome printText(Table table, int docKind, qint64 spId, const QString& formatCode);

} // namespace BillPrintCodes
