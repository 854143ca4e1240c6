/*
 * Looks up what was last charged or paid for a product by reading SP joined with its SPDet lines.
 * GetLastRates picks the column through columnOf and runs latestValue on the given connection; for
 * one kind of request it repeats the search in the preceding year's file, found by previousYear.
 * GetLastPurchaseLine instead works out a net unit price from one known document. Database errors
 * get a message box attached and are thrown on to the caller.
 */
#include "LibFun01Rates.h"

#include "AppPaths.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "LookupSql.h"
#include "Msg.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace LibFun01 {

namespace {

// The result is pasted into the SQL text, so it must only ever be one of these literals. An empty
// string marks an unknown selector, which GetLastRates turns away before a query is built. The
// flag matters for LastSaleRate alone.
QString columnOf(int which, bool flag)
{
    switch (which) {
    case LastRate:
        return QStringLiteral("SPDet.Rate");
    case LastDisc1Rate:
        return QStringLiteral("SPDet.Disc1Rate");
    case LastDisc2Rate:
        return QStringLiteral("SPDet.Disc2Rate");
    case LastTaxType:
        return QStringLiteral("SPDet.PrdExt5");
    case LastSaleRate:
        return flag ? QStringLiteral("SPDet.SalesRate") : QStringLiteral("SPDet.SalRate");
    case LastExciseRate:
        return QStringLiteral("SPDet.ExRate");
    case LastEduRate:
        return QStringLiteral("SPDet.EduRate");
    default:
        return QString();
    }
}

// The value of the newest matching line; found is false when there is none.
double latestValue(const QSqlDatabase& cn, qint64 productId, qint64 docId, int companyId, int yearId,
                   int which, qint64 partyId, const QString& docIdList, bool flag, const QDate& onOrBefore,
                   bool* found)
{
    // Values are bound by position: these three match the first three question marks, and later
    // ones must be appended in the order their conditions join the text.
    db::Params params{companyId, productId, yearId};
    QString sql =
        QStringLiteral("select ") + columnOf(which, flag) +
        QStringLiteral(" from SP join SPDet on SPDet.SpId = SP.SPId where SP.NewId = ? and SPDet.PrdId = ? "
                       "and SP.OldId = ? and SP.DocId in ");
    // The id list counts only for a sale rate asked without a party and without a document type;
    // otherwise docId alone is matched.
    if (which == LastSaleRate && partyId < 1 && docId < 1)
        sql += LookupSql::inList(LookupSql::parseIdList(docIdList), params);
    else
        sql += LookupSql::inList(QList<qint64>{docId}, params);
    if (partyId >= 1) {
        sql += QStringLiteral(" and SP.Act1Id = ?");
        params << partyId;
    }
    // Comparing with "<" against the following day keeps documents of the day itself, even where
    // DocDate carries a time.
    if (onOrBefore.isValid()) {
        sql += QStringLiteral(" and SP.DocDate < ?");
        params << LookupSql::dayAfter(onOrBefore);
    }
    // Among documents of the same date, the highest SPId wins.
    sql += QStringLiteral(" order by SP.DocDate desc, SP.SPId desc limit 1");
    QSqlQuery q = db::exec(cn, sql, params);
    *found = q.next();
    if (!*found)
        return 0.0;
    // The tax type is read as text, and just its first two characters are turned into a number.
    if (which == LastTaxType)
        return Val(q.value(0).toString().left(2));
    return q.value(0).toDouble(); // Null reads 0
}

// The company's year that ended the day before the open year began, and its file; empty path when
// there is none.
struct PreviousYear
{
    int yearId = 0;
    QString path;
};

PreviousYear previousYear(int companyId)
{
    const Globals& s = g();
    if (!s.cnSys.isValid() || !s.dtYearFrom.isValid())
        return {};
    // Only the first ten characters of OldToDt are compared, so a time after the date does no
    // harm. With an open year starting 2024-04-01, the row sought ends on 2024-03-31.
    QSqlQuery q = db::exec(
        s.cnSys,
        QStringLiteral("select OldId, DbName from OldMst where NewId = ? and substr(OldToDt, 1, 10) = ?"),
        {companyId, LookupSql::iso(s.dtYearFrom.addDays(-1))});
    if (!q.next())
        return {};
    const QString name = QFileInfo(q.value(1).toString().trimmed()).fileName(); // a file name, never a path
    if (name.isEmpty())
        return {};
    const QString path = AppPaths::join(s.strDataPath, name);
    if (!QFileInfo::exists(path))
        return {};
    return {q.value(0).toInt(), path};
}

} // namespace

