/*
 * Prepares a cash or bank book on both sides of the ledger build: it finds the accounts a book may
 * use, fills the build's options and, in lines(), sets balance lines between the built rows. A
 * line holds only the index of its row, so the list is of use only together with the rows it was
 * made from. The account queries filter on company and group type, which keeps one book from
 * taking the other's accounts. Which side a carried balance stands on is worked out when a reader
 * asks the line for it.
 */
#include "CashBook.h"

#include "db/Query.h"

#include <QSqlQuery>

#include <limits>

namespace CashBook {

namespace {

qint64 cashBookAccountWhere(const QSqlDatabase& masters, int companyId, Book book, const QString& column,
                            const QString& text)
{
    // The column comes from the code; the typed text and the group type are bound.
    return db::scalar(masters,
                      QStringLiteral("SELECT ActMst.ActId FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                                     "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND ActGrpMst.ActGrpType = ? "
                                     "AND upper(trim(ActMst.%1)) = ?")
                          .arg(column),
                      {companyId, groupType(book), text.trimmed().toUpper()})
        .toLongLong();
}

// The period a valid date falls in, as a number equal for every date of it: the day, or the
// month. Made for every dated row of a book of hundreds of thousands, so no text.
qint64 cashBookPeriodKey(const QDate& date, Period period)
{
    // The numbers of different months never meet, even across a year's end: December 2023 gives
    // 2023 * 12 + 12 = 24288 and January 2024 gives 24289.
    if (period == Period::Monthly)
        return qint64(date.year()) * 12 + date.month();
    return date.toJulianDay();
}

} // namespace

Documents::Refusal noAccount()
{
    return Documents::Refusal::info(QStringLiteral("Please select the account."),
                                    QStringLiteral("Validation message"), QStringLiteral("txtActCode"));
}

QString groupType(Book book)
{
    return book == Book::Cash ? QStringLiteral("CASH") : QStringLiteral("BANK");
}

LedgerBuild::Options options(Book book, const QDate& from, const QDate& to, qint64 actId, int companyId,
                             int yearId)
{
    LedgerBuild::Options o;
    o.from = from;
    o.to = to;
    o.actId = actId;
    o.companyId = companyId;
    o.yearId = yearId;
    o.trimPrefix = false;
    o.narrationWidth = book == Book::Cash ? 255 : 254;
    return o;
}

qint64 accountByCode(const QSqlDatabase& masters, int companyId, Book book, const QString& code)
{
    return cashBookAccountWhere(masters, companyId, book, QStringLiteral("ActUsrCode1"), code);
}

qint64 accountByName(const QSqlDatabase& masters, int companyId, Book book, const QString& name)
{
    return cashBookAccountWhere(masters, companyId, book, QStringLiteral("ActName"), name);
}

QList<QPair<qint64, QString>> accounts(const QSqlDatabase& masters, int companyId, Book book)
{
    QSqlQuery q = db::exec(masters,
                           QStringLiteral("SELECT ActMst.ActId, ActMst.ActName FROM ActMst JOIN ActGrpMst ON "
                                          "ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND "
                                          "ActGrpMst.ActGrpType = ? ORDER BY ActMst.ActName"),
                           {companyId, groupType(book)});
    QList<QPair<qint64, QString>> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

// A balance of 250 (a debit) closes on the credit side and opens again on the debit side; -250
// does the reverse. Rows and blank lines give 0 here, since a row's own amounts are read from the
// row.
double Line::debitSide() const
{
    if (kind == Closing)
        return balance < 0 ? -balance : 0;
    if (kind == Opening)
        return balance > 0 ? balance : 0;
    return 0;
}

double Line::creditSide() const
{
    if (kind == Closing)
        return balance > 0 ? balance : 0;
    if (kind == Opening)
        return balance < 0 ? -balance : 0;
    return 0;
}

QList<Line> lines(const LedgerBuild::Rows& rows, Period period)
{
    QList<Line> out;
    out.reserve(rows.size() + 1);
    // No period yet: no date's key.
    qint64 key = std::numeric_limits<qint64>::min();
    double balance = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const LedgerBuild::Row& r = rows[i];
        const int number = i + 1;
        const bool dated = r.docDate.isValid();
        // Row 1 is the opening row and row 2 sets the first key, so row 3 is the first that can
        // start a period. Daily rows with balances 100 (opening), 150 and 120 on 1 May and 90 on 2
        // May give three rows, closing 120, blank, opening 120, the last row and closing 90.
        if (dated && number >= 3 && cashBookPeriodKey(r.docDate, period) != key) {
            out.append({Line::Closing, -1, balance});
            out.append({Line::Blank, -1, 0});
            out.append({Line::Opening, -1, balance});
        }
        out.append({Line::RowLine, i, 0});
        // An undated row changes neither the balance nor the key, so it stays in the period of the
        // row above it.
        if (dated) {
            balance = r.balAmt;
            if (number >= 2)
                key = cashBookPeriodKey(r.docDate, period);
        }
    }
    // Added even when there are no rows, with a balance of 0, so the list is never empty and
    // callers may take its last line off.
    out.append({Line::Closing, -1, balance});
    return out;
}

} // namespace CashBook
