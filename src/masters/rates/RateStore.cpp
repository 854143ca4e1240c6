/*
 * Reads, replaces and deletes the PrtyWRate rows that make up one item's rates on one day.
 * HasRows, SaveSet, DeleteSet and the general query of LoadSet share one condition and one
 * parameter list, so what one of them finds is exactly what another reads, overwrites or removes.
 * A save is a delete followed by inserts in one transaction, the general row first and the party
 * rows after it. No state is kept between calls: the connection is passed in each time and the
 * tables hold everything.
 */
#include "RateStore.h"

#include "LibFun01.h"
#include "LookupSql.h"
#include "Msg.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace RateStore {

namespace {

// The rows of the item, kind and day: "where" text and its values.
QString dayCondition()
{
    // The day is a half-open range, not an equality: for 15 March 2024 it runs from that day up to
    // but not including 16 March, so a RateDate that carries a time after the day still matches.
    // The five placeholders have to stay in the order of dayParams.
    return QStringLiteral("NewId = ? and PrdId = ? and trim(DefType) = ? and RateDate >= ? and RateDate < ?");
}

// The order matches the placeholders of dayCondition and also those of the party query in LoadSet,
// which spells the same five tests out with a table alias. A change to one needs the same change
// in all three. The kind is bound as text because DefType is compared after trim.
db::Params dayParams(int companyId, qint64 itemId, int kind, const QDate& date)
{
    return {companyId, itemId, QString::number(kind), LookupSql::iso(date), LookupSql::dayAfter(date)};
}

qint64 nextKey(const QSqlDatabase& cn)
{
    // SaveSet calls this anew for each row, after the previous insert has run on the same
    // connection, so the maximum already counts the row just written.
    return LibFun01::GetNextId(cn, QStringLiteral("Select max(PrtyWRateId) from PrtyWRate"),
                               QStringLiteral("Product Rate"));
}

} // namespace

// The comparison is exact, case included: "product" is no match and gives `current`. The three
// texts must stay equal to those KindLabel returns, or a label would no longer lead back to its
// kind.
int KindFromLabel(const QString& label, int current)
{
    if (label == QLatin1String("Product"))
        return Product;
    if (label == QLatin1String("Sub group"))
        return SubGroup;
    if (label == QLatin1String("Group"))
        return MainGroup;
    return current;
}

QString KindLabel(int kind)
{
    switch (kind) {
    case Product:
        return QStringLiteral("Product");
    case SubGroup:
        return QStringLiteral("Sub group");
    case MainGroup:
        return QStringLiteral("Group");
    // An unknown kind gives an empty text, which KindFromLabel in turn answers with its `current`.
    default:
        return QString();
    }
}

QList<TaxKind> TaxKinds()
{
    // The order is that of the list, not of the codes. The rate form stores each code as item
    // data, so entries can move without changing what is saved, though the form starts on the
    // first one.
    return {{QStringLiteral("VAT"), 1}, {QStringLiteral("CST"), 2},  {QStringLiteral("LST"), 3},
            {QStringLiteral("RST"), 4}, {QStringLiteral("URD"), 11}, {QStringLiteral("S.T."), 10},
            {QStringLiteral("None"), 0}};
}

bool HasRows(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date)
{
    // RateType is not tested, so a day that has only party rows counts as well; LoadSet then
    // returns parties with hasGeneral false.
    return db::exists(cn, QStringLiteral("select 1 from PrtyWRate where ") + dayCondition(),
                      dayParams(companyId, itemId, kind, date));
}

