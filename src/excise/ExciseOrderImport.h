// A purchase order (SPOrd of kind 4) taken into the excise purchase: found by the reference typed
// (its prefix followed by its number, without regard to case or surrounding blanks), its supplier,
// date, discounts, VAT and lines read as the voucher's. No widget: the window asks and shows.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace ExciseOrderImport {

inline constexpr int kPurchaseOrder = 4;
inline constexpr int kSalesOrder = 3;

// The order the reference names: every way of reading it as a prefix followed by a number is tried
// ("PO12": prefix PO and number 12, or prefix PO1 and number 2); 0 when none or more than one order
// answers (an ambiguous reference counts as one not found). docId: the order's kind.
qint64 findOrder(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& reference,
                 int docId = kPurchaseOrder);

struct Order
{
    bool found = false; // false: no order, or an order without lines
    qint64 spOrdId = 0;
    qint64 partyId = 0;
    QDate date;
    // Discount 1, Discount 2 and VAT of the footer: rate and value each.
    double discRate = 0, discVal = 0, lessRate = 0, lessVal = 0, taxRate = 0, taxVal = 0;
    QList<QStringList> lines; // by the voucher's grid columns
};

// The order's lines as the voucher's: code, name, unit (the product's first unit when the line has
// none), quantity, rate (a rate of 0 takes purchaseRate(product), and 1 when that is 0 too), amount,
// the first discount, the total, and the voucher's prefix and number as entry and page.
// purchaseRate: the supplier's purchase rate of a product on the voucher's date.
// An order of another party than the document's (0 none) is taken only when the operator agrees.
bool partyAgreed(qint64 documentParty, qint64 orderParty);

Order readOrder(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 spOrdId,
                const QString& voucherReference, int rateDecimals,
                const std::function<double(qint64 prdId)>& purchaseRate);

} // namespace ExciseOrderImport
