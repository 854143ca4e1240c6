// The cash book and the bank book: the account ledger's build over one cash or bank account, and
// the balance lines the cash book puts between its days or months when it is read back.
//
// Both books are built by LedgerBuild into ActLedg under the window's run, one run per opening
// of the window. The cash book's readers insert, at every change of day (Daily) or month
// (Monthly), a closing line, an empty line and an opening line carrying the balance brought
// forward; the bank book shows the running balance on every line instead.
#pragma once

#include "LedgerBuild.h"
#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace CashBook {

enum class Book { Cash, Bank };
// None: neither option chosen; every change of date then starts a period.
enum class Period { None, Daily, Monthly };

// The group type of the accounts a book offers and accepts: "CASH" or "BANK".
QString groupType(Book book);

// The build's options for a book over a period.
LedgerBuild::Options options(Book book, const QDate& from, const QDate& to, qint64 actId, int companyId,
                             int yearId);

// The refusal of Ok with no account chosen (focus on the code box).
Documents::Refusal noAccount();

// An account of the book's group type by its code or name (trimmed, any case); 0 when none.
qint64 accountByCode(const QSqlDatabase& masters, int companyId, Book book, const QString& code);
qint64 accountByName(const QSqlDatabase& masters, int companyId, Book book, const QString& name);

// The company's accounts of the book's group type, by name: (id, name) pairs.
QList<QPair<qint64, QString>> accounts(const QSqlDatabase& masters, int companyId, Book book);

// One line as the cash book's readers show it: a row of the run, or one of the balance lines.
struct Line
{
    enum Kind { RowLine, Closing, Blank, Opening };
    Kind kind = RowLine;
    int row = -1; // index into the rows for a RowLine
    // The remembered balance, positive a debit, on the closing and opening lines.
    double balance = 0;

    // The closing line carries the balance on the side opposite to its own, the opening line on
    // its own side; 0 leaves both sides empty.
    double debitSide() const;
    double creditSide() const;
};

// The rows with the balance lines of the period and the closing line after the last row. No
// balance lines stand before the first voucher: the opening row does not start a period.
QList<Line> lines(const LedgerBuild::Rows& rows, Period period);

} // namespace CashBook
