/*
 * Switches the program from one company year to another by filling or clearing the shared Globals
 * object, which holds the ids, paths and connections the rest of the program works with. openYear
 * looks up the company and the year in cnSys first, then closes whatever was open, sets the new
 * paths and opens the files. Once they are open it brings their fixed rows up to date. Failure
 * paths end in closeCompanyFiles and clearOpenYear, so no half-open year stays behind.
 */
#include "YearSession.h"

#include "AppPaths.h"
#include "CompanyDefaults.h"
#include "Globals.h"
#include "SubMainZntCor11.h"
#include "YearMasterSteps.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Statistics.h"
#include "db/Transaction.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace YearSession {
namespace {

bool tableExists(const QSqlDatabase& cn, const QString& table)
{
    // SQLite compares the name exactly, upper and lower case included.
    return db::exists(cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                      {table});
}

// Works from the paths and handles in the globals, so both must still be those of the files to
// close when it runs. cnWork is not among them.
void closeCompanyFiles()
{
    Globals& s = g();
    // The year closes: its files get fresh planner statistics, a sample per index (milliseconds).
    // Nothing is lost without them, so a failure here never stops the close.
    for (const QSqlDatabase& cn : {s.cnYear, s.cnMaster}) {
        // The list holds copies of the two handles, which are gone when the loop ends and so do
        // not keep the files in use below.
        try {
            if (cn.isOpen())
                db::keepStatistics(cn);
        } catch (const db::DbError&) {
        }
    }
    // The program's own handles go first: a file is closed only when no handle to it is left.
    s.cnMaster = QSqlDatabase();
    s.cnYear = QSqlDatabase();
    s.cnSet = QSqlDatabase();
    s.cnFrmt = QSqlDatabase();
    s.cnSec = QSqlDatabase();
    // Paths are empty when no year is open; those are skipped, which lets this run when there is
    // nothing to close.
    for (const QString& p : {s.strMasterDb, s.strYearDb, s.strSetDb, s.strFrmtDb, s.strSecDb}) {
        if (!p.isEmpty())
            db::close(p);
    }
}

} // namespace

// Pads on the right only: "12" becomes "120000", an empty text "000000", and a text of six or more
// characters comes back as it is.
QString padSettings(const QString& newRes1)
{
    QString s = newRes1;
    while (s.size() < 6)
        s += u'0';
    return s;
}

