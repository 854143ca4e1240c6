// The print requests of the day book (RptDayBook.rpt over JVTempReg) and of the traditional day
// book (RptDayBook2.rpt over DayBook), each selecting one run's rows. Destinations: 0 the preview
// window, 1 the printer, 2 a PDF file of the given name.
#pragma once

#include "ReportRequest.h"

#include <QDate>

namespace DayBookTemplates {

Printing::ReportRequest dayBook(qint64 runId, const QDate& from, const QDate& to, int destination,
                                const QString& fileName = {});
Printing::ReportRequest traditional(qint64 runId, const QDate& date, int destination,
                                    const QString& fileName = {});

} // namespace DayBookTemplates
