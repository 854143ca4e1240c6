// The purchase window's settings record, read once when it opens: the options of the company's
// entry-form row "FrmPurNew" (one row for every purchase kind) and five positions of the company
// settings string NewRes1. A plain value: the grid layout and the calculation take it.
#pragma once

#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace Purchase {

// The kinds of the purchase window (DocId).
enum Kind : int {
    kPurchaseOrder = 1,
    kPurchase = 8,
    kPurchaseReturn = 12,
    kExciseMfgPurchase = 225,
    kLabourPurchase = 229,
};

inline constexpr QLatin1StringView kFormName = QLatin1StringView("FrmPurNew");
inline constexpr QLatin1StringView kInformativeTitle = QLatin1StringView("Informative message");

struct PurchaseSettings
{
    int intDiscOpt = 0;       // Ext1 digit 2: 1 on amount, 3 on quantity, 4 no line discount
    int intQtyLayout = 0;     // digit 3: 2 without shortage (one quantity column)
    int intTaxPlace = 0;      // digit 4: 1 tax in the footer, 2 in the lines
    int intFreeQtyOpt = 0;    // digit 5: 1 free quantity used, 2 not
    int intExumOpt = 0;       // digit 10: 2 no exempted rate
    int intAOInTax = 0;       // digit 12: 1 the add-other value is part of the footer tax base
    int intExciseCols = 0;    // digit 14: 0 when it is the character "0" or missing, else 1
    int intExtraValCol = 0;   // digit 15: 1 shows the extra-charge value column
    int intDisc2Cols = 0;     // digit 16: 0 when it is the character "0" or missing, else 1
    int intRateDec = 0;       // digit 17: decimals of the rate (0: two)
    int intQty4Col = 0;       // digit 19: not 0 shows the fourth quantity column
    int intExtraRateCol = 0;  // CapCol1 position 2: 1 shows the extra-charge rate column
    QString strExtraCap;      // CapCol1 positions 11 to 30, as stored
    QString strQty4Cap;       // CapQty1
    int intCodeRange = 0;     // NewRes1 position 13: products chosen by code range
    int intUpdGenRate = 0;    // position 23
    int intUpdPartyRate = 0;  // position 24
    int intTaxPickUpMode = 0; // position 25
    int intSystemKind = 0;    // position 45: 2 the ginning-mill system

    // Decimals the rate column shows.
    int rateDecimals() const { return intRateDec > 0 ? intRateDec : 2; }
};

// What the record is read from.
struct SettingsSource
{
    QString ext1; // "" without a row
    QString capCol1;
    QString capQty1;
    QString newRes1;
    bool companyRead = true; // false: the company's settings string could not be read
};

PurchaseSettings settingsFrom(const SettingsSource& source);

// The messages of options left undefined, in the order they are read: tax place, free quantity,
// tax exempted, add-other in the tax. Each is shown in an information box titled
// kInformativeTitle; the window opens after them with those options 0.
QStringList missingOptionMessages(const PurchaseSettings& settings);

// The entry-form row of the company and year (its name compared trimmed, without case) on the
// settings file, and NewRes1 of the company on the system file. Throws db::DbError on the first.
SettingsSource readSource(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId, int yearId);

// The captions of the footer's charge labels: the design's, the company's add-other and less-other
// captions of the kind (CapSet) when it has a row, and in the ginning-mill system the fixed
// charges' captions, which win over the company's.
struct FooterLabels
{
    QString discount = QStringLiteral(" Discount ");  // LblDisc
    QString discount2 = QStringLiteral("Discount2");  // lblDisc2
    QString addOther = QStringLiteral("Add Other");   // LblAO
    QString lessOther = QStringLiteral("Less Other"); // LblLO
};
// captions: the company's add-other and less-other captions of the kind; none without a row.
FooterLabels footerLabels(const PurchaseSettings& settings,
                          const std::optional<QPair<QString, QString>>& captions);

} // namespace Purchase
