/*
 * Builds the rows of a stock drill-down: main groups, groups, products, months, days and the
 * document lines of one day. Each level takes the Scope from openScope, and the levels below the
 * first also take the id, month or day to open. The three list levels go through drillLevel, which
 * asks a figures function about each key and leaves out rows with nothing to show. months returns
 * twelve rows whatever their figures, and days only those with movement. Quantities come from
 * LibRG, names from the masters file and document lines from the year file.
 */
#include "PrdDrill.h"

#include "FurModTemp.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "mdlDate.h"

#include <QLocale>
#include <QSqlQuery>
#include <cmath>
#include <functional>

namespace PrdDrill {

namespace {

// A figure as the list shows it is not zero.
bool drillShowsNonZero(double v)
{
    // Works in whole hundredths and ignores the sign: 0.004 rounds to 0 and counts as zero, while
    // 0.006 and -0.01 both round to 1 and count as a figure.
    return std::llround(std::fabs(v) * 100.0) != 0;
}

struct DrillKey
{
    qint64 id = 0;
    QString name;
};

// The query must select the id first and the name second. Its ORDER BY sets the order of the
// finished list, as drillLevel keeps the sequence of the keys.
QList<DrillKey> drillKeys(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    QSqlQuery q = db::exec(cn, sql, params);
    QList<DrillKey> keys;
    while (q.next())
        keys << DrillKey{q.value(0).toLongLong(), q.value(1).toString()};
    return keys;
}

using DrillFigures = std::function<Row(const DrillKey&)>;

// Turns keys into rows through the given figures function. With movementOnly an opening figure
// alone does not list a row: opening 5 with receipts, issues and closing 0 is left out, but is
// listed when movementOnly is false. progress and read may both be null.
QList<Row> drillLevel(const QList<DrillKey>& keys, const DrillFigures& figures, bool movementOnly, int* read,
                      WorkProgress* progress)
{
    QList<Row> rows;
    int n = 0;
    for (const DrillKey& k : keys) {
        ++n;
        if (progress) {
            progress->setLabel(k.name);
            // Steps by keys, not by listed rows, so the progress reaches its end even when rows
            // are left out.
            progress->step(n, int(keys.size()));
        }
        Row r = figures(k);
        const bool listed = drillShowsNonZero(r.receipts) || drillShowsNonZero(r.issues) ||
                            drillShowsNonZero(r.closing) || (!movementOnly && drillShowsNonZero(r.opening));
        if (listed)
            rows << r;
    }
    if (progress)
        progress->finish();
    // Hands back the number of keys looked at: 12 keys of which 3 are listed give 12. A caller can
    // so tell a level without entries from one whose entries are all zero.
    if (read)
        *read = int(keys.size());
    return rows;
}

// The statement takes the id as its single parameter and gives the name as its first column.
QString drillName(const QSqlDatabase& cn, const char* sql, qint64 id)
{
    return db::scalar(cn, QString::fromLatin1(sql), {id}).toString();
}

} // namespace

// Gathers connections, company, year and period from the globals in one place. The levels read
// them from the Scope; lines alone goes back to the globals, for the cnSet1 connection.
Scope openScope(const QString& recCodes, const QString& issCodes)
{
    Scope s;
    s.year = g().cnYear;
    s.masters = g().cnMaster;
    s.companyId = g().intCompId;
    s.yearId = g().intYearId;
    s.from = g().dtYearFrom;
    s.to = g().dtYearTo;
    s.recCodes = recCodes;
    s.issCodes = issCodes;
    return s;
}

QString qtyText(double value)
{
    return LibFun01::FormatNumber(value, 0);
}

namespace {

using DrillStock = double (*)(const QDate&, const QDate&, qint64, const QSqlDatabase&, const QString&, int,
                              int);

// A group level's figures: the year's opening and closing stock and the REC and ISS movement.
DrillFigures drillGroupFigures(const Scope& s, DrillStock stock, DrillStock movement)
{
    // Holds the Scope by reference, so the returned function must not outlive it; mainGroups and
    // groups use it up within their own call. stock and movement have the same type, so swapping
    // them would still compile: OP and CL belong to the first, REC and ISS to the second.
    return [&s, stock, movement](const DrillKey& k) {
        Row r;
        r.text = k.name;
        r.id = k.id;
        r.opening = stock(s.from, s.to, k.id, s.year, QStringLiteral("OP"), s.companyId, s.yearId);
        r.receipts = movement(s.from, s.to, k.id, s.year, QStringLiteral("REC"), s.companyId, s.yearId);
        r.issues = movement(s.from, s.to, k.id, s.year, QStringLiteral("ISS"), s.companyId, s.yearId);
        r.closing = stock(s.from, s.to, k.id, s.year, QStringLiteral("CL"), s.companyId, s.yearId);
        return r;
    };
}

} // namespace

// Passes true for movementOnly, unlike groups and products, so a main group whose only figure is
// its opening stock is not listed here. The group levels do not hand the scope's code lists to
// LibRG; the product level does.
QList<Row> mainGroups(const Scope& s, int* read, WorkProgress* progress)
{
    const auto keys =
        drillKeys(s.masters,
                  QStringLiteral("select PrdGrpMnId, PrdGrpMnName from PrdGrpMn where NewId = ? "
                                 "order by PrdGrpMnName"),
                  {s.companyId});
    return drillLevel(keys, drillGroupFigures(s, &LibRG::GetMainGroupStock, &LibRG::GetMainGroupMovementQty),
                      true, read, progress);
}

QList<Row> groups(const Scope& s, qint64 mainGroupId, int* read, WorkProgress* progress)
{
    const auto keys =
        drillKeys(s.masters,
                  QStringLiteral("select PrdGrpId, PrdGrpName from PrdGrpMst where NewId = ? and "
                                 "PrdGrpMnId = ? order by PrdGrpName"),
                  {s.companyId, mainGroupId});
    return drillLevel(keys, drillGroupFigures(s, &LibRG::GetGroupStock, &LibRG::GetGroupMovementQty), false,
                      read, progress);
}

QList<Row> products(const Scope& s, qint64 groupId, int* read, WorkProgress* progress)
{
    const auto keys =
        drillKeys(s.masters,
                  QStringLiteral("select PrdId, PrdName from PrdMst where PrdGrpId = ? and NewId = ? "
                                 "order by PrdName"),
                  {groupId, s.companyId});
    // Collected first so that both stock look-ups below can take the whole group at once instead
    // of walking the stock for each product.
    QList<qint64> ids;
    for (const DrillKey& k : keys)
        ids << k.id;
    // The opening and closing stock of all the group's products in one walk each.
    const QHash<qint64, double> op =
        LibRG::GetProductsStock(s.from, s.to, ids, s.year, QStringLiteral("OP"), s.companyId, s.yearId);
    const QHash<qint64, double> cl =
        LibRG::GetProductsStock(s.from, s.to, ids, s.year, QStringLiteral("CL"), s.companyId, s.yearId);
    return drillLevel(
        keys,
        [&](const DrillKey& k) {
            // A product absent from a stock hash reads as 0, which is what value() gives for a
            // missing key. Receipts and issues are still asked for product by product.
            Row r;
            r.text = k.name;
            r.id = k.id;
            r.opening = op.value(k.id);
            r.closing = cl.value(k.id);
            r.receipts = LibRG::GetProductQtyByDocType(s.from, s.to, k.id, s.year, QStringLiteral("REC"),
                                                       s.companyId, s.yearId, s.recCodes);
            r.issues = LibRG::GetProductQtyByDocType(s.from, s.to, k.id, s.year, QStringLiteral("ISS"),
                                                     s.companyId, s.yearId, s.issCodes);
            return r;
        },
        false, read, progress);
}

namespace {

// Receipts and issues of the product over a period by the code lists; an empty list counts 0.
QPair<double, double> drillMovement(const Scope& s, qint64 prdId, const QDate& from, const QDate& to)
{
    // Receipts and issues are tested apart, so an empty list on one side leaves the other side's
    // figure intact.
    const double rec = s.recCodes.isEmpty()
                           ? 0.0
                           : LibRG::GetProductQtyByDocType(from, to, prdId, s.year, QStringLiteral("REC"),
                                                           s.companyId, s.yearId, s.recCodes);
    const double iss = s.issCodes.isEmpty()
                           ? 0.0
                           : LibRG::GetProductQtyByDocType(from, to, prdId, s.year, QStringLiteral("ISS"),
                                                           s.companyId, s.yearId, s.issCodes);
    return {rec, iss};
}

} // namespace

// Covers twelve calendar months from the month in which the scope starts; the scope's end date is
// not looked at. The figures of a month are asked for its first to its last day.
QList<Row> months(const Scope& s, qint64 prdId)
{
    QList<Row> rows;
    const QLocale c = QLocale::c();
    for (int i = 0; i < 12; ++i) {
        // Set to day 1 before adding months, so each period starts on a first and the year carries
        // over: a start in April 2023 gives January 2024 at i = 9.
        const QDate first = QDate(s.from.year(), s.from.month(), 1).addMonths(i);
        const QDate last(first.year(), first.month(), mdlDate::DaysInMonth(first.month(), first.year()));
        Row r;
        // The C locale gives English month names whatever the user's language setting.
        r.text = c.standaloneMonthName(first.month(), QLocale::LongFormat);
        // Month and year are kept as numbers beside the text, in the form in which days takes
        // them.
        r.month = first.month();
        r.year = first.year();
        r.opening =
            LibRG::GetProductStock(first, last, prdId, s.year, QStringLiteral("OP"), s.companyId, s.yearId);
        const auto [rec, iss] = drillMovement(s, prdId, first, last);
        r.receipts = rec;
        r.issues = iss;
        r.closing =
            LibRG::GetProductStock(first, last, prdId, s.year, QStringLiteral("CL"), s.companyId, s.yearId);
        rows << r;
    }
    return rows;
}

QList<Row> days(const Scope& s, qint64 prdId, int month, int year)
{
    QList<Row> rows;
    const int count = mdlDate::DaysInMonth(month, year);
    for (int d = 1; d <= count; ++d) {
        const QDate day(year, month, d);
        const auto [rec, iss] = drillMovement(s, prdId, day, day);
        // A day is listed only when one side is above zero, so a day with 0 on both sides is
        // passed over. The test comes before the two stock look-ups, which saves them for the
        // skipped days.
        if (!(rec > 0 || iss > 0))
            continue;
        Row r;
        r.text = day.toString(QStringLiteral("dd-MMM-yyyy"));
        r.day = day;
        r.receipts = rec;
        r.issues = iss;
        r.opening =
            LibRG::GetProductStock(day, day, prdId, s.year, QStringLiteral("OP"), s.companyId, s.yearId);
        r.closing =
            LibRG::GetProductStock(day, day, prdId, s.year, QStringLiteral("CL"), s.companyId, s.yearId);
        rows << r;
    }
    return rows;
}

QList<Line> lines(const Scope& s, qint64 prdId, const QDate& day)
{
    const QString iso = day.toString(Qt::ISODate);
    // The date test is half open, from the day up to but not including the next one, so a stored
    // date with a time still matches: 2024-03-05 10:30 sorts after 2024-03-05 and before
    // 2024-03-06. The column order is fixed by the numbered reads in the loop.
    QSqlQuery q =
        db::exec(s.year,
                 "select SF1.SF1Id, SF2.SF2Id, SF1.DocId, ifnull(SF1.DocPrefix, ''), SF1.DocNo, "
                 "SF1.PartyId, SF2.Qty from SF1 join SF2 on SF2.SF1Id = SF1.SF1Id where SF2.PrdId = ? and "
                 "SF1.NewId = ? and SF1.OldId = ? and SF1.DocDate >= ? and SF1.DocDate < ? and "
                 "SF1.DocId <> 147 order by SF1.DocDate, SF1.SF1Id",
                 {prdId, s.companyId, s.yearId, iso, day.addDays(1).toString(Qt::ISODate)});
    QList<Line> out;
    QHash<int, QString> direction;
    while (q.next()) {
        Line l;
        l.date = day;
        l.sf1Id = q.value(0).toLongLong();
        l.sf2Id = q.value(1).toLongLong();
        l.docId = q.value(2).toInt();
        const qint64 no = q.value(4).toLongLong();
        // A number from 0 up is set off by a blank, while a negative one brings its minus sign
        // instead: prefix AB gives "AB 12" or "AB-5". Without a prefix the text starts with the
        // blank.
        l.docNo = q.value(3).toString() + (no >= 0 ? QStringLiteral(" ") : QString()) + QString::number(no);
        l.type = FurModTemp::GetDocTypeCode(l.docId);
        // The first match wins, so the type code is tested before the document numbers for the two
        // stock differences. A document that fits none of the cases shows the account name of its
        // PartyId.
        if (l.type == QLatin1String("EXSTK"))
            l.particulars = QStringLiteral("Excess of Stock");
        else if (l.type == QLatin1String("SHSTK"))
            l.particulars = QStringLiteral("Shortage of Stock");
        else if (l.docId == 179 || l.docId == 181)
            l.particulars = QStringLiteral("Issue to production");
        else if (l.docId == 180 || l.docId == 182)
            l.particulars = QStringLiteral("Receive from production");
        else if (l.type == QLatin1String("OPSTK"))
            l.particulars = QStringLiteral("Opening Stock");
        else
            l.particulars =
                db::scalar(s.masters, "select ActName from ActMst where ActId = ?", {q.value(5)}).toString();
        // Looked up once per DocId and kept for the following lines. contains() is tested rather
        // than the text, so a kind with a blank direction is not queried again.
        if (!direction.contains(l.docId))
            direction.insert(
                l.docId, db::scalar(g().cnSet1, "select DocStkType from DocIdDef where DocId = ?", {l.docId})
                             .toString()
                             .trimmed()
                             .toUpper());
        const QString dir = direction.value(l.docId);
        const QString qty = qtyText(q.value(6).toDouble());
        // A kind of neither direction shows 0 on both sides.
        l.receipt = dir == QLatin1String("IN") ? qty : QStringLiteral("0");
        l.issue = dir == QLatin1String("OUT") ? qty : QStringLiteral("0");
        out << l;
    }
    return out;
}

QString mainGroupName(const QSqlDatabase& masters, qint64 id)
{
    return drillName(masters, "select PrdGrpMnName from PrdGrpMn where PrdGrpMnId = ?", id);
}

QString groupName(const QSqlDatabase& masters, qint64 id)
{
    return drillName(masters, "select PrdGrpName from PrdGrpMst where PrdGrpId = ?", id);
}

QString productName(const QSqlDatabase& masters, qint64 id)
{
    return drillName(masters, "select PrdName from PrdMst where PrdId = ?", id);
}

QPair<qint64, qint64> groupsOfProduct(const QSqlDatabase& masters, qint64 prdId)
{
    // The left join keeps a product whose group row is missing: its own PrdGrpId is returned with
    // 0 as the main group. An unknown product gives 0 for both.
    QSqlQuery q =
        db::exec(masters,
                 "select PrdMst.PrdGrpId, ifnull(PrdGrpMst.PrdGrpMnId, 0) from PrdMst left join PrdGrpMst "
                 "on PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId where PrdMst.PrdId = ?",
                 {prdId});
    if (!q.next())
        return {0, 0};
    return {q.value(0).toLongLong(), q.value(1).toLongLong()};
}

} // namespace PrdDrill
