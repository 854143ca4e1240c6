// The date-wise stock of chosen products: for each product, one row per day of a range on which
// it was received or issued, with the stock before the day, the day's receipts and issues and
// the stock after it; a product that did not move gets one row at the start date with its stock,
// unless that stock is 0. The rows go into StkMntDtPrd under the window's run only.
#pragma once

#include "ReportRuns.h"
#include "StockLedgerBuild.h"

#include <QDate>
#include <QList>
#include <QString>

class WorkProgress;

namespace StockDateWise {

struct Product
{
    qint64 prdId = 0;
    QString name;
};

struct Options
{
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    QList<Product> products; // the ticked products, in list order
};

// "Start Date should be less than end date" (caption "Billing..") when the start is after the end.
Documents::Refusal checkOptions(const Options& options);

struct Session : ReportRuns::Session
{
    Session() : ReportRuns::Session({QStringLiteral("StkMntDtPrd")}) {}
};

qint64 build(Session& session, const Options& options, const StockLedger::Files& files,
             WorkProgress* progress = nullptr);

struct Row
{
    qint64 prdId = 0;
    QString prdName;
    QDate docDate;
    double opQty = 0;
    double rctQty = 0;
    double isuQty = 0;
    double clStk = 0;
};

QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

} // namespace StockDateWise
