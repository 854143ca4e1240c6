/*
 * Works out the period of a further financial year, checks it against the company's existing
 * years, and creates or replaces the year's data file. generate drives it: overlappingYear decides
 * between refusing, overwriting and creating, keepAside saves a file about to be replaced, and
 * copyTemplateTo puts a fresh one in its place. Refusals come back as text in the Result, while
 * file and database failures are thrown, so a caller has to handle both.
 */
#include "YearGeneration.h"

#include "AppPaths.h"
#include "LibFun01.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace YearGeneration {
namespace {

// File trouble is thrown as a DbError so that callers catch it together with database errors.
db::DbError generationFileError(const QString& text)
{
    return db::DbError(text, 0, QString(), QStringLiteral("Zentavo"));
}

// The template copied beside the target under a temporary name, then put in its place, so that
// no half-copied file ever carries a year's name.
void copyTemplateTo(const QString& target)
{
    const QString source = yearTemplatePath();
    if (!QFileInfo::exists(source))
        throw generationFileError(QStringLiteral("The year template '%1' is missing.").arg(source));
    const QString part = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a part file left by an interrupted run would block the
    // copy.
    QFile::remove(part);
    if (!QFile::copy(source, part))
        throw generationFileError(
            QStringLiteral("The template '%1' cannot be copied to '%2'.").arg(source, part));
    // The copy takes over the template's permissions; a read-only template would otherwise give a
    // year file that cannot be written.
    QFile(part).setPermissions(QFile(part).permissions() | QFileDevice::WriteOwner);
    // Connections to the target are closed first, since Windows refuses to remove a file that is
    // open. The removal is needed because QFile::rename does not replace an existing file.
    db::close(target);
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(part);
        throw generationFileError(QStringLiteral("The file '%1' cannot be replaced.").arg(target));
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        throw generationFileError(QStringLiteral("The file '%1' cannot be written.").arg(target));
    }
}

// A copy of a file about to be replaced, beside it, named by the time.
QString keepAside(const QString& path)
{
    db::close(path);
    const QString backup = path + QStringLiteral(".") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) +
                           QStringLiteral(".bak");
    QFile::remove(backup);
    if (!QFile::copy(path, backup))
        throw generationFileError(QStringLiteral("The file '%1' cannot be backed up.").arg(path));
    return backup;
}

} // namespace

QString yearTemplatePath()
{
    return AppPaths::join(AppPaths::programFolder(), db::templateFileName(db::FileKind::Year));
}

// The next year's own first day, which makes a year of one day the shortest on offer.
QDate earliestClose(const QDate& yearTo)
{
    return yearTo.addDays(1);
}

// The same day newPeriod uses when no closing day is given.
QDate latestClose(const QDate& yearTo)
{
    return yearTo.addYears(1);
}

// From an open year of 2023-04-01 to 2024-03-31, Next gives 2024-04-01 to 2025-03-31 and Previous
// gives 2022-04-01 to 2023-03-31. closeOn affects Next alone and is not checked here; generate
// refuses a period that ends before it starts.
Period newPeriod(Direction direction, const QDate& yearFrom, const QDate& yearTo, const QDate& closeOn)
{
    if (direction == Direction::Previous)
        return {yearFrom.addYears(-1), yearTo.addYears(-1)};
    return {yearTo.addDays(1), closeOn.isValid() ? closeOn : yearTo.addYears(1)};
}

// A yearId of 0 means no overlap. ISO dates sort as text, so string comparison is enough: a year
// ending 2024-03-31 does not meet a period starting 2024-04-01, but one ending that day does.
// samePeriod speaks for the one year returned.
Existing overlappingYear(const QSqlDatabase& sys, int companyId, const Period& period)
{
    Existing e;
    // Any year that shares a day with the period: one that starts or ends inside it, and one that
    // encloses it.
    QSqlQuery q =
        db::exec(sys,
                 QStringLiteral("SELECT OldId, OldFrDt, OldToDt, DbName FROM OldMst WHERE NewId = ? AND "
                                "substr(OldFrDt, 1, 10) <= ? AND substr(OldToDt, 1, 10) >= ? "
                                "ORDER BY OldId LIMIT 1"),
                 {companyId, period.to.toString(Qt::ISODate), period.from.toString(Qt::ISODate)});
    if (!q.next())
        return e;
    e.yearId = q.value(0).toInt();
    e.from = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
    e.to = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
    e.fileName = QFileInfo(q.value(3).toString().trimmed()).fileName();
    e.samePeriod = e.from == period.from && e.to == period.to;
    return e;
}

