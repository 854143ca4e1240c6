// A customer's invoice-cum-delivery-challan: one page of 66 lines in condensed print, 75 wide,
// printed from the values a sales bill form shows (saved or not): the firm at the top, the party
// block, up to 33 item lines (more make the page longer), the totals with the amount in words,
// the order and challan references, the payment terms and the tax registration declaration.
// Written to "SalesBillBxr.txt"; no margins, no page break.
#pragma once

#include "TextBillEngine.h"

#include <QDate>
#include <QList>
#include <QString>

namespace mdlBillPrintBxr {

// The values of the bill as its form shows them; figures as their boxes' texts.
struct Bill
{
    struct Row
    {
        int gridRow = 0; // the grid row's own number, printed as the line's serial
        QString name;    // an empty name leaves the row out (and a gap in the numbering)
        QString qty, rate, discount, amount;
    };
    qint64 partyId = 0;
    QString prefix, number;
    QDate date;
    QList<Row> rows;
    QString gross, discount, transport, roundOff, net;
    QString orderNo;
    QDate orderDate;
    QString dcNo;
    QDate dcDate;
    QString destination, dispatch;
};

// The page's lines (without their line ends), the party's name and address read from the masters.
QStringList page(const Bill& bill);

// Writes the page and hands it to the company's text printer.
TextBill::Outcome PrintBill(const Bill& bill);

} // namespace mdlBillPrintBxr
