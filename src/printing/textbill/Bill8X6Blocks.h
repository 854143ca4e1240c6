// The blocks the 8x6 bills share on 80 columns: the column titles and item line, the carried- and
// brought-forward lines, the page number, the total line, and the whole of the quotation, goods
// received note and delivery challan pages (headings, page breaks, closing). The 8x6 bill and the
// customers' 8x6 tax invoices declare their sections from these.
#pragma once

#include "TextBillEngine.h"

namespace Bill8X6 {

// Document kinds of the 8x6 bills.
enum Kind { kInvoice = 7, kGrn = 9, kChallan = 10, kReturn = 11, kQuotation = 77, kChallan2 = 171 };

// "  Sr  PARTICULARS ... AMOUNT" with the unit column headed `unit` ("UNIT" or "Unit").
QString titles(const QString& unit);
// Sr, 35 characters of the name, quantity, unit, rate and the line amount.
QString item(const TextBill::Sheet& s, const TextBill::DocLine& l);
// " C/F " or " B/F " with the running quantity and amount under their columns.
QString carried(const TextBill::Sheet& s, const QString& label);
// "Page No n" right-aligned in `width`.
QString pageNo(int width, const TextBill::Sheet& s);
// "Discount: d " when the document has a discount, else "".
QString discount(const TextBill::Doc& d);
// The discount, " Total: ", the running quantity and the document's net.
QString totalLine(const TextBill::Sheet& s);
// The document number and date, then the customer, each behind its label.
QStringList docParty(const TextBill::Sheet& s, const QString& number, const QString& customer);
// The first heading of a return, quotation or goods received note (8 lines).
QStringList docHeading(const TextBill::Sheet& s);
// The first heading of a delivery challan, its number behind `number` (6 lines).
QStringList challanHeading(const TextBill::Sheet& s, const QString& number);
// The end of a full page: rule, C/F, rule, `emptyLines` empty lines, the condensed page number.
QStringList docBreakEnd(const TextBill::Sheet& s, int emptyLines);
// The continued heading of a return, quotation or goods received note, with the B/F line.
QStringList docBreakStart(const TextBill::Sheet& s);
// The continued heading of a delivery challan, with the B/F line.
QStringList challanBreakStart(const TextBill::Sheet& s);
// The words of the net amount, each line behind its lead.
QStringList words(const TextBill::Sheet& s, const QString& lead);
// The closing of a quotation, goods received note or challan (the destination line on kind 10),
// its last line the page number after `pageLead` blanks.
QStringList docFooter(const TextBill::Sheet& s, int pageLead);

// The section of a quotation, goods received note or delivery challan (kinds 77, 9, 10, 171);
// nothing for another kind. A challan of kind 171 breaks its pages like kind 10 when
// `challan2Breaks`, else its items run on past the item area. The closing's page number stands
// after `pageLead` blanks (the 8x6 bill's 45; none on the customers' tax invoices).
std::optional<TextBill::Section> docSection(int docKind, bool challan2Breaks, int pageLead);

} // namespace Bill8X6
