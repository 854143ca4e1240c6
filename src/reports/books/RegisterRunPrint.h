// The registers printed from the register work table: the journal, debit-note and credit-note
// registers and the expense and income summaries. Their template, title and request for the rows
// of one run.
#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QString>

namespace RegisterRunPrint {

enum class Kind { Journal, DebitNote, CreditNote, ExpenseSummary, IncomeSummary };

QString templateName(Kind kind);
// "J  V  Register  From  01/04/2008 to 30/04/2008" and the like.
QString title(Kind kind, const QDate& from, const QDate& to);

// The run's rows of the work file through the kind's template: destination 0 the preview window,
// 1 the printer, 2 a PDF file named by fileName.
Printing::ReportRequest request(Kind kind, qint64 runId, const QDate& from, const QDate& to,
                                int destination = 0, const QString& fileName = {});

} // namespace RegisterRunPrint
