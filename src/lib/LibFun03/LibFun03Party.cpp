/*
 * Answers lookups on excise balances, product number ranges and the party side of a document kind.
 * Both balance functions go through partyOpeningHead, which is handed the register's reader and
 * uses the year connection, company and year in g(). The range search reads the masters connection
 * and matches in memory; the party side comes from two fixed sets, without a query.
 */
#include "LibFun03Party.h"

#include "ExciseDuty.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSet>
#include <QSqlQuery>

namespace LibFun03 {

namespace {

// One head of the excise balances of the open company and year, the query's failure shown under
// the head's tag.
double partyOpeningHead(int dutyKind, const char* const (&tags)[3],
                        ExciseDuty::Heads (*balances)(const QSqlDatabase&, int, int, const QDate&),
                        const QDate& date)
{
    // Must come first: dutyKind - 1 indexes three tags below, so only 1 to 3 may pass.
    if (dutyKind < Excise || dutyKind > HigherEducationCess)
        return 0.0;
    try {
        return balances(g().cnYear, g().intCompId, g().intYearId, date).head(dutyKind);
    } catch (db::DbError& e) {
        // Caught by non-const reference, so the box is attached to the very exception that is
        // rethrown.
        LibErrorBoxes::attachNoticeBox(QString::fromLatin1(tags[dutyKind - 1]), e);
        throw;
    }
}

} // namespace

double GetOpeningCenvatBalance(int dutyKind, const QDate& date)
{
    static const char* const tags[] = {"(Op Bal Excise) ", "(Op Bal ECess) ", "(Op Bal HECess) "};
    return partyOpeningHead(dutyKind, tags, &ExciseDuty::cenvatBefore, date);
}

double GetOpeningPlaBalance(int dutyKind, const QDate& date)
{
    static const char* const tags[] = {"(Op Bal PLA Ex) ", "(Op Bal PLA ECess) ", "(Op Bal PLA HECess) "};
    return -partyOpeningHead(dutyKind, tags, &ExciseDuty::plaBefore, date);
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
    // The query's order makes the first hit the lowest id: with ranges 100 to 199 (product 4) and
    // 150 to 250 (product 9), 160 gives 4.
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
    // The sets share no kind, so the order of these tests does not matter now; a kind added to
    // both would count as a debit.
    if (debits.contains(docId))
        return 1;
    if (credits.contains(docId))
        return 2;
    return 0;
}

} // namespace LibFun03
