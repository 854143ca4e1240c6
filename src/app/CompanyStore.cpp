/*
 * Keeps the companies (NewMst) and their years (OldMst) in the system database in step with the
 * data files on disk. createCompany picks free ids, inserts the rows in an open transaction,
 * copies and fills the template files and commits last; on an error it removes the files it
 * copied. Deleting goes the other way round: the rows are committed first and the year files
 * removed after that. In both directions a file without a row may be left, and createCompany steps
 * past such names. companyFields() drives the insert, the loading and the saving, so they agree on
 * columns and lengths.
 */
#include "CompanyStore.h"

#include "AppPaths.h"
#include "CompanyDefaults.h"
#include "Globals.h"
#include "LibFun01.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace CompanyStore {
namespace {

// Year, month and day in this order make the stored texts sort by date, which listCompanies relies
// on in its ORDER BY.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Gives a file problem the same type as a database error, so that a caller handles both with one
// catch.
db::DbError fileError(const QString& text)
{
    return db::DbError(text, 0, QString(), QStringLiteral("Zentavo"));
}

// Masters tables whose template rows take the new company's id.
const QStringList kMastersCompanyTables{
    QStringLiteral("ActMst"),    QStringLiteral("ActGrpMst"), QStringLiteral("PrdCaption"),
    QStringLiteral("PrdFld"),    QStringLiteral("PrdMst"),    QStringLiteral("PrdGrpMst"),
    QStringLiteral("PrdGrpMn"),  QStringLiteral("PrdMst1"),   QStringLiteral("PrdMst2"),
    QStringLiteral("PrdMst3"),   QStringLiteral("PrdMst4"),   QStringLiteral("PrdMst5"),
    QStringLiteral("PrtyWRate"), QStringLiteral("MsgMst")};

bool tableExists(const QSqlDatabase& cn, const QString& table)
{
    return db::exists(cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                      {table});
}

// The file a template becomes for a company and year; empty for a name that is no template.
QString targetOf(const QString& templateName, int companyId, const QString& yearFile)
{
    using db::FileKind;
    // Stored names are matched whatever their case or outer blanks, provided that templateFileName
    // gives capitals.
    const QString upper = templateName.trimmed().toUpper();
    for (const FileKind kind :
         {FileKind::Masters, FileKind::Settings, FileKind::Security, FileKind::Margins, FileKind::Extra}) {
        if (upper == db::templateFileName(kind))
            return db::companyFileName(kind, companyId);
    }
    // The year file stands apart because its name depends on the year id too, so the caller passes
    // it in ready made.
    if (upper == db::templateFileName(FileKind::Year))
        return yearFile;
    return QString();
}

// Only a plain file name is taken from a stored DbName, never a path.
QString safeFileName(const QString& stored)
{
    // A stored ../old/Y1.mdb becomes Y1.mdb in the data folder. A text ending in a slash becomes
    // empty, which the callers treat as no file.
    return QFileInfo(stored.trimmed()).fileName();
}

// Typed text as stored: an untouched box is empty text, not Null.
QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void removeFiles(const QStringList& paths)
{
    for (const QString& p : paths) {
        // Closed first, since Windows does not delete an open file.
        db::close(p);
        QFile::remove(p);
    }
}

} // namespace

// Each entry holds the NewMst column, the object name of its box, the caption and the greatest
// length. The order is the order of the boxes, and NewROAdd1 begins the second column in
// CompanyFieldsBox. An empty caption makes a box without a label, as for a second address line.
// The column names go straight into SQL text, so they must be valid as they stand.
const QList<CompanyField>& companyFields()
{
    static const QList<CompanyField> fields{
        {"NewName", "txtname", "Name", 50},
        {"NewSName", "txtsname", "Short Name", 10},
        {"NewAdd1", "txtaddr", "Address", 100},
        {"NewAdd2", "txtAddr2", "", 100},
        {"NewCity", "txtcity", "City", 30},
        {"NewZip", "txtpin", "Pin Code", 10},
        {"NewState", "txtstate", "State", 50},
        {"NewPhone", "txtphone", "Phone", 50},
        {"NewFax", "txtfax", "Fax", 30},
        {"NewEmail", "txtemail", "Email", 40},
        {"NewURL", "txturl", "URL", 30},
        {"NewROAdd1", "txtregadd", "Registered Office Address", 100},
        {"NewROAdd2", "txtRegAdd2", "", 100},
        {"NewROCity", "txtregcity", "City", 30},
        {"NewROZip", "txtregpin", "Pin Code", 10},
        {"CSTNo", "txtcstno", "CST No.", 50},
        {"SSTNo", "txtmstno", "LST No.", 50},
        {"ExRegNo", "txtexrgno", "Excise Reg No", 50},
        {"ECCNo", "txteccno", "ECC No.", 50},
        {"ExRange", "txtexrange", "Excise Range", 50},
        {"ExDiv", "txtexdiv", "Excise Division", 50},
        {"ExComm", "txtexcomm", "Excise Commisionarate", 50},
    };
    return fields;
}

