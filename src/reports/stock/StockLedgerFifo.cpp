/*
 * Writes the stock ledger of one product together with the rate layers left after each line.
 * buildFifo takes the opening stock and the voucher lines, and for each voucher line it passes the
 * same direction and quantity to applyDirection for the balance and to nextLayers for the layers.
 * The picture one line leaves is the input of the next, so the result depends on the order in
 * which voucherLines gives them. Lines and layers go into one transaction, and readLayers gets a
 * line's layers back by run id and line id.
 */
#include "StockLedgerFifo.h"

#include "FurModTemp.h"
#include "LibRG.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <cmath>

namespace StockLedger {

bool sameRate(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

QList<Layer> nextLayers(const QList<Layer>& previous, int direction, double qty, double rate)
{
    QList<Layer> layers;
    for (const Layer& l : previous) {
        if (l.qty != 0)
            layers.append(l);
    }
    if (direction > 0) {
        for (Layer& l : layers) {
            // The first match wins and the layer keeps its own rate: 2 received at 10.004 into a
            // layer of 5 at 10.00 gives 7 at 10.00.
            if (sameRate(l.rate, rate)) {
                l.qty += qty;
                return layers;
            }
        }
        layers.append(Layer{qty, rate});
    } else if (direction < 0) {
        double toIssue = qty;
        qsizetype i = 0;
        // Nothing advances i: either toIssue reaches 0 and the loop ends, or the used-up layer is
        // removed and the next one slides into its place. Issuing 7 from 5 at 10 and 4 at 12
        // removes the first layer and leaves 2 at 12.
        while (toIssue > 0 && i < layers.size()) {
            if (layers[i].qty >= toIssue) {
                layers[i].qty -= toIssue;
                toIssue = 0;
            } else {
                // Subtracting a shortfall raises toIssue: with only -3 at 10 in the picture, an
                // issue of 5 at 12 has to cover 8 and ends as a single shortfall of -8 at 12.
                toIssue -= layers[i].qty;
                layers.removeAt(i);
            }
        }
        if (toIssue > 0)
            layers.append(Layer{-toIssue, rate});
    }
    return layers;
}

qint64 buildFifo(Session& session, const Options& o, const Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const bool found =
        db::exists(f.masters, QStringLiteral("SELECT 1 FROM PrdMst WHERE PrdId = ?"), {o.prdId});
    const qint64 prdId = found ? o.prdId : 0;
    const QString name = found ? productName(f.masters, prdId) : QString();
    const double opening = found ? LibRG::GetProductStock(o.from, o.to, prdId, f.year, QStringLiteral("Op"),
                                                          o.companyId, o.yearId)
                                 : 0.0;
    const QList<VoucherLine> lines = voucherLines(f.year, prdId, o);
    const QHash<int, int> directions = stockDirections(f.catalogue);

    db::Transaction tx(f.work);
    Writer out(f.work, runId);
    // The rows wait here until the lines have been added, since out.add supplies the line id that
    // each of them carries.
    QList<QVariantList> layerRows;
    const auto keepLayers = [&](qint64 tempId, const QList<Layer>& layers) {
        for (const Layer& l : layers)
            layerRows << QVariantList{runId, tempId, l.qty, l.rate};
    };
    const auto base = [&] {
        Line l;
        l.prdId = prdId;
        l.prdName = name;
        l.opQty = opening;
        return l;
    };
    QList<Layer> picture;
    // A negative opening counts too and starts the picture with a shortfall.
    if (opening != 0) {
        Line l = base();
        l.docDate = o.from;
        l.docType = QStringLiteral("OPST");
        l.partyName = QStringLiteral("Opening Stock");
        l.rctQty = 0.0;
        l.isuQty = 0.0;
        l.clStk = opening;
        l.rate =
            db::scalar(f.year,
                       QStringLiteral("SELECT Rate FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? "
                                      "ORDER BY OpStkId LIMIT 1"),
                       {o.companyId, o.yearId, prdId})
                .toDouble();
        picture = {Layer{opening, l.rate}};
        keepLayers(out.add(l), picture);
    }
    QHash<qint64, QString> accounts;
    double balance = opening;
    const int total = int(qMax<qsizetype>(lines.size(), 1));
    int done = 0;
    for (const VoucherLine& v : lines) {
        if (progress)
            progress->step(++done, total);
        Line l = base();
        const QString code = FurModTemp::GetDocTypeCode(v.docId);
        l.docDate = v.docDate;
        l.docNo = voucherNo(v);
        l.docType = code;
        l.rate = v.rate;
        const QString c = code.trimmed().toUpper();
        if (c == QLatin1String("EXSTK")) {
            l.partyName = QStringLiteral("Excess of Stock");
        } else if (c == QLatin1String("SHSTK")) {
            l.partyName = QStringLiteral("Shortage of Stock");
        } else {
            auto it = accounts.constFind(v.partyId);
            if (it == accounts.constEnd())
                it = accounts.insert(v.partyId,
                                     db::scalar(f.masters,
                                                QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"),
                                                {v.partyId})
                                         .toString());
            l.partyName = *it;
        }
        // A document kind missing from the table gives 0, which moves no layer.
        const int direction = directions.value(v.docId);
        applyDirection(l, direction, v.qty, balance);
        picture = nextLayers(picture, direction, v.qty, v.rate);
        keepLayers(out.add(l), picture);
    }
    db::execBatch(f.work,
                  QStringLiteral("INSERT INTO TempStkRate (RunId, TempId, BalQty, Rate) VALUES (?, ?, ?, ?)"),
                  layerRows);
    out.finish();
    tx.commit();
    if (progress)
        progress->finish();
    // Set only after the commit, so a build that throws before this point does not hand its run to
    // the session.
    session.setRunId(runId);
    return runId;
}

QList<Layer> readLayers(const QSqlDatabase& work, qint64 runId, qint64 tempId)
{
    QSqlQuery q =
        db::exec(work,
                 QStringLiteral("SELECT BalQty, Rate FROM TempStkRate WHERE RunId = ? AND TempId = ? "
                                "ORDER BY TempStkRateId"),
                 {runId, tempId});
    QList<Layer> out;
    while (q.next())
        out.append(Layer{q.value(0).toDouble(), q.value(1).toDouble()});
    return out;
}

} // namespace StockLedger
