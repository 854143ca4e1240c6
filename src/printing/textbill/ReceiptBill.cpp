/*
 * Prints a document of any kind as one unpaged receipt. receiptSection joins heading, item line
 * and footer, and the engine reaches it through layout(). The table is 74 condensed columns wide,
 * and titles, items and totals all keep to that width.
 */
#include "ReceiptBill.h"

#include "Globals.h"
#include "TextBillText.h"

namespace ReceiptBill {

namespace {

using namespace TextBill;

QString receiptRule()
{
    // The condensed code stays in front of the rule, so 75 characters fit the narrow paper.
    return kCondensed + rule(75);
}

QStringList receiptHeading(const Sheet& s)
{
    const Globals& c = g();
    const Doc& d = s.doc;
    // A double-width character takes two of the 40 columns, so centring needs 20 blanks less one
    // per character: a name of 12 gets 8 blanks, prints 24 wide and leaves 8.
    return {blanks(20 - int(c.strCompName.size())) + kDoubleWidth + c.strCompName,
            centre(40, c.strCompAdd1),
            centre(40, c.strCompAdd2),
            centre(40, c.strCompCity + QStringLiteral(" - ") + c.strCompPin),
            receiptRule(),
            QStringLiteral("  Bill No.:") + d.text("DocPref") + u' ' + d.text("DocNo") + blanks(20) +
                QStringLiteral("Date: ") + d.date("DocDate"),
            QStringLiteral("  CASH"),
            receiptRule(),
            kCondensed + QStringLiteral(" Sr ") + left(30, QStringLiteral("ITEM")) +
                right(10, QStringLiteral("QTY")) + right(10, QStringLiteral("RATE")) +
                right(10, QStringLiteral("MRP")) + right(10, QStringLiteral("AMOUNT")),
            receiptRule()};
}

QString receiptItem(const Sheet& s, const DocLine& l)
{
    // The ten blanks hold the MRP column, which gets no value; without them the amount would stand
    // under the wrong title.
    return kCondensed + figureLeft(3, u' ' + QString::number(s.serial)) + u' ' + left(30, l.productName) +
           numRight(10, l.qty()) + numRight(10, l.rate()) + blanks(10) + numRight(10, l.amount());
}

QStringList receiptFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    // The item count is the number of document lines, while the amount is the saved net and can
    // differ from the sum of the lines. The amount received repeats that net.
    return {receiptRule(),
            kCondensed + figureRight(74, QStringLiteral("  ITEMS: ") + QString::number(d.lines.size()) +
                                             QStringLiteral("   Total Qty: ") + num(s.runQty) +
                                             QStringLiteral("   Total Amt: ") + num(d.net)),
            receiptRule(),
            kCondensed + figureRight(74, QStringLiteral("Amount Received: ") + num(d.net)),
            kNormal + QStringLiteral("  Thank You Visit Again"),
            kNormal + QStringLiteral("  Open 9:00 AM to 9:00 PM"),
            kNormal + QStringLiteral("  Have A Nice Day"),
            QString(),
            QString(),
            QString()};
}

std::optional<Section> receiptSection(int, int)
{
    Section s;
    // With paging off, no allowance, break lines or page numbers need to be set.
    s.paged = false;
    s.heading = receiptHeading;
    s.item = receiptItem;
    s.nameWidth = 30;
    // Four blanks cover the serial's three columns and the blank after it, so a continued name
    // starts under the first part.
    s.continuationLead = kCondensed + blanks(4);
    s.footer = receiptFooter;
    return s;
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("SalesBill99.txt"), receiptSection};
    return l;
}

TextBill::Outcome PrintReceiptBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace ReceiptBill
