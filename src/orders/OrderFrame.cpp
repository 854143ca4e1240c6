/*
 * Builds two small tables keyed by document kind: the header boxes of a form and the question
 * asked on closing it. headerBoxes starts from four boxes shared by all kinds, appends groups by
 * kind and ends with the narration, so the order of the appends is the order of the header.
 * Entries are filled by position, in the field order of HeaderBox and CloseQuestion.
 */
#include "OrderFrame.h"

#include "OrderKind.h"

namespace Orders {

QList<HeaderBox> headerBoxes(int docId)
{
    const bool challan = docId == kChallan || docId == kChallan171;
    const bool quotation = docId == kQuotation;
    // The quotation's prefix takes any key: it is only ever a bound value.
    QList<HeaderBox> boxes{
        {QStringLiteral("TxtDocPrefix"), QString(), 20, quotation ? KeyFilter::Any : KeyFilter::NoQuote},
        {QStringLiteral("txtDocNo"), QString(), 0, KeyFilter::Digits},
        {QStringLiteral("TxtParty"), QString(), 0, KeyFilter::NoQuote},
        {QStringLiteral("CmbParty"), QString(), 0, KeyFilter::NoQuote},
    };
    if (challan || docId == kGoodsReceived) {
        boxes << HeaderBox{QStringLiteral("TxtDueDays"), QStringLiteral("DueDays"), 4, KeyFilter::Digits};
        boxes << HeaderBox{QStringLiteral("DTPDueDate"), QStringLiteral("DueDate")};
        boxes << HeaderBox{QStringLiteral("TxtOrderNo"), QStringLiteral("Order No"), 20};
        boxes << HeaderBox{QStringLiteral("DTPOrderDate"), QStringLiteral("Order Date")};
    } else if (docId == kSalesOrder) {
        // The sales order reuses the control names of the branch above under its own labels; as
        // the two branches exclude each other, a form gets just one TxtOrderNo.
        boxes << HeaderBox{QStringLiteral("TxtOrderNo"), QStringLiteral("Customer PO No"), 0,
                           KeyFilter::NoQuote};
        boxes << HeaderBox{QStringLiteral("DTPOrderDate"), QStringLiteral("PO Date")};
    }
    if (challan) {
        boxes << HeaderBox{QStringLiteral("TxtDispDocNo"), QStringLiteral("Dispatch Doc No"), 20}
              << HeaderBox{QStringLiteral("DTPDispDocDate"), QStringLiteral("Dispatch Date")}
              << HeaderBox{QStringLiteral("TxtDispTrue"), QStringLiteral("Dispatch Through"), 50}
              << HeaderBox{QStringLiteral("TxtDestination"), QStringLiteral("Destination"), 50}
              << HeaderBox{QStringLiteral("TxtTermDelevary"), QStringLiteral("Terms Of Delivery"), 50}
              << HeaderBox{QStringLiteral("CmbFrieghtType"), QStringLiteral("Frieght Type")}
              << HeaderBox{QStringLiteral("TxtFrieghtValue"), QStringLiteral("Frieght Value"), 0,
                           KeyFilter::Figure};
    }
    // The last field is hidden, so kChallan builds both bill boxes without showing them, while the
    // quotation shows them.
    if (docId == kChallan || quotation) {
        boxes << HeaderBox{QStringLiteral("TxtBillNo"),
                           quotation ? QStringLiteral("Your Ref No.") : QStringLiteral("Bill Number"), 0,
                           quotation ? KeyFilter::Any : KeyFilter::NoQuote, !quotation}
              << HeaderBox{QStringLiteral("DTPBillDate"), QStringLiteral("Bill Date"), 0, KeyFilter::Any,
                           !quotation};
    }
    // Added last for every kind: kChallan ends up with 18 boxes, the purchase order with the four
    // shared ones and this.
    boxes << HeaderBox{QStringLiteral("txtRmk"), QStringLiteral("Narration")};
    return boxes;
}

CloseQuestion closeQuestion(int docId)
{
    switch (docId) {
    case kChallan:
    case kGoodsReceived:
        return {QStringLiteral("Are you sure to Quit?"), QString(), false, false};
    case kSalesOrder:
    case kPurchaseOrder:
        return {QStringLiteral("Are you sure to Quit?"), QString(), true, false};
    case kChallan171:
        return {QStringLiteral("Are you sure do you want to exit DC?"),
                QStringLiteral("Confirmation question"), false, true};
    // The quotation lands here, and its empty text means the window closes without asking.
    default:
        return {};
    }
}

} // namespace Orders
