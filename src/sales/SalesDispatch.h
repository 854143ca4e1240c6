// The sales header's dispatch and delivery fields as a plain value: the challan and order dates,
// dispatch through, dispatch document number and date, destination, terms of delivery, vehicle,
// transporter, the lorry receipt's driver, which of the company's addresses the bill prints and
// "Don't Update Stock". What the window's dispatch box shows, what the save stores of it and what
// a saved document gives back are one mapping here, so a document saved and shown again keeps
// every field.
#pragma once

#include "InvoiceSettings.h"
#include "SalesSave.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace SalesDispatch {

// The company's addresses a bill may print (SP.SttsId): the first (the works' own) address or the
// registered office's.
inline constexpr int kFirstAddress = 1;
inline constexpr int kRegisteredAddress = 2;

struct Fields
{
    QDate dcDate;            // DcDate, "DC Date"
    QDate orderDate;         // PODate, "Order Date"
    QDate dispatchDate;      // DispDocDate, "Dispatch Date"
    QString dispatchThrough; // DispThrough (lorry receipt: booking office)
    QString dispatchDocNo;   // DispDocNo (lorry receipt: declared value)
    QString destination;     // Destination (lorry receipt: "To")
    QString termsDelivery;   // TermsDelevary (lorry receipt: "From")
    QString vehicleNo;       // VehNo
    QString transporter;     // TPTName (lorry receipt: check post naka)
    QString driverName;      // BillNo, lorry receipt only
    // Excise invoices: when the invoice was made out and the goods removed (the time as typed).
    QDate issueDate, removalDate;                       // IssDate, RemvDate
    QString issueTime, removalTime;                     // IssTime, RemvTime
    QString addressId = QString::number(kFirstAddress); // SttsId: "" none chosen
    bool noStockUpdate = false;                         // UpStk "2"
    // The narration as typed (DocRmk, txtRmk), apart from the quantity note the save puts before
    // it when the company keeps the quantity in the narration.
    QString narration;

    bool operator==(const Fields&) const = default;
};

// The transporter box takes the place of the challan-number box (Ext1 digit 23 = 1; the lorry
// receipt always has both).
bool transporterShown(int docId, const Sales::InvoiceSettings& settings);

// The fields of a saved document from its stored header columns (SalesLoad::Loaded::header). A
// date not stored comes back invalid. With the quantity in the narration, the stored quantity note
// is left out of the narration (the save writes it again from the lines).
Fields fromStored(const QVariantMap& header, int docId, const Sales::InvoiceSettings& settings);

// The fields into the save's header. With the transporter box in place of the challan number, the
// challan number stored (DcNo) is the transporter's, as the box shows it.
void intoHeader(const Fields& fields, int docId, const Sales::InvoiceSettings& settings,
                SalesSave::Header& header);

// What "Copy Voucher" takes from a copied document: dispatch through, its document number and date,
// destination, terms of delivery and the address; the document being entered keeps its own
// challan, order, vehicle, transporter, invoice and removal fields, and the copy moves the stock ("Don't
// Update Stock" unticked).
Fields copied(const Fields& source, const Fields& current);

// What a bill takes from a challan typed by its number: dispatch through, its document number and
// date, destination, terms of delivery, the order date and the narration, and the challan's own
// date as the challan date; the rest stays the bill's.
Fields fromChallan(const Fields& challan, const QDate& challanDate, const Fields& current);

} // namespace SalesDispatch
