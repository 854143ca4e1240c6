/*
 * Turns stored option strings into the purchase window's settings, the messages for undefined
 * options and the footer's captions. readSource fetches the raw strings from two databases,
 * settingsFrom decodes them by character position without a database, and missingOptionMessages
 * and footerLabels work on the decoded record. An unreadable company string travels along as a
 * flag, so the decoding picks the fallback.
 */
#include "PurchaseSettings.h"

#include "CompanySettings.h"
#include "OptionString.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Purchase {

PurchaseSettings settingsFrom(const SettingsSource& source)
{
    using Entry::optionChar;
    using Entry::optionDigit;
    PurchaseSettings s;
    const QString& e = source.ext1;
    s.intDiscOpt = optionDigit(e, 2);
    s.intTaxPlace = optionDigit(e, 4);
    s.intQtyLayout = optionDigit(e, 3);
    s.intFreeQtyOpt = optionDigit(e, 5);
    s.intExumOpt = optionDigit(e, 10);
    s.intAOInTax = optionDigit(e, 12);
    // Character tests: only "0" hides the excise and second-discount columns, a blank shows them;
    // a position the string does not reach reads 0 (no entry-form row: every option 0).
    auto shown = [&e](int position) {
        const QString c = optionChar(e, position);
        return c.isEmpty() || c == QLatin1String("0") ? 0 : 1;
    };
    s.intExciseCols = shown(14);
    s.intDisc2Cols = shown(16);
    s.intExtraValCol = optionDigit(e, 15);
    s.intExtraRateCol = optionDigit(source.capCol1, 2);
    // Option positions count from 1 but mid() from 0, so this takes positions 11 to 30; a string
    // of 10 characters or fewer gives an empty caption.
    s.strExtraCap = source.capCol1.mid(10, 20);
    s.intRateDec = optionDigit(e, 17);
    s.intQty4Col = optionDigit(e, 19);
    s.strQty4Cap = source.capQty1;
    const QString& r1 = source.newRes1;
    if (source.companyRead) {
        s.intCodeRange = optionChar(r1, 13) == QLatin1String("1") ? 1 : 0;
        s.intSystemKind = optionChar(r1, 45) == QLatin1String("2") ? 2 : 0;
    } else {
        // Without the company's string these two do not fall to 0: code range and the ginning-mill
        // system are switched on, while the three options below read 0 from the empty string.
        s.intCodeRange = 1;
        s.intSystemKind = 2;
    }
    s.intUpdGenRate = optionDigit(r1, 23);
    s.intUpdPartyRate = optionDigit(r1, 24);
    s.intTaxPickUpMode = optionDigit(r1, 25);
    return s;
}

QStringList missingOptionMessages(const PurchaseSettings& s)
{
    const QString menu = QStringLiteral("Please go the menu 'Utilities\\Entry Form Settings' and select ");
    QStringList messages;
    // The tests are independent: a record with all four options 0 gives four messages, a filled
    // one an empty list.
    if (s.intTaxPlace < 1)
        messages << QStringLiteral("You had not defined where you want tax, in footer or in products. ") +
                        menu + QStringLiteral("'Discount options'");
    if (s.intFreeQtyOpt == 0)
        messages << QStringLiteral("You have not defined Free Qty should be given or not. ") + menu +
                        QStringLiteral("'Free Qty Option'");
    if (s.intExumOpt == 0)
        messages << QStringLiteral("You have not defined whether 'Tax Exempted required or not'. ") + menu +
                        QStringLiteral("'Tax Exempted Option'");
    if (s.intAOInTax == 0)
        messages << QStringLiteral("You have not defined whether 'Add Other' Value should be included in Tax "
                                   "calculation or not. ") +
                        menu + QStringLiteral("'Include Add Other in Calulation of Tax Option'");
    return messages;
}

SettingsSource readSource(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId, int yearId)
{
    SettingsSource source;
    // The company is matched against NewId and the year against OldId; of several matching rows
    // the lowest FormDefId wins, and with none the strings stay empty.
    QSqlQuery q =
        db::exec(cnSet,
                 QStringLiteral("SELECT Ext1, CapCol1, CapQty1 FROM FormDef WHERE UPPER(TRIM(FormName)) = ? "
                                "AND NewId = ? AND OldId = ? ORDER BY FormDefId LIMIT 1"),
                 {QString(kFormName).toUpper(), companyId, yearId});
    if (q.next()) {
        source.ext1 = q.value(0).toString();
        source.capCol1 = q.value(1).toString();
        source.capQty1 = q.value(2).toString();
    }
    // Only this read's database error is absorbed; one from the query above reaches the caller.
    try {
        source.newRes1 = CompanySettings::load(cnSys, companyId).res1;
    } catch (const db::DbError&) {
        source.companyRead = false;
    }
    return source;
}

FooterLabels footerLabels(const PurchaseSettings& settings,
                          const std::optional<QPair<QString, QString>>& captions)
{
    FooterLabels l;
    if (captions) {
        l.addOther = captions->first;
        l.lessOther = captions->second;
    }
    // Must follow the company's captions to win over them: with "Freight" and "Rebate" given,
    // add-other stays "Freight" and less-other becomes "Mapadi ".
    if (settings.intSystemKind == 2) {
        l.discount = QStringLiteral("Hamali ");
        l.discount2 = QStringLiteral("C. D. ");
        l.lessOther = QStringLiteral("Mapadi ");
    }
    return l;
}

} // namespace Purchase
