/*
 * Works out signed balances and one-sided totals for an account or a group by adding the opening
 * amounts in OpBal to the postings in File1 headers and File2 lines. The public functions only
 * choose the pair of columns; balance() and sideTotal() do the work, so accounts and groups follow
 * the same rules. Both turn their dates into a DateCond, whose text and values go into the header
 * query and the line query alike. File2 lines are joined to their File1 header because the date,
 * company and year are tested there.
 */
#include "LibActBal01.h"

#include "Globals.h"
#include "LookupSql.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <cmath>

namespace LibActBal01 {

namespace {

// The column names are pasted into the SQL text, not bound, so they must stay fixed names from the
// code.
struct Columns
{
    const char* opBal;  // OpBal column that selects the rows
    const char* posted; // File1 and File2 column that selects the postings
};
constexpr Columns kAccount{"ActId", "ActId"};
constexpr Columns kGroup{"ActGrpId", "GrpId"};

// A condition on File1.DocDate with its values.
struct DateCond
{
    // Either empty, which means no date limit, or a text starting with " and " that can be
    // appended to a where clause. params must hold one value for each question mark in it, in the
    // same order.
    QString sql;
    db::Params params;
};

// Sum of File1.DocAmt and of File2.Amt of one side ('1' debit, '2' credit) under a date condition.
double postedSide(const QSqlDatabase& cn, const Columns& c, qint64 id, const char* effect,
                  const DateCond& cond, int companyId, int yearId)
{
    const QString col = QString::fromLatin1(c.posted);
    // Values are bound by position and both sub-selects contain the same conditions, so the whole
    // set, date values included, is given twice.
    db::Params params{id, QString::fromLatin1(effect), companyId, yearId};
    params += cond.params;
    params << id << QString::fromLatin1(effect) << companyId << yearId;
    params += cond.params;
    const QString sql =
        QStringLiteral("select (select coalesce(sum(File1.DocAmt), 0) from File1 where File1.") + col +
        QStringLiteral(" = ? and File1.ActEffect = ? and File1.NewId = ? and File1.OldId = ?") + cond.sql +
        QStringLiteral("), (select coalesce(sum(File2.Amt), 0) from File2 join File1 on File1.File1Id = "
                       "File2.File1Id where File2.") +
        col + QStringLiteral(" = ? and File2.ActEffect = ? and File1.NewId = ? and File1.OldId = ?") +
        cond.sql + u')';
    QSqlQuery q = db::exec(cn, sql, params);
    // A select of two sub-selects without a from clause yields one row, and coalesce turns "no
    // postings" into 0, so there is a figure to read even for an unused account.
    q.next();
    return q.value(0).toDouble() + q.value(1).toDouble();
}

struct PostedSides
{
    double debits = 0;
    double credits = 0;
};

// Both sides of postedSide in one walk of the headers and one of the lines, each side summed as
// postedSide sums it.
PostedSides postedSides(const QSqlDatabase& cn, const Columns& c, qint64 id, const DateCond& cond,
                        int companyId, int yearId)
{
    const QString col = QString::fromLatin1(c.posted);
    db::Params params{id, companyId, yearId};
    params += cond.params;
    // The case gives null for a posting of the other side, and sum skips nulls, so one pass yields
    // debits in column 0 and credits in column 1.
    const QString sides =
        QStringLiteral("coalesce(sum(case when %1.ActEffect = '1' then %2 end), 0), coalesce(sum(case when "
                       "%1.ActEffect = '2' then %2 end), 0)");
    QSqlQuery headers =
        db::exec(cn,
                 QStringLiteral("select ") + sides.arg(QStringLiteral("File1"), QStringLiteral("DocAmt")) +
                     QStringLiteral(" from File1 where File1.") + col +
                     QStringLiteral(" = ? and File1.NewId = ? and File1.OldId = ?") + cond.sql,
                 params);
    headers.next();
    // The question marks come in the same order as in the header query, so params serves both. On
    // SQLite a cross join also fixes the loop order: File2 first, then the header of each line.
    QSqlQuery lines = db::exec(
        cn,
        QStringLiteral("select ") + sides.arg(QStringLiteral("File2"), QStringLiteral("File2.Amt")) +
            QStringLiteral(" from File2 cross join File1 on File1.File1Id = File2.File1Id where File2.") +
            col + QStringLiteral(" = ? and File1.NewId = ? and File1.OldId = ?") + cond.sql,
        params);
    lines.next();
    return {headers.value(0).toDouble() + lines.value(0).toDouble(),
            headers.value(1).toDouble() + lines.value(1).toDouble()};
}

double balance(const Columns& c, qint64 id, const QDate& date, const QString& kind, const QSqlDatabase& cn,
               int companyId, int yearId)
{
    const QString k = kind.trimmed().toUpper();
    DateCond cond;
    // "OP" stops before the date itself. "CL" stops before the following day instead of using "<="
    // on the date, so a DocDate that carries a time after the day still counts.
    if (k == QLatin1String("OP"))
        cond = {QStringLiteral(" and File1.DocDate < ?"), {LookupSql::iso(date)}};
    else if (k == QLatin1String("CL"))
        cond = {QStringLiteral(" and File1.DocDate < ?"), {LookupSql::dayAfter(date)}};
    const double opening =
        db::scalar(cn,
                   QStringLiteral("select sum(OpAmt) from OpBal where ") + QString::fromLatin1(c.opBal) +
                       QStringLiteral(" = ? and NewId = ? and OldId = ?"),
                   {id, companyId, yearId})
            .toDouble();
    const PostedSides posted = postedSides(cn, c, id, cond, companyId, yearId);
    // Example: opening 500, debits 300 and credits 1000 give -200, a credit balance of 200.
    return opening + posted.debits - posted.credits;
}

double sideTotal(const Columns& c, qint64 id, const QDate& fromDate, const QDate& toDate, const QString& side,
                 const QSqlDatabase& cn, int companyId, int yearId, int rangeMode)
{
    const QString s = side.trimmed().toUpper();
    const bool debit = s == QLatin1String("DR");
    if (!debit && s != QLatin1String("CR"))
        return 0.0;
    DateCond cond;
    // The range is half open, up to but not including the day after toDate, which keeps all of
    // toDate in. Month mode compares only characters 6 and 7 of the date: "2024-04-15" gives 4.
    if (rangeMode == DateRange)
        cond = {QStringLiteral(" and File1.DocDate >= ? and File1.DocDate < ?"),
                {LookupSql::iso(fromDate), LookupSql::dayAfter(toDate)}};
    else if (rangeMode == Month)
        cond = {QStringLiteral(" and cast(substr(File1.DocDate, 6, 2) as integer) = ?"), {fromDate.month()}};
    double opening = 0.0;
    // Opening rows are split by their own sign before summing, not netted. For a group with rows
    // of 700 and -200 the debit side gets 700 and the credit side 200, where balance() would use
    // 500. The test looks at fromDate alone, so it holds in every range mode.
    if (fromDate == g().dtYearFrom) {
        const QString sql = QStringLiteral("select sum(OpAmt) from OpBal where ") +
                            QString::fromLatin1(c.opBal) +
                            QStringLiteral(" = ? and NewId = ? and OldId = ? and OpAmt ") +
                            (debit ? QStringLiteral(">= 0") : QStringLiteral("< 0"));
        opening = std::abs(db::scalar(cn, sql, {id, companyId, yearId}).toDouble());
    }
    return opening + postedSide(cn, c, id, debit ? "1" : "2", cond, companyId, yearId);
}

} // namespace

double GetAccountBalance(qint64 actId, const QDate& date, const QString& kind, const QSqlDatabase& cn,
                         int companyId, int yearId)
{
    return balance(kAccount, actId, date, kind, cn, companyId, yearId);
}

// A group is summed straight from the rows that carry its group id, not by going through its
// accounts.
double GetGroupBalance(qint64 actGrpId, const QDate& date, const QString& kind, const QSqlDatabase& cn,
                       int companyId, int yearId)
{
    return balance(kGroup, actGrpId, date, kind, cn, companyId, yearId);
}

double GetAccountBalanceDrCr(qint64 actId, const QDate& fromDate, const QDate& toDate, const QString& side,
                             const QSqlDatabase& cn, int companyId, int yearId, int rangeMode)
{
    return sideTotal(kAccount, actId, fromDate, toDate, side, cn, companyId, yearId, rangeMode);
}

double GetGroupBalanceDrCr(qint64 actGrpId, const QDate& fromDate, const QDate& toDate, const QString& side,
                           const QSqlDatabase& cn, int companyId, int yearId, int rangeMode)
{
    return sideTotal(kGroup, actGrpId, fromDate, toDate, side, cn, companyId, yearId, rangeMode);
}

} // namespace LibActBal01
