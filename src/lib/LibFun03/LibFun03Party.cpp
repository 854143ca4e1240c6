#include "LibFun03Party.h"

#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "LookupSql.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSet>
#include <QSqlQuery>

namespace LibFun03 {

namespace {

// Two sums of one column on the year file, the second subtracted from the first.
double difference(const QString& firstSql, const db::Params& firstParams, const QString& secondSql,
                  const db::Params& secondParams, const QString& tag)
{
    try {
        const double first = db::scalar(g().cnYear, firstSql, firstParams).toDouble();
        const double second = db::scalar(g().cnYear, secondSql, secondParams).toDouble();
        return first - second;
    } catch (db::DbError& e) {
        LibErrorBoxes::attachNoticeBox(tag, e);
        throw;
    }
}

} // namespace

double GetOpeningCenvatBalance(int dutyKind, const QDate& date)
{
    static const char* const columns[] = {"ExAmt", "ETAmt", "HEAmt"};
    static const char* const tags[] = {"(Op Bal Excise) ", "(Op Bal ECess) ", "(Op Bal HECess) "};
    if (dutyKind < Excise || dutyKind > HigherEducationCess)
        return 0.0;
    const QString col = QString::fromLatin1(columns[dutyKind - 1]);
    const QString sql =
        QStringLiteral("select sum(") + col +
        QStringLiteral(") from Ex1 where NewId = ? and OldId = ? and ExDocDate < ? and ExDocId = ?");
    const QString day = LookupSql::iso(date);
    return difference(sql, {g().intCompId, g().intYearId, day, 225}, sql,
                      {g().intCompId, g().intYearId, day, 226}, QString::fromLatin1(tags[dutyKind - 1]));
}

double GetOpeningPlaBalance(int dutyKind, const QDate& date)
{
    static const char* const heads[] = {"EX", "ET", "HE"};
    static const char* const tags[] = {"(Op Bal PLA Ex) ", "(Op Bal PLA ECess) ", "(Op Bal PLA HECess) "};
    if (dutyKind < Excise || dutyKind > HigherEducationCess)
        return 0.0;
    const QString head = QString::fromLatin1(heads[dutyKind - 1]);
    const auto sumOf = [&head](const char* side) -> QString {
        return QStringLiteral("select sum(") + QString::fromLatin1(side) + head +
               QStringLiteral(") from PLA where NewId = ? and OldId = ? and PLADate < ?");
    };
    const db::Params params{g().intCompId, g().intYearId, LookupSql::iso(date)};
    return difference(sumOf("DrAmt"), params, sumOf("CrAmt"), params,
                      QString::fromLatin1(tags[dutyKind - 1]));
}

qint64 FindProductByCodeRange(qint64 number)
{
    QSqlQuery q = db::exec(g().cnMaster,
                           QStringLiteral("select PrdId, PrdFldId, PrdFldVal from PrdDetFld "
                                          "where PrdFldId in (6, 7) order by PrdId, PrdFldId, PrdDetFldId"));
    QList<qint64> lowerOk; // products whose start is at most the number, in id order
    QSet<qint64> upperOk;  // products with an end at least the number
    while (q.next()) {
        const double value = LibFun01::Val(q.value(2).toString());
        const qint64 prd = q.value(0).toLongLong();
        if (q.value(1).toInt() == 6) {
            if (value <= number)
                lowerOk << prd;
        } else if (value >= number) {
            upperOk.insert(prd);
        }
    }
    for (const qint64 prd : lowerOk) {
        if (prd > 0 && upperOk.contains(prd))
            return prd;
    }
    return 0;
}

int GetPartyEffectOfDocType(int docId)
{
    static const QSet<int> credits{1,   6,   8,   11,  13,  15,  67,  80,  86,  90,  92,  96,  107, 109, 111,
                                   113, 115, 117, 119, 121, 123, 134, 136, 142, 150, 151, 160, 170, 175, 225};
    static const QSet<int> debits{2,   5,   7,   12,  14,  16,  68,  75,  76,  81,  87,  91,  93,
                                  97,  104, 105, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124,
                                  135, 141, 146, 148, 161, 162, 163, 165, 210, 224, 228};
    if (debits.contains(docId))
        return 1;
    if (credits.contains(docId))
        return 2;
    return 0;
}

} // namespace LibFun03
