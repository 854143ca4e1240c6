// The calculation options a recalculation of saved documents works with: the sales entry form's
// option string and the company's tax pick-up, business system and rounding of duties and tax;
// purchases and purchase returns take the purchase window's own options, which they were saved
// with. Read afresh before every pass; an option the entry form has not defined reads 0 and is
// named in `notices`; a document the window's calculation would need it for keeps its figures.
#pragma once

#include "LineCalcOptions.h"

#include <QSqlDatabase>
#include <QStringList>

namespace Recalc {

// The purchase window's own options, which its documents were worked out with.
struct PurchaseOptions
{
    Documents::LineCalcOptions line;
    bool addOtherInTax = false; // the add-other enters the footer's tax base
    bool ginningMill = false;   // the ginning-mill system's fixed charges
};

// The stored texts the options are read from: the sales window's option string, the purchase
// window's option string and extra column, the company's two strings of settings and the form its
// Sales Invoice menu opens. A run reads
// them at its start and, inside each document's transaction, finds them still the same before it
// writes: a document is never written with options the company has changed since (a later run
// works the year out by the new ones).
struct StoredOptions
{
    QString sales;
    QString purchase, purchaseColumn;
    QString res1, res2;
    // The form the company's Sales Invoice menu opens: it writes a bill of its own whose voucher is
    // gone ("" none set).
    QString salesMenuForm;
    bool operator==(const StoredOptions&) const = default;
};

StoredOptions readStoredOptions(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId,
                                int yearId);

struct Settings
{
    int discOption = 0;             // 1 per cent of amount, 2 per unit of the second quantity, 3 per unit
    int taxPlace = 0;               // 1 footer only, 2 lines only, any other value both
    int freeQtyOption = 0;          // only named when missing
    int exumRateOption = 0;         // only named when missing
    bool addOtherBeforeTax = false; // purchase side: the add-other enters the tax base
    bool mondha = false;            // the business system with three charges per line
    bool roundTaxes = false;        // duties and tax rounded to whole rupees
    QStringList notices;            // one text per option missing, in the order read
    PurchaseOptions purchase;       // purchases and purchase returns
    StoredOptions stored;           // as read before the options above: a change after is seen
    qint64 runMark = 0;             // the run's mark in the year file (RecalcMark); 0: none looked at

    // The engine's options for a line of a document: its rates hold the tax exactly when the
    // document records so (InclusiveTax), never by the company's setting as it is now.
    Documents::LineCalcOptions lineOptions(bool taxIncluded) const;
};

inline constexpr QLatin1StringView kEntrySettingsHint =
    QLatin1StringView("Please go the menu 'Utilities\\Entry Form Settings' and select 'Discount options'");

Settings readSettings(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId, int yearId);

} // namespace Recalc
