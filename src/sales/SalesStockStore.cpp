/*
 * Answers the quantity check's questions with one read per call and keeps no state between calls.
 * The stock figure comes from the shared stock routine, the other two straight from SQL, where a
 * missing row ends up as 0.
 */
#include "SalesStockStore.h"

#include "GridColumn.h"
#include "LeadingNumber.h"
#include "LibRG.h"
#include "LookupSql.h"
#include "db/Query.h"

namespace SalesStockStore {

double closingStock(const QSqlDatabase& cnYear, qint64 prdId, const QDate& date, int companyId, int yearId)
{
    // The date is passed as both ends of the period.
    return LibRG::GetProductStock(date, date, prdId, cnYear, QStringLiteral("CL"), companyId, yearId);
}

double savedIssue(const QSqlDatabase& cnYear, qint64 spId, qint64 prdId, const QDate& date)
{
    // A document not yet saved has no SpId and so has issued nothing; the query is skipped.
    if (spId <= 0)
        return 0.0;
    // The document's stock entry is found through its posting link (module 2, stock engine 2).
    return db::scalar(
               cnYear,
               QStringLiteral("select sum(SF2.Qty) from SF2 join SF1 on SF1.SF1Id = SF2.SF1Id "
                              "join MdlsDefM on MdlsDefM.EngnFrTrnId = SF1.SF1Id "
                              "where MdlsDefM.MdlId = 2 and MdlsDefM.EngnId = 2 and MdlsDefM.MdlFrTrnId = ? "
                              "and SF2.PrdId = ? and SF1.DocDate < ?"),
               {spId, prdId, LookupSql::dayAfter(date)})
        .toDouble();
}

double litresPerUnit(const QSqlDatabase& cnMaster, qint64 prdId)
{
    // No product chosen, so no query.
    if (prdId <= 0)
        return 0.0;
    // When a product has several rows for the field, the lowest PrdDetFldId decides.
    const QString value = db::scalar(cnMaster,
                                     QStringLiteral("select PrdFldVal from PrdDetFld where PrdId = ? and "
                                                    "PrdFldId = 2 order by PrdDetFldId limit 1"),
                                     {prdId})
                              .toString();
    return NumberText::leadingNumber(value);
}

} // namespace SalesStockStore
