// The ledger through the report template rptLedger.rpt: the rows of one run of the work file,
// selected by its run id, with the company lines and the title as named values.
#pragma once

#include "LedgerBuild.h"
#include "ReportRequest.h"

#include <QDate>
#include <QString>

namespace LedgerTemplate {

// destination 0 the preview window, 1 the printer, 2 a PDF file named by fileName.
Printing::ReportRequest request(qint64 runId, const QString& accountName, const QDate& from, const QDate& to,
                                int destination = 0, const QString& fileName = {});
// The same print from rows held in memory (a run of the ledger's own table, ActLedg): the template
// reads them, not the table, and its run selection passes every one of them.
Printing::ReportRequest request(qint64 runId, const LedgerBuild::Rows& held, const QString& accountName,
                                const QDate& from, const QDate& to, int destination = 0,
                                const QString& fileName = {});

} // namespace LedgerTemplate
