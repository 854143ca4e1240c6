// The customised tax summary: one row per bill of a kind and period in one of two fixed layouts,
// the tax layout (tax type, tax %, tax value, bill amount) or, for the tax type "Excise", the
// excise layout (excise basic, excise value, Ecess, HECess, bill amount), then the Total row. A
// bill taxed in its footer is of its footer's tax kind and rate (STaxType, STaxRate); a bill taxed
// on its lines (its last line's code not 0) is kept when one of its lines was taxed of the kind
// and at the rate asked, and its tax value is the tax of those lines. The screen window and the
// workbook show the same rows.
//
// Amounts are rupees as stored, summed unrounded; only the texts carry two decimals.
#pragma once

#include "TaxSummary.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace TaxSummaryCustom {

// The tax type filter as the parameter window hands it on: "All Tax", "Excise" (every bill, in
// the excise layout), or a tax kind compared as a whole code: "1" VAT, "2" CST, "3" LST, "4" RST,
// "10" S.T., "11" URD. Any other text keeps no bill.
inline constexpr QLatin1StringView kAllTax = QLatin1StringView("All Tax");
inline constexpr QLatin1StringView kExcise = QLatin1StringView("Excise");

// The filter value of a tax type box text ("VAT" -> "1"); empty for a text not in the list, which
// leaves the window's earlier value standing.
QString taxTypeValue(const QString& boxText);
// The leading number of a tax % text ("12.5" 12.5, "4*" 4, "*" 0); -1 for an empty text (no rate
// filter).
double taxPercentValue(const QString& text);

struct Filter
{
    QString taxType = QString(kAllTax);
    double taxPercent = -1; // below 0: every rate
    bool excise() const { return taxType == kExcise; }
};

struct Bill
{
    QDate date;
    QString docNo;   // DocPref and DocNo, trimmed
    QString billNo;  // the supplier's bill number, trimmed
    QString party;   // Act2Id's name for a purchase of kind 1, else Act1Id's
    QString lstNo;   // ActDet.BSTNo
    QString cstNo;   // ActDet.CSTNo
    QString taxKind; // "VAT" (tax code 1), "CST" (2), else empty
    QString taxRate; // the rate taxed at ("4", "12.5"); empty when it has none or the lines differ
    double taxValue = 0;
    double exciseBasic = 0;
    double exciseValue = 0;
    double ecess = 0;
    double heCess = 0;
    double billAmount = 0; // the lines with their taxes and duties, the footer's additions and tax
};

struct Summary
{
    bool excise = false;
    QList<Bill> bills; // the rows shown, in date and document order
    bool totalRow = false;
    Bill totals; // the sums of the rows' figures
};

// The period's bills. Throws db::DbError.
Summary build(const QSqlDatabase& year, const QSqlDatabase& masters, const TaxSummary::Period& period,
              const Filter& filter);

// The captions and widths (twips) of the window's columns after "Sr.No.", and the cells of a row.
struct Column
{
    const char* caption;
    int widthTwips;
    bool amount;
};
QList<Column> listColumns(bool excise, int kind);
QStringList cells(const Bill& bill, bool excise);
// The Total row's cells under the same columns ("Total" under Date, the totals bold).
QStringList totalCells(const Summary& summary);

// "Tax Summery Report of Sales From 01-Apr-2023 TO 31-May-2023 Tax Type = VAT & Tax % = 4".
QString heading(int kind, const QDate& from, const QDate& to, const QString& taxTypeText,
                const QString& taxPercentText);

} // namespace TaxSummaryCustom

// A year's bills grow their list by moving its memory, not bill by bill.
Q_DECLARE_TYPEINFO(TaxSummaryCustom::Bill, Q_RELOCATABLE_TYPE);
