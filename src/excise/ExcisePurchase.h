// The excise trading purchase voucher (kind 1) and the opening stock of excise goods (kind 202):
// two profiles on the one entry window. Each line carries its duty, cess and RG23D entry and page;
// the save adds each line's entry receipt, the purchase posts the party's net against the
// purchase account and the charges' accounts (surcharge and turnover tax each on a line of its
// own), the opening stock posts stock only. A voucher whose entries an issue draws on is never
// deleted, nor re-saved with a receipt moved.
#pragma once

#include "VariantProfile.h"

#include <QStringList>

namespace ExcisePurchase {

inline constexpr int kPurchase = 1;
inline constexpr int kOpeningStock = 202;

// The grid's columns, by number.
enum Column {
    kSerial,
    kCode,
    kName,
    kQty,
    kUnit,
    kRate,
    kAmount,
    kDisc1Rate,
    kDisc1Val,
    kDisc2Rate,
    kDisc2Val,
    kTotal,
    kExRate,
    kExPerUnit,
    kExTotal,
    kCessRate,
    kCessVal,
    kEntry,
    kPage,
    kProductId,
    kUnitId,
    kColumns
};

// The profile of the kind (kPurchase or kOpeningStock); rates are written with rateDecimals places
// (the purchase entry form's setting; 0 two).
Entry::Profile profile(int docId, int rateDecimals = 2);

// The messages of the purchase entry form's options the window needs and the company left
// undefined (Ext1 digits 4, 5 and 10 reading 0), in that order; each shown once as the window
// opens, which opens anyway.
QStringList missingOptionMessages(const QString& ext1);
inline constexpr QLatin1StringView kMissingOptionTitle = QLatin1StringView("Informative message");

// The supplier kind (ActDet.MType, its leading number) of an account; 0 when it has none.
int supplierKind(const QSqlDatabase& cnMaster, qint64 actId);

// Registers FrmPurchase: the menu's kind (1 or 202) picks the profile; every opening is a window of
// its own.
void registerForms();

} // namespace ExcisePurchase