RateSet LoadSet(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date)
{
    RateSet set;
    // Should a day hold more than one general row, the one with the highest key is taken.
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("select PurRate, SalRate, MRP, TaxType, TaxRate, DiscRate, RateA, RateB, "
                                "RateC, RateD, RateE, DiscRateA, DiscRateB, DiscRateC, DiscRateD, ExRate, "
                                "EduRate, Col1Val from PrtyWRate where RateType = '1' and ") +
                     dayCondition() + QStringLiteral(" order by PrtyWRateId desc limit 1"),
                 dayParams(companyId, itemId, kind, date));
    if (q.next()) {
        GeneralValues& v = set.general;
        set.hasGeneral = true;
        // Values are read by position, so the numbers below depend on the order of the select
        // list.
        v.purRate = q.value(0).toDouble();
        v.salRate = q.value(1).toDouble();
        v.mrp = q.value(2).toDouble();
        v.taxType = q.value(3).toInt();
        v.taxRate = q.value(4).toDouble();
        v.discRate = q.value(5).toDouble();
        // RateA is column 6, so i = 4 reads column 10, RateE; the discounts follow from column 11
        // to 14.
        for (int i = 0; i < 5; ++i)
            v.levelRates[i] = q.value(6 + i).toDouble();
        for (int i = 0; i < 4; ++i)
            v.levelDiscounts[i] = q.value(11 + i).toDouble();
        v.hamali = q.value(15).toDouble();
        v.marketFee = q.value(16).toDouble();
        v.pota = q.value(17).toDouble();
    }
    // The left join keeps a party line whose account is gone. An inner join would hide it, and the
    // next save, which first deletes the whole day, would then lose it. The alias is needed
    // because ActMst has a NewId and an ActId of its own.
    QSqlQuery p =
        db::exec(cn,
                 QStringLiteral("select r.ActId, a.ActUsrCode1, a.ActName, r.PurRate, r.SalRate, r.DiscRate, "
                                "r.EduRate, r.Col1Val, r.ExRate from PrtyWRate r left join ActMst a on "
                                "a.ActId = r.ActId where r.RateType = '2' and r.NewId = ? and r.PrdId = ? "
                                "and trim(r.DefType) = ? and r.RateDate >= ? and r.RateDate < ? "
                                "order by r.PrtyWRateId"),
                 dayParams(companyId, itemId, kind, date));
    while (p.next()) {
        PartyLine line;
        line.actId = p.value(0).toLongLong();
        line.code = p.value(1).toString();
        line.name = p.value(2).toString();
        line.purRate = p.value(3).toDouble();
        line.salRate = p.value(4).toDouble();
        line.discRate = p.value(5).toDouble();
        line.marketFee = p.value(6).toDouble();
        line.pota = p.value(7).toDouble();
        // ExRate comes last in this select list, unlike in the general query, where it stands
        // before EduRate and Col1Val.
        line.hamali = p.value(8).toDouble();
        set.parties << line;
    }
    return set;
}

QString ItemName(const QSqlDatabase& cn, qint64 itemId, int kind)
{
    // Each kind has its own table, so the same id can name three different things; the kind
    // decides which one is meant.
    switch (kind) {
    case Product:
        return db::scalar(cn, QStringLiteral("select PrdName from PrdMst where PrdId = ?"), {itemId})
            .toString();
    case SubGroup:
        return db::scalar(cn, QStringLiteral("select PrdGrpName from PrdGrpMst where PrdGrpId = ?"), {itemId})
            .toString();
    case MainGroup:
        return db::scalar(cn, QStringLiteral("select PrdGrpMnName from PrdGrpMn where PrdGrpMnId = ?"),
                          {itemId})
            .toString();
    default:
        return QString();
    }
}

QList<QDate> RateDates(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind)
{
    // Cutting RateDate to its first ten characters before the distinct folds rows of one day with
    // different times into one entry. ISO dates sort as text in calendar order.
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("select distinct substr(RateDate, 1, 10) as d from PrtyWRate where NewId = ? "
                                "and PrdId = ? and trim(DefType) = ? order by d"),
                 {companyId, itemId, QString::number(kind)});
    QList<QDate> dates;
    while (q.next()) {
        const QDate d = QDate::fromString(q.value(0).toString(), Qt::ISODate);
        // A stored text that does not parse as a date is left out of the list.
        if (d.isValid())
            dates << d;
    }
    return dates;
}

