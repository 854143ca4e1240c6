/*
 * Reads the challan's option rows and turns them into settings in two steps: readChallanSource
 * does the database work, and challanSettingsFrom picks the digits out of the strings without a
 * connection.
 */
#include "ChallanSettings.h"

#include "OptionString.h"
#include "db/Query.h"

namespace Orders {

ChallanSettings challanSettingsFrom(const ChallanSource& source)
{
    ChallanSettings s;
    s.sales = Sales::settingsFrom(source.sales);
    s.intShowQty1 = Entry::optionDigit(source.ext1, 19);
    s.strCapQty1 = source.capQty1;
    s.intRatePickUp = Entry::optionDigit(source.sales.company.res1, 22);
    return s;
}

QStringList missingOptionMessages(const ChallanSettings& settings)
{
    return Sales::missingOptionMessages(settings.sales);
}

ChallanSource readChallanSource(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId,
                                int yearId)
{
    ChallanSource source;
    source.sales = Sales::readSource(cnSet, cnSys, companyId, yearId, Sales::kSalesInvoice, 0);
    // Shared by both selects, so the option string and the caption come from the same row: the
    // form name matches in either case, and the lowest FormDefId wins among duplicates.
    const QString byForm = QStringLiteral(" FROM FormDef WHERE FormName = ? COLLATE NOCASE AND NewId = ? "
                                          "AND OldId = ? ORDER BY FormDefId LIMIT 1");
    const db::Params params{QString(kChallanFormName), companyId, yearId};
    source.ext1 = db::scalar(cnSet, QStringLiteral("SELECT Ext1") + byForm, params).toString();
    source.capQty1 = db::scalar(cnSet, QStringLiteral("SELECT CapQty1") + byForm, params).toString();
    return source;
}

} // namespace Orders
