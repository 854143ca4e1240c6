/*
 * Gathers the options a recalculation works with from the settings and system databases into one
 * value, and keeps beside them the raw texts they were stored as. readSettings takes that snapshot
 * through readStoredOptions first, then decodes the options one by one, and a missing option adds
 * a notice instead of stopping the read. Calling readStoredOptions again later and comparing with
 * the snapshot shows whether a stored text has changed. lineOptions turns the decoded values into
 * the engine's options for one document line.
 */
#include "RecalcSettings.h"

#include "CompanySettings.h"
#include "EntryFormSetting.h"
#include "OptionString.h"
#include "PurchaseLineCells.h"
#include "PurchaseSettings.h"
#include "db/KeptStatements.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Recalc {

Documents::LineCalcOptions Settings::lineOptions(bool taxIncluded) const
{
    Documents::LineCalcOptions o;
    o.discOption = discOption;
    // A place other than the footer charges the lines too (and the footer, see the footer's rate).
    o.taxPlace = taxPlace == 1 ? 1 : 2;
    // Passed on as read, so an undefined option reaches the engine as 0.
    o.exumRateOption = exumRateOption;
    o.taxPickMode = taxIncluded ? 3 : 0;
    o.roundTaxes = roundTaxes;
    return o;
}

// Fills every field with plain text and decodes nothing, so two readings can be compared field by
// field. A missing row leaves its fields empty, and two readings that both miss it still compare
// equal.
StoredOptions readStoredOptions(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId,
                                int yearId)
{
    // Read once for every document of a run: kept statements, each one row.
    StoredOptions o;
    {
        // Both texts are scalar subqueries, so the statement gives one row even when neither form
        // has a FormDef row. The lowest FormDefId wins when a form has several.
        db::KeptStatement forms(
            cnSet,
            QStringLiteral(
                "SELECT (SELECT Ext1 FROM FormDef WHERE FormName = 'frmSalBilNew' AND NewId = ? AND "
                "OldId = ? ORDER BY FormDefId LIMIT 1), (SELECT Ext1 || char(9) || coalesce(CapCol1, "
                "'') FROM FormDef WHERE UPPER(TRIM(FormName)) = ? AND NewId = ? AND OldId = ? ORDER BY "
                "FormDefId LIMIT 1)"));
        QSqlQuery& q =
            forms.run({companyId, yearId, QString(Purchase::kFormName).toUpper(), companyId, yearId});
        if (q.next()) {
            o.sales = q.value(0).toString();
            const QString purchase = q.value(1).toString();
            // The tab joined in by the query parts the two texts again: "1203<tab>X" gives "1203"
            // and "X". The second section runs to the end, so further tabs stay in the column's
            // text.
            o.purchase = purchase.section(QLatin1Char('\t'), 0, 0);
            o.purchaseColumn = purchase.section(QLatin1Char('\t'), 1);
        }
    }
    o.salesMenuForm = EntryFormSetting::salesInvoiceForm(cnSet, companyId, yearId).value_or(QString());
    db::KeptStatement company(cnSys, QStringLiteral("SELECT NewRes1, NewRes2 FROM NewMst WHERE NewId = ?"));
    QSqlQuery& q = company.run({companyId});
    if (q.next()) {
        o.res1 = q.value(0).toString();
        o.res2 = q.value(1).toString();
    }
    return o;
}

Settings readSettings(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId, int yearId)
{
    Settings s;
    // Before the options themselves: a change made while they are read is seen by the first
    // document.
    s.stored = readStoredOptions(cnSet, cnSys, companyId, yearId);
    const QString ext1 =
        db::scalar(
            cnSet,
            QStringLiteral("SELECT Ext1 FROM FormDef WHERE FormName = 'frmSalBilNew' AND NewId = ? AND "
                           "OldId = ? ORDER BY FormDefId LIMIT 1"),
            {companyId, yearId})
            .toString();
    const QString hint(kEntrySettingsHint);
    s.discOption = Entry::optionDigit(ext1, 2);
    if (s.discOption <= 0)
        s.notices << QStringLiteral("You have not defined that how the discount is to be calculated.") + hint;
    // A stored 3 counts as defined and gives no notice; lineOptions later turns it into 2, as it
    // does every value but 1.
    s.taxPlace = Entry::optionDigit(ext1, 4);
    if (s.taxPlace <= 0)
        s.notices << QStringLiteral("You had not defined where you want tax, in footer or in products.") +
                         hint;
    s.freeQtyOption = Entry::optionDigit(ext1, 5);
    if (s.freeQtyOption == 0)
        s.notices << QStringLiteral("You have not defined Free Qty should be given or not.") +
                         QStringLiteral(
                             "Please go the menu 'Utilities\\Entry Form Settings' and select 'Free "
                             "Qty Option'");
    s.exumRateOption = Entry::optionDigit(ext1, 10);
    if (s.exumRateOption == 0)
        s.notices << QStringLiteral("You have not defined Exempted Rate should be or not.") +
                         QStringLiteral("Please go the menu 'Utlities\\Entry Form Settings' and select "
                                        "'Exempted Rate Option'");
    // Only the digit 1 switches this on. An undefined option reads as off and adds no notice,
    // unlike the ones above.
    s.addOtherBeforeTax = Entry::optionDigit(ext1, 12) == 1;
    const CompanySettings::Strings company = CompanySettings::load(cnSys, companyId);
    s.mondha = company.numeric(CompanySettings::BusinessSystem) == 1;
    s.roundTaxes = company.numeric(CompanySettings::RoundExciseAndVat) == 1;
    // Purchases are decoded from their own source, so a missing sales option does not alter these
    // values.
    const Purchase::PurchaseSettings purchase =
        Purchase::settingsFrom(Purchase::readSource(cnSet, cnSys, companyId, yearId));
    s.purchase.line = PurchaseLineCells::lineOptions(purchase);
    s.purchase.addOtherInTax = purchase.intAOInTax == 1;
    s.purchase.ginningMill = purchase.intSystemKind == 2;
    return s;
}

} // namespace Recalc
