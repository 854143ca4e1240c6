/*
 * Fills the work table with the purchase lines of a year and builds the request that prints them.
 * Fill reads the products from the masters file, queries the year file once per product and writes
 * the rows to the work file under a run id. Request selects by that same run id, so Fill must have
 * committed before the report is printed. ProductText builds the description stored with each row,
 * so the template needs no logic for document kinds.
 */
#include "RatePurchaseReport.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Rates.h"
#include "LibFun01Report.h"
#include "LookupSql.h"
#include "PriceList.h"
#include "ReportRuns.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace RatePurchaseReport {

const QList<int>& PurchaseKinds()
{
    static const QList<int> kinds{1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                  115, 117, 119, 121, 123, 134, 150, 151, 170};
    return kinds;
}

QString ProductText(const QString& name, const QString& details, int docId, const QString& rgEntNo,
                    const QString& rgPgNo)
{
    // Name "Shirt" with details "Blue" gives "Shirt   ( Blue )"; a kind 13 line with RgEntNo "7"
    // then appends " Color : 7".
    QString text = details.isEmpty() ? name : name + QStringLiteral("   ( ") + details + QStringLiteral(" )");
    if (docId == 13 || docId == 113 || docId == 115) {
        text += QStringLiteral(" Color : ") + rgEntNo;
    } else if (docId == 92 || docId == 117 || docId == 119) {
        const Globals& s = g();
        // The captions the company has set replace the built-in ones; an empty setting falls back
        // to the padded default.
        const QString srNo = s.strSrNoCap.isEmpty() ? QStringLiteral("Sr.No.        ") : s.strSrNoCap;
        const QString other = s.strOtherNoCap.isEmpty() ? QStringLiteral("Other No.     ") : s.strOtherNoCap;
        text += u' ' + srNo + QStringLiteral(" : ") + rgEntNo + u' ' + other + QStringLiteral(" : ") + rgPgNo;
    }
    return text;
}

int Fill(const QSqlDatabase& masters, const QSqlDatabase& year, const QSqlDatabase& work, qint64 runId,
         int companyId, int yearId, WorkProgress* progress)
{
    struct Product
    {
        qint64 id;
        QString name, details;
    };
    QList<Product> products;
    QSqlQuery pq =
        db::exec(masters,
                 QStringLiteral("select p.PrdId, p.PrdName, p.PrdSpec from PrdGrpMst g join PrdMst p on "
                                "p.PrdGrpId = g.PrdGrpId and p.NewId = ? where g.NewId = ? "
                                "order by g.PrdGrpId, p.PrdId"),
                 {companyId, companyId});
    while (pq.next())
        products << Product{pq.value(0).toLongLong(), pq.value(1).toString(), pq.value(2).toString()};

    db::Transaction tx(work);
    // The delete is inside the transaction, so a failed refill leaves the run's earlier rows in
    // place. Rows of other runs are not touched.
    ReportRuns::deleteRows(work, PriceList::kWorkTable, runId);
    int rows = 0, done = 0;
    for (const Product& p : products) {
        // The parameters are built afresh for each product because inList adds the document kinds
        // to them. The three ids must come first, matching the placeholders that stand before the
        // list in the query.
        db::Params params{companyId, yearId, p.id};
        const QString kinds = LookupSql::inList(PurchaseKinds(), params);
        QSqlQuery q = db::exec(
            year,
            QStringLiteral("select SP.SPId, SP.DocDate, SP.DocPref, SP.DocNo, SP.DocId, SPDet.Rate, "
                           "SPDet.RgEntNo, SPDet.RgPgNo from SP join SPDet on SPDet.SpId = SP.SPId "
                           "where SP.NewId = ? and SP.OldId = ? and SPDet.PrdId = ? and SP.DocId in ") +
                kinds + QStringLiteral(" order by SP.DocDate, SPDet.SrNo, SPDet.SpDetId"),
            params);
        while (q.next()) {
            const qint64 spId = q.value(0).toLongLong();
            // The maximum is read again for each line on the connection that inserts, so it
            // includes the rows this transaction has just added and the keys keep rising.
            const qint64 key =
                LibFun01::GetNextId(work, QStringLiteral("Select max(TmpPurRateId) from TmpPurRate"),
                                    QStringLiteral("Product Purchase Rate Report"));
            // The first ten characters of the date keep the day of an ISO date and drop any time.
            db::exec(work,
                     QStringLiteral(
                         "insert into TmpPurRate (TmpPurRateId, DocDate, DocNo, PrdId, Product, PurRate, "
                         "FinalRate, RunId) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {key, q.value(1).toString().left(10),
                      QString(q.value(2).toString() + u' ' + q.value(3).toString()), p.id,
                      ProductText(p.name, p.details, q.value(4).toInt(), q.value(6).toString(),
                                  q.value(7).toString()),
                      q.value(5).toDouble(), LibFun01::GetLastPurchaseLine(spId, p.id, year), runId});
            ++rows;
        }
        if (progress)
            progress->step(++done, static_cast<int>(products.size()));
    }
    tx.commit();
    if (progress)
        progress->finish();
    return rows;
}

Printing::ReportRequest Request(qint64 runId, int destination, const QString& fileName)
{
    const Globals& s = g();
    Printing::ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(QStringLiteral("RptPrdPurRate.rpt"));
    Printing::setCompanyFormulas(rq);
    // The numbers are positions: the work file comes first, then the masters file twice.
    rq.setDataFile(0, s.strWorkDb);
    rq.setDataFile(1, s.strMasterDb);
    rq.setDataFile(2, s.strMasterDb);
    rq.setSelectionFormula(QStringLiteral("{TmpPurRate.RunId} = ?"), {runId});
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace RatePurchaseReport