bool SaveSet(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date,
             const RateSet& set, const QDate& yearFrom, const QDate& yearTo)
{
    // Both ends of the year are allowed: with a year of 1 April 2024 to 31 March 2025, 31 March
    // 2025 passes and 1 April 2025 is refused. The test stands before the transaction, so a
    // refusal touches no row.
    if (!date.isValid() || date < yearFrom || date > yearTo) {
        Msg::validation(kOutOfYear);
        return false;
    }
    // The delete and all inserts must share this transaction; otherwise a failing insert would
    // leave the day with its old rows already gone.
    db::Transaction tx(cn);
    // This removes general and party rows alike, so `set` has to be complete: a party line missing
    // from it is gone after the save.
    db::exec(cn, QStringLiteral("delete from PrtyWRate where ") + dayCondition(),
             dayParams(companyId, itemId, kind, date));
    const QString defType = QString::number(kind);
    const QString day = LookupSql::iso(date);
    const GeneralValues& v = set.general;
    // The row is written whatever hasGeneral says. RateType '1' and ActId 0 are literals in the
    // text, which is why 25 columns take only 23 bound values, in column order.
    db::exec(cn,
             QStringLiteral(
                 "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, PurRate, "
                 "SalRate, MRP, TaxType, TaxRate, DiscRate, RateA, RateB, RateC, RateD, RateE, DiscRateA, "
                 "DiscRateB, DiscRateC, DiscRateD, DefType, ExRate, EduRate, Col1Val) values (?, ?, ?, '1', "
                 "?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {nextKey(cn),
              companyId,
              itemId,
              day,
              v.purRate,
              v.salRate,
              v.mrp,
              v.taxType,
              v.taxRate,
              v.discRate,
              v.levelRates[0],
              v.levelRates[1],
              v.levelRates[2],
              v.levelRates[3],
              v.levelRates[4],
              v.levelDiscounts[0],
              v.levelDiscounts[1],
              v.levelDiscounts[2],
              v.levelDiscounts[3],
              defType,
              v.hamali,
              v.marketFee,
              v.pota});
    for (const PartyLine& line : set.parties) {
        // Account 0 is what the general row carries, so a line without an account is not stored as
        // a party row.
        if (line.actId <= 0)
            continue;
        // MRP and TaxRate are fixed at 0; the tax type and the level columns are not named and get
        // the table's defaults.
        db::exec(cn,
                 QStringLiteral(
                     "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, PurRate, "
                     "SalRate, MRP, TaxRate, DiscRate, DefType, ExRate, EduRate, Col1Val) values (?, ?, ?, "
                     "'2', ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?)"),
                 {nextKey(cn), companyId, itemId, day, line.actId, line.purRate, line.salRate, line.discRate,
                  defType, line.hamali, line.marketFee, line.pota});
    }
    tx.commit();
    return true;
}

int DeleteSet(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date)
{
    db::Transaction tx(cn);
    QSqlQuery q = db::exec(cn, QStringLiteral("delete from PrtyWRate where ") + dayCondition(),
                           dayParams(companyId, itemId, kind, date));
    // Taken from the delete itself; 0 means the day had no rows. There is no year test here,
    // unlike in SaveSet.
    const int removed = q.numRowsAffected();
    tx.commit();
    return removed;
}

qint64 PartyIdByCode(const QSqlDatabase& cn, int companyId, const QString& code)
{
    // Typed and stored code are both trimmed and put in upper case, so " ab1 " finds "AB1". If
    // several accounts share a code, the lowest ActId is the answer; no match converts to 0.
    return db::scalar(
               cn,
               QStringLiteral("select ActId from ActMst where upper(trim(ActUsrCode1)) = ? and NewId = ? "
                              "order by ActId limit 1"),
               {code.trimmed().toUpper(), companyId})
        .toLongLong();
}

qint64 PartyIdByName(const QSqlDatabase& cn, int companyId, const QString& name)
{
    // Works like PartyIdByCode on the name column; of accounts with the same name the lowest ActId
    // is taken.
    return db::scalar(cn,
                      QStringLiteral("select ActId from ActMst where upper(trim(ActName)) = ? and NewId = ? "
                                     "order by ActId limit 1"),
                      {name.trimmed().toUpper(), companyId})
        .toLongLong();
}

} // namespace RateStore