double GetLastRates(const QSqlDatabase& cn, qint64 productId, qint64 docId, int companyId, int yearId,
                    int kind, int which, qint64 partyId, const QString& docIdList, bool flag,
                    const QDate& onOrBefore)
{
    Q_UNUSED(kind); // 1, the latest document, is the only kind
    if (columnOf(which, flag).isEmpty())
        return 0.0;
    try {
        bool found = false;
        const double value = latestValue(cn, productId, docId, companyId, yearId, which, partyId, docIdList,
                                         flag, onOrBefore, &found);
        // The earlier year is tried only for a sale rate with no party, a given docId and the flag
        // off, when no line matched. A matching line whose rate is 0 counts as found, so that 0 is
        // returned.
        if (found || which != LastSaleRate || partyId >= 1 || docId < 1 || flag)
            return value;
        const PreviousYear prev = previousYear(companyId);
        if (prev.path.isEmpty())
            return 0.0;
        // Remembered so that a file already open for other code stays open; only a connection
        // opened here is closed again, on success and on failure alike.
        const bool wasOpen = db::isOpen(prev.path);
        double last = 0.0;
        try {
            // The handle lives inside the try block, so it is gone before either close below runs.
            QSqlDatabase lastCn = db::openDataFile(prev.path, db::FileKind::Year);
            last = latestValue(lastCn, productId, docId, companyId, prev.yearId, which, partyId, docIdList,
                               flag, onOrBefore, &found);
        } catch (...) {
            if (!wasOpen)
                db::close(prev.path);
            throw;
        }
        if (!wasOpen)
            db::close(prev.path);
        return last;
    } catch (db::DbError& e) {
        // The exception is caught by reference, so the box attached here travels with the rethrow,
        // including for errors from the earlier year's file.
        e.attachBox(db::ErrorBox{db::ErrorBox::Icon::Warning, QStringLiteral("Informative message"),
                                 QStringLiteral("(01/17) Getting product information ") + e.description() +
                                     u' ' + QString::number(e.number()) + u' ' + e.source()});
        throw;
    }
}

// Company and year come from the globals here, not from arguments. If the product stands on
// several lines of the document, the one with the lowest SpDetId is used; no line gives 0.
double GetLastPurchaseLine(qint64 spId, qint64 productId, const QSqlDatabase& cn)
{
    try {
        QSqlQuery q = db::exec(
            cn,
            QStringLiteral("select SPDet.Qty, SPDet.Rate, SPDet.Disc1Val, SPDet.Disc2Val, SP.DiscRate, "
                           "SP.STaxRate, SP.AddOthRate, SP.LessOthRate from SP join SPDet on "
                           "SPDet.SpId = SP.SPId where SP.NewId = ? and SP.OldId = ? and SP.SPId = ? "
                           "and SPDet.PrdId = ? order by SPDet.SpDetId limit 1"),
            {g().intCompId, g().intYearId, spId, productId});
        if (!q.next())
            return 0.0;
        const auto v = [&q](int i) { return q.value(i).toDouble(); };
        const double qty = v(0);
        const double line = qty * v(1) - v(2) - v(3);
        // Each percentage applies to the line after its own discounts, not to a running total.
        // Quantity 10 at 50 less 20 and 5 gives 475; DiscRate 10, STaxRate 5 and AddOthRate 2 make
        // it 475 - 47.5 + 23.75 + 9.5 = 460.75, or 46.075 a unit.
        const double value =
            line - line * v(4) / 100 + line * v(5) / 100 + line * v(6) / 100 - line * v(7) / 100;
        // Guards the division: with a quantity of 0 or less, the undivided total is returned.
        return qty > 0 ? value / qty : value;
    } catch (db::DbError& e) {
        LibErrorBoxes::attachNoticeBox(QStringLiteral("(01/16) "), e);
        throw;
    }
}

} // namespace LibFun01
