/*
 * Turns stock lines into profit rows and reads them back for display. The build walks the products
 * of the ticked groups, takes names from the masters and lines from the year database, gathers the
 * rows in memory and stores them in one batch under a fresh run id, by which readRows later
 * selects them. The two modes share the table's columns but not their meaning: Profit holds a
 * signed value in the ledger and a unit cost in the sales mode, so a reader must know which mode
 * built the run.
 */
#include "StockProfit.h"

#include "FurModTemp.h"
#include "Globals.h"
#include "LibRG.h"
#include "MdlMisc.h"
#include "MdlMiscValuation.h"
#include "StockTree.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlRptFun.h"

#include <QSqlQuery>

namespace StockProfit {

namespace {

// The kinds that saleRate hands to GetProductCostValue when a voucher has no document behind it.
// The static local is built on the first call, so the returned reference stays valid.
const QString& stockProfitSales()
{
    static const QString list = QStringLiteral(
        "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,142,146,148,162,163,165,186,210,224,228");
    return list;
}

// Fallback of both modes when their own rate lookup gives 0. With several opening lines for the
// product, the one with the lowest OpStkId decides.
double stockProfitOpeningRate(const QSqlDatabase& year, const Options& o, qint64 prdId)
{
    return db::scalar(
               year,
               QStringLiteral("SELECT Rate FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? ORDER BY "
                              "OpStkId LIMIT 1"),
               {o.companyId, o.yearId, prdId})
        .toDouble();
}

} // namespace

// Goes from the voucher to its document, from the stock line to its place among the voucher's
// lines of the product, and from that place to the document line. The place matters because a
// product can stand on one voucher several times at different rates.
double saleRate(const QSqlDatabase& year, qint64 sf1Id, qint64 sf2Id, qint64 prdId, const QDate& date)
{
    const qint64 document =
        db::scalar(
            year,
            QStringLiteral("SELECT MdlFrTrnId FROM MdlsDefM WHERE EngnId = 2 AND EngnFrTrnId = ? ORDER BY "
                           "MdlDefMId LIMIT 1"),
            {sf1Id})
            .toLongLong();
    // Without a linked document there is no line to match, so the rate comes from the sale kinds
    // as of the date.
    if (document <= 0)
        return MdlMisc::GetProductCostValue(year, date, prdId, stockProfitSales(), 0);
    // The stock line's place among the product's lines of its voucher picks the document line.
    const int place =
        db::scalar(year,
                   QStringLiteral("SELECT COUNT(*) FROM SF2 WHERE SF1Id = ? AND PrdId = ? AND (SrNo < "
                                  "(SELECT SrNo FROM SF2 WHERE SF2Id = ?) OR (SrNo = (SELECT SrNo FROM "
                                  "SF2 WHERE SF2Id = ?) AND SF2Id < ?))"),
                   {sf1Id, prdId, sf2Id, sf2Id, sf2Id})
            .toInt();
    // Both sides count in SrNo order with the row id as tie-breaker; if one ordering changes, the
    // places no longer match.
    QSqlQuery lines =
        db::exec(year,
                 QStringLiteral("SELECT SpDetId FROM SPDet WHERE SpId = ? AND PrdId = ? ORDER BY SrNo, "
                                "SpDetId"),
                 {document, prdId});
    QList<qint64> ids;
    while (lines.next())
        ids << lines.value(0).toLongLong();
    // The document does not hold the product: the rate is 0, and ids.last() below, which needs a
    // non-empty list, is not reached.
    if (ids.isEmpty())
        return 0;
    // Stock lines at SrNo 1, 4 and 7 have places 0, 1 and 2, so the one at SrNo 4 takes the second
    // id. When the document has fewer lines of the product than the voucher, the last one stands
    // in.
    return MdlMisc::GetLineCostValue(year, ids.value(place, ids.last()));
}

// Both modes gather their rows first and insert them at the end, product by product and by date
// within a product. The period is closed by "before the day after o.to", so a stored date that
// carries a time on the last day still counts.
qint64 build(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const QList<qint64> products = StockTree::productsOfGroups(f.masters, o.companyId, o.groups);
    // The sign tells what a kind does to stock: positive receives, negative issues. A kind that is
    // not in the hash reads as 0.
    const QHash<int, int> directions = StockLedger::stockDirections(f.catalogue);
    QList<QVariantList> rows;
    int done = 0;
    for (qint64 prdId : products) {
        // Stepped before a product can be skipped, so the count still reaches the full number of
        // products.
        if (progress)
            progress->step(++done, int(products.size()));
        // The LEFT JOINs keep a product whose sub group, main group or unit is missing; those
        // names are then empty. Inner joins would drop its rows from the report.
        QSqlQuery p =
            db::exec(f.masters,
                     QStringLiteral("SELECT PrdMst.PrdName, PrdGrpMst.PrdGrpName, PrdGrpMn.PrdGrpMnName, "
                                    "UnitMst.UnitSName FROM PrdMst LEFT JOIN PrdGrpMst ON "
                                    "PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId LEFT JOIN PrdGrpMn ON "
                                    "PrdGrpMn.PrdGrpMnId = PrdGrpMst.PrdGrpMnId LEFT JOIN UnitMst ON "
                                    "UnitMst.UnitId = PrdMst.PrdUnit1Id WHERE PrdMst.PrdId = ?"),
                     {prdId});
        if (!p.next())
            continue;
        // Upper-cased names let readRows sort and group without regard to how the masters spell
        // the letters.
        const QString name = p.value(0).toString().trimmed().toUpper();
        const QString sub = p.value(1).toString().trimmed().toUpper();
        const QString main = p.value(2).toString().trimmed().toUpper();
        const QString unit = p.value(3).toString();
        // The values follow the placeholders of the INSERT at the end of build, so a change of
        // order here needs the same change there. MdlId takes no value: the statement writes a
        // literal 0 for it between DocId and DocUnitId.
        const auto add = [&](const QDate& date, const QString& docNo, const QString& type,
                             const QString& party, const QVariant& opQty, const QVariant& clStk,
                             const QVariant& rct, const QVariant& isu, double rate, const QVariant& profit,
                             qint64 trnId, int docId, qint64 unitId) {
            rows << QVariantList{runId, prdId, name,   sub,   main,  date.toString(Qt::ISODate),
                                 docNo, type,  party,  opQty, clStk, rct,
                                 isu,   rate,  profit, trnId, docId, unitId,
                                 unit};
        };
        // The product's lines of the period, without kind 147.
        QSqlQuery l = db::exec(
            f.year,
            QStringLiteral("SELECT SF1.SF1Id, SF1.DocDate, SF1.DocPrefix, SF1.DocNo, SF1.PartyId, "
                           "SF2.Qty, SF1.DocId, SF2.Rate, SF2.UnitId, SF2.SF2Id FROM SF2 JOIN SF1 ON "
                           "SF1.SF1Id = SF2.SF1Id WHERE SF2.PrdId = ? AND SF1.NewId = ? AND "
                           "SF1.OldId = ? AND SF1.DocDate >= ? AND SF1.DocDate < ? AND SF1.DocId <> "
                           "147 ORDER BY SF1.DocDate, SF1.SF1Id, SF2.SrNo, SF2.SF2Id"),
            {prdId, o.companyId, o.yearId, o.from.toString(Qt::ISODate),
             o.to.addDays(1).toString(Qt::ISODate)});
        const auto partyOf = [&](qint64 partyId) {
            return db::scalar(f.masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"),
                              {partyId})
                .toString();
        };
        if (o.mode == Mode::AllTransactions) {
            const double opening = LibRG::GetProductStock(o.from, o.to, prdId, f.year, QStringLiteral("OP"),
                                                          o.companyId, o.yearId);
            // A zero opening gets no row, but the balance below still starts from it.
            if (opening != 0) {
                double rate = 0;
                // A period that starts on the first day of the year goes straight to the rate of
                // the opening stock; a later start uses that rate when the purchase lookup gives
                // 0.
                if (o.from != g().dtYearFrom)
                    rate = mdlRptFun::GetRateAsOn(f.year, o.companyId, o.yearId, o.from, prdId,
                                                  MdlMisc::kValuationPurchaseKinds, QStringLiteral("Tns"),
                                                  QStringLiteral("Pur"));
                if (rate == 0)
                    rate = stockProfitOpeningRate(f.year, o, prdId);
                QSqlQuery first =
                    db::exec(f.year,
                             QStringLiteral("SELECT DocId, UnitId FROM OpStk WHERE NewId = ? AND PrdId = "
                                            "? ORDER BY OpStkId LIMIT 1"),
                             {o.companyId, prdId});
                const bool has = first.next();
                // Opening stock counts as money spent, hence the minus: 10 pieces at 5 give -50.
                // The quantity stands in OpQty and ClStk, with nothing received or issued, and
                // TrnId is -1 instead of a voucher's id.
                add(o.from, QString(), QStringLiteral("OPST"), QStringLiteral("Opening Stock"), opening,
                    opening, 0.0, 0.0, rate, -(opening * rate), -1, has ? first.value(0).toInt() : 0,
                    has ? first.value(1).toLongLong() : 0);
            }
            double balance = opening;
            while (l.next()) {
                const int docId = l.value(6).toInt();
                const QString cls = FurModTemp::GetDocTypeCode(docId);
                // Lines of other classes are passed over before the balance moves.
                if (cls != QLatin1String("SALE") && cls != QLatin1String("PURC"))
                    continue;
                const double qty = l.value(5).toDouble();
                const double rate = l.value(7).toDouble();
                const int direction = directions.value(docId);
                QVariant cl, rct, isu, value;
                // A receipt costs and an issue earns. From an opening of 10, buying 5 at 4 gives
                // balance 15 and value -20; selling 8 at 6 then gives balance 7 and value 48. With
                // direction 0 the four variants stay null, and readRows turns the null ClStk into
                // hasBalance = false.
                if (direction > 0) {
                    balance += qty;
                    cl = balance;
                    rct = qty;
                    isu = 0.0;
                    value = -(qty * rate);
                } else if (direction < 0) {
                    balance -= qty;
                    cl = balance;
                    rct = 0.0;
                    isu = qty;
                    value = qty * rate;
                }
                add(QDate::fromString(l.value(1).toString().left(10), Qt::ISODate),
                    l.value(2).toString() + u' ' + l.value(3).toString(), cls,
                    partyOf(l.value(4).toLongLong()), opening, cl, rct, isu, rate, value,
                    l.value(0).toLongLong(), docId, l.value(8).toLongLong());
            }
        } else {
            while (l.next()) {
                const int docId = l.value(6).toInt();
                if (FurModTemp::GetDocTypeCode(docId) != QLatin1String("SALE"))
                    continue;
                const QDate date = QDate::fromString(l.value(1).toString().left(10), Qt::ISODate);
                const double qty = l.value(5).toDouble();
                const double rate =
                    saleRate(f.year, l.value(0).toLongLong(), l.value(9).toLongLong(), prdId, date);
                double cost = 0;
                // Each basis is asked for the sale's own date, not the end of the period, so two
                // sales of one product may carry different costs. The master basis reads the
                // masters database; the other two read the year's.
                switch (o.cost) {
                case Cost::LastPurchase:
                    cost = mdlRptFun::GetRateAsOn(f.year, o.companyId, o.yearId, date, prdId,
                                                  MdlMisc::kValuationPurchaseKinds, QStringLiteral("Tns"),
                                                  QStringLiteral("Pur"));
                    break;
                case Cost::MasterPurchase:
                    cost = mdlRptFun::GetRateAsOn(f.masters, o.companyId, o.yearId, date, prdId, QString(),
                                                  QStringLiteral("Mst"), QStringLiteral("Pur"));
                    break;
                case Cost::RevisedPurchase:
                    cost = MdlMisc::GetProductCostValue(f.year, date, prdId, MdlMisc::kValuationPurchaseKinds,
                                                        0);
                    break;
                }
                // A cost of 0 is taken as "no rate found".
                if (cost == 0)
                    cost = stockProfitOpeningRate(f.year, o, prdId);
                // The quantity goes in as received and as issued because saleProfit multiplies one
                // by the cost and the other by the sale rate: 10 sold at 12 with a cost of 9 give
                // 10 × 12 - 10 × 9 = 30.
                add(date, l.value(2).toString() + u' ' + l.value(3).toString(), QStringLiteral("SALE"),
                    partyOf(l.value(4).toLongLong()), 0.0, 0.0, qty, qty, rate, cost, l.value(0).toLongLong(),
                    docId, l.value(8).toLongLong());
            }
        }
    }
    // The rows of the run go in together; an exception from the batch leaves build before the
    // commit and before setRunId.
    db::Transaction tx(f.work);
    db::execBatch(f.work,
                  QStringLiteral(
                      "INSERT INTO PrdPrft (RunId, PrdId, PrdName, PrdSubGrp, PrdMnGrp, DocDate, DocNo, "
                      "DocType, PartyName, OpQty, ClStk, RctQty, IsuQty, Rate, Profit, TrnId, DocId, MdlId, "
                      "DocUnitId, Unit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                  rows);
    tx.commit();
    if (progress)
        progress->finish();
    session.setRunId(runId);
    return runId;
}

// The order is a precondition of profitItems, which opens and closes headings wherever the group
// or product changes from one row to the next. TempId decides between rows whose group and product
// names are equal.
QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    QSqlQuery q = db::exec(
        work,
        QStringLiteral(
            "SELECT PrdId, PrdName, DocDate, DocNo, DocType, PartyName, OpQty, ClStk, "
            "RctQty, IsuQty, Rate, Profit, TrnId, DocId, PrdSubGrp, PrdMnGrp FROM PrdPrft WHERE RunId = ? "
            "ORDER BY PrdMnGrp, PrdSubGrp, PrdName, TempId"),
        {runId});
    QList<Row> out;
    while (q.next()) {
        Row r;
        r.prdId = q.value(0).toLongLong();
        r.prdName = q.value(1).toString();
        r.docDate = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        r.docNo = q.value(3).toString();
        r.docType = q.value(4).toString();
        r.partyName = q.value(5).toString();
        r.opQty = q.value(6).toDouble();
        r.clStk = q.value(7).toDouble();
        r.rctQty = q.value(8).toDouble();
        r.isuQty = q.value(9).toDouble();
        r.rate = q.value(10).toDouble();
        r.profit = q.value(11).toDouble();
        r.trnId = q.value(12).toLongLong();
        r.docId = q.value(13).toInt();
        r.prdSubGrp = q.value(14).toString();
        r.prdMnGrp = q.value(15).toString();
        r.hasBalance = !q.value(7).isNull();
        out << r;
    }
    return out;
}

} // namespace StockProfit
