// The settings the delivery challan of kind 10 reads when it opens (the other five forms read
// none): the sales window's discount and tax options and rate decimals, its own entry-form row's
// extra-quantity column and caption, and the company's challan rate pick-up.
#pragma once

#include "InvoiceSettings.h"

#include <QSqlDatabase>
#include <QStringList>

namespace Orders {

inline constexpr QLatin1StringView kChallanFormName = QLatin1StringView("frmDC");

struct ChallanSettings
{
    Sales::InvoiceSettings sales; // the sales window's record (its Ext1 digits 2, 4, 5, 10, 17)
    int intShowQty1 = 0;          // frmDC Ext1 digit 19: not 0 shows the extra quantity column
    QString strCapQty1;           // frmDC CapQty1: that column's caption
    int intRatePickUp = 0;        // NewRes1 position 22: 3 lists only the party's latest quotation

    int rateDecimals() const { return sales.rateDecimals(); }
};

// What the record is read from.
struct ChallanSource
{
    Sales::SettingsSource sales; // the sales invoice form's row and the company strings
    QString ext1;                // Ext1 of the frmDC row ("" without one)
    QString capQty1;
};

ChallanSettings challanSettingsFrom(const ChallanSource& source);

// The informative messages of the sales options left undefined, in their order (discount, tax
// place, free quantity, exempted rate); the challan opens after them with those options 0.
QStringList missingOptionMessages(const ChallanSettings& settings);

// Reads the rows of the company and year. Throws db::DbError.
ChallanSource readChallanSource(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId,
                                int yearId);

} // namespace Orders
