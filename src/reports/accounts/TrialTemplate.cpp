/*
 * Fills one report request from a run id: the template, the named values, the data files, the row
 * selection and the destination. A non-empty scheduleOf alone turns the trial balance into a
 * schedule, and withPhones has an effect only on a schedule.
 */
#include "TrialTemplate.h"

#include "Globals.h"
#include "LibFun01Report.h"

namespace TrialTemplate {

Printing::ReportRequest request(qint64 runId, const QDate& asOn, const QString& scheduleOf, bool withPhones,
                                int destination, const QString& fileName)
{
    const Globals& c = g();
    const bool schedule = !scheduleOf.isEmpty();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(schedule && withPhones ? QStringLiteral("RptSchedulePh.rpt")
                                                : QStringLiteral("RptTotBal.rpt"));
    rq.setWindowState(2);
    rq.setFormula(0, QStringLiteral("CompName"), c.strCompName);
    rq.setFormula(1, QStringLiteral("Address"), QString(c.strCompAdd1 + u' ' + c.strCompAdd2));
    rq.setFormula(2, QStringLiteral("City"), QString(c.strCompCity + QStringLiteral(" - ") + c.strCompPin));
    rq.setFormula(3, QStringLiteral("OnDate"), asOn.toString(QStringLiteral("dd/MM/yyyy")));
    if (schedule) {
        rq.setFormula(4, QStringLiteral("RptHdng"),
                      QString(QStringLiteral("Scedule of ") + scheduleOf + u' '));
        rq.setFormula(5, QStringLiteral("FrmCall"), QStringLiteral("2"));
    }
    rq.setDataFile(0, c.strWorkDb);
    rq.setDataFile(1, c.strMasterDb);
    rq.setDataFile(2, c.strMasterDb);
    // The fourth data file goes with the phone template, so this condition must stay the same as
    // the one that picked the template above.
    if (schedule && withPhones)
        rq.setDataFile(3, c.strMasterDb);
    rq.setSelectionFormula(QStringLiteral("{TBStd.RunId} = ?"), {runId});
    rq.setDestination(destination);
    // fileName is passed on for destination 2 only and is ignored for the others.
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace TrialTemplate
