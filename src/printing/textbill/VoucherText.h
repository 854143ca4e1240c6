// An accounts voucher printed as plain text on pre-printed continuous stationery, pages of 36
// lines: 8x6 (80 columns) or 5x6 (headings in 50 columns, the body printed condensed in the 8x6
// columns, two narration lines). Seven kinds: cash deposit (62), cash withdrawal (63), receipt (67), payment
// (68), journal (69), debit note (70) and credit note (71). The voucher is read from the year file
// (File1, its File2 lines, the cash deposit's File4 notes), names from the masters file.
//
// A page (laid out on TextPage::Pages): top margin, heading, the kind's top lines, the column heading, the
// account list, empty lines up to the closing block, the closing block, bottom margin. A list longer than the
// page carries its total forward (C/F) to the next page, which starts with a short heading and the total
// brought forward (B/F). An account name longer than its column continues on further lines. The amount in
// words takes the closing block's two lines, cut mid-word at 60 and 120 characters as the stationery's
// lines are; what the words spell beyond them is not printed (figures are never cut).
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace VoucherText {

// The company particulars the heading prints.
struct Company
{
    QString name, add1, add2, city, pin, state, addExt, phone, phone2;
};

// Empty lines above and below every page (Frmt1 of the kind).
struct Margins
{
    int top = 0;
    int bottom = 0;
};

inline constexpr int kPageLines = 36;

enum class Stationery { EightBySix, FiveBySix };

// The print file of a kind in the print folder ("RptJVWP.txt", "RptJVWP5.txt"); "" for a kind
// without one.
QString fileName(int docId, Stationery paper);

// The lines of voucher file1Id of the kind (without line ends); none when the voucher is not there
// or the kind has no layout. twoColumns: a receipt or payment on 5x6 lists its lines under "Debit
// Amt" and "Credit Amt" by each line's side, with both totals (the receipt with debit and credit
// lines prints so); other kinds and 8x6 ignore it. Throws db::DbError.
QStringList layout(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, qint64 file1Id,
                   const Margins& margins, const Company& company, Stationery paper, bool twoColumns = false);

// Prints the voucher of the open company on the stationery on its text printer (or "LPT1"), through the print
// file of the kind: "Please define settings of Voucher printing." when the kind has no margins. False when
// nothing went out (already said).
bool print(int docId, qint64 file1Id, Stationery paper, bool twoColumns = false);

} // namespace VoucherText
