/*
 * Puts together the print requests of the bill-wise reports without running them. The public
 * request functions choose a template and a heading line, and leave the shared settings to one
 * base function that ties the request to a run by its id. That base fills the numbered values 6 to
 * 8, and what a single report adds starts at 9. The rows must already be in the work file under
 * the given run id, since nothing is built here.
 */
#include "BillWisePrint.h"

#include "AppPaths.h"
#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace BillWisePrint {

namespace {

// The settings every bill-wise template shares: the run's rows of the work file, the company's
// heading and its phones, the name line and the date.
Printing::ReportRequest bwPrintBase(const QString& templateName, qint64 runId, const QString& accountLine,
                                    const QDate& asOn, const Output& output)
{
    const Globals& gl = g();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setWindowState(2);
    rq.setReportFileName(templateName);
    // The work table holds the rows of more than one run, so the selection by run id is what keeps
    // other runs off the print. The id is bound to the mark and does not become part of the
    // selection's text.
    rq.setSelectionFormula(QStringLiteral("{TmpBW.RunId} = ?"), {runId});
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("CompPhone"),
                  QString(gl.strCompPhone + QStringLiteral(" / ") + gl.strCompPhone2));
    rq.setFormula(7, QStringLiteral("AccountName"), accountLine);
    rq.setFormula(8, QStringLiteral("OnDate"), asOn.toString(QStringLiteral("dd-MMM-yyyy")));
    rq.setDataFile(0, gl.strWorkDb);
    rq.setDestination(output.destination);
    // A file name is set only for destination 2; for the preview and the printer the typed name is
    // ignored, whatever it holds.
    if (output.destination == 2)
        rq.setPrintFileName(filePath(output.fileName));
    return rq;
}

} // namespace

QString filePath(const QString& typedName)
{
    // Blanks are trimmed before the suffix is looked at, so " june " becomes "june.pdf" while
    // "june.prn" keeps its own suffix.
    QString name = typedName.trimmed();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    return AppPaths::join(AppPaths::programFolder(), name);
}

Printing::ReportRequest partyRequest(PartyReport report, qint64 runId, const QString& accountName,
                                     qint64 actId, const QDate& asOn, const QString& rateText,
                                     const QSqlDatabase& masters, const Output& output)
{
    const QString name = report == PartyReport::Pending    ? QStringLiteral("rptBillWisRpt.rpt")
                         : report == PartyReport::Adjusted ? QStringLiteral("rptBillWRAdj13.rpt")
                                                           : QStringLiteral("rptBillWRLet.rpt");
    Printing::ReportRequest rq = bwPrintBase(name, runId, accountName, asOn, output);
    // The letter and the other two reports use number 9 for different values: the interest line
    // here, the first address line below. Returning early keeps them apart. The rate is printed as
    // typed, so " 18 " reads "Int @ 18%"; it is not computed with here.
    if (report != PartyReport::Letter) {
        rq.setFormula(9, QStringLiteral("Interest"),
                      QString(QStringLiteral("Int @ ") + rateText.trimmed() + u'%'));
        return rq;
    }
    QSqlQuery q =
        db::exec(masters,
                 QStringLiteral("SELECT coalesce(MAdd1, ''), coalesce(MAdd2, ''), coalesce(MAdd3, ''), "
                                "coalesce(MCity, ''), coalesce(MPhoneO, '') FROM ActDet WHERE ActId = ?"),
                 {actId});
    // An account without a detail row still gets its letter: the five address values are then set
    // to empty text instead of being left out.
    const bool found = q.next();
    const QStringList names = {QStringLiteral("ActAdd1"), QStringLiteral("ActAdd2"),
                               QStringLiteral("ActAdd3"), QStringLiteral("ActCity"),
                               QStringLiteral("ActPhone")};
    // The columns of the query and the names are paired by position and land on numbers 9 to 13,
    // so a change to one list needs the same change in the other.
    for (int i = 0; i < names.size(); ++i)
        rq.setFormula(9 + i, names[i], found ? q.value(i).toString() : QString());
    return rq;
}

Printing::ReportRequest groupRequest(bool summary, qint64 runId, const QString& groupName,
                                     BillWiseReport::Side side, const QDate& asOn, const Output& output)
{
    // The side only changes the words of the heading; the rows were already chosen by side when
    // the run was built.
    const QString line = side == BillWiseReport::Side::Receivable ? QStringLiteral("Bills receivable of ")
                         : side == BillWiseReport::Side::Payable  ? QStringLiteral("Bills payable of ")
                                                                  : QStringLiteral("Bills of ");
    return bwPrintBase(summary ? QStringLiteral("rptBillWisGrpSum.rpt") : QStringLiteral("rptBillWisGrp.rpt"),
                       runId, line + groupName, asOn, output);
}

Printing::ReportRequest ageingRequest(bool byGroup, bool summary, qint64 runId, const QString& name,
                                      const QDate& asOn, const BillWiseReport::AgeingLimits& l,
                                      const Output& output)
{
    const QString file =
        byGroup
            ? (summary ? QStringLiteral("rptBillWisAgeGrpSumm.rpt") : QStringLiteral("rptBillWisAgeGrp.rpt"))
            : (summary ? QStringLiteral("rptBillWisAgeSumm.rpt") : QStringLiteral("rptBillWisAge.rpt"));
    Printing::ReportRequest rq = bwPrintBase(file, runId, name, asOn, output);
    // The limits go out twice: as plain numbers for the Days values and as typed text for the
    // column headings. With 30, 60 and 90 the headings read "below 30", "30 to 60", "60 to 90" and
    // "above 90", one for each of the four columns that ageingColumn() gives. The numbering goes
    // from 11 to 13, with nothing set at 12.
    rq.setFormula(9, QStringLiteral("Days1"), BillWiseReport::limitNumber(l.text1));
    rq.setFormula(10, QStringLiteral("Days2"), BillWiseReport::limitNumber(l.text2));
    rq.setFormula(11, QStringLiteral("Days3"), BillWiseReport::limitNumber(l.text3));
    rq.setFormula(13, QStringLiteral("txtAmt1"), QString(QStringLiteral("below ") + l.text1));
    rq.setFormula(14, QStringLiteral("txtAmt2"), QString(l.text1 + QStringLiteral(" to ") + l.text2));
    rq.setFormula(15, QStringLiteral("txtAmt3"), QString(l.text2 + QStringLiteral(" to ") + l.text3));
    rq.setFormula(16, QStringLiteral("txtAmt4"), QString(QStringLiteral("above ") + l.text3));
    return rq;
}

} // namespace BillWisePrint