// With settings "120000", position 2 gives 2, while position 48 lies past the end and gives 0, so
// short settings read as zeros.
int positionValue(const QString& settings, int position)
{
    if (position < 1 || position > settings.size())
        return 0;
    const QChar c = settings.at(position - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

QString companyText(const QString& name, int companyId)
{
    return name + QStringLiteral(" (") + QString::number(companyId) + u')';
}

QString yearText(const QDate& from, const QDate& to)
{
    return QStringLiteral("From   ") + from.toString(QStringLiteral("dd/MMM/yyyy")) +
           QStringLiteral("  To  ") + to.toString(QStringLiteral("dd/MMM/yyyy"));
}

QString periodText(const QDate& from, const QDate& to)
{
    return from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" - ") +
           to.toString(QStringLiteral("dd-MMM-yyyy"));
}

// The rows in cnSys are read before anything is closed. A missing company or year still closes the
// one open before, so the caller is left with no open year in either case.
OpenResult openYear(int companyId, int yearId)
{
    Globals& s = g();
    const QVariant res1 =
        db::scalar(s.cnSys, QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = ?"), {companyId});
    if (!res1.isValid()) {
        closeCompanyFiles();
        clearOpenYear();
        return OpenResult::CompanyMissing;
    }
    QSqlQuery year = db::exec(
        s.cnSys, QStringLiteral("SELECT OldFrDt, OldToDt, DbName FROM OldMst WHERE OldId = ? AND NewId = ?"),
        {yearId, companyId});
    if (!year.next()) {
        closeCompanyFiles();
        clearOpenYear();
        return OpenResult::YearMissing;
    }
    // The first ten characters are the ISO date; a stored "2024-04-01 00:00:00" is cut to
    // "2024-04-01" before parsing.
    const QDate from = QDate::fromString(year.value(0).toString().left(10), Qt::ISODate);
    const QDate to = QDate::fromString(year.value(1).toString().left(10), Qt::ISODate);
    // Any folder stored with the name is dropped, because the year file is looked for in the
    // current data folder.
    const QString yearFile = QFileInfo(year.value(2).toString().trimmed()).fileName();
    // Releases the finished SELECT on cnSys before the same connection is written to below.
    year = QSqlQuery();

    const QString padded = padSettings(res1.toString());
    // The row is written only when padding changed the text, so a company with complete settings
    // costs no write here.
    if (padded != res1.toString()) {
        db::Transaction tx(s.cnSys);
        db::exec(s.cnSys, QStringLiteral("UPDATE NewMst SET NewRes1 = ? WHERE NewId = ?"),
                 {padded, companyId});
        tx.commit();
    }

    closeCompanyFiles();
    clearOpenYear(); // nothing of the company open before may outlive it
    s.intCompId = companyId;
    s.intYearId = yearId;
    s.dtYearFrom = from;
    s.dtYearTo = to;
    const QString folder = s.strDataPath;
    // The paths go into the globals before any file is opened, since the cleanup in the catch
    // block finds the files to close through them. For the security file only the path is set; no
    // connection to it is opened here.
    s.strMasterDb = AppPaths::join(folder, db::companyFileName(db::FileKind::Masters, companyId));
    s.strYearDb = AppPaths::join(folder, yearFile);
    s.strFrmtDb = AppPaths::join(folder, db::companyFileName(db::FileKind::Margins, companyId));
    s.strSetDb = AppPaths::join(folder, db::companyFileName(db::FileKind::Settings, companyId));
    s.strSecDb = AppPaths::join(folder, db::companyFileName(db::FileKind::Security, companyId));
    SubMainZntCor11::LoadCompanyInfo(companyId, s.cnSys);

    try {
        s.cnMaster = db::openDataFile(s.strMasterDb, db::FileKind::Masters);
        s.cnYear = db::openDataFile(s.strYearDb, db::FileKind::Year);
        s.cnSet = db::openDataFile(s.strSetDb, db::FileKind::Settings);
        // Of the five files, this is the one that is asked to be created when it is missing.
        s.cnWork = db::openDataFile(s.strWorkDb, db::FileKind::Work, db::OpenMode::CreateIfMissing);
        s.cnFrmt = db::openDataFile(s.strFrmtDb, db::FileKind::Margins);

        s.strLocFldr =
            db::scalar(s.cnSet,
                       QStringLiteral("SELECT LocFldr FROM PrintSet WHERE NewId = ? ORDER BY PrintSetId"),
                       {companyId})
                .toString();
        // The table need not exist in each masters file, so its absence is no error. Rows without
        // a valid company id, that is NULL, 0 or negative, are given the id of this company.
        if (tableExists(s.cnMaster, QStringLiteral("PrtyWRate"))) {
            db::Transaction tx(s.cnMaster);
            db::exec(s.cnMaster,
                     QStringLiteral("UPDATE PrtyWRate SET NewId = ? WHERE NewId <= 0 OR NewId IS NULL"),
                     {companyId});
            tx.commit();
        }
        CompanyDefaults::EnsureFixedAccounts(s.cnMaster, companyId, yearId);
        CompanyDefaults::SetUpcDefaults(s.cnMaster);
        CompanyDefaults::EnsureDefaultGroups(s.cnMaster, companyId, yearId);
        {
            db::Transaction tx(s.cnSet);
            // There is no WHERE: every row of this company's own settings file takes its id.
            db::exec(s.cnSet, QStringLiteral("UPDATE FormDef1 SET NewId = ?"), {companyId});
            tx.commit();
        }
        const QString settings =
            db::scalar(s.cnSys, QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = ?"), {companyId})
                .toString();
        // Positions count from 1 and may lie beyond the padded six; a missing one gives 0.
        s.intBillCopies = positionValue(settings, 48);
        s.intTaxPickUp = positionValue(settings, 25);
        CompanyDefaults::EnsureSalesFormDef(s.cnSet, companyId);
        // What an older build left in the year that only the masters can put right.
        YearMasterSteps::runDue(s.cnYear, s.cnMaster, s.intTaxPickUp);
        // The company's files are read by now, so SQLite has rolled back what a killed save left.
        db::removeStaleSuperJournals(folder);
    } catch (...) {
        // Catches everything, closes by path whatever was opened so far, and passes the error on
        // to the caller.
        closeCompanyFiles();
        clearOpenYear();
        throw;
    }
    return OpenResult::Opened;
}

// The ids are zeroed last, after the files are closed.
void closeYear()
{
    Globals& s = g();
    s.intLoggedIn = 0;
    s.intUserId = 0;
    SubMainZntCor11::InitGlobals();
    closeCompanyFiles();
    s.intCompId = 0;
    s.intYearId = 0;
}

} // namespace YearSession
