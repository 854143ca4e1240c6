// A first-stage dealer's excise invoice on one customer's pre-printed stationery ("SDBill.txt"):
// the buyer with his excise registration, the purchase the goods came from (the supplier's bill,
// his registration, the duty paid on it and in words), the goods with their pack and tariff, and
// the invoice's charges, its amount, assessable value and duty in words. The purchase is the one
// that received the batch of the invoice's first line. One page of fixed lines, never broken: the
// item area takes at least 12 lines and grows with the items.
#pragma once

#include "TextBillEngine.h"

namespace MdlSDPrint {

// The purchase the invoice's goods came from, as the page prints it.
struct Purchase
{
    TextBill::Doc doc;    // the purchase and its lines
    QString supplierName; // ActName of the purchase's Act2Id
    QSqlRecord supplier;  // the supplier's ActDet row; empty when he has none
    double amount = 0;    // the purchase's value, its charges and duty included
    int headingRow = 0;   // the line of the invoice's first product (else the first line)
    int lastRow = 0;      // the line of the invoice's last product (else the first line)
};

inline constexpr QLatin1StringView kNoInvoice = QLatin1StringView("Invoice has not been selected.");
inline constexpr QLatin1StringView kNoBatch =
    QLatin1StringView("There is some problem in data, purchase of this product not found.");
inline constexpr QLatin1StringView kNoPurchase =
    QLatin1StringView("There may be problem in data, purchase of this product not found.");

// The purchase that received the batch the invoice's first line was issued from (a purchase or
// an opening document); nothing, after saying why, when the batch or the purchase is not found.
// Throws db::DbError.
std::optional<Purchase> findPurchase(const TextBill::Doc& invoice);

// The layout of the excise sales invoice (kind 2), its purchase read before the page is written.
TextBill::Layout layout();

// Prints the excise sales invoice spId for the open company.
TextBill::Outcome PrintExciseBill(qint64 spId);

} // namespace MdlSDPrint
