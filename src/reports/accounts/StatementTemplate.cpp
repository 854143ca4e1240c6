/*
 * Fills a report request for a final statement with the template, the named values and the run to
 * print. The template takes its rows from the work file, so the run must be stored there before
 * the report is opened.
 */
#include "StatementTemplate.h"

#include "Globals.h"
#include "LibFun01Report.h"

namespace StatementTemplate {

int lastSection(const QList<StatementBuild::Row>& rows)
{
    // Starting from 1 gives an empty run section 1; rows in sections 1, 1, 2 give 2.
    int last = 1;
    for (const StatementBuild::Row& r : rows)
        last = qMax(last, r.sec);
    return last;
}

Printing::ReportRequest request(StatementText::Kind kind, qint64 runId, const QDate& from, const QDate& to,
                                double result, int lastSection, int destination, const QString& fileName)
{
    const Globals& c = g();
    const bool pnl = kind == StatementText::Kind::ProfitAndLoss;
    const QString format = QStringLiteral("dd/MM/yyyy");
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(pnl ? QStringLiteral("RptPNL.rpt") : QStringLiteral("RptBS.rpt"));
    rq.setWindowState(2);
    rq.setFormula(0, QStringLiteral("CompName"), c.strCompName);
    rq.setFormula(1, QStringLiteral("Address"), QString(c.strCompAdd1 + u' ' + c.strCompAdd2));
    rq.setFormula(2, QStringLiteral("City"), QString(c.strCompCity + QStringLiteral(" - ") + c.strCompPin));
    rq.setFormula(3, QStringLiteral("OnDate"),
                  pnl ? QString(QStringLiteral("From ") + from.toString(format) + QStringLiteral("  To ") +
                                to.toString(format))
                      : to.toString(format));
    // Value 4 has a different name in each template, so result is ignored for a profit and loss
    // run and lastSection for a balance sheet.
    if (pnl)
        rq.setFormula(4, QStringLiteral("LastSec"), lastSection);
    else
        rq.setFormula(4, QStringLiteral("CurDiff"), result);
    rq.setDataFile(0, c.strWorkDb);
    rq.setDataFile(1, c.strWorkDb);
    // Rows of other runs in the same table stay out of the print.
    rq.setSelectionFormula(QStringLiteral("{PLStd.RunId} = ?"), {runId});
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace StatementTemplate
