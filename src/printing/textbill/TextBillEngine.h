// The text bill engine: one saved document printed as plain text on pre-printed continuous
// stationery, then the file handed to the company's text printer.
//
// The engine owns the page: top and bottom margins of the document kind (Frmt1), the item area
// between heading and footer, the page test after every item-area line with its page-break block,
// long product names continued on further lines, and the blank lines that fill the last page. A
// layout only describes its lines: per document kind a Section of line tables (heading, item line,
// page-break block, footer), written as functions of the running Sheet.
#pragma once

#include "Msg.h"
#include "TextBillDoc.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace TextBill {

// The running state of one print, as the line tables see it.
struct Sheet
{
    Sheet(const Doc& d, int docKind) : doc(d), kind(docKind) {}

    const Doc& doc;
    int kind = 0;              // the document kind being printed (DocId)
    int variant = 0;           // the layout variant the caller chose (14 or 32 for the 8x6 bill)
    int page = 0;              // page being written, from 1
    int linesOnPage = 0;       // item-area lines written on this page
    int serial = 0;            // item number of the line being written, from 1
    double runQty = 0;         // quantities of the lines written so far
    double runAmt = 0;         // line amounts written so far, rupees
    bool attachedRows = false; // the rows being written are those of the attached document
    QString title;             // the document's title ("CASH MEMO", "SALES RETURN", ...)
    QString customer;          // the name printed as the customer
};

using Lines = std::function<QStringList(const Sheet&)>;
using ItemLine = std::function<QString(const Sheet&, const DocLine&)>;
using ItemLines = std::function<QStringList(const Sheet&, const DocLine&)>;

enum class Customer { Party, Counter }; // SP.Act1Id or SP.CNTId

// A document printed within another (a return netted into its bill): its rows follow the
// document's own under a heading, their amounts taken off the running amount.
struct Attached
{
    Doc doc;
    Lines heading; // kept together: a page with less room than it needs is filled and broken first
};

// How a layout prints one kind of document.
struct Section
{
    int allowance = 0;   // lines of heading and footer counted out of the page
    int pageLength = 36; // lines of a page, margins included; the item area is what the rest leaves
    QString title;       // empty: "CASH MEMO" for a party of group type CASH, else "CREDIT MEMO"
    Customer customer = Customer::Party;
    Lines heading;          // after the top margin
    ItemLine item;          // the first line of an item
    int nameWidth = 35;     // characters of the product name on each continuation line
    int firstNameWidth = 0; // characters of the name on the item line itself; 0: nameWidth
    QString continuationLead = QStringLiteral("     "); // printed before a continued name
    ItemLines extra;  // further item-area lines of an item after its name (an exempt rate); none: none
    Lines breakEnd;   // page-break lines before the bottom margin; none: items never break
    Lines breakStart; // after the next page's top margin, ending with the brought-forward line
    // A full page breaks also when the item has lines still to come (a continued name, an extra
    // line); otherwise only a further item breaks it and the item's lines run on past the area.
    bool breakForPendingName = false;
    // A full page breaks even when nothing more is to come: the closing then follows on the next
    // page after its brought-forward line.
    bool breakOnLastLine = false;
    Lines summary;     // counted lines after the last item (a tax summary), each page-tested
    int fillShort = 0; // the last page's item area is filled to this many lines short of full
    // The last page's item area is filled to this many lines whatever the margins (a form whose
    // places are printed on the stationery), unless the items filled the area exactly; 0: as above.
    int fillTo = 0;
    // The document printed after this one's rows, read for the document; nothing: none.
    std::function<std::optional<Attached>(const Doc&)> attach;
    QString lastBottomLine; // what each bottom-margin line of the last page holds; empty lines when ""
    QString marginLine;     // what every margin line holds; empty lines when ""
    // What each line filling the last item area holds (it may depend on the line's place); none:
    // empty lines.
    std::function<QString(const Sheet&)> fillLine;
    // The amount a line adds to the running amount (the C/F and B/F lines); none: DocLine::amount.
    std::function<double(const DocLine&)> amountOf;
    Lines footer;         // before the bottom margin
    bool paged = true;    // false: no margins, no page test; the item area grows with the items
    int minItemLines = 0; // without pages: empty lines fill the item area up to this many
    // The title when it depends on more than the party's group; empty function: as above.
    std::function<QString(const Doc&)> titleOf;
};

struct Layout
{
    QString fileName; // the print file in the print folder
    // The section of a document kind in a variant; nothing when the layout cannot print that kind.
    std::function<std::optional<Section>(int docKind, int variant)> section;
    // What the layout says when the document to print is not there, in a box of that icon and
    // title (no title: the program's name).
    QString missingDocText = QStringLiteral("Bill not found.");
    Msg::Icon missingDocIcon = Msg::Icon::Critical;
    QString missingDocTitle = QStringLiteral("Message");
    // The order the document's lines are read and printed in.
    LineOrder lineOrder = LineOrder::Saved;
    // What the layout says when the document kind has no margin row.
    QString missingMarginText = QStringLiteral("Printing format margin is not defined.");
    // A kind without a section prints an empty job (after the margin check) instead of refusing.
    bool otherKindsPrintEmpty = false;
    // What the layout reads besides the document, once it is found and before anything is written;
    // false (having said why) prints nothing. None: the document is all the layout needs.
    std::function<bool(const Doc&)> ready = {};
};

struct Margins
{
    int top = 0;    // blank lines above every page; 0 or less writes none
    int bottom = 0; // below every page
};

// Where the operator chooses a kind's text format, as a refusal of the format names it.
QString chooseFormatText();
// The refusal of a layout that prints no document of the kind, naming where to choose another.
QString kindNotPrintedText();

// The lines of the print of a document as kind docKind (without their line ends).
QStringList render(const Section& section, const Doc& doc, int docKind, int variant, const Margins& margins);

// The lines as the printer gets them: 8-bit text, every line ended by CR LF.
QByteArray bytes(const QStringList& lines);

enum class Outcome {
    Printed, // written and handed to the printer
    Written, // written to the print folder; the printer was not reached (already said)
    Refused, // nothing written (already said)
};

// Writes the text as a job file of its own in the open company's print folder, sends it to the
// company's text printer and then keeps it under fileName. Every failure is shown to the operator.
Outcome spool(const QString& fileName, const QByteArray& text);

// Prints document spId of kind docKind for the open company with the layout: checks the margin
// row of the kind, the layout's section for the kind and the document, writes the job to a file
// of its own in the print folder, sends that file to the company's text printer and then keeps it
// under the layout's file name. Two PCs printing into one shared folder at once each send their
// own job. Every refusal and failure is shown to the operator.
Outcome printLayout(const Layout& layout, int docKind, qint64 spId, int variant = 0);

} // namespace TextBill
