/*
 * Builds two printable lists by party, each as a pair of functions: one gives the columns, the
 * other the rows. The cells of a row stand in the order of the columns, so both halves must change
 * together. The consignee list comes from one query on the year database. The shops list takes
 * bills from the year database and accounts from the masters, and matches them in memory by
 * account id. Both report each finished row to the optional progress object.
 */
#include "PartyVisitLists.h"

#include "WorkProgress.h"
#include "db/Query.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>

namespace PartyVisitLists {

namespace {

using mdlVMWLvwPrnt::ListColumn;
using mdlVMWLvwPrnt::ListRow;

// The sales kinds whose bills count as a visit.
const char* const kVisitSalesKinds = "2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, "
                                     "141, 142, 146, 148, 162, 163, 165, 186, 210, 224, 228";

// A stored figure as a plain number: no fixed decimals, no grouping ("12.5", "40", "500").
QString visitPlain(const QVariant& v)
{
    // A null figure stays blank, so a missing value can be told from a stored 0, which prints "0".
    if (v.isNull())
        return {};
    // Fifteen significant digits hide binary rounding: 0.1 * 3 is held as 0.30000000000000004 and
    // prints as "0.3".
    return QString::number(v.toDouble(), 'g', 15);
}

QString visitText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QList<ListColumn> consigneeColumns()
{
    return {{QStringLiteral("Date"), 1300, 0},   {QStringLiteral("LR No"), 1200, 0},
            {QStringLiteral("Veh No"), 1800, 0}, {QStringLiteral("Bill No"), 1200, 0},
            {QStringLiteral("From"), 2000, 0},   {QStringLiteral("To"), 2000, 0},
            {QStringLiteral("Weight"), 800, 0},  {QStringLiteral("Rate"), 800, 0},
            {QStringLiteral("Amount"), 1000, 0}};
}

QList<ListRow> consigneeRows(const QSqlDatabase& year, qint64 consigneeId, const Period& p,
                             WorkProgress* progress)
{
    // The inner join gives one row per receipt line, so a receipt without lines does not appear.
    // Prefix and number are coalesced because in SQL a null on either side of || would make the
    // whole number null.
    QSqlQuery q = db::exec(
        year,
        QStringLiteral(
            "select SP.DocDate, coalesce(SP.DocPref, '') || coalesce(SP.DocNo, ''), SP.VehNo, SP.BillNo, "
            "SP.DispThrough, SP.Destination, SPDet.Qty, SPDet.Rate from SP join SPDet on SPDet.SpId = "
            "SP.SPId where SP.NewId = ? and SP.OldId = ? and SP.DocDate >= ? and SP.DocDate <= ? and "
            "SP.DocId = 257 and SP.CNTId = ? order by SP.SPId, SPDet.SrNo, SPDet.SpDetId"),
        {p.companyId, p.yearId, p.from.toString(Qt::ISODate), p.to.toString(Qt::ISODate), consigneeId});
    // All lines are read before the first row is built, because the progress step needs the final
    // count as its total.
    QList<QList<QVariant>> read;
    while (q.next()) {
        QList<QVariant> r;
        for (int i = 0; i < 8; ++i)
            r << q.value(i);
        read << r;
    }
    const QLocale locale;
    QList<ListRow> rows;
    for (const QList<QVariant>& r : read) {
        // Only the first ten characters are parsed, so a time stored after the date does no harm.
        const QDate date = QDate::fromString(r[0].toString().left(10), Qt::ISODate);
        ListRow row;
        // Eight values read become nine cells: the amount is worked out here, 12.5 at a rate of 40
        // giving "500". A null quantity or rate leaves its own cell blank but counts as 0 in the
        // product, so the amount then shows "0".
        row.cells << locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') << r[1].toString()
                  << visitText(r[2]) << visitText(r[3]) << visitText(r[4]) << visitText(r[5])
                  << visitPlain(r[6]) << visitPlain(r[7]) << visitPlain(r[6].toDouble() * r[7].toDouble());
        rows << row;
        if (progress)
            progress->step(int(rows.size()), int(read.size()));
    }
    return rows;
}

QList<ListColumn> shopsColumns()
{
    return {{QStringLiteral("Name"), 4400, 0},
            {QStringLiteral("No of Bills"), 2000, 0},
            {QStringLiteral("First Bill Date"), 2000, 0}};
}

QList<ListRow> shopsRows(const QSqlDatabase& masters, const QSqlDatabase& year, qint64 groupId,
                         qint64 salesmanId, const Period& p, WorkProgress* progress)
{
    // The bills of the period by party, in one pass: how many, and the first date.
    QString sql =
        QStringLiteral("select Act1Id, count(SPId), min(DocDate) from SP where NewId = ? and OldId = ? "
                       "and DocDate >= ? and DocDate <= ? and DocId in (%1)")
            .arg(QLatin1String(kVisitSalesKinds));
    // The order follows the question marks in the query. The sales kinds are put in as text and
    // take no parameter.
    QVariantList params{p.companyId, p.yearId, p.from.toString(Qt::ISODate), p.to.toString(Qt::ISODate)};
    // The salesman condition must be added before the "group by", and its value last, to keep
    // marks and parameters in step.
    if (salesmanId != 0) {
        sql += QStringLiteral(" and SManId = ?");
        params << salesmanId;
    }
    sql += QStringLiteral(" group by Act1Id");
    struct Bills
    {
        // These defaults are what the lookup below gives for an account without bills.
        int count = 0;
        QDate first;
    };
    QHash<qint64, Bills> bills;
    QSqlQuery b = db::exec(year, sql, params);
    while (b.next())
        bills.insert(b.value(0).toLongLong(),
                     {b.value(1).toInt(), QDate::fromString(b.value(2).toString().left(10), Qt::ISODate)});

    QList<QPair<qint64, QString>> accounts;
    QSqlQuery a =
        db::exec(masters,
                 QStringLiteral("select ActId, ActName from ActMst where NewId = ? and ActGrpId = ? "
                                "order by ActName, ActId"),
                 {p.companyId, groupId});
    while (a.next())
        accounts.append({a.value(0).toLongLong(), a.value(1).toString()});

    QList<ListRow> rows;
    int total = 0;
    int visited = 0;
    for (int i = 0; i < accounts.size(); ++i) {
        // An account missing from the hash yields a count of 0. Bills of parties outside the group
        // are in the hash too, but they are never looked up and so do not reach the totals.
        const Bills found = bills.value(accounts[i].first);
        ListRow row;
        row.cells << accounts[i].second + QLatin1Char(' ');
        // An account without bills keeps its row, with two blank cells instead of a 0.
        if (found.count > 0) {
            row.cells << QString::number(found.count) << found.first.toString(QStringLiteral("dd-MMM-yyyy"));
            ++visited;
        } else {
            row.cells << QString() << QString();
        }
        total += found.count;
        rows << row;
        if (progress)
            progress->step(i + 1, int(accounts.size()));
    }
    // Closing rows: three accounts with 4, 0 and 3 bills give a total of 7 and 2 shops visited.
    // They are added even when the group has no accounts, and then show 0 and 0.
    rows << ListRow{{QStringLiteral("Total "), QString::number(total)}, false};
    rows << ListRow{{QStringLiteral(" ")}, false};
    rows << ListRow{{QStringLiteral("Numbers of shops visited"), QString::number(visited)}, false};
    rows << ListRow{{QStringLiteral(" ")}, false};
    return rows;
}

} // namespace PartyVisitLists
