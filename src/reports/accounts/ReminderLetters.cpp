/*
 * Finds the accounts that owe money, stores the chosen ones as a run and makes the print request
 * over it. The steps go in that order: the list from debtors is narrowed by the caller, fill
 * writes it and returns the run id, and request takes that id. fill stores the balances it is
 * given without working them out again, so the letters carry the amounts in the list passed to it.
 */
#include "ReminderLetters.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibActBal01.h"
#include "LibFun01Report.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace ReminderLetters {

QList<Debtor> debtors(const QSqlDatabase& year, const QSqlDatabase& masters, const QDate& date, int companyId,
                      int yearId, WorkProgress* progress)
{
    QSqlQuery q =
        db::exec(masters,
                 QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActGrpId = ? AND NewId = ? "
                                "ORDER BY ActId"),
                 {kDebtorsGroup, companyId});
    // The accounts are read in full first, which gives the progress box its total; the balance
    // stays 0 until the loop below.
    QList<Debtor> accounts;
    while (q.next())
        accounts.append({q.value(0).toLongLong(), q.value(1).toString(), 0});
    QList<Debtor> out;
    for (qsizetype n = 0; n < accounts.size(); ++n) {
        if (progress)
            progress->step(int(n + 1), int(accounts.size()));
        Debtor d = accounts[n];
        // Rounding comes before the test, so a remainder such as 0.004 becomes 0 and the account
        // is left out, as is one with a credit balance.
        d.balance = Rounding::halfAwayFromZero(
            LibActBal01::GetAccountBalance(d.actId, date, QStringLiteral("CL"), year, companyId, yearId), 2);
        if (d.balance > 0)
            out.append(d);
    }
    if (progress)
        progress->finish();
    return out;
}

qint64 fill(ReportRuns::Run& run, const QSqlDatabase& work, const QList<Debtor>& ticked)
{
    // The earlier run is ended before the new id is taken, so letters for debtors ticked last time
    // are not printed again.
    run.end();
    const qint64 runId = run.id(work);
    QList<db::Params> rows;
    for (const Debtor& d : ticked)
        rows.append({runId, d.actId, d.balance});
    db::Transaction tx(work);
    db::execBatch(work, QStringLiteral("INSERT INTO RemLet (RunId, ActId, DrBal) VALUES (?, ?, ?)"), rows);
    tx.commit();
    return runId;
}

QStringList paperNames()
{
    return {QStringLiteral("On Letter Head (A4)"), QStringLiteral("On Plain Paper (A4)"),
            QStringLiteral("On 5 X 6 Size Paper")};
}

// Papers count from 1 while the list of paperNames counts from 0, so paper 2 is its second entry,
// the plain paper. Paper 1 and any number outside the list get the letter head template.
QString templateFor(int paper)
{
    switch (paper) {
    case 2:
        return QStringLiteral("RptRemLetPlain.Rpt");
    case 3:
        return QStringLiteral("RptRemLet5X6.Rpt");
    default:
        return QStringLiteral("RptRemLet.Rpt");
    }
}

Printing::ReportRequest request(qint64 runId, int paper, const QDate& date, int destination)
{
    const Globals& gl = g();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setWindowState(2);
    rq.setReportFileName(templateFor(paper));
    // Limits the letters to this run's rows, since RemLet is keyed by run.
    rq.setSelectionFormula(QStringLiteral("{RemLet.RunId} = ?"), {runId});
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("CompState"), gl.strCompState);
    rq.setFormula(7, QStringLiteral("CompPhone"),
                  QString(gl.strCompPhone + QStringLiteral(" / ") + gl.strCompPhone2));
    rq.setFormula(8, QStringLiteral("OnDate"), date.toString(QStringLiteral("dd-MM-yyyy")));
    // The letters read the run from the work file and the debtors' names and addresses from the
    // masters file, whichever button asked.
    rq.setDataFile(0, gl.strWorkDb);
    rq.setDataFile(1, gl.strMasterDb);
    rq.setDataFile(2, gl.strMasterDb);
    rq.setDestination(destination);
    return rq;
}

} // namespace ReminderLetters
