/*
 * Carries a sales document's dispatch fields between the stored header columns, the plain Fields
 * value and the header the save writes. Reading and writing both take the document kind and the
 * settings, because the lorry receipt and the transporter setting change which columns count. Two
 * merges build the fields of the document being entered: each starts from its current value and
 * replaces part of it from another document. Nothing here keeps state, and the merges leave their
 * arguments as they were.
 */
#include "SalesDispatch.h"

#include "InvoiceSettings.h"

#include <utility>

namespace SalesDispatch {

namespace {

QDate salesDispatchDate(const QVariantMap& header, const char* column)
{
    // A time stored behind the date is cut off, leaving the ten characters of yyyy-MM-dd; a
    // missing or empty column gives an invalid date.
    return QDate::fromString(header.value(QLatin1String(column)).toString().left(10), Qt::ISODate);
}

QString salesDispatchText(const QVariantMap& header, const char* column)
{
    return header.value(QLatin1String(column)).toString();
}

} // namespace

bool transporterShown(int docId, const Sales::InvoiceSettings& settings)
{
    return docId == Sales::kLorryReceipt || settings.intShowTransporter == 1;
}

Fields fromStored(const QVariantMap& header, int docId, const Sales::InvoiceSettings& settings)
{
    const bool lorry = docId == Sales::kLorryReceipt;
    Fields f;
    f.dcDate = salesDispatchDate(header, "DcDate");
    f.orderDate = salesDispatchDate(header, "PODate");
    f.dispatchDate = salesDispatchDate(header, "DispDocDate");
    f.dispatchThrough = salesDispatchText(header, "DispThrough");
    f.dispatchDocNo = salesDispatchText(header, "DispDocNo");
    f.destination = salesDispatchText(header, "Destination");
    f.termsDelivery = salesDispatchText(header, "TermsDelevary");
    f.vehicleNo = salesDispatchText(header, "VehNo");
    // Without the transporter box the column is not the window's to show.
    if (transporterShown(docId, settings))
        f.transporter = salesDispatchText(header, "TPTName");
    // BillNo is read as the driver's name for the lorry receipt alone; for the other kinds
    // driverName stays empty.
    if (lorry)
        f.driverName = salesDispatchText(header, "BillNo");
    f.issueDate = salesDispatchDate(header, "IssDate");
    f.issueTime = salesDispatchText(header, "IssTime");
    f.removalDate = salesDispatchDate(header, "RemvDate");
    f.removalTime = salesDispatchText(header, "RemvTime");
    f.addressId = salesDispatchText(header, "SttsId").trimmed();
    // Compared after trimming, so " 2 " still counts; an empty column or another value leaves the
    // stock update on.
    f.noStockUpdate = salesDispatchText(header, "UpStk").trimmed() == u"2";
    const QString remark = salesDispatchText(header, "DocRmk");
    f.narration = settings.intQtyInNarr == 1 ? SalesSave::narrationOf(remark) : remark;
    return f;
}

void intoHeader(const Fields& fields, int docId, const Sales::InvoiceSettings& settings,
                SalesSave::Header& header)
{
    header.dcDate = fields.dcDate;
    header.poDate = fields.orderDate;
    header.dispDocDate = fields.dispatchDate;
    header.dispThrough = fields.dispatchThrough;
    header.dispDocNo = fields.dispatchDocNo;
    header.destination = fields.destination;
    header.termsDelivery = fields.termsDelivery;
    header.vehNo = fields.vehicleNo;
    header.tptName = fields.transporter;
    // Other kinds store an empty BillNo, even if the value still carries a driver's name.
    header.billNo = docId == Sales::kLorryReceipt ? fields.driverName : QString();
    header.issDate = fields.issueDate;
    header.issTime = fields.issueTime;
    header.remvDate = fields.removalDate;
    header.remvTime = fields.removalTime;
    header.addressId = fields.addressId;
    header.noStockUpdate = fields.noStockUpdate;
    header.narration = fields.narration;
    // In the remaining cases dcNo is left as the caller filled it.
    if (docId != Sales::kLorryReceipt && settings.intShowTransporter == 1)
        header.dcNo = fields.transporter;
}

Fields copied(const Fields& source, const Fields& current)
{
    Fields f = current;
    f.dispatchThrough = source.dispatchThrough;
    f.dispatchDocNo = source.dispatchDocNo;
    // The texts are taken even when empty, but a missing date must not wipe the one already
    // entered.
    if (source.dispatchDate.isValid())
        f.dispatchDate = source.dispatchDate;
    f.destination = source.destination;
    f.termsDelivery = source.termsDelivery;
    f.addressId = source.addressId;
    f.noStockUpdate = false;
    return f;
}

Fields fromChallan(const Fields& challan, const QDate& challanDate, const Fields& current)
{
    // Address, vehicle, transporter and the stock switch are among what stays from current; an
    // empty narration on the challan does replace the bill's.
    Fields f = current;
    f.dispatchThrough = challan.dispatchThrough;
    f.dispatchDocNo = challan.dispatchDocNo;
    f.destination = challan.destination;
    f.termsDelivery = challan.termsDelivery;
    f.narration = challan.narration;
    // A date the challan does not hold leaves the box's date.
    for (auto [to, from] : {std::pair{&f.dispatchDate, challan.dispatchDate},
                            std::pair{&f.orderDate, challan.orderDate}, std::pair{&f.dcDate, challanDate}})
        if (from.isValid())
            *to = from;
    return f;
}

} // namespace SalesDispatch
