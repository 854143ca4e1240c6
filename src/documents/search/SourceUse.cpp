#include "SourceUse.h"

#include "db/Query.h"

#include <QSqlQuery>
#include <QStringList>

namespace SourceUse {

namespace {

Bill sourceUseBill(QSqlQuery& q)
{
    Bill b;
    if (!q.next())
        return b;
    b.id = q.value(0).toLongLong();
    b.docId = q.value(1).toInt();
    b.prefix = q.value(2).toString();
    b.number = q.value(3).toLongLong();
    b.date = QDate::fromString(q.value(4).toString().left(10), Qt::ISODate);
    return b;
}

} // namespace

QList<int> challanKinds()
{
    return {10, 171};
}

bool isChallan(int docId)
{
    return challanKinds().contains(docId);
}

void freeChallans(const QSqlDatabase& cnYear, qint64 billId)
{
    const QList<int> kinds = challanKinds();
    db::Params params;
    for (const int kind : kinds)
        params << kind;
    params << billId;
    db::write(cnYear,
              QStringLiteral("update SP set LinkId = 0 where DocId in (%1) and LinkId = ?")
                  .arg(db::marks(kinds.size())),
              params);
}

QList<int> challanBillKinds()
{
    return {7, 87};
}

bool takesChallans(int docId)
{
    return challanBillKinds().contains(docId);
}

QList<int> takingKinds(int sourceKind)
{
    if (isChallan(sourceKind))
        return challanBillKinds();
    switch (sourceKind) {
    case 4:
    case 79:
    case 89:
    case 95:
        return challanBillKinds();
    case 3:
    case 9:
    case 78:
    case 88:
    case 94:
        return {6, 8, 86};
    default:
        return {};
    }
}

QString takingBillSql(const QString& base, int kindCount)
{
    const QString named = kindCount > 0 ? QStringLiteral(" or (Bill.DocId in (%1) and Bill.DCGRN = %2.SPId)")
                                              .arg(db::marks(kindCount), base)
                                        : QString();
    return QStringLiteral("(select Bill.SPId from SP Bill where (Bill.SPId = %1.LinkId%2) order by Bill.SPId "
                          "limit 1)")
        .arg(base, named);
}

Bill takenBy(const QSqlDatabase& cnYear, qint64 sourceId, int sourceKind, qint64 exceptBill)
{
    if (sourceId <= 0)
        return {};
    const QList<int> kinds = takingKinds(sourceKind);
    if (!kinds.isEmpty()) {
        db::Params params{sourceId, exceptBill};
        for (int k : kinds)
            params << k;
        QSqlQuery q =
            db::exec(cnYear,
                     QStringLiteral("select SPId, DocId, DocPref, DocNo, DocDate from SP where DCGRN = ? "
                                    "and SPId <> ? and DocId in (%1) order by SPId limit 1")
                         .arg(db::marks(kinds.size())),
                     params);
        const Bill named = sourceUseBill(q);
        if (named.found())
            return named;
    }
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select Bill.SPId, Bill.DocId, Bill.DocPref, Bill.DocNo, Bill.DocDate "
                                "from SP Source join SP Bill on Bill.SPId = Source.LinkId where "
                                "Source.SPId = ? and Source.LinkId > 0 and Bill.SPId <> ?"),
                 {sourceId, exceptBill});
    return sourceUseBill(q);
}

qint64 firstTaken(const QSqlDatabase& cnYear, const QList<qint64>& sourceIds, qint64 exceptBill)
{
    QList<qint64> seen;
    for (const qint64 id : sourceIds) {
        if (id <= 0 || seen.contains(id))
            continue;
        seen << id;
        const int kind =
            db::scalar(cnYear, QStringLiteral("select DocId from SP where SPId = ?"), {id}).toInt();
        if (takenBy(cnYear, id, kind, exceptBill).found())
            return id;
    }
    return 0;
}

qint64 firstGone(const QSqlDatabase& cnYear, const QList<qint64>& sourceIds, const QList<int>& sourceKinds,
                 qint64 exceptBill)
{
    for (const qint64 id : sourceIds) {
        if (id <= 0 ||
            (exceptBill > 0 && db::exists(cnYear,
                                          QStringLiteral("select 1 from SP where SPId = ? and DCGRN = ? "
                                                         "union all select 1 from SPDet where SpId = ? "
                                                         "and LnkTrnId = ?"),
                                          {exceptBill, id, exceptBill, id})))
            continue;
        db::Params params{id};
        for (const int kind : sourceKinds)
            params << kind;
        const QString kinds = sourceKinds.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" and DocId in (%1)").arg(db::marks(sourceKinds.size()));
        if (!db::exists(cnYear, QStringLiteral("select 1 from SP where SPId = ?") + kinds, params))
            return id;
    }
    return 0;
}

QString description(const Bill& bill)
{
    return bill.prefix + QString::number(bill.number) + QStringLiteral(" Dated ") +
           bill.date.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace SourceUse
