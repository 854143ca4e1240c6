// The customers' 8x6 tax invoices: a tax invoice heading with the buyer's address, due date and
// transport, a closing with the statutory declaration beside the tax figures, and the quotation,
// goods received note and challan pages of the 8x6 bill. Each customer's layout is a Family: its
// allowance, invoice heading, item line, page-break length and closing; the rest is shared.
#pragma once

#include "TextBillEngine.h"

namespace TaxInvoice8X6 {

// What one customer's layout declares.
struct Family
{
    int invoiceAllowance = 25; // heading and closing lines of an invoice or return
    TextBill::Lines heading;   // the invoice heading, also written on every continued invoice page
    TextBill::Lines closing;   // the closing of an invoice or return
    int breakEmptyLines = 9;   // empty lines between the C/F rule and the page number at a break
    TextBill::ItemLine item;   // none: the 8x6 bill's item line
    int nameWidth = 35;        // characters of the name on the item line and each continuation
    TextBill::ItemLines extra; // further lines of an item
};

// The section of a kind: 7 invoice, 11 return, 77 quotation, 9 goods received note, 10 and 171
// challans; nothing for another kind. A return's continued page carries the document heading.
std::optional<TextBill::Section> section(const Family& family, int docKind);

// How an invoice heading differs between customers.
struct HeadingLook
{
    QString title;            // the double-width title line
    bool reportLine = false;  // the report heading's first line under the company name, when set
    int taxNumbersWidth = 32; // the buyer's CST and BST numbers on the fourth party line ...
    int taxNumbersGap = 21;   // ... and the blanks after them
    QString titles;           // the column titles
};
QStringList invoiceHeading(const TextBill::Sheet& s, const HeadingLook& look);

// "     Exempt rate: r" under an item with an exempted rate; nothing without one.
QStringList exemptLine(const TextBill::Sheet& s, const TextBill::DocLine& l);
// The buyer's due date: the document date plus the leading number of its terms, "dd-MM-yyyy".
QString dueDate(const TextBill::Doc& d);

// A date column of the document as "dd-MM-yyyy"; "" when empty.
QString dashDate(const TextBill::Doc& d, const char* column);
// A figure as plain decimals without padding: 12, 12.5.
QString plainNumber(double value);
// The report heading line n (1, 2) of the company's sales invoices; "" when none.
QString reportHeadLine(int n);
// The caption of the document's tax, by the kind of its sales tax (TextBill::salesTax): "VAT 12.5 %"
// with its rate, "VAT" when its lines are taxed at different rates, "CST", "LST", "RST", "Tax" when
// the lines of a header without a kind differ in kind; "" for another kind. A tax the amounts hold
// is "Incl. " and the name without a rate ("Incl. VAT").
QString taxCaption(const TextBill::Doc& d);
// The caption of the add-other figure: the company's own when its captions are set, else
// "Add Other".
QString addOtherCaption();

} // namespace TaxInvoice8X6
