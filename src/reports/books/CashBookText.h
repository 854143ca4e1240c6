// The text print of the cash book (CashLedger.txt) and of the bank book (BnkLedger.txt) for a
// dot-matrix printer: the rows of one run, with the cash book's balance lines, the page totals
// and the period and grand totals. The books are one page with no page length: the file has no
// form feeds. The company lines come from the open company (Globals).
#pragma once

#include "CashBook.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace CashBookText {

struct Options
{
    CashBook::Book book = CashBook::Book::Cash;
    CashBook::Period period = CashBook::Period::Daily;
    QString accountName;
    QDate from;
    QDate to;
    int fromPage = 1; // the first page to print; the books have one page
};

// The text file of the printer and of the File destination (Latin-1, CR LF line ends); empty
// when the first page to print is past the book's one page.
QByteArray write(const LedgerBuild::Rows& rows, const Options& options);

// The file the printer gets: "CashLedger.txt" or "BnkLedger.txt".
QString printFileName(CashBook::Book book);

} // namespace CashBookText
