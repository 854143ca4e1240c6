/*
 * Turns characters at fixed places of three option strings into the InvoiceSettings record.
 * readSource fetches the strings through two database connections, settingsFrom decodes them
 * without a database, and missingOptionMessages then names those of four options that still read
 * 0. Positions are 1-based, as in the field notes of the record. A place that is missing or holds
 * no digit reads as the number 0, except for the print mode, which reads -1.
 */
#include "InvoiceSettings.h"

#include "db/Query.h"

namespace Sales {

namespace {

// One character of a company string at a 1-based position; "" past the end.
QString invoiceSettingsChar(const QString& s, int position)
{
    // In "0120" position 2 is mid(1, 1), which gives "1"; position 5 gives "" rather than an
    // error, so short or empty strings need no check by the callers.
    return position >= 1 && position <= s.size() ? s.mid(position - 1, 1) : QString();
}

int invoiceSettingsDigit(const QString& s, int position)
{
    const QString c = invoiceSettingsChar(s, position);
    // The empty test must come first, since at(0) needs a character. A result of 0 can mean a
    // stored "0" or no digit at all.
    return !c.isEmpty() && c.at(0).isDigit() ? c.at(0).digitValue() : 0;
}

int salesSettingsIsOne(const QString& s, int position)
{
    // A strict flag: "2" reads 0 here, where invoiceSettingsDigit would return 2.
    return invoiceSettingsChar(s, position) == QLatin1String("1") ? 1 : 0;
}

} // namespace

int ext1Digit(const QString& ext1, int position)
{
    return invoiceSettingsDigit(ext1, position);
}

InvoiceSettings settingsFrom(const SettingsSource& source)
{
    InvoiceSettings s;
    const QString& e = source.ext1;
    // Taken as the opener passed it; position 1 of Ext1 is not decoded again here.
    s.intSalColType = source.salColType;
    s.intDiscOption = ext1Digit(e, 2);
    s.intTaxPlace = ext1Digit(e, 4);
    s.intFreeQtyOption = ext1Digit(e, 5);
    s.intExumRateOption = ext1Digit(e, 10);
    s.intShowDisc2 = ext1Digit(e, 16);
    s.intRateDecimals = ext1Digit(e, 17);
    s.intShowCapQty1 = ext1Digit(e, 19);
    s.intShowMrp = ext1Digit(e, 11);
    s.intShowBasicRate = ext1Digit(e, 22);
    s.intShowAdminChrg = ext1Digit(e, 15);
    s.intShowExcise = ext1Digit(e, 14);
    s.intShowTransporter = ext1Digit(e, 23);
    s.intQtyBreakUp = ext1Digit(e, 26);
    s.intRateListStyle = ext1Digit(e, 27);
    s.strCapQty1 = source.capQty1;

    const QString& r1 = source.company.res1;
    s.intPrdCodeRange = salesSettingsIsOne(r1, 13);
    s.intQtyInNarr = salesSettingsIsOne(r1, 17);
    s.intSubDealer = salesSettingsIsOne(r1, 20);
    s.intNegStock = invoiceSettingsDigit(r1, 8);
    s.intAutoGenRate = invoiceSettingsDigit(r1, 23);
    s.intAutoPartyRate = invoiceSettingsDigit(r1, 24);
    // The excise invoice gets 1 whatever stands at position 25; the other kinds take the company's
    // digit.
    s.intTaxPickMode = addsTaxAlways(source.docId) ? 1 : invoiceSettingsDigit(r1, 25);
    s.intDiscFromMaster = invoiceSettingsDigit(r1, 27);
    // Position 18 is kept in two forms because the number loses a letter: "A" gives 0 here but
    // stays "A" in strSalRatePick.
    s.intSalRatePick = invoiceSettingsDigit(r1, 18);
    s.strSalRatePick = invoiceSettingsChar(r1, 18);
    s.intCreditLimitRule = invoiceSettingsDigit(r1, 28);
    s.intChallanEffect = invoiceSettingsDigit(r1, 32);
    s.intCreditLimitPwd = invoiceSettingsDigit(r1, 33);
    s.intSystemKind = invoiceSettingsDigit(r1, 45);
    // "0" is a choice of its own (text straight to the printer): no digit there chose nothing.
    const QString printMode = invoiceSettingsChar(r1, 35);
    // "0" gives 0 and "2" gives 2, while a missing character or a letter gives -1.
    // invoiceSettingsDigit would return 0 for those and so mix them up with the text choice.
    s.intBillPrintMode =
        !printMode.isEmpty() && printMode.at(0).isDigit() ? printMode.at(0).digitValue() : -1;
    s.intKeepDeleted = invoiceSettingsDigit(r1, 49);

    const QString& r2 = source.company.res2;
    // The positions count within NewRes2 from here on: 27 is the bill edit option here, but the
    // discount option in NewRes1.
    s.intRoundTaxes = invoiceSettingsDigit(r2, 21);
    s.intNoEditBill = invoiceSettingsDigit(r2, 27);
    s.intNoDeleteBill = invoiceSettingsDigit(r2, 28);
    return s;
}

QStringList missingOptionMessages(const InvoiceSettings& s)
{
    const QString discountMenu =
        QStringLiteral("Please go the menu 'Utilities\\Entry Form Settings' and select 'Discount options'");
    // A stored "0" and a missing digit are treated alike, so an empty Ext1 yields all four
    // messages. An empty list means that each of the four options has been chosen.
    QStringList messages;
    if (s.intDiscOption == 0)
        messages << QStringLiteral("You have not defined that how the discount is to be calculated.") +
                        discountMenu;
    if (s.intTaxPlace == 0)
        messages << QStringLiteral("You had not defined where you want tax, in footer or in products.") +
                        discountMenu;
    if (s.intFreeQtyOption == 0)
        messages
            << QStringLiteral("You have not defined Free Qty should be given or not.") +
                   QStringLiteral(
                       "Please go the menu 'Utilities\\Entry Form Settings' and select 'Free Qty Option'");
    if (s.intExumRateOption == 0)
        messages << QStringLiteral("You have not defined Exempted Rate should be or not.") +
                        QStringLiteral("Please go the menu 'Utlities\\Entry Form Settings' and select "
                                       "'Exempted Rate Option'");
    return messages;
}

QString entryFormName(int docId)
{
    return docId == kExciseInvoice ? QStringLiteral("frmSalExMf") : QStringLiteral("frmSalBilNew");
}

SettingsSource readSource(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId, int yearId,
                          int docId, int salColType)
{
    SettingsSource source;
    source.docId = docId;
    source.salColType = salColType;
    // Several menus may name the same form; the first row of the company and year holds.
    const QString byForm = QStringLiteral(" FROM FormDef WHERE FormName = ? COLLATE NOCASE AND NewId = ? "
                                          "AND OldId = ? ORDER BY FormDefId LIMIT 1");
    // The values follow the question marks in byForm: the form name, then the company as NewId,
    // then the year as OldId.
    source.ext1 =
        db::scalar(cnSet, QStringLiteral("SELECT Ext1") + byForm, {entryFormName(docId), companyId, yearId})
            .toString();
    // For the excise invoice the two reads use different rows: Ext1 comes from frmSalExMf, this
    // caption from frmSalBilNew.
    source.capQty1 = db::scalar(cnSet, QStringLiteral("SELECT CapQty1") + byForm,
                                {QStringLiteral("frmSalBilNew"), companyId, yearId})
                         .toString();
    // The company strings are looked up by company alone, so they do not vary with yearId, unlike
    // the two form values above.
    source.company = CompanySettings::load(cnSys, companyId);
    return source;
}

} // namespace Sales
