/*
 * Works out how much of each batch of a product the document on screen may still take, and refuses
 * a batch that another grid line holds. batches() adds the document's own issues to balance() and
 * drops what is used up. Nothing is kept between calls: each figure is read through the connection
 * passed in.
 */
#include "BatchPickStore.h"

#include "GridRows.h"
#include "LookupSql.h"
#include "MdlExumRateTmp.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <cmath>

namespace BatchPickStore {

namespace {

// What the document on screen issues from the batch up to its date: counted as available to it.
double batchOwnIssue(const QSqlDatabase& cn, qint64 prdEntId, const QDate& date, qint64 spId, const Place& p)
{
    if (spId <= 0)
        return 0.0;
    // Comparing with the day after takes in the whole of the date, whatever time a row carries.
    QString sql = QStringLiteral("select sum(BasQty) from PrdEntDet where DocId in (2, 4, 7, 10, 12) and "
                                 "PrdEntId = ? and DocDate < ? and SpId = ?");
    db::Params params{prdEntId, LookupSql::dayAfter(date), spId};
    // Placeholders are filled by position, so each added condition must append its value in the
    // same order.
    if (p.godown > 0) {
        sql += QStringLiteral(" and GdnId = ?");
        params << p.godown;
    }
    if (p.location > 0) {
        sql += QStringLiteral(" and LocId = ?");
        params << p.location;
    }
    // A sum over no rows is NULL, which reads as 0.
    return db::scalar(cn, sql, params).toDouble();
}

} // namespace

// Opening 10, receipts 5 and issues 12 give 3. An issue dated after the document already counts.
double balance(const QSqlDatabase& cnYear, qint64 prdEntId, const QDate& date, const Place& p)
{
    const QString cl = QStringLiteral("CL");
    using namespace MdlExumRateTmp;
    return GetBatchBalance(cnYear, Opening, p.companyId, p.yearId, prdEntId, date, p.godown, p.location, cl) +
           GetBatchBalance(cnYear, Receipts, p.companyId, p.yearId, prdEntId, date, p.godown, p.location,
                           cl) -
           GetBatchBalance(cnYear, Issues, p.companyId, p.yearId, prdEntId, p.yearTo, p.godown, p.location,
                           cl);
}

QList<Batch> batches(const QSqlDatabase& cnYear, qint64 prdId, const QDate& date, qint64 spId, const Place& p)
{
    QList<Batch> out;
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select PrdEntId, RgEntNo, PrdExt3 from PrdEnt where PrdId = ? "
                                          "order by PrdEntId"),
                           {prdId});
    while (q.next()) {
        Batch b;
        b.prdEntId = q.value(0).toLongLong();
        b.batchNo = q.value(1).toString();
        b.exumRate = q.value(2).toString().toDouble();
        // A saved memo that took the last 4 of a batch sees 0 + 4, so the batch is still offered
        // when it is edited.
        b.balance = balance(cnYear, b.prdEntId, date, p) + batchOwnIssue(cnYear, b.prdEntId, date, spId, p);
        // A balance that shows as 0.00 is used up.
        if (std::round(b.balance * 100.0) / 100.0 > 0)
            out << b;
    }
    return out;
}

Documents::Refusal checkChoice(const Documents::GridRows& rows, int row, int batchIdCol, qint64 prdEntId)
{
    for (int r = 0; r < rows.lineCount(); ++r)
        if (r != row && qint64(rows.number(r, batchIdCol)) == prdEntId)
            return Documents::Refusal::info(QString(kSameBatch), QStringLiteral("Message"));
    return Documents::Refusal::none();
}

} // namespace BatchPickStore
