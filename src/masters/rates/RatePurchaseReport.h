// The product purchase rate report: every purchase line of the open year, product by product, with
// its date, document number, rate and effective rate, filled into the work table TmpPurRate and
// printed through the template RptPrdPurRate.rpt.
#pragma once

#include "ReportRequest.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace RatePurchaseReport {

// The purchase document kinds read.
const QList<int>& PurchaseKinds();

// The product text of a line: the name, with "   ( details )" when the product has additional details,
// and the line's colour (kinds 13, 113, 115) or serial and other numbers (kinds 92, 117, 119).
QString ProductText(const QString& name, const QString& details, int docId, const QString& rgEntNo,
                    const QString& rgPgNo);

// Deletes the run's rows of TmpPurRate, then adds one row per purchase line of the company and year:
// products group by group (groups and products in id order), lines by date and line number.
// Products outside the company's groups are not listed. One transaction on the work file; the
// rows count is returned. A database error propagates as db::DbError.
int Fill(const QSqlDatabase& masters, const QSqlDatabase& year, const QSqlDatabase& work, qint64 runId,
         int companyId, int yearId, WorkProgress* progress = nullptr);

// The request printing the run's rows: company formulas 1 to 5; destination 0 preview, 1 printer,
// 2 the PDF file `fileName`.
Printing::ReportRequest Request(qint64 runId, int destination, const QString& fileName = QString());

} // namespace RatePurchaseReport
