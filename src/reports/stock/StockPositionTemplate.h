// The stock position through its report template "RptStkPos112.rpt": the rows of one run, the
// company's heading, the as-on date and the product source as named values.
#pragma once

#include "ReportRequest.h"
#include "StockPosition.h"

#include <QDate>
#include <QString>

namespace StockPositionTemplate {

// source: the supplier's name, empty for all. destination 0 the preview window, 2 the PDF file.
Printing::ReportRequest request(qint64 runId, const QDate& asOn, const QString& source, int destination = 0,
                                const QString& filePath = {});
// The same for the session's last build, from its held rows when it holds them (nothing written).
Printing::ReportRequest request(StockPosition::Session& session, const QDate& asOn, const QString& source,
                                int destination = 0, const QString& filePath = {});

} // namespace StockPositionTemplate
