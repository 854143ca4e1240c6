// The print requests of the day book (RptDayBook.rpt over JVTempReg) and of the traditional day
// book (RptDayBook2.rpt over DayBook), each selecting one run's rows. Destinations: 0 the preview
// window, 1 the printer, 2 a PDF file of the given name.
#pragma once

#include "DayBookBuild.h"
#include "ReportRequest.h"

#include <QDate>

namespace DayBookTemplates {

Printing::ReportRequest dayBook(qint64 runId, const QDate& from, const QDate& to, int destination,
                                const QString& fileName = {});
// The same print from rows held in memory: the template reads them, not the table, and its run
// selection passes every one of them.
Printing::ReportRequest dayBook(const DayBookBuild::Result& held, const QDate& from, const QDate& to,
                                int destination, const QString& fileName = {});
Printing::ReportRequest traditional(qint64 runId, const QDate& date, int destination,
                                    const QString& fileName = {});

} // namespace DayBookTemplates
