/*
 * Works out the quantity of a batch on a date and tests whether changing a document would push it
 * below zero on a day with issues. GetBatchBalance sums one part at a time (opening, receipts or
 * issues) and balanceOn joins the three. Both checks first read what the document now holds, then
 * walk the issue dates in rising order and stop at the first shortfall. They only read; the answer
 * is the returned bool.
 */
#include "MdlExumRateTmp.h"

#include "LookupSql.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace MdlExumRateTmp {

namespace {

// Kinds added to and taken from the balance. kIssues also picks the dates the checks test, so a
// kind added there changes both.
const QList<int> kReceipts{1, 3, 8, 9, 11};
const QList<int> kIssues{2, 4, 7, 10, 12};

// " and PrdEntDet.GdnId = ? and PrdEntDet.LocId = ?" as far as they are given.
QString placeCond(int godown, int location, db::Params& params)
{
    // Zero or a negative number means no filter. Values join params as their marks are written, so
    // a caller must already have added the values of all earlier marks.
    QString sql;
    if (godown > 0) {
        sql += QStringLiteral(" and PrdEntDet.GdnId = ?");
        params << godown;
    }
    if (location > 0) {
        sql += QStringLiteral(" and PrdEntDet.LocId = ?");
        params << location;
    }
    return sql;
}

// The quantity the document being changed now holds in the batch.
double storedQty(const QSqlDatabase& cn, int companyId, int yearId, int godown, int location, qint64 prdEntId,
                 const QString& docIds, int docId)
{
    if (docId == 85)
        return db::scalar(cn,
                          QStringLiteral(
                              "select BasQty from PrdEntDet where PrdEntId = ? and DocId = 85 and NewId = ? "
                              "and OldId = ? order by PrdEntDetId limit 1"),
                          {prdEntId, companyId, yearId})
            .toDouble();
    const QList<qint64> ids = LookupSql::parseIdList(docIds);
    // Without document ids there is nothing to take back out of the balance.
    if (ids.isEmpty())
        return 0.0;
    db::Params params{prdEntId, companyId, yearId};
    // UpStk and place are tested as in GetBatchBalance, so a line the balance leaves out for
    // either reason is not subtracted from it.
    QString sql =
        QStringLiteral("select PrdEntDet.BasQty from PrdEntDet join SP on SP.SPId = PrdEntDet.SpId "
                       "where PrdEntDet.PrdEntId = ? and PrdEntDet.NewId = ? and PrdEntDet.OldId = ? "
                       "and PrdEntDet.DocId <> 85 and SP.UpStk = '1'") +
        placeCond(godown, location, params) + QStringLiteral(" and PrdEntDet.SpId in ");
    // A statement of its own, so that the ids are appended after the place values, matching the
    // order of the marks.
    sql += LookupSql::inList(ids, params) + QStringLiteral(" order by PrdEntDet.PrdEntDetId limit 1");
    return db::scalar(cn, sql, params).toDouble();
}

QList<QDate> issueDates(const QSqlDatabase& cn, int companyId, int yearId, const QDate& from, int godown,
                        int location, qint64 prdEntId)
{
    db::Params params{prdEntId, companyId, yearId, LookupSql::iso(from)};
    // Cutting DocDate to ten characters merges the times of one day into one date. The rising
    // order matters to CheckBatchIssuesFrom, which stops at the first date past its range.
    QString sql =
        QStringLiteral(
            "select distinct substr(DocDate, 1, 10) from PrdEntDet where PrdEntId = ? and NewId = ? "
            "and OldId = ? and DocDate >= ?") +
        placeCond(godown, location, params) + QStringLiteral(" and DocId in ");
    sql += LookupSql::inList(kIssues, params) + QStringLiteral(" order by 1");
    QSqlQuery q = db::exec(cn, sql, params);
    QList<QDate> dates;
    while (q.next())
        dates << QDate::fromString(q.value(0).toString(), Qt::ISODate);
    return dates;
}

double balanceOn(const QSqlDatabase& cn, int companyId, int yearId, qint64 prdEntId, const QDate& d,
                 int godown, int location)
{
    // "CL" counts the whole of day d, so receipts dated that day cover its issues. Opening 10,
    // receipts 5 and issues 12 give 3.
    const QString cl = QStringLiteral("CL");
    return GetBatchBalance(cn, Opening, companyId, yearId, prdEntId, d, godown, location, cl) +
           GetBatchBalance(cn, Receipts, companyId, yearId, prdEntId, d, godown, location, cl) -
           GetBatchBalance(cn, Issues, companyId, yearId, prdEntId, d, godown, location, cl);
}

} // namespace