QDate defaultPeriodFrom(const QDate& today)
{
    // The year begins on 1 April: 15 February 2024 gives 1 April 2023, and 1 April 2024 gives that
    // same day.
    return QDate(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
}

QDate defaultPeriodTo(const QDate& from)
{
    // The end depends only on the year of from, so 1 April 2023 gives 31 March 2024.
    return QDate(from.year() + 1, 3, 31);
}

QDate latestPeriodTo(const QDate& from)
{
    // One year later less a day; from 29 February the next year has no such day, and the
    // day before 1 March is 28 February either way.
    const QDate sameDayNextYear(from.year() + 1, from.month(), from.day());
    // From 1 April 2023 this gives 31 March 2024, and from 1 March 2023 it gives 29 February 2024.
    if (sameDayNextYear.isValid())
        return sameDayNextYear.addDays(-1);
    // Only 29 February gets here: from 29 February 2024 the latest end is 28 February 2025.
    return QDate(from.year() + 1, 2, 28);
}

QString validateNewCompany(const CompanyValues& values, const QDate& from, const QDate& to)
{
    if (values.value(QStringLiteral("NewName")).trimmed().isEmpty())
        return kNameMissing;
    // Invalid dates are caught here, before latestPeriodTo calculates with them. A period of a
    // single day, with both dates equal, is accepted.
    if (!from.isValid() || !to.isValid() || to < from)
        return kToBeforeFrom;
    if (to > latestPeriodTo(from))
        return kPeriodTooLong;
    return QString();
}

Created createCompany(const CompanyValues& values, const QDate& from, const QDate& to)
{
    // Checked again whatever the window did, and before any id is taken or any file is touched.
    const QString problem = validateNewCompany(values, from, to);
    if (!problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());

    Globals& s = g();
    const QSqlDatabase provision =
        db::openDataFile(s.strSettingsDb, db::FileKind::Provision, db::OpenMode::CreateIfMissing);
    QStringList templates;
    {
        // The query has its own block so that it no longer holds a read on the provision file once
        // the names are taken.
        QSqlQuery q = db::exec(
            provision, QStringLiteral("SELECT FrFile FROM Files WHERE MdlId = 12 AND FileType = '1'"));
        while (q.next())
            templates << q.value(0).toString();
    }
    // Without any template there would be rows with no files behind them, so this stops before the
    // system transaction begins.
    if (templates.isEmpty())
        throw SettingsError();

    Created made;
    QStringList copied;
    try {
        // Begun before the ids are read, so that choosing them and inserting the rows belong to
        // one transaction.
        db::Transaction sysTx(s.cnSys);
        made.companyId = int(LibFun01::GetNextId(s.cnSys, QStringLiteral("SELECT MAX(NewId) FROM NewMst"),
                                                 QStringLiteral("frmCompInfo")));
        made.yearId = int(LibFun01::GetNextId(s.cnSys, QStringLiteral("SELECT MAX(OldId) FROM OldMst"),
                                              QStringLiteral("frmCompInfo")));
        made.yearFile = db::yearFileName(made.companyId, made.yearId);
        // Files left at the next ids (a deleted company's, a damaged system file's companies) are
        // never replaced: the ids move on to names that are free.
        const auto takenTarget = [&]() {
            // Gives 0 when the names are free, 1 when a company file is in the way and 2 when the
            // year file is. It reads made by reference and so sees the ids as they move on.
            for (const QString& name : templates) {
                const QString target = targetOf(name, made.companyId, made.yearFile);
                if (!target.isEmpty() && QFileInfo::exists(AppPaths::join(s.strDataPath, target)))
                    return target == made.yearFile ? 2 : 1;
            }
            return 0;
        };
        // If the ids start at 5 and 9 and a file of company 5 exists, the company becomes 6 and
        // the names are tested again. One id grows in each round, and yearFile must be rebuilt
        // before the next test because it contains both.
        for (int taken = takenTarget(); taken != 0; taken = takenTarget()) {
            if (taken == 1)
                ++made.companyId;
            else
                ++made.yearId;
            made.yearFile = db::yearFileName(made.companyId, made.yearId);
        }

        QStringList columns{QStringLiteral("NewId")};
        db::Params params{made.companyId};
        for (const CompanyField& f : companyFields()) {
            columns << QString::fromLatin1(f.column);
            // The text is cut to the field's length even if the box allowed more, and a field
            // missing from values is stored as empty text.
            params << nonNull(values.value(QString::fromLatin1(f.column)).left(f.length));
        }
        columns << QStringLiteral("NewCoType") << QStringLiteral("NewBType") << QStringLiteral("NewRes1")
                << QStringLiteral("NewRes2");
        // In the same order as the columns above. This NewRes1 is a first value only, since
        // CreateDefaultFormDefs overwrites it further down.
        params << QStringLiteral("") << QStringLiteral("") << kNewRes1AtCreation << kNewRes2AtCreation;
        db::exec(s.cnSys, db::insertStatement(QStringLiteral("NewMst"), columns), params);
        db::exec(s.cnSys,
                 QStringLiteral("INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1) "
                                "VALUES (?, ?, ?, ?, ?, '')"),
                 {made.yearId, made.companyId, from.toString(kDateFormat), to.toString(kDateFormat),
                  made.yearFile});

        // The files first: the rows that point at them are committed only once they exist.
        for (const QString& name : templates) {
            const QString target = targetOf(name, made.companyId, made.yearFile);
            // takenTarget skips the same names, so both loops look at the same set of files.
            if (target.isEmpty())
                continue;
            const QString source = AppPaths::join(AppPaths::programFolder(), name.trimmed());
            const QString targetPath = AppPaths::join(s.strDataPath, target);
            // Never over a file this run did not make: it may hold another company's books.
            if (QFileInfo::exists(targetPath))
                throw fileError(QString(kTargetExists).arg(targetPath));
            // QFile::copy does not overwrite either, so a file that appears just after the test
            // above still survives.
            if (!QFile::copy(source, targetPath))
                throw fileError(
                    QStringLiteral("The template '%1' cannot be copied to '%2'.").arg(source, targetPath));
            // The copy takes over the template's permissions, and a read-only template would
            // otherwise give a database nobody can write to.
            QFile(targetPath).setPermissions(QFile(targetPath).permissions() | QFileDevice::WriteOwner);
            // Noted only after a successful copy, so the cleanup below removes nothing that this
            // run did not make.
            copied << targetPath;
        }

        const QString masterPath =
            AppPaths::join(s.strDataPath, db::companyFileName(db::FileKind::Masters, made.companyId));
        const QString setPath =
            AppPaths::join(s.strDataPath, db::companyFileName(db::FileKind::Settings, made.companyId));
        // The handles end with their block, so that no copy is left when the files are closed.
        {
            const QSqlDatabase master = db::openDataFile(masterPath, db::FileKind::Masters);
            db::Transaction tx(master);
            for (const QString& table : kMastersCompanyTables) {
                // The update has no WHERE because the file is a fresh copy whose rows belong to
                // this company alone. A table the template lacks is skipped.
                if (tableExists(master, table))
                    db::exec(master, QStringLiteral("UPDATE %1 SET NewId = ?").arg(table), {made.companyId});
            }
            tx.commit();
        }
        {
            const QSqlDatabase set = db::openDataFile(setPath, db::FileKind::Settings);
            CompanyDefaults::CreateDefaultFormDefs(made.companyId, made.yearId, s.cnSys, set);
        }
        db::close(masterPath);
        db::close(setPath);
        // Last inside the try, so that a failing commit also leads to the removal of the copied
        // files.
        sysTx.commit();
    } catch (...) {
        // sysTx has already gone out of scope here without a commit, so the new rows are not kept.
        // The masters or settings file may still be open at this point, which removeFiles deals
        // with.
        removeFiles(copied);
        s.intCompId = 0;
        s.intYearId = 0;
        throw;
    }
    // No company is selected after either outcome; the caller gets the new ids from made.
    s.intCompId = 0;
    s.intYearId = 0;
    return made;
}

CompanyValues loadCompany(int companyId)
{
    CompanyValues values;
    QSqlQuery q = db::exec(g().cnSys, QStringLiteral("SELECT * FROM NewMst WHERE NewId = ?"), {companyId});
    // An unknown id gives an empty map, whereas a company with blank fields gives a map holding
    // each column.
    if (!q.next())
        return values;
    for (const CompanyField& f : companyFields()) {
        const QString column = QString::fromLatin1(f.column);
        values.insert(column, q.value(column).toString());
    }
    return values;
}

void saveCompany(int companyId, const CompanyValues& values)
{
    QStringList sets;
    db::Params params;
    for (const CompanyField& f : companyFields()) {
        sets << QString::fromLatin1(f.column) + QStringLiteral(" = ?");
        params << nonNull(values.value(QString::fromLatin1(f.column)).left(f.length));
    }
    // Both columns are blanked as at creation, while NewRes1 and NewRes2 keep their values. An
    // unknown company id changes no row and raises no error.
    sets << QStringLiteral("NewCoType = ''") << QStringLiteral("NewBType = ''");
    params << companyId;
    db::Transaction tx(g().cnSys);
    db::exec(g().cnSys,
             QStringLiteral("UPDATE NewMst SET %1 WHERE NewId = ?").arg(sets.join(QStringLiteral(", "))),
             params);
    tx.commit();
}

QList<Company> listCompanies(const QSqlDatabase& sys)
{
    QList<Company> companies;
    QSqlQuery q = db::exec(sys, QStringLiteral("SELECT NewId, NewName FROM NewMst ORDER BY NewName, NewId"));
    // The companies are read to the end before their years are queried one by one. A company
    // without years stays in the list with years empty.
    while (q.next())
        companies << Company{q.value(0).toInt(), q.value(1).toString(), {}};
    for (Company& c : companies) {
        QSqlQuery y = db::exec(
            sys,
            QStringLiteral(
                "SELECT OldId, OldFrDt, OldToDt, DbName FROM OldMst WHERE NewId = ? ORDER BY OldFrDt, OldId"),
            {c.companyId});
        while (y.next()) {
            // Only the first ten characters count, so a stored 2008-04-01 00:00:00 is read as 1
            // April 2008. A text that is no date gives an invalid QDate.
            c.years << Year{
                y.value(0).toInt(), QDate::fromString(y.value(1).toString().left(10), kDateFormat),
                QDate::fromString(y.value(2).toString().left(10), kDateFormat), y.value(3).toString()};
        }
    }
    return companies;
}

QString yearFilePath(int yearId)
{
    const QVariant name =
        db::scalar(g().cnSys, QStringLiteral("SELECT DbName FROM OldMst WHERE OldId = ?"), {yearId});
    const QString file = safeFileName(name.toString());
    // An unknown year and a blank DbName both end here, and callers take the empty path as having
    // no file.
    if (file.isEmpty())
        return QString();
    return AppPaths::join(g().strDataPath, file);
}

namespace {

QStringList removeYearFiles(const QStringList& paths)
{
    QStringList failed;
    for (const QString& p : paths) {
        // A file that is already missing counts as removed; only those that exist and cannot be
        // deleted are returned.
        if (QFileInfo::exists(p) && !QFile::remove(p))
            failed << p;
    }
    return failed;
}

void refuseOpenFile(const QString& path)
{
    // Thrown before any row is deleted, so a refusal changes nothing.
    if (!path.isEmpty() && db::isOpen(path))
        throw fileError(QStringLiteral("The file '%1' is in use and cannot be deleted.").arg(path));
}

} // namespace

QStringList deleteYear(int companyId, int yearId)
{
    // The path has to be read first, because the file name is stored in the row deleted below.
    const QString path = yearFilePath(yearId);
    refuseOpenFile(path);
    db::Transaction tx(g().cnSys);
    db::exec(g().cnSys, QStringLiteral("DELETE FROM OldMst WHERE NewId = ? AND OldId = ?"),
             {companyId, yearId});
    tx.commit();
    // Removed only after the commit, so a failed delete statement costs no file. A file that
    // cannot be removed is returned to the caller, and its name is avoided when a company is
    // created.
    return path.isEmpty() ? QStringList() : removeYearFiles({path});
}

QStringList deleteCompany(int companyId)
{
    QStringList paths;
    {
        QSqlQuery q =
            db::exec(g().cnSys, QStringLiteral("SELECT DbName FROM OldMst WHERE NewId = ?"), {companyId});
        while (q.next()) {
            const QString file = safeFileName(q.value(0).toString());
            if (!file.isEmpty())
                paths << AppPaths::join(g().strDataPath, file);
        }
    }
    // Every year file is tested before the first row goes, so one file in use stops the whole
    // deletion.
    for (const QString& p : paths)
        refuseOpenFile(p);
    // The masters file is tested as a sign that the company is open, but it is not added to paths.
    // Only year files are deleted, and the company's other files stay in the data folder.
    refuseOpenFile(AppPaths::join(g().strDataPath, db::companyFileName(db::FileKind::Masters, companyId)));
    db::Transaction tx(g().cnSys);
    db::exec(g().cnSys, QStringLiteral("DELETE FROM OldMst WHERE NewId = ?"), {companyId});
    db::exec(g().cnSys, QStringLiteral("DELETE FROM NewMst WHERE NewId = ?"), {companyId});
    tx.commit();
    return removeYearFiles(paths);
}

} // namespace CompanyStore
