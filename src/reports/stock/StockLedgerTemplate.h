// The stock ledgers through their report templates: the lines of one run of the work file,
// selected by its run id, with the period as the "DateValues" formula.
#pragma once

#include "ReportRequest.h"
#include "StockLedgerBuild.h"

#include <QDate>
#include <QString>

namespace StockLedgerTemplate {

// The ledgers' templates: "RptStkLdgr.rpt", "RptStkLdgrPrty.rpt", "RptStkLdgrRate.rpt" and, for
// the products of a tree, "RptStkLdgrTree.rpt".
enum class Kind { Plain, Party, Rate, Tree };

// destination 0 the preview window, 1 the printer, 2 the PDF file at filePath.
Printing::ReportRequest request(Kind kind, qint64 runId, const QDate& from, const QDate& to,
                                int destination = 0, const QString& filePath = {});
// The same for the session's last build, from its held lines when it holds them (nothing written).
Printing::ReportRequest request(Kind kind, StockLedger::Session& session, const QDate& from, const QDate& to,
                                int destination = 0, const QString& filePath = {});

// "From date : dd/MM/yyyy    To Date : dd/MM/yyyy"
QString period(const QDate& from, const QDate& to);

} // namespace StockLedgerTemplate