double GetBatchBalance(const QSqlDatabase& cn, int part, int companyId, int yearId, qint64 prdEntId,
                       const QDate& date, int godown, int location, const QString& kind)
{
    const QString k = kind.trimmed().toUpper();
    const bool op = k == QLatin1String("OP");
    if (!op && k != QLatin1String("CL"))
        return 0.0;
    try {
        db::Params params{prdEntId, companyId, yearId};
        QString sql;
        if (part == Opening) {
            // The opening part ignores the date: "OP" and "CL" give the same sum.
            sql = QStringLiteral(
                      "select sum(BasQty) from PrdEntDet where PrdEntId = ? and NewId = ? and OldId = ? "
                      "and DocId = 85") +
                  placeCond(godown, location, params);
        } else if (part == Receipts || part == Issues) {
            sql = QStringLiteral(
                "select sum(PrdEntDet.BasQty) from PrdEntDet join SP on SP.SPId = PrdEntDet.SpId "
                "where PrdEntDet.PrdEntId = ? and PrdEntDet.NewId = ? and PrdEntDet.OldId = ? "
                "and SP.UpStk = '1' and PrdEntDet.DocDate < ?");
            // The bound is exclusive: for 31 March, "OP" binds 03-31 and leaves that day out,
            // while "CL" binds 04-01 and takes it in.
            params << (op ? LookupSql::iso(date) : LookupSql::dayAfter(date));
            sql += placeCond(godown, location, params) + QStringLiteral(" and PrdEntDet.DocId in ");
            sql += LookupSql::inList(part == Receipts ? kReceipts : kIssues, params);
        } else {
            return 0.0;
        }
        return db::scalar(cn, sql, params).toDouble();
    } catch (db::DbError& e) {
        e.attachBox(db::ErrorBox{db::ErrorBox::Icon::Warning, QStringLiteral("Informative message"),
                                 e.description() + u' ' + QString::number(e.number()) + u' ' + e.source()});
        // Rethrows the same exception, caught by reference, so the attached box travels with it.
        throw;
    }
}

bool CheckBatchIssues(const QSqlDatabase& cn, int companyId, int yearId, const QDate& date, int godown,
                      int location, qint64 prdEntId, const QString& docIds, int docId, double newQty)
{
    const double stored = storedQty(cn, companyId, yearId, godown, location, prdEntId, docIds, docId);
    for (const QDate& d : issueDates(cn, companyId, yearId, date, godown, location, prdEntId)) {
        // Swaps the stored quantity for the new one. Balance 2, stored 8 and new 5 give -1, so the
        // change is refused; exactly 0 passes.
        if (balanceOn(cn, companyId, yearId, prdEntId, d, godown, location) - stored + newQty < 0)
            return false;
    }
    return true;
}

bool CheckBatchIssuesFrom(const QSqlDatabase& cn, int companyId, int yearId, const QDate& oldDate,
                          const QDate& newDate, int godown, int location, qint64 prdEntId,
                          const QString& docIds, int docId)
{
    // A purchase moved to an earlier day is in stock sooner, so no day loses quantity.
    if (newDate < oldDate)
        return true;
    // The purchase's own quantity, always through its document (even for the kind 85).
    const double stored =
        storedQty(cn, companyId, yearId, godown, location, prdEntId, docIds, docId == 85 ? 0 : docId);
    for (const QDate& d : issueDates(cn, companyId, yearId, oldDate, godown, location, prdEntId)) {
        // From the new date on the purchase counts again. Moved from the 5th to the 10th, with
        // issues on the 7th and 12th, only the 7th is tested without it.
        if (d >= newDate)
            return true;
        if (balanceOn(cn, companyId, yearId, prdEntId, d, godown, location) - stored < 0)
            return false;
    }
    return true;
}

} // namespace MdlExumRateTmp
