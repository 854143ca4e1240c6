// The settings record of the sales invoice form: the options that shape the sales document window
// and that the delivery challan also takes (its discount and tax options, its rate decimals), read
// once when a window opens from the entry-form row of the window (FormDef.Ext1, one digit per
// option, and CapQty1) and from the company strings (NewRes1, NewRes2). A plain value: the window,
// its grid layout and the calculation all take it as it was read, so a setting changed while a
// window is open reaches only the next window. Its names stay in namespace Sales: the sales-side
// document kinds and their form's options.
#pragma once

#include "CompanySettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Sales {

// Document kinds (DocId) of the sales window.
inline constexpr int kSalesInvoice = 7;
inline constexpr int kSalesOrder = 2;
inline constexpr int kDeliveryChallan = 10;
inline constexpr int kSalesReturn = 11;
inline constexpr int kProforma = 221;
inline constexpr int kExciseInvoice = 224;
inline constexpr int kLabourInvoice = 228;
inline constexpr int kLorryReceipt = 257;

// The kinds of the sales window whose lines add their tax on top whatever the company's tax
// pick-up: the excise manufacturing invoice.
inline bool addsTaxAlways(int docId)
{
    return docId == kExciseInvoice;
}

struct InvoiceSettings
{
    int intSalColType =
        0; // Ext1 digit 1 as the opener read it: 1 hides columns 9 and 34, 2 hides 9, 3 hides 34
    int intDiscOption = 0;      // Ext1 2: 1 per cent of amount, 2 per litre, 3 per unit of quantity
    int intTaxPlace = 0;        // Ext1 4: 1 tax in the footer, 2 tax per row
    int intFreeQtyOption = 0;   // Ext1 5: 1 free quantity given, 2 not
    int intExumRateOption = 0;  // Ext1 10: 1 exempted rate and batch-wise stock, 2 not
    int intShowMrp = 0;         // Ext1 11
    int intShowExcise = 0;      // Ext1 14: excise and cess columns and header fields
    int intShowAdminChrg = 0;   // Ext1 15
    int intShowDisc2 = 0;       // Ext1 16
    int intRateDecimals = 0;    // Ext1 17: decimals of rates; 0 writes two
    int intShowCapQty1 = 0;     // Ext1 19: not 0 shows column 5
    int intShowBasicRate = 0;   // Ext1 22
    int intShowTransporter = 0; // Ext1 23: 1 transporter box, 0 challan-number box, else as is
    int intQtyBreakUp = 0;      // Ext1 26
    int intRateListStyle = 0;   // Ext1 27
    QString strCapQty1;         // caption of column 5 (always the invoice form's row)

    int intNegStock = 0;       // NewRes1 8: 0 allow, 1 refuse, 2 ask
    int intPrdCodeRange = 0;   // NewRes1 13 = "1"
    int intQtyInNarr = 0;      // NewRes1 17 = "1"
    int intSalRatePick = 0;    // NewRes1 18 as a number (6: the party's latest quotation)
    QString strSalRatePick;    // NewRes1 18, the character itself
    int intSubDealer = 0;      // NewRes1 20 = "1"
    int intAutoGenRate = 0;    // NewRes1 23
    int intAutoPartyRate = 0;  // NewRes1 24
    int intTaxPickMode = 0;    // 1 for the excise invoice, else NewRes1 25: 1 master, 2 purchase, 3 inclusive
    int intDiscFromMaster = 0; // NewRes1 27
    int intCreditLimitRule = 0; // NewRes1 28: 1 ask, 2 refuse, 3 allow
    int intChallanEffect = 0;   // NewRes1 32
    int intCreditLimitPwd = 0;  // NewRes1 33
    int intBillPrintMode = -1;  // NewRes1 35: 0 text, 1 printer, 2 screen, else (-1 none) the dialog
    int intSystemKind = 0;      // NewRes1 45: 0 standard, 1 mondha, 2 ginning mill
    int intKeepDeleted = 0;     // NewRes1 49: deleted bills stay under kind 207

    int intRoundTaxes = 0;   // NewRes2 21
    int intNoEditBill = 0;   // NewRes2 27
    int intNoDeleteBill = 0; // NewRes2 28

    // The decimals rates are written with.
    int rateDecimals() const { return intRateDecimals > 0 ? intRateDecimals : 2; }
};

// What the record is read from.
struct SettingsSource
{
    int docId = kSalesInvoice;
    int salColType = 0; // set by the opener from the entry-form table
    QString ext1;       // Ext1 of the window's entry-form row ("" without a row)
    QString capQty1;    // CapQty1 of the invoice form's row
    CompanySettings::Strings company;
};

// The Ext1 digit at a 1-based position; a missing or non-digit character reads 0.
int ext1Digit(const QString& ext1, int position);

// The record from its sources (no database).
InvoiceSettings settingsFrom(const SettingsSource& source);

// The informative messages for the options the company has not chosen (Ext1 digits 2, 4, 5, 10
// that read 0), in that order; shown one by one when the window opens, which then opens anyway.
QStringList missingOptionMessages(const InvoiceSettings& settings);
inline constexpr QLatin1StringView kMissingOptionTitle = QLatin1StringView("Informative message");

// The entry-form name whose Ext1 the window of that kind reads.
QString entryFormName(int docId);

// Reads the sources of a window of that kind for a company and year: the entry-form row through
// the settings file, the company strings through the system file. Throws db::DbError.
SettingsSource readSource(const QSqlDatabase& cnSet, const QSqlDatabase& cnSys, int companyId, int yearId,
                          int docId, int salColType);

} // namespace Sales
