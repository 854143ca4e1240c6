/*
 * Fills the print requests of the two day book templates and returns them; printing is left to the
 * caller. Each request gets its template, a selection on one run's id, the company lines from
 * Globals as formulas, and its data files. Both kinds end in the same destination step, and the
 * overload for held rows starts from the request made for a run id.
 */
#include "DayBookTemplates.h"

#include "Globals.h"
#include "LibFun01Report.h"

namespace DayBookTemplates {

namespace {

// The file name is passed on for destination 2 only; for the others it is ignored.
void dayBookDestination(Printing::ReportRequest& rq, int destination, const QString& fileName)
{
    rq.setWindowState(2);
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
}

} // namespace

Printing::ReportRequest dayBook(qint64 runId, const QDate& from, const QDate& to, int destination,
                                const QString& fileName)
{
    const Globals& c = g();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(QStringLiteral("RptDayBook.rpt"));
    // The work table can hold several runs, so without this selection the rows of other runs would
    // print too.
    rq.setSelectionFormula(QStringLiteral("{JVTempReg.RunId} = ?"), {runId});
    rq.setFormula(1, QStringLiteral("CompName"), c.strCompName);
    rq.setFormula(2, QStringLiteral("CompAdd1"), c.strCompAdd1);
    rq.setFormula(3, QStringLiteral("CompCity"), c.strCompCity);
    rq.setFormula(4, QStringLiteral("CompPin"), c.strCompPin);
    rq.setFormula(5, QStringLiteral("RptTitle"),
                  QString(QStringLiteral("Day Book  From  ") + from.toString(QStringLiteral("dd/MM/yyyy")) +
                          QStringLiteral(" to ") + to.toString(QStringLiteral("dd/MM/yyyy"))));
    rq.setDataFile(0, c.strWorkDb);
    dayBookDestination(rq, destination, fileName);
    return rq;
}

Printing::ReportRequest dayBook(const DayBookBuild::Result& held, const QDate& from, const QDate& to,
                                int destination, const QString& fileName)
{
    Printing::ReportRequest rq = dayBook(held.runId, from, to, destination, fileName);
    // The table name must be the one used in the selection formula, JVTempReg, for the held rows
    // to stand in for that table.
    rq.setTableRows(DayBookBuild::kRegisterTable, DayBookBuild::table(held));
    return rq;
}

Printing::ReportRequest traditional(qint64 runId, const QDate& date, int destination, const QString& fileName)
{
    const Globals& c = g();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(QStringLiteral("RptDayBook2.rpt"));
    rq.setSelectionFormula(QStringLiteral("{DayBook.RunId} = ?"), {runId});
    rq.setFormula(1, QStringLiteral("CompName"), c.strCompName);
    rq.setFormula(2, QStringLiteral("CompAdd1"), c.strCompAdd1);
    // This template takes a second address line, so city, pin and phone have other formula numbers
    // than in dayBook().
    rq.setFormula(3, QStringLiteral("CompAdd2"), c.strCompAdd2);
    rq.setFormula(4, QStringLiteral("CompCity"), c.strCompCity);
    rq.setFormula(5, QStringLiteral("CompPin"), c.strCompPin);
    rq.setFormula(6, QStringLiteral("CompPhone1"), c.strCompPhone);
    rq.setFormula(7, QStringLiteral("DateRange"), date.toString(QStringLiteral("dd-MM-yyyy")));
    rq.setDataFile(0, c.strWorkDb);
    // Unlike dayBook(), this request names the masters file as well, as data file 1.
    rq.setDataFile(1, c.strMasterDb);
    dayBookDestination(rq, destination, fileName);
    return rq;
}

} // namespace DayBookTemplates
