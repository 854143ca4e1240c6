// The trial balance and schedule through their report templates (RptTotBal.rpt; the schedule with
// phone numbers RptSchedulePh.rpt): the rows of one run of the work file, selected by its run id,
// with the company lines, the date and the heading as named values.
#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QString>

namespace TrialTemplate {

// scheduleOf: the group's name for a schedule, empty for the trial balance. destination 0 the
// preview window, 1 the printer, 2 a PDF file named by fileName.
Printing::ReportRequest request(qint64 runId, const QDate& asOn, const QString& scheduleOf, bool withPhones,
                                int destination, const QString& fileName = {});

} // namespace TrialTemplate
