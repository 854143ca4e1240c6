#include "StockDateWise.h"

#include "Globals.h"
#include "LibRG.h"
#include "LookupSql.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace StockDateWise {

Documents::Refusal checkOptions(const Options& o)
{
    if (o.from > o.to)
        return Documents::Refusal::info(QStringLiteral("Start Date should be less than end date"),
                                        QStringLiteral("Billing.."), QStringLiteral("dtpStartDate"));
    return Documents::Refusal::none();
}

namespace {

// One day of a product's lines: the receipts and issues the report shows (the REC and ISS
// classes) and the stock receipts and issues that carry its stock to the next day.
struct StockDateWiseDay
{
    QDate day;
    double receipts = 0;
    double issues = 0;
    double stockIn = 0;
    double stockOut = 0;
};

// The product's lines from the year's first day (or the start date, if earlier) to the end date,
// summed by day in date order, in one walk over the product's lines (the product index, each
// header by its key). A day whose lines are all of other kinds comes with zeros.
QList<StockDateWiseDay> stockDateWiseDays(const StockLedger::Files& f, const Options& o, qint64 prdId)
{
    db::Params params;
    const auto sumOf = [&params](const QList<int>& kinds) -> QString {
        return QStringLiteral("SUM(CASE WHEN SF1.DocId IN ") + LookupSql::inList(kinds, params) +
               QStringLiteral(" THEN SF2.Qty ELSE 0 END)");
    };
    QString sql = QStringLiteral("SELECT substr(SF1.DocDate, 1, 10), ");
    sql += sumOf(LibRG::MovementClassDocIds(QStringLiteral("REC"))) + QStringLiteral(", ");
    sql += sumOf(LibRG::MovementClassDocIds(QStringLiteral("ISS"))) + QStringLiteral(", ");
    sql += sumOf(LibRG::StockReceiptKinds()) + QStringLiteral(", ");
    sql += sumOf(LibRG::StockIssueKinds());
    sql += QStringLiteral(" FROM SF2 CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id WHERE SF2.PrdId = ? AND "
                          "SF1.NewId = ? AND SF1.OldId = ? AND SF1.DocDate >= ? AND SF1.DocDate < ? "
                          "GROUP BY 1 ORDER BY 1");
    params << prdId << o.companyId << o.yearId << LookupSql::iso(qMin(o.from, g().dtYearFrom))
           << LookupSql::dayAfter(o.to);
    QSqlQuery q = db::exec(f.year, sql, params);
    QList<StockDateWiseDay> out;
    while (q.next())
        out << StockDateWiseDay{QDate::fromString(q.value(0).toString(), Qt::ISODate), q.value(1).toDouble(),
                                q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble()};
    return out;
}

} // namespace

qint64 build(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    QList<QVariantList> rows;
    const auto add = [&](const Product& p, const QDate& day, double opening, double receipts, double issues) {
        rows << QVariantList{runId,   p.prdId,  p.name, day.toString(Qt::ISODate),
                             opening, receipts, issues, opening + receipts - issues};
    };
    int done = 0;
    for (const Product& p : o.products) {
        if (progress)
            progress->step(++done, int(o.products.size()));
        const auto moved = [&](const QDate& a, const QDate& b, const char* cls) {
            return LibRG::GetProductMovementQty(a, b, p.prdId, f.year, QLatin1String(cls), o.companyId,
                                                o.yearId);
        };
        if (moved(o.from, o.to, "Rec") == 0 && moved(o.from, o.to, "Iss") == 0) {
            const double opening = LibRG::GetProductStock(o.from, o.to, p.prdId, f.year, QStringLiteral("Op"),
                                                          o.companyId, o.yearId);
            if (opening != 0)
                add(p, o.from, opening, 0, 0);
        }
        // Each day's opening is the year's opening stock and what came in and went out before
        // it: the days are read once, from the year's start, rather than summed again for each.
        const double yearOpening = LibRG::GetProductStock(g().dtYearFrom, o.to, p.prdId, f.year,
                                                          QStringLiteral("Op"), o.companyId, o.yearId);
        double inBefore = 0;
        double outBefore = 0;
        for (const StockDateWiseDay& d : stockDateWiseDays(f, o, p.prdId)) {
            // A day whose lines neither receive nor issue gives no row.
            if (d.day >= o.from && (d.receipts != 0 || d.issues != 0))
                add(p, d.day, yearOpening + inBefore - outBefore, d.receipts, d.issues);
            // Lines dated before the year's first day count in no opening.
            if (d.day >= g().dtYearFrom) {
                inBefore += d.stockIn;
                outBefore += d.stockOut;
            }
        }
    }
    db::Transaction tx(f.work);
    db::execBatch(
        f.work,
        QStringLiteral("INSERT INTO StkMntDtPrd (RunId, PrdId, PrdName, DocDate, OpQty, RctQty, IsuQty, "
                       "ClStk) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        rows);
    tx.commit();
    if (progress)
        progress->finish();
    session.setRunId(runId);
    return runId;
}

QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    QSqlQuery q = db::exec(work,
                           QStringLiteral("SELECT PrdId, PrdName, DocDate, OpQty, RctQty, IsuQty, ClStk FROM "
                                          "StkMntDtPrd WHERE RunId = ? ORDER BY StkMntDtPrdId"),
                           {runId});
    QList<Row> out;
    while (q.next())
        out << Row{q.value(0).toLongLong(),
                   q.value(1).toString(),
                   QDate::fromString(q.value(2).toString().left(10), Qt::ISODate),
                   q.value(3).toDouble(),
                   q.value(4).toDouble(),
                   q.value(5).toDouble(),
                   q.value(6).toDouble()};
    return out;
}

} // namespace StockDateWise
