#include "StockDateWise.h"

#include "LibRG.h"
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

qint64 build(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    session.m_run.end();
    session.m_runId = 0;
    const qint64 runId = session.m_run.id(f.work);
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
        QSqlQuery days =
            db::exec(f.year,
                     QStringLiteral("SELECT DISTINCT substr(SF1.DocDate, 1, 10) FROM SF2 JOIN SF1 ON "
                                    "SF1.SF1Id = SF2.SF1Id WHERE SF2.PrdId = ? AND SF1.NewId = ? AND "
                                    "SF1.OldId = ? AND SF1.DocDate >= ? AND SF1.DocDate < ? ORDER BY 1"),
                     {p.prdId, o.companyId, o.yearId, o.from.toString(Qt::ISODate),
                      o.to.addDays(1).toString(Qt::ISODate)});
        QList<QDate> list;
        while (days.next())
            list << QDate::fromString(days.value(0).toString(), Qt::ISODate);
        for (const QDate& day : std::as_const(list)) {
            const double receipts = moved(day, day, "Rec");
            const double issues = moved(day, day, "Iss");
            // A day whose lines neither receive nor issue gives no row.
            if (receipts == 0 && issues == 0)
                continue;
            add(p, day,
                LibRG::GetProductStock(day, day, p.prdId, f.year, QStringLiteral("Op"), o.companyId,
                                       o.yearId),
                receipts, issues);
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
    session.m_runId = runId;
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
