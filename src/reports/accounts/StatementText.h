// The text prints of the final statements for a dot-matrix printer (PNL.txt for the trading and
// profit and loss account, BS.txt for the balance sheet, or a file the user names): a page
// heading, the rows as two columns of text and amount in condensed print, the gross result
// between the sections, the net result and the totals, and page feet.
//
// Pages break when their counted lines reach the page length (69 for 12-inch paper, 65 for A4);
// "Selected Pages" lays out the earlier pages without writing them. A run without rows gives an
// empty text. The company lines come from the open company (Globals).
#pragma once

#include "StatementBuild.h"

#include <QByteArray>
#include <QDate>

namespace StatementText {

inline constexpr int kPageLength12Inch = 69;
inline constexpr int kPageLengthA4 = 65;

enum class Kind { ProfitAndLoss, BalanceSheet };

struct Options
{
    Kind kind = Kind::ProfitAndLoss;
    QDate from; // the profit and loss account's period
    QDate to;   // its end, or the balance sheet's date
    int pageLength = kPageLengthA4;
    bool selectedPages = false;
    int fromPage = 1;
};

// Latin-1 with CR LF line ends.
QByteArray write(const QList<StatementBuild::Row>& rows, const Options& options);

// Leading blanks of the double-width company name line: (78 - the name's printed width) / 2.
int nameIndent(const QString& companyName);

} // namespace StatementText
