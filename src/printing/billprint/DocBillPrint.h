// Printing one saved document through its report template (or, where the dialog offers it, as
// text) for the entry forms that do not use the sales bill print dialog: purchases and returns,
// challans and goods received notes, quotations, orders, the purchase keyed by the supplier's
// bill, and the invoice and return of the two-in-one sales forms. The dialogs RptSalesBill,
// RptQuotBill, RptSO, RptPur150, RptSalesSR and RptSalesSRWm are forms over these calls.
#pragma once

#include "ReportRequest.h"
#include "SalesBillPrint.h"

namespace DocBillPrint {

using SalesBillPrint::Result;

struct Output
{
    Printing::Destination destination = Printing::Destination::Window;
    QString fileName;  // for the File destination
    bool text = false; // the printer prints the document as text
};

// The heading a document kind prints under ("Sales Invoice", ...); "" for a kind without one.
QString heading(int docKind);
// The document dialog's caption for a kind; "" keeps "Report View".
QString caption(int docKind);

// Purchases, returns, challans, goods received notes: the company's template of the kind, or as
// text by the company's text-format code.
Result printDocumentBill(int docKind, qint64 spId, const Output& out);

// Quotations: the text layout chosen in the dialog, or the company's template. The amount in
// words is that of the saved quotation's net amount.
enum class QuotationText { Standard, SixBySix, EightBySix };
Result printQuotation(qint64 spId, const Output& out, QuotationText textLayout);

// Sales orders (kind 3 of the order window, kind 2 of the sales window) and purchase orders
// (kind 4), through "RptPO.Rpt", by the order's key (SPOrd.SPOrdId).
Result printOrder(int docKind, qint64 orderId, const Output& out);

// The purchase keyed by the supplier's bill number (kind 150).
Result printPur150(int docKind, qint64 spId, const Output& out);

// The invoice or the return of a two-in-one sales form: the printer in text mode prints either as
// text by the company's code for its kind (the codes of the two-in-one dialogs), every other output
// through the company's template of the kind.
Result printSalesOrReturn(qint64 invoiceId, qint64 returnId, bool returnChosen, const Output& out);

// The excise trading sales invoice as its form shows it: the bill, the purchase document its first
// line's goods came from, and the form's total duty and net amount.
struct ExciseBill
{
    int docKind = 2;
    qint64 spId = 0;
    qint64 purchaseSpId = 0;
    double dutyAmount = 0;
    double netAmount = 0;
};
// Prints it through the company's template of the kind, with the purchase document's lines of the
// bill's products in the subreport "PurDoc".
Result printExciseBill(const ExciseBill& bill, const Output& out);

// The company's first `count` product part captions (Cap1..) as the formulas Part1.. from `firstSlot`
// on, for the templates that print a line's parts; none when the company has no captions row.
void setPartCaptions(Printing::ReportRequest& rq, int count, int firstSlot);

// The request of a template run: file, selection, company formulas and data files; exposed for
// the tests of what the dialogs hand to their templates.
Printing::ReportRequest documentRequest(int docKind, qint64 spId, const QString& templateName);

} // namespace DocBillPrint
