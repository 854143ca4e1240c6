// The product price list and the product purchase rate report: both fill the work table
// TmpPurRate under the run id of their window (ReportRuns; a fill deletes that run's rows first,
// in one transaction on the work file) and print that run's rows through a report template.
#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace PriceList {

// Which products the price list covers: the picked products when any (in the order picked, a
// product picked twice listed twice, ids of no product of the company skipped), else those of the
// sub group, else those of the main group's sub groups, else every product of the company.
struct Choice
{
    QList<qint64> productIds;
    qint64 groupId = 0;
    qint64 mainGroupId = 0;
};

// One row per product, in name order (picked products in the order picked): purchase rate (when
// asked), sales rate (when asked) and MRP of the product's standard rate as on the date
// (mdlRptFun::GetRateAsOn), and, unless products were picked, the levels A to E of the same row.
// DocDate is `today`. Returns the count of rows. A database error propagates as db::DbError.
int Fill(const QSqlDatabase& masters, const QSqlDatabase& work, qint64 runId, int companyId, int yearId,
         const Choice& choice, const QDate& asOn, bool purchase, bool sale, const QDate& today,
         WorkProgress* progress = nullptr);

// The request that prints the filled rows (template RptPriceList.rpt): company formulas, RateType
// "3" both rates, "1" purchase alone, "2" sales alone, OnDate as "dd-MMM-yyyy". destination 0
// preview, 1 printer, 2 the PDF file `fileName`. Only the run's rows are printed.
Printing::ReportRequest Request(bool purchase, bool sale, const QDate& asOn, qint64 runId, int destination,
                                const QString& fileName = QString());

// The work table the fills write to.
inline constexpr QLatin1StringView kWorkTable = QLatin1StringView("TmpPurRate");

// The product ids of a picked list written as text ("12,15, 9"), in order, repeats kept.
QList<qint64> ParseIds(const QString& text);

} // namespace PriceList
