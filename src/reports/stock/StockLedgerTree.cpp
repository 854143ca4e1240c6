/*
 * Writes the ledgers of a chosen list of products into a single run and reads them back sorted for
 * display. For each product buildTree fetches the names and unit, writes an opening line when the
 * opening is not 0, then one line per voucher line with a balance that starts from that product's
 * opening. The lines are written in one transaction, and the session learns the run id only after
 * the commit. readLinesByGroup sorts by names and relies on tempId to keep the written order
 * within a product.
 */
#include "StockLedgerTree.h"

#include "FurModTemp.h"
#include "LibRG.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <algorithm>

namespace StockLedger {

namespace {

struct StockTreeProduct
{
    QString name;
    QString subGroup;
    QString mainGroup;
    QString unit;
};

// The left joins keep a product that has no group or unit: its name is still found and the missing
// fields stay empty. An unknown id gives four empty texts. The names are trimmed and upper-cased,
// while the unit is kept as stored.
StockTreeProduct stockTreeProduct(const QSqlDatabase& masters, qint64 prdId)
{
    QSqlQuery q =
        db::exec(masters,
                 QStringLiteral("SELECT PrdMst.PrdName, PrdGrpMst.PrdGrpName, PrdGrpMn.PrdGrpMnName, "
                                "UnitMst.UnitSName FROM PrdMst LEFT JOIN PrdGrpMst ON PrdGrpMst.PrdGrpId "
                                "= PrdMst.PrdGrpId LEFT JOIN PrdGrpMn ON PrdGrpMn.PrdGrpMnId = "
                                "PrdGrpMst.PrdGrpMnId LEFT JOIN UnitMst ON UnitMst.UnitId = "
                                "PrdMst.PrdUnit1Id WHERE PrdMst.PrdId = ?"),
                 {prdId});
    StockTreeProduct p;
    if (q.next()) {
        p.name = q.value(0).toString().trimmed().toUpper();
        p.subGroup = q.value(1).toString().trimmed().toUpper();
        p.mainGroup = q.value(2).toString().trimmed().toUpper();
        p.unit = q.value(3).toString();
    }
    return p;
}

} // namespace

qint64 buildTree(Session& session, const TreeOptions& o, const Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const Options& p = o.period;
    const QHash<int, int> directions = stockDirections(f.catalogue);
    // Account names are kept for the whole run, so a party met under several products is read from
    // ActMst once.
    QHash<qint64, QString> accounts;

    db::Transaction tx(f.work);
    Writer out(f.work, runId);
    const int total = int(qMax<qsizetype>(o.products.size(), 1));
    int done = 0;
    // A product given twice in the list is written twice, each time from its opening.
    for (qint64 prdId : o.products) {
        if (progress)
            progress->step(++done, total);
        const StockTreeProduct prd = stockTreeProduct(f.masters, prdId);
        const double opening =
            LibRG::GetProductStock(p.from, p.to, prdId, f.year, QStringLiteral("OP"), p.companyId, p.yearId);
        // Each line of the product starts as a copy of this one, so opQty repeats the opening on
        // every line.
        Line base;
        base.prdId = prdId;
        base.prdName = prd.name;
        base.prdSubGrp = prd.subGroup;
        base.prdMnGrp = prd.mainGroup;
        base.unit = prd.unit;
        base.opQty = opening;
        if (opening != 0) {
            Line l = base;
            l.docDate = p.from;
            l.docType = QStringLiteral("OPST");
            l.partyName = QStringLiteral("Opening Stock");
            l.rctQty = 0.0;
            l.isuQty = 0.0;
            l.clStk = opening;
            l.rate = db::scalar(
                         f.year,
                         QStringLiteral("SELECT Rate FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? "
                                        "ORDER BY OpStkId LIMIT 1"),
                         {p.companyId, p.yearId, prdId})
                         .toDouble();
            l.trnId = -1;
            // One query reads both columns, so they come from the same OpStk row; without a row
            // the two fields keep the defaults of Line.
            QSqlQuery first =
                db::exec(f.year,
                         QStringLiteral("SELECT DocId, UnitId FROM OpStk WHERE NewId = ? AND PrdId = ? "
                                        "ORDER BY OpStkId LIMIT 1"),
                         {p.companyId, prdId});
            if (first.next()) {
                l.docId = first.value(0).toInt();
                l.docUnitId = first.value(1).toLongLong();
            }
            out.add(l);
        }
        double balance = opening;
        for (const VoucherLine& v : voucherLines(f.year, prdId, p)) {
            Line l = base;
            const QString code = FurModTemp::GetDocTypeCode(v.docId);
            const QString c = code.trimmed().toUpper();
            l.docDate = v.docDate;
            l.docNo = voucherNo(v);
            l.docType = code;
            // The document type is tested before the account is looked up. With openingStockParty
            // off, an OPSTK voucher falls through to the account name.
            if (c == QLatin1String("EXSTK")) {
                l.partyName = QStringLiteral("Excess of Stock");
            } else if (c == QLatin1String("SHSTK")) {
                l.partyName = QStringLiteral("Shortage of Stock");
            } else if (c == QLatin1String("OPSTK") && o.openingStockParty) {
                l.partyName = QStringLiteral("Opening Stock");
            } else {
                auto it = accounts.constFind(v.partyId);
                if (it == accounts.constEnd())
                    it = accounts.insert(
                        v.partyId,
                        db::scalar(f.masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"),
                                   {v.partyId})
                            .toString());
                l.partyName = *it;
            }
            applyDirection(l, directions.value(v.docId), v.qty, balance);
            l.rate = v.rate;
            l.trnId = v.sf1Id;
            l.docId = v.docId;
            l.docUnitId = v.unitId;
            out.add(l);
        }
    }
    // finish runs before the commit so that its work still belongs to the transaction.
    out.finish();
    tx.commit();
    if (progress)
        progress->finish();
    session.setRunId(runId);
    return runId;
}

QList<Line> readLinesByGroup(const QSqlDatabase& work, qint64 runId)
{
    QList<Line> lines = readLines(work, runId);
    // Names compare without regard to case, as the work table's columns do.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        // A result other than 0 settles the order by its sign; 0 passes on to the next key.
        if (const int c = QString::compare(a.prdMnGrp, b.prdMnGrp, Qt::CaseInsensitive))
            return c < 0;
        if (const int c = QString::compare(a.prdSubGrp, b.prdSubGrp, Qt::CaseInsensitive))
            return c < 0;
        if (const int c = QString::compare(a.prdName, b.prdName, Qt::CaseInsensitive))
            return c < 0;
        // Lines with equal names fall back on tempId: 3 comes before 7, so a product's opening
        // stays ahead of the voucher lines written after it.
        return a.tempId < b.tempId;
    });
    return lines;
}

} // namespace StockLedger
