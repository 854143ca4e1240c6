// The ledger's text print (Ledger.txt) for a dot-matrix printer on continuous stationery: the rows
// of one run with page headings, page totals and feet, and the period and grand totals.
//
// Pages are the printed pages: a page breaks when its counted lines reach the page length (66 for
// 12-inch paper, 63 for A4). "Selected Pages" writes from the chosen printed page on, with the
// page totals still running from the first row. The company lines come from the open company
// (Globals).
#pragma once

#include "LedgerBuild.h"
#include "TextPage.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace LedgerText {

inline constexpr QChar kDoubleWidth = TextPage::kDoubleWidth;
inline constexpr QChar kCondensedOn = TextPage::kCondensed;
inline constexpr QChar kCondensedOff = TextPage::kNormal;
inline constexpr int kPageLength12Inch = 66;
inline constexpr int kPageLengthA4 = 63;

struct Options
{
    QString accountName;
    QDate from;
    QDate to;
    int pageLength = kPageLengthA4;
    bool selectedPages = false;
    int fromPage = 1; // printed page to start from when selectedPages
};

// The texts shared with the graphics print: "" for 0, else two decimals.
// The company's address under its name, centred in `width` characters: its two address lines,
// then the city, pin, state, further address and phones. Every text and drawn print of the
// accounts heads its first page with them.
QStringList companyAddress(int width);
// The foot of a text page: dashes (condensed print off), "Page No : " and the page number at the
// right of the 80 columns, a blank line.
QStringList pageFoot(int page);

// The page's two total lines, "Page Total without opening balance :" and "... with opening
// balance :", each label right-aligned in `labelWidth` and followed by the debit and the credit
// total, each right-aligned in `amountWidth`. Totals in ten-thousandths of a rupee.
struct PageTotals
{
    qint64 drWithout = 0, crWithout = 0, drWith = 0, crWith = 0;
};
QStringList pageTotalLines(const PageTotals& t, int labelWidth, int amountWidth);

QString amountText(double value);
// The lines under a book's row: its narration in pieces of 42 characters, then the cheque's bank
// and number, each in condensed print from column 23.
QStringList noteLines(const LedgerBuild::Rows& rows, const LedgerBuild::Row& row);
// A total: two decimals, "0.00" for zero.
QString totalText(double value);
// |BalAmt| followed by "Dr" (zero or more) or "Cr"; "" when 0.
QString balanceText(double balAmt);
// |InnerCol| followed by "Cr" when negative, "Dr" when positive; "" when 0.
QString innerText(double innerCol);

// What stands under a row that has them, on the screens and the drawn print: its narration as one
// line, and its cheque as "<bank>  Ch.No. <number>".
QString narrationText(const LedgerBuild::Rows& rows, const LedgerBuild::Row& row);
QString chequeText(const LedgerBuild::Rows& rows, const LedgerBuild::Row& row);

// The whole file, Latin-1 with CR LF line ends; empty when nothing falls on the chosen pages.
QByteArray write(const LedgerBuild::Rows& rows, const Options& options);

// Where a text print goes.
enum class Delivery { Printer, File };

// Writes the file (printFile, Ledger.txt unless a book names its own, in the print folder; or the
// named file in the program folder) and, for the printer, sends it to the company's text printer
// ("LPT1" when none is set). An empty print is neither written nor sent: answers false and tells
// the user.
bool deliver(const QByteArray& text, Delivery delivery, const QString& fileName = {},
             const QString& printFile = QStringLiteral("Ledger.txt"));

} // namespace LedgerText
