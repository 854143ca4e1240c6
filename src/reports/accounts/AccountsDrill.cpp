/*
 * Turns the balances of the open year into the nested lists of a drill-down, from account groups
 * down to the postings of one day. The two upper levels share one path: a name list is read from
 * the masters, a callback fills the figures of each entry, and entries that are nil after rounding
 * are dropped. Months and days walk the calendar and ask the balance functions for one account,
 * while the postings level reads the voucher tables directly. Nothing is kept between calls: the
 * caller passes the scope and the id, month or day taken from the row it opened.
 */
#include "AccountsDrill.h"

#include "FurModTemp.h"
#include "LibActBal01.h"
#include "LibFun01Format.h"
#include "LibFun03.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <functional>

namespace AccountsDrill {

namespace {

// Rounding comes before the nil tests of drillSummary() and days(), which compare with plain zero.
// A leftover of 0.004 becomes 0.00 and counts as nothing, while 0.006 becomes 0.01 and keeps its
// row.
double drillPaisa(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

// One entry of a name list, before its figures are known.
struct DrillNamed
{
    qint64 id = 0;
    QString name;
};

// The query must give the id in its first column and the name in its second. The list is read to
// its end before a figure is computed, so the number of entries is known for the progress total.
QList<DrillNamed> drillList(const QSqlDatabase& masters, const QString& sql, const db::Params& params)
{
    QSqlQuery q = db::exec(masters, sql, params);
    QList<DrillNamed> list;
    while (q.next())
        list.append({q.value(0).toLongLong(), q.value(1).toString()});
    return list;
}

// The rows of the listed groups or accounts whose figures are not all nil, each named and counted
// on the progress box; `figures` fills a row's debit, credit and balance from its id.
QList<SummaryRow> drillSummary(const QList<DrillNamed>& list, WorkProgress* progress, int* read,
                               const std::function<void(SummaryRow&)>& figures)
{
    // The count is taken before nil rows are dropped: 40 groups of which 3 have figures give 40
    // here and 3 rows.
    if (read)
        *read = int(list.size());
    QList<SummaryRow> rows;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const DrillNamed& named = list[i];
        if (progress) {
            progress->setLabel(named.name);
            progress->step(int(i + 1), int(list.size()));
        }
        // The id has to be in the row before the callback runs, because the callback asks for the
        // balances of r.id.
        SummaryRow r;
        r.text = named.name;
        r.id = named.id;
        figures(r);
        // A row goes only when its three figures are all nil. Debits of 500 against credits of 500
        // leave a balance of 0, yet the row stays because there was movement.
        if (r.debit != 0 || r.credit != 0 || r.balance != 0)
            rows << r;
    }
    if (progress)
        progress->finish();
    return rows;
}

// Counting on from the first day handles leap years: for February 2024 it adds 28 days to the 1st
// and gives the 29th.
QDate drillLastOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

} // namespace

QList<SummaryRow> groups(const Scope& s, WorkProgress* progress, int* read)
{
    const QList<DrillNamed> list = drillList(
        s.masters,
        QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst WHERE NewId = ? ORDER BY ActGrpName"),
        {s.companyId});
    // The callback holds the scope by reference, which is enough because drillSummary() calls it
    // before returning and does not keep it. Debit and credit cover the whole year, the balance is
    // the one at yearTo.
    return drillSummary(list, progress, read, [&s](SummaryRow& r) {
        r.debit = drillPaisa(LibActBal01::GetGroupBalanceDrCr(r.id, s.yearFrom, s.yearTo,
                                                              QStringLiteral("DR"), s.year, s.companyId,
                                                              s.yearId, LibActBal01::DateRange));
        r.credit = drillPaisa(LibActBal01::GetGroupBalanceDrCr(r.id, s.yearFrom, s.yearTo,
                                                               QStringLiteral("CR"), s.year, s.companyId,
                                                               s.yearId, LibActBal01::DateRange));
        r.balance = drillPaisa(LibActBal01::GetGroupBalance(r.id, s.yearTo, QStringLiteral("CL"), s.year,
                                                            s.companyId, s.yearId));
    });
}

// Works as groups() does, one level down, with the account functions in place of the group ones.
// The group id comes first in the parameters because its mark comes first in the query.
QList<SummaryRow> accounts(const Scope& s, qint64 actGrpId, WorkProgress* progress, int* read)
{
    const QList<DrillNamed> list = drillList(
        s.masters,
        QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActGrpId = ? AND NewId = ? ORDER BY ActName"),
        {actGrpId, s.companyId});
    return drillSummary(list, progress, read, [&s](SummaryRow& r) {
        r.debit = drillPaisa(LibActBal01::GetAccountBalanceDrCr(r.id, s.yearFrom, s.yearTo,
                                                                QStringLiteral("DR"), s.year, s.companyId,
                                                                s.yearId, LibActBal01::DateRange));
        r.credit = drillPaisa(LibActBal01::GetAccountBalanceDrCr(r.id, s.yearFrom, s.yearTo,
                                                                 QStringLiteral("CR"), s.year, s.companyId,
                                                                 s.yearId, LibActBal01::DateRange));
        r.balance = drillPaisa(LibActBal01::GetAccountBalance(r.id, s.yearTo, QStringLiteral("CL"), s.year,
                                                              s.companyId, s.yearId));
    });
}

QList<SummaryRow> months(const Scope& s, qint64 actId, WorkProgress* progress)
{
    QList<SummaryRow> rows;
    // Starting from the 1st keeps addMonths() on the first of each month and carries it over the
    // year end: a year from April 2023 reaches January 2024 at i = 9. The row therefore keeps its
    // own calendar year, which days() needs along with the month.
    QDate first(s.yearFrom.year(), s.yearFrom.month(), 1);
    for (int i = 0; i < 12; ++i, first = first.addMonths(1)) {
        if (progress)
            progress->step(i + 1, 12);
        // The year's first month starts on the year's first day, so its debits and credits carry
        // the opening balance.
        const QDate from = i == 0 ? s.yearFrom : first;
        SummaryRow r;
        r.text = QLocale::c().standaloneMonthName(first.month(), QLocale::LongFormat);
        r.month = first.month();
        r.year = first.year();
        // The same date is passed for both ends, with Month as the kind of period. days() also
        // passes one date twice, but with DateRange, so the last argument is what tells the two
        // requests apart.
        r.debit = drillPaisa(LibActBal01::GetAccountBalanceDrCr(
            actId, from, from, QStringLiteral("DR"), s.year, s.companyId, s.yearId, LibActBal01::Month));
        r.credit = drillPaisa(LibActBal01::GetAccountBalanceDrCr(
            actId, from, from, QStringLiteral("CR"), s.year, s.companyId, s.yearId, LibActBal01::Month));
        // The balance is asked for at the month's last day instead of being summed from the rows
        // above, so a month does not depend on the figures of the one before.
        r.balance = drillPaisa(LibActBal01::GetAccountBalance(
            actId, drillLastOfMonth(r.year, r.month), QStringLiteral("CL"), s.year, s.companyId, s.yearId));
        rows << r;
    }
    return rows;
}

QList<SummaryRow> days(const Scope& s, qint64 actId, int month, int year, WorkProgress* progress)
{
    QList<SummaryRow> rows;
    // A month or year that makes no date, such as month 13, gives an empty list without a query.
    const QDate first(year, month, 1);
    if (!first.isValid())
        return rows;
    for (int d = 0; d < first.daysInMonth(); ++d) {
        if (progress)
            progress->step(d + 1, first.daysInMonth());
        const QDate day = first.addDays(d);
        SummaryRow r;
        r.debit = drillPaisa(LibActBal01::GetAccountBalanceDrCr(
            actId, day, day, QStringLiteral("DR"), s.year, s.companyId, s.yearId, LibActBal01::DateRange));
        r.credit = drillPaisa(LibActBal01::GetAccountBalanceDrCr(
            actId, day, day, QStringLiteral("CR"), s.year, s.companyId, s.yearId, LibActBal01::DateRange));
        // Days without a debit or credit above zero are left out here, before the balance is asked
        // for, which spares a balance query for each idle day.
        if (r.debit <= 0 && r.credit <= 0)
            continue;
        r.text = day.toString(QStringLiteral("dd-MMM-yyyy"));
        r.day = day;
        r.balance = drillPaisa(
            LibActBal01::GetAccountBalance(actId, day, QStringLiteral("CL"), s.year, s.companyId, s.yearId));
        rows << r;
    }
    return rows;
}

// Gives one row per File2 line, not per document. If a header on account 10 has lines of 300 on
// account 20 and 200 on account 30, account 10 gets two rows, while account 20 gets one row of 300
// that names account 10. The upper date limit is the next day, exclusive, so a DocDate that also
// holds a time still falls on its day.
QList<PostingRow> postings(const Scope& s, qint64 actId, const QDate& day)
{
    QSqlQuery q = db::exec(
        s.year,
        QStringLiteral(
            "SELECT File1.File1Id, File1.DocPref, File1.DocNo, File1.DocId, File1.ActId, "
            "File1.ActEffect, File2.ActId, File2.ActEffect, File2.Amt, File2.File2Id FROM File1 JOIN "
            "File2 ON File1.File1Id = File2.File1Id WHERE File1.NewId = ? AND File1.OldId = ? AND "
            "(File1.ActId = ? OR File2.ActId = ?) AND File1.DocDate >= ? AND File1.DocDate < ? "
            "ORDER BY File1.DocDate, File1.File1Id, File2.File2Id"),
        {s.companyId, s.yearId, actId, actId, day.toString(Qt::ISODate),
         day.addDays(1).toString(Qt::ISODate)});
    // Many lines may name the same other account, so each name is fetched from the masters once
    // per call.
    QHash<qint64, QString> names;
    auto nameOf = [&](qint64 id) {
        auto it = names.constFind(id);
        if (it == names.constEnd())
            it = names.insert(id, accountName(s.masters, id));
        return *it;
    };
    QList<PostingRow> rows;
    while (q.next()) {
        PostingRow r;
        r.date = day;
        r.file1Id = q.value(0).toLongLong();
        r.docNo = q.value(1).toString() + QString::number(q.value(2).toLongLong());
        r.docId = q.value(3).toInt();
        r.type = FurModTemp::GetDocTypeCode(r.docId);
        const qint64 act1 = q.value(4).toLongLong();
        const QString effect1 = q.value(5).toString().trimmed();
        const qint64 act2 = q.value(6).toLongLong();
        const QString effect2 = q.value(7).toString().trimmed();
        const double amt = q.value(8).toDouble();
        r.file2Id = q.value(9).toLongLong();
        // The header's side when the header posts the account, else the line's own side.
        const bool headerPosts = act1 == actId;
        // The account shown is the other one of the pair. When header and line both post the asked
        // account, the header's side decides.
        r.account = nameOf(headerPosts ? act2 : act1);
        // An effect of "1" is a debit; other values, an empty one included, go to the credit
        // column. The amount is the line's own in either case.
        const bool debit = (headerPosts ? effect1 : effect2) == QLatin1String("1");
        (debit ? r.debit : r.credit) = amt;
        rows << r;
    }
    return rows;
}

// Looks the account up by its id alone, without the company. postings() relies on this for the
// other account's name.
QString accountName(const QSqlDatabase& masters, qint64 actId)
{
    return db::scalar(masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {actId})
        .toString();
}

QString groupName(const QSqlDatabase& masters, qint64 actGrpId)
{
    return db::scalar(masters, QStringLiteral("SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = ?"),
                      {actGrpId})
        .toString();
}

QString amountText(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

QString balanceText(double balance)
{
    return LibFun03::FormatDrCr(balance);
}

} // namespace AccountsDrill