// useExistingFile is asked only on the path that makes a new year, and only when a file already
// bears the new name; an empty function counts as a no.
Result generate(const YearEnd::OpenYear& open, const Request& request,
                const std::function<bool()>& useExistingFile)
{
    Result r;
    const Period& p = request.period;
    if (!p.from.isValid() || !p.to.isValid() || p.to < p.from) {
        r.refusal = kNegativePeriod;
        r.refusalTitle = QStringLiteral("Validation message");
        return r;
    }
    const Existing existing = overlappingYear(open.sys, open.companyId, p);
    if (existing.yearId != 0) {
        // Overwriting needs the option, exactly equal dates and a stored file name; an overlap
        // lacking any of these is refused.
        if (!(request.overwrite && existing.samePeriod) || existing.fileName.isEmpty()) {
            r.refusal = kAlreadyGenerated;
            r.refusalTitle = QStringLiteral("Validation Message");
            return r;
        }
        // Checked before any file is touched, because replacing the file would close the
        // connection the program is working on.
        if (existing.yearId == open.yearId) {
            r.refusal = kOpenYearOverwrite;
            r.refusalTitle = QStringLiteral("Validation Message");
            return r;
        }
        // The year keeps its row; only its file starts again from the template.
        r.yearId = existing.yearId;
        r.path = AppPaths::join(open.dataFolder, existing.fileName);
        if (QFileInfo::exists(r.path))
            r.backup = keepAside(r.path);
        copyTemplateTo(r.path);
        return r;
    }

    // Begun before the id is read, so choosing the id and inserting its row belong to one
    // transaction.
    db::Transaction tx(open.sys);
    r.yearId = int(LibFun01::GetNextId(open.sys, QStringLiteral("SELECT MAX(OldId) FROM OldMst"),
                                       QStringLiteral("frmGenYear")));
    const QString name = db::yearFileName(open.companyId, r.yearId);
    r.path = AppPaths::join(open.dataFolder, name);
    // True only once the template copy is in place, so the cleanup below never deletes an existing
    // file the user chose to keep.
    bool made = false;
    try {
        if (QFileInfo::exists(r.path) && useExistingFile && useExistingFile()) {
            r.kept = true;
        } else {
            if (QFileInfo::exists(r.path))
                r.backup = keepAside(r.path);
            copyTemplateTo(r.path);
            made = true;
        }
        db::exec(open.sys,
                 QStringLiteral("INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1) "
                                "VALUES (?, ?, ?, ?, ?, '00')"),
                 {r.yearId, open.companyId, p.from.toString(Qt::ISODate), p.to.toString(Qt::ISODate), name});
        // The commit is inside the try so that a failed commit also takes the new file away.
        tx.commit();
    } catch (...) {
        if (made) {
            // Order matters: the connection is closed so the file can be removed, and the removal
            // frees the name for the backup to return to.
            db::close(r.path);
            QFile::remove(r.path);
            // A file this run kept aside goes back under its name.
            if (!r.backup.isEmpty())
                QFile::rename(r.backup, r.path);
        }
        throw;
    }
    return r;
}

QString helpText()
{
    // Neighbouring string literals join into one, so an entry ends at its comma; a forgotten comma
    // would run two help lines together.
    static const char* const lines[] = {
        " Thid Module Generates either Next or Previous financial year.",
        " 1.Can generate Next Financial Year.",
        " 2.Can generate Previuos Financial Year.",
        " 3.You can carry current year Closing Balance as Opening balance of next year.",
        " 4.You can carry current year Closing Stock as Opening Stock of next year.",
        "",
        "'Generate Next Financial Year' option will generate next financial year.",
        "'Generate Previous Financial Year' option will generate previous financial year.",
        "If overwrite existing option is not checked and year is already generated then message of 'Year "
        "already generated' will be displayed.",
        "otherwise selected option year will be generated.",
        "if Overwrite existing is checked and year is already generated then existing data for new year will "
        "be lost if exist.",
        "",
        "Carry Balances/Stock is enabled only for 'Generate Next Financial Year' option",
        "Carry Account Balances: Closing account balance of current year is carried as opening account "
        "balance of next financial year.",
        "Carry Product Stock : Closing product stock of current year is carried as opening product stock of "
        "next financial year.",
    };
    QStringList text;
    for (const char* line : lines)
        text << QString::fromLatin1(line);
    return text.join(QLatin1Char('\n'));
}

} // namespace YearGeneration
