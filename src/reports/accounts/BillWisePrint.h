// The template requests of the bill-wise reports: which template prints a run, the selection of
// the run's rows, and the heading values (company, party or group, date, interest, ageing
// columns). Values reach the templates as named values, never as formula text.
#pragma once

#include "BillWiseReport.h"
#include "ReportRequest.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace BillWisePrint {

// The three reports of one party.
enum class PartyReport { Pending, Adjusted, Letter };

// Where a run goes: the preview window, the printer, or a PDF file named by the user.
struct Output
{
    int destination = 0; // 0 preview, 1 printer, 2 file
    QString fileName;    // the typed name, for 2
};

// The path a typed file name is written to: the program folder, with ".pdf" when it has no suffix.
QString filePath(const QString& typedName);

// A party's pending bills, adjusted bills or letter; the letter carries the party's address.
Printing::ReportRequest partyRequest(PartyReport report, qint64 runId, const QString& accountName,
                                     qint64 actId, const QDate& asOn, const QString& rateText,
                                     const QSqlDatabase& masters, const Output& output);

// The bills of a group, in detail or summed per party.
Printing::ReportRequest groupRequest(bool summary, qint64 runId, const QString& groupName,
                                     BillWiseReport::Side side, const QDate& asOn, const Output& output);

// The ageing analysis of a party or a group, in detail or summed.
Printing::ReportRequest ageingRequest(bool byGroup, bool summary, qint64 runId, const QString& name,
                                      const QDate& asOn, const BillWiseReport::AgeingLimits& limits,
                                      const Output& output);

} // namespace BillWisePrint
