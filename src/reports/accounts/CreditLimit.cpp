/*
 * Works in two stages: build writes one balance row per account of a group under a run id, and the
 * outputs then start from that id. request passes the id to the report template, while lines reads
 * the same rows back and text sets them on an 80-column page. The limits are not stored with the
 * run; lines looks them up in the masters when the page is made. build must therefore have
 * committed before either output is asked for, with the id it wrote under.
 */
#include "CreditLimit.h"

#include "AppPaths.h"
#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibActBal01.h"
#include "LibFun01Report.h"
#include "PartyTypes.h"
#include "Rounding.h"
#include "TextPage.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlTextPrint.h"

#include <QSqlQuery>

namespace CreditLimit {

QList<Group> groups(const QSqlDatabase& masters, int companyId)
{
    const QStringList types = PartyTypes::withCustomersAndSuppliers(
        {QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY")});
    // The company id goes in first because its mark stands first in the statement; the types
    // follow, one for each mark in the IN list.
    db::Params params{companyId};
    for (const QString& type : types)
        params << type;
    QSqlQuery q = db::exec(masters,
                           QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst WHERE NewId = ? AND "
                                          "ActGrpType IN (%1) ORDER BY ActGrpName")
                               .arg(db::marks(types.size())),
                           params);
    QList<Group> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

Documents::Refusal checkGroup(qint64 grpId)
{
    if (grpId == 0)
        return Documents::Refusal::info(QStringLiteral("Please select the Group."),
                                        QStringLiteral("Validation message"), QStringLiteral("CmbGroup"));
    return {};
}

// The balances are worked out before the transaction opens, so an error while reading them leaves
// no part of the new run behind. A group without accounts gives an empty run and returns 0.
int build(ReportRuns::Run& run, qint64 grpId, const QDate& asOn, int companyId, int yearId, const Files& f,
          WorkProgress* progress)
{
    // The previous run is ended before an id is asked for, so its rows do not mix with the ones
    // written below.
    run.end();
    const qint64 runId = run.id(f.work);
    QSqlQuery q = db::exec(
        f.masters, QStringLiteral("SELECT ActId FROM ActMst WHERE ActGrpId = ? ORDER BY ActId"), {grpId});
    QList<qint64> accounts;
    while (q.next())
        accounts.append(q.value(0).toLongLong());
    QList<db::Params> rows;
    for (qsizetype n = 0; n < accounts.size(); ++n) {
        if (progress)
            progress->step(int(n + 1), int(accounts.size()));
        const double balance = LibActBal01::GetAccountBalance(accounts[n], asOn, QStringLiteral("CL"), f.year,
                                                              companyId, yearId);
        // Stored to two decimals, so 1250.456 goes in as 1250.46 and the sign still tells debit
        // from credit.
        rows.append({runId, accounts[n], Rounding::halfAwayFromZero(balance, 2)});
    }
    db::Transaction tx(f.work);
    db::execBatch(f.work, QStringLiteral("INSERT INTO ActBal (RunId, ActId, ActBal) VALUES (?, ?, ?)"), rows);
    tx.commit();
    if (progress)
        progress->finish();
    return int(rows.size());
}

double Line::excess() const
{
    // With a limit of 5000, a balance of 6200 gives 1200, and a balance of exactly 5000 gives 0. A
    // credit balance is negative, so it gives 0 against a limit of zero or more.
    return balance > limit ? balance - limit : 0.0;
}

// The balances and the limits are read through two separate connections, so they are matched here
// account by account instead of in one joined statement.
QList<Line> lines(const QSqlDatabase& masters, const QSqlDatabase& work, qint64 runId, int companyId)
{
    QSqlQuery b = db::exec(
        work, QStringLiteral("SELECT ActId, ActBal FROM ActBal WHERE RunId = ? ORDER BY ActBalRowId"),
        {runId});
    QList<Line> out;
    while (b.next()) {
        QSqlQuery m =
            db::exec(masters,
                     QStringLiteral("SELECT ActMst.ActName, ActLimit.ActLimitDr FROM ActMst JOIN "
                                    "ActLimit ON ActLimit.ActId = ActMst.ActId WHERE ActMst.ActId = ? "
                                    "AND ActMst.NewId = ?"),
                     {b.value(0), companyId});
        // The inner join returns nothing for an account without an ActLimit row or of another
        // company, and that account gets no line.
        if (!m.next())
            continue;
        Line l;
        l.actId = b.value(0).toLongLong();
        l.name = m.value(0).toString();
        l.limit = m.value(1).toDouble();
        l.balance = b.value(1).toDouble();
        out.append(l);
    }
    // Names that differ only in case count as equal and keep the order in which build wrote them.
    std::stable_sort(out.begin(), out.end(), [](const Line& a, const Line& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

QString title(const QString& groupName, const QDate& asOn)
{
    return QStringLiteral("Credit Limit Report for ") + groupName + QStringLiteral(" as on Date ") +
           asOn.toString(QStringLiteral("dd-MMM-yyyy"));
}

namespace {

QString creditLimitAmount(double value)
{
    return QString::number(Rounding::halfAwayFromZero(value, 2), 'f', 2);
}

// The sign becomes a suffix: -1500.5 prints as 1500.50Cr and 1500.5 as 1500.50Dr. Zero is tested
// first because it carries neither side.
QString creditLimitBalance(double value)
{
    if (Rounding::samePaisa(value, 0))
        return QStringLiteral("0.00");
    return creditLimitAmount(std::abs(value)) + (value < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
}

} // namespace

// The column widths 36, 14, 16 and 14 add up to the 80 characters of the rule, so a change to one
// has to be balanced in another.
QByteArray text(const QList<Line>& lines, const QString& title)
{
    using mdlTextPrint::AlignText;
    const Globals& gl = g();
    const QString rule(80, u'-');
    QStringList out;
    for (const QString& heading :
         QStringList{gl.strCompName.trimmed(), QString(gl.strCompAdd1 + u' ' + gl.strCompAdd2).trimmed(),
                     gl.strCompCity.trimmed()}) {
        // Centres the heading: 20 characters get 30 blanks in front. One longer than 80 would give
        // a negative count, which qMax turns into no blanks. An empty heading takes up no line.
        if (!heading.isEmpty())
            out << QString(qMax(0, (80 - int(heading.size())) / 2), u' ') + heading;
    }
    out << QString() << title << rule;
    out << AlignText(36, QStringLiteral("Account Name"), 0) +
               AlignText(14, QStringLiteral("Credit Limit"), 1) +
               AlignText(16, QStringLiteral("Balance"), 1) + AlignText(14, QStringLiteral("Over Limit"), 1);
    out << rule;
    for (const Line& l : lines)
        out << AlignText(36, l.name, 0) + AlignText(14, creditLimitAmount(l.limit), 1) +
                   AlignText(16, creditLimitBalance(l.balance), 1) +
                   AlignText(14, l.excess() > 0 ? creditLimitAmount(l.excess()) : QString(), 1);
    out << rule;
    // The file keeps no blanks at the ends of its lines.
    for (QString& line : out)
        while (line.endsWith(u' '))
            line.chop(1);
    return TextPage::bytes(out);
}

QString filePath(const QString& typedName)
{
    return AppPaths::join(AppPaths::programFolder(), typedName.trimmed() + QStringLiteral(".Txt"));
}

Printing::ReportRequest request(qint64 runId, const QString& title, int destination)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setWindowState(2);
    rq.setReportFileName(QStringLiteral("RptCrLimit.Rpt"));
    // The marks are filled in order, the company first and then the run, which keeps other
    // windows' rows in ActBal out of the report.
    rq.setSelectionFormula(QStringLiteral("{ActMst.NewId} = ? and {ActBal.RunId} = ?"),
                           {g().intCompId, runId});
    Printing::setCompanyFormulas(rq);
    rq.setFormula(QStringLiteral("AsDate"), title);
    // The files go by position: 0 is the work file with the run's balances, 1 and 2 are both the
    // masters file.
    rq.setDataFile(0, g().strWorkDb);
    rq.setDataFile(1, g().strMasterDb);
    rq.setDataFile(2, g().strMasterDb);
    rq.setDestination(destination);
    return rq;
}

} // namespace CreditLimit
