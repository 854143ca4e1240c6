// The daily stock account's fills: the lines of a period with each product's running stock, and
// the lines of one product over the whole year with one running stock.
#include "ExciseRegisterRows.h"
#include "ExciseRegisters.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>

namespace ExciseRegisters {

namespace {

// A production (180, 182) or removal line as the daily stock account writes it.
struct DailyStockLine
{
    int docId = 0;
    QVariant date;
    QString remark; // the document's prefix and number
    qint64 prdId = 0;
    double qty = 0;
    double value = 0; // of a removal
    double exRate = 0;
    double cessRate = 0, cessAmount = 0;
    double higherRate = 0, higherAmount = 0;
    double eduAmount = 0; // the line's education cess, the register's second duty
};

// The line a fill's query reads: kind, date, prefix, number, product, quantity, value, excise rate,
// cess rate and amount, higher cess rate and amount, education cess.
DailyStockLine dailyStockLine(const QVariantList& r)
{
    DailyStockLine l;
    l.docId = r[0].toInt();
    l.date = r[1];
    l.remark = r[2].toString() + r[3].toString();
    l.prdId = r[4].toLongLong();
    l.qty = r[5].toDouble();
    l.value = r[6].toDouble();
    l.exRate = r[7].toDouble();
    l.cessRate = r[8].toDouble();
    l.cessAmount = r[9].toDouble();
    l.higherRate = r[10].toDouble();
    l.higherAmount = r[11].toDouble();
    l.eduAmount = r[12].toDouble();
    return l;
}

bool dailyStockProduced(int docId)
{
    return docId == 180 || docId == 182;
}

// Writes the line under the run with the stock before it (and the chapter heading, when named);
// answers the stock after it. The excise rate is taken only on a quantity removed.
double dailyStockWrite(const QSqlDatabase& work, qint64 runId, const DailyStockLine& l, double before,
                       const QVariant& chapter)
{
    const bool produced = dailyStockProduced(l.docId);
    const double made = produced ? l.qty : 0;
    const double removed = produced ? 0 : l.qty;
    const double value = produced ? 0 : l.value;
    const double rate = removed > 0 ? l.exRate : 0;
    const double after = before + made - removed;
    db::exec(work,
             QStringLiteral(
                 "insert into TmpDStock (RunId, TmpId, PrdId, DocDate, Balance, Qty1, Qty2, TQty1, Amt1, "
                 "ExRate, ExAmt, TQty2, Amt2, ETRate, ETAmt, HERate, HEAmt, Remark, ChapHead) values "
                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {runId, runId, l.prdId, l.date, before, made, removed, before + made, value, rate,
              value * rate / 100.0, after, l.eduAmount, l.cessRate, l.cessAmount, l.higherRate,
              l.higherAmount, l.remark, chapter});
    return after;
}

} // namespace

int fillDailyStock(const Sources& s, const QDate& from, const QDate& to, qint64 runId, WorkProgress* progress)
{
    const QString kinds = QStringLiteral("180, 182, 161, 165, 224");
    db::Transaction tx(s.work);
    QHash<qint64, double> stock;
    {
        QSqlQuery q = db::exec(
            s.year,
            QStringLiteral(
                "select SPDet.PrdId, total(case when SP.DocId in (180, 182) then coalesce(SPDet.Qty, 0) "
                "else -coalesce(SPDet.Qty, 0) end) from SP join SPDet on SPDet.SpId = SP.SPId where "
                "SP.NewId = ? and SP.OldId = ? and SP.DocId in (") +
                kinds + QStringLiteral(") and substr(SP.DocDate, 1, 10) < ? group by SPDet.PrdId"),
            {s.companyId, s.yearId, registerDay(from)});
        while (q.next())
            stock.insert(q.value(0).toLongLong(), q.value(1).toDouble());
    }
    QSqlQuery q = db::exec(
        s.year,
        QStringLiteral(
            "select SP.DocId, substr(SP.DocDate, 1, 10), coalesce(SP.DocPref, ''), SP.DocNo, SPDet.PrdId, "
            "coalesce(SPDet.Qty, 0), coalesce(SPDet.Qty, 0) * coalesce(SPDet.Rate, 0) - "
            "coalesce(SPDet.Disc1Val, 0) - coalesce(SPDet.Disc3Val, 0), coalesce(SPDet.ExRate, 0), "
            "coalesce(SPDet.EduRate, 0), coalesce(SPDet.EduVal, 0), coalesce(SPDet.HECessRate, 0), "
            "coalesce(SPDet.HECessVal, 0), coalesce(SPDet.EduVal, 0) "
            "from SP join SPDet on SPDet.SpId = SP.SPId where SP.NewId = ? and SP.OldId = ? and "
            "SP.DocId in (") +
            kinds +
            QStringLiteral(") and substr(SP.DocDate, 1, 10) >= ? and substr(SP.DocDate, 1, 10) <= ? order by "
                           "substr(SP.DocDate, 1, 10), SP.DocPref, SP.DocNo, SPDet.SpDetId"),
        {s.companyId, s.yearId, registerDay(from), registerDay(to)});
    const QList<QVariantList> rows = registerRows(q, 13);
    QHash<qint64, QString> chapters;
    int done = 0;
    for (const QVariantList& r : rows) {
        const qint64 prdId = r[4].toLongLong();
        if (!chapters.contains(prdId))
            chapters.insert(
                prdId, db::scalar(s.masters,
                                  QStringLiteral("select PrdGrpMst.ChapHeadNo from PrdMst join PrdGrpMst on "
                                                 "PrdMst.PrdGrpId = PrdGrpMst.PrdGrpId where "
                                                 "PrdGrpMst.NewId = ? and PrdMst.PrdId = ?"),
                                  {s.companyId, prdId})
                           .toString());
        const DailyStockLine l = dailyStockLine(r);
        stock.insert(prdId, dailyStockWrite(s.work, runId, l, stock.value(prdId), chapters.value(prdId)));
        registerStep(progress, ++done, int(rows.size()));
    }
    tx.commit();
    return int(rows.size());
}

int fillDailyStockForProduct(const Sources& s, qint64 prdId, qint64 runId, WorkProgress* progress)
{
    db::Transaction tx(s.work);
    QSqlQuery q = db::exec(
        s.year,
        QStringLiteral(
            "select SP.DocId, substr(SP.DocDate, 1, 10), coalesce(SP.DocPref, ''), SP.DocNo, SPDet.PrdId, "
            "coalesce(SPDet.Qty, 0), coalesce(SPDet.Qty, 0) * coalesce(SPDet.Rate, 0), "
            "coalesce(SPDet.ExRate, 0), coalesce(SPDet.ECessRate, 0), coalesce(SPDet.EcessVal, 0), "
            "coalesce(SPDet.HECessRate, 0), coalesce(SPDet.HECessVal, 0), coalesce(SPDet.EduVal, 0) "
            "from SP join SPDet on "
            "SPDet.SpId = SP.SPId where SP.NewId = ? and SP.OldId = ? and SPDet.PrdId = ? and "
            "SP.DocId in (180, 182, 161, 165) order by substr(SP.DocDate, 1, 10), SP.SPId, SPDet.SpDetId"),
        {s.companyId, s.yearId, prdId});
    // A removal's value is its quantity times its rate: the line's discounts are not taken off. The
    // further education cess fills the cess columns; the education cess stays the second duty.
    const QList<QVariantList> rows = registerRows(q, 13);
    const int total = int(rows.size()) + 1;
    double stock = 0;
    int done = 0;
    for (const QVariantList& r : rows) {
        stock = dailyStockWrite(s.work, runId, dailyStockLine(r), stock, QVariant());
        registerStep(progress, ++done, total);
    }
    tx.commit();
    registerStep(progress, total, total);
    return int(rows.size());
}

} // namespace ExciseRegisters
