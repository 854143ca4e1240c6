// The purchase known by the supplier's bill (FrmPur150, kind 150): what it does besides a profile's
// data. The bill number must be typed and no other such purchase of the party may carry it; the
// document's prefix is the bill number followed by "-", written on every save (the number runs
// over every prefix of the kind); the bill date is the document's date.
#pragma once

#include "DocumentSearch.h"
#include "VariantProfile.h"

namespace Purchase {

inline constexpr int kBillPurchaseKind = 150;

// The bill number of a purchase (its first header box) refused: empty ("Please enter the Party Bill
// number."), or carried by another purchase of the kind of the same party, compared as typed ("Bill
// No for selected party already exist."); none when it may be saved. exceptId: the purchase being
// edited. Throws db::DbError.
Documents::Refusal billNumberRefusal(const QSqlDatabase& cnYear, const QString& billNo, qint64 partyId,
                                     qint64 exceptId);

// The save of such a purchase: its prefix made of the bill, the bill date written, the bill number
// checked again inside the transaction, and a rewrite's new prefix carried to its stock journal,
// accounts voucher and the party's bill-wise rows.
void completeBillSave(const Entry::ProfileDocument& doc, const Entry::Context& ctx,
                      const Entry::Connections& cn, Entry::SaveRequest& request);

// The purchases of the kind of the company and year by bill: the bill number as the row's number
// (text order: "10" before "9"), the bill date, the party's name ("" when gone). Throws db::DbError.
QList<DocumentSearch::Row> supplierBills(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId,
                                         int companyId, int yearId);

} // namespace Purchase
