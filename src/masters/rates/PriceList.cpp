/*
 * Writes one priced row per chosen product to the work table and builds the request that prints
 * those rows. Fill takes its products from chosenProducts, replaces the rows of its run id and
 * asks GetRateAsOn for each figure. Request selects by the same run id, so Fill has to finish
 * before the report is run. Products and rates are read through the masters connection, while rows
 * are written only through the work connection.
 */
#include "PriceList.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Report.h"
#include "ReportRuns.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlRptFun.h"

#include <QSqlQuery>

namespace PriceList {

namespace {

struct Product
{
    qint64 id;
    QString name;
};

// The narrowest choice wins and the others are ignored: with groupId 7 and mainGroupId 3 only sub
// group 7 is listed.
QList<Product> chosenProducts(const QSqlDatabase& cn, int companyId, const Choice& choice)
{
    QList<Product> list;
    if (!choice.productIds.isEmpty()) {
        // One query per id is what keeps the picking order and the repeats; a single query over
        // all ids would lose both.
        for (qint64 id : choice.productIds) {
            QSqlQuery q =
                db::exec(cn, QStringLiteral("select PrdName from PrdMst where PrdId = ? and NewId = ?"),
                         {id, companyId});
            if (q.next())
                list << Product{id, q.value(0).toString()};
        }
        return list;
    }
    QString sql = QStringLiteral("select PrdId, PrdName from PrdMst where NewId = ?");
    // Each condition added to the text must add its value here too, in the same order as the
    // question marks.
    db::Params params{companyId};
    if (choice.groupId > 0) {
        sql += QStringLiteral(" and PrdGrpId = ?");
        params << choice.groupId;
    } else if (choice.mainGroupId > 0) {
        // A main group without sub groups lists nothing.
        sql += QStringLiteral(" and PrdGrpId in (select PrdGrpId from PrdGrpMst where PrdGrpMnId = ?)");
        params << choice.mainGroupId;
    }
    // The id settles the order of products with equal names, so repeated runs list them alike.
    QSqlQuery q = db::exec(cn, sql + QStringLiteral(" order by PrdName, PrdId"), params);
    while (q.next())
        list << Product{q.value(0).toLongLong(), q.value(1).toString()};
    return list;
}

} // namespace

// Skips empty pieces and pieces that are not whole numbers or do not fit 64 bits: "12,x,, 9" gives
// 12 and 9.
QList<qint64> ParseIds(const QString& text)
{
    QList<qint64> ids;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

int Fill(const QSqlDatabase& masters, const QSqlDatabase& work, qint64 runId, int companyId, int yearId,
         const Choice& choice, const QDate& asOn, bool purchase, bool sale, const QDate& today,
         WorkProgress* progress)
{
    // Read before the run's old rows are deleted, so an error here leaves them in place.
    const QList<Product> products = chosenProducts(masters, companyId, choice);
    const bool levels = choice.productIds.isEmpty();
    db::Transaction tx(work);
    ReportRuns::deleteRows(work, kWorkTable, runId);
    // Each call is a look-up of its own, so one product takes up to eight of them, or up to three
    // when products were picked.
    const auto rate = [&](qint64 id, const char* kind) {
        return mdlRptFun::GetRateAsOn(masters, companyId, yearId, asOn, id, QString(), QStringLiteral("Mst"),
                                      QLatin1String(kind));
    };
    int done = 0;
    for (const Product& p : products) {
        // Asked anew for each row, because the row just inserted has raised the maximum. The table
        // is shared by all runs, so the keys go on across them.
        const qint64 key =
            LibFun01::GetNextId(work, QStringLiteral("Select max(TmpPurRateId) from TmpPurRate"),
                                QStringLiteral("Product Price List"));
        // A rate that was not asked for is stored as 0, not null, and is not looked up. MRP is
        // fetched for every product.
        db::exec(
            work,
            QStringLiteral(
                "insert into TmpPurRate (TmpPurRateId, DocDate, DocNo, PrdId, Product, PurRate, "
                "FinalRate, MRP, SaleRateA, SaleRateB, SaleRateC, SaleRateD, SaleRateE, RunId) values (?, "
                "?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {key, today.toString(Qt::ISODate), p.id, p.name, purchase ? rate(p.id, "Pur") : 0.0,
             sale ? rate(p.id, "Sal") : 0.0, rate(p.id, "MRP"), levels ? rate(p.id, "SalA") : 0.0,
             levels ? rate(p.id, "SalB") : 0.0, levels ? rate(p.id, "SalC") : 0.0,
             levels ? rate(p.id, "SalD") : 0.0, levels ? rate(p.id, "SalE") : 0.0, runId});
        if (progress)
            progress->step(++done, static_cast<int>(products.size()));
    }
    tx.commit();
    if (progress)
        progress->finish();
    return static_cast<int>(products.size());
}

Printing::ReportRequest Request(bool purchase, bool sale, const QDate& asOn, qint64 runId, int destination,
                                const QString& fileName)
{
    const Globals& s = g();
    Printing::ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(QStringLiteral("RptPriceList.rpt"));
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("CompState"), s.strCompState);
    rq.setFormula(7, QStringLiteral("CompPhone"), s.strCompPhone);
    // With purchase false the result is "2" without a look at sale.
    rq.setFormula(8, QStringLiteral("RateType"),
                  purchase && sale ? QStringLiteral("3")
                                   : (purchase ? QStringLiteral("1") : QStringLiteral("2")));
    // The C locale keeps the month in English whatever the system language: 5 March 2024 prints as
    // "05-Mar-2024".
    rq.setFormula(9, QStringLiteral("OnDate"), QLocale::c().toString(asOn, QStringLiteral("dd-MMM-yyyy")));
    rq.setDataFile(0, s.strWorkDb);
    rq.setDataFile(1, s.strMasterDb);
    // Without this condition the report would also print rows that other runs left in the shared
    // table.
    rq.setSelectionFormula(QStringLiteral("{TmpPurRate.RunId} = ?"), {runId});
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace PriceList
