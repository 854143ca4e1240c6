// Printing a saved voucher as its print window's Ok does: through the company's report template of
// the kind to the screen, the printer or a PDF file, or as text on pre-printed stationery by the
// company's text-format code of the kind ("8" and "55" 8x6, "9" 5x6; others print nothing). A cheque print
// runs the cheque template "RptChqPrn1.rpt" for that one request; every other print runs the
// voucher's template.
//
// Refusals are said to the operator: "Printing format is not defined.", "Please enter correct file
// name.", "Report File not Selected.".
#pragma once

#include "ReportRequest.h"

#include <QString>

namespace VoucherPrint {

inline constexpr QLatin1StringView kChequeTemplate = QLatin1StringView("RptChqPrn1.rpt");

// The print window's caption for a kind ("Jernal Voucher Report" for 69); "Report View" otherwise.
QString caption(int docId);

// The amount in words as the prints name it: "Rupees Two Hundred  Fifty Only".
QString amountInWords(double amount);

struct Choice
{
    Printing::Destination destination = Printing::Destination::Window;
    QString fileName;    // the File destination's
    bool text = false;   // the printer prints the voucher as text
    bool cheque = false; // the cheque template instead of the voucher's
    // A text print on 5x6 lists the lines in a debit and a credit column (the print window's mode 1,
    // which the receipt with debit and credit lines sets for every print).
    bool twoColumns = false;
    // The older print window's text codes: "8" and "9" only ("55" prints nothing).
    bool olderCodes = false;
    // The page's top and left margins in twips for the template's print; -1: the template's own.
    int topMargin = -1;
    int leftMargin = -1;
};

using Result = Printing::PrintResult;

// The template run of voucher file1Id: selection, company formulas, the words, the cheque's four
// amounts (0) and the data files by kind. Exposed for the tests.
Printing::ReportRequest request(int docId, qint64 file1Id, const QString& templateName, const QString& words,
                                bool cheque);

// Prints voucher file1Id of the kind of the open company as chosen.
Result print(int docId, qint64 file1Id, const Choice& choice, const QString& words);

} // namespace VoucherPrint
