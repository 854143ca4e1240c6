// The final statements through their report templates (RptPNL.rpt, RptBS.rpt): the rows of one
// run of the work file, selected by its run id, with the company lines and the date as named
// values (and the year's result for the balance sheet).
#pragma once

#include "ReportRequest.h"
#include "StatementText.h"

#include <QDate>
#include <QString>

namespace StatementTemplate {

// The highest section of a run's rows: 1 when a profit and loss run has only its trading account,
// whose result is then the net result.
int lastSection(const QList<StatementBuild::Row>& rows);

// destination 0 the preview window, 1 the printer, 2 a PDF file named by fileName. lastSection
// (above) names the trading account's result: "Gross Profit c/d" only when a second section follows.
Printing::ReportRequest request(StatementText::Kind kind, qint64 runId, const QDate& from, const QDate& to,
                                double result, int lastSection, int destination,
                                const QString& fileName = {});

} // namespace StatementTemplate
