// The standard tax summary: one row per bill of a document kind and period with its taxable values
// and taxes split by tax kind and rate, its additions, deductions, round-off and net amount.
//
// Where a bill keeps its tax follows from the code of its last line (the number at the start of
// the first two characters of SPDet.PrdExt5): 0 means the tax stands in the footer (STaxType,
// STaxRate, STaxVal) and the bill's taxable value is the sum of its lines less the footer
// discount (plus the footer addition for a purchase-side VAT bill); any other code means each line
// carries its own tax (code 1 VAT, 2 CST, 10 service tax; rate Disc2Rate, tax Disc2Val). A line's
// taxable value is its amount after the three line discounts with its excise and cesses.
//
// Amounts are rupees as stored (REAL), never rounded in the sums; only the texts carry two
// decimals. Returns are summed as stored, not negated.
#pragma once

#include "TaxBillLines.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace TaxSummary {

// The document kinds of the summary, numbered as the parameter form's options.
enum Kind {
    SalesAll = 1,
    PurchaseAll = 2,
    SalesReturn = 3,
    PurchaseReturn = 4,
    CashMemo = 5,
    PurchaseManufacturing = 6,
    SalesManufacturing = 7,
};

// The document types (SP.DocId) a kind selects; empty for a number outside 1..7.
QList<int> docIds(int kind);
// "Sales", "Purchase", "Sales Return", ...; empty outside 1..7.
QString kindTitle(int kind);
// Purchase All, Purchase Return and Purchase Manufacturing.
bool purchaseSide(int kind);
// "Tax Summery Report of Sales Return From :- 01-Apr-2008  TO :- 31-Mar-2009".
QString heading(int kind, const QDate& from, const QDate& to);

// The 29 columns of the standard summary in the order every output writes them; the six text
// columns come first, then the 23 figures.
enum Column {
    ColDocDate,
    ColBillNo,
    ColBillNoNew,
    ColParty,
    ColLSTNo,
    ColCSTNo,
    ColExciseDBas,
    ColExciseDPer,
    ColExciseDVal,
    ColServiceBas,
    ColServicePer,
    ColServiceVal,
    ColEcessVal,
    ColHseVal,
    ColVat0Bas,
    ColVat4Bas,
    ColVat4Val,
    ColVat5Bas,
    ColVat5Val,
    ColVat12Bas,
    ColVat12Val,
    ColVatOthBas,
    ColVatOthVal,
    ColCSTBas,
    ColCSTVal,
    ColAddAmt,
    ColLessAmt,
    ColRoundAmt,
    ColNetAmt,
};
inline constexpr int kColumnCount = 29;
inline constexpr int kFirstFigure = ColExciseDBas;
inline constexpr int kFigureCount = kColumnCount - kFirstFigure; // 23

// What each output shows of a column.
struct ColumnDef
{
    const char* flag;        // the TaxDetails column that shows it
    const char* caption;     // the list's column caption
    int widthTwips;          // the list's column width
    const char* listSub;     // the list's second heading row ("" for a text column)
    const char* sheetTitle;  // the workbook's row 8
    const char* sheetSub;    // the workbook's row 9
    const char* sheetTotal;  // the workbook's Total row for a text column
    const char* printTitle;  // the text print's first title line; nullptr: not printed
    const char* printSub;    // the text print's second title line
    int printWidth;          // the text print's width in characters
    const char* optionLabel; // the column options dialog's box
};
const std::array<ColumnDef, kColumnCount>& columns();
inline bool isFigure(int column)
{
    return column >= kFirstFigure;
}

// The column choice of TaxDetails: a column is chosen when its flag is 1.
using Flags = std::array<bool, kColumnCount>;
Flags allColumns();

// The outputs differ on the party's bill number: the list shows it for Purchase All and Purchase
// Manufacturing, the workbook and the text print for Purchase All only.
enum class Output { List, Workbook, Print };
// The chosen columns an output shows for a kind, in order.
QList<int> shownColumns(const Flags& flags, int kind, Output output);

// The first row of TaxDetails; none when the table holds no row. Throws db::DbError.
std::optional<Flags> readFlags(const QSqlDatabase& year);
// Replaces every row of TaxDetails with one row of the flags (1 or 0), in one transaction.
// Throws db::DbError (the table is then left as it was).
void saveFlags(const QSqlDatabase& year, const Flags& flags);

using Figures = std::array<double, kFigureCount>;
inline double& figure(Figures& f, int column)
{
    return f.at(static_cast<std::size_t>(column - kFirstFigure));
}
inline double figure(const Figures& f, int column)
{
    return f.at(static_cast<std::size_t>(column - kFirstFigure));
}

struct Bill
{
    qint64 spId = 0;
    QDate date;
    QString docNo;  // DocPref and DocNo, trimmed
    QString billNo; // the header's BillNo (a purchase's supplier bill number), trimmed
    QString party;  // account name
    QString lstNo;  // ActDet.BSTNo
    QString cstNo;  // ActDet.CSTNo
    Figures figures{};
    double cstRateBasic = 0; // the two parts of CSTBas: CST at a rate other than 0, and at 0
    double cst0Basic = 0;
};

struct Summary
{
    QList<Bill> bills;
    // The run's totals: the sum of each figure, except the excise percentage (the mean of the
    // bills' percentages) and the service tax percentage (the last bill's).
    Figures totals{};
    int lineCount = 0; // lines read
};

struct Period
{
    QDate from; // both days included; a from after the to selects nothing
    QDate to;
    int companyId = 0;
    int yearId = 0;
    int kind = SalesAll;
};

// What both summaries select by: the period and the kind's document types (none for a kind
// outside 1..7).
using Selection = TaxBillLines::Selection;
Selection selection(const Period& period);

// The period's bills in date and document order, from one pass over the year file's bills and
// lines in the order they were saved (TaxBillLines), their parties from the masters file. Throws
// db::DbError.
Summary build(const QSqlDatabase& year, const QSqlDatabase& masters, const Period& period);

// The text of a column of a bill row ("05-May-2023", "S/1", "250.46").
QString cellText(const Bill& bill, int column);
// The text of a column of the Total row: blank for a text column, else the total.
QString totalText(const Summary& summary, int column);

// Writes the summary's bill rows into TempTax under the run id, in one transaction, replacing
// the run's earlier rows. Throws db::DbError (nothing of the run is then written).
void writeRows(const QSqlDatabase& work, qint64 runId, const Summary& summary);

} // namespace TaxSummary

// A year's bills grow their list by moving its memory, not bill by bill.
Q_DECLARE_TYPEINFO(TaxSummary::Bill, Q_RELOCATABLE_TYPE);
