/*
 * Gathers the open company and year from the program's globals into a plain value, and finds the
 * year that follows it. A missing next year is reported in the result's problem text, so callers
 * must test found() before using the connection.
 */
#include "YearEndFiles.h"

#include "AppPaths.h"
#include "Globals.h"
#include "db/DataFiles.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace YearEnd {

OpenYear OpenYear::current()
{
    const Globals& s = g();
    OpenYear o;
    o.companyId = s.intCompId;
    o.yearId = s.intYearId;
    o.locId = s.intLocId;
    o.userId = s.intUserId;
    o.from = s.dtYearFrom;
    o.to = s.dtYearTo;
    o.dataFolder = s.strDataPath;
    // Copying a QSqlDatabase copies a handle: these members share the globals' connections and do
    // not open new ones.
    o.sys = s.cnSys;
    o.masters = s.cnMaster;
    o.year = s.cnYear;
    o.settings = s.cnSet;
    return o;
}

NextYear findNextYear(const OpenYear& open)
{
    // A year ending 2024-03-31 looks for one starting 2024-04-01. Just the first ten characters of
    // the stored date are compared, so a time after it does no harm.
    NextYear next;
    QSqlQuery q =
        db::exec(open.sys,
                 QStringLiteral("SELECT OldId, OldFrDt, OldToDt, DbName FROM OldMst WHERE NewId = ? AND "
                                "substr(OldFrDt, 1, 10) = ? ORDER BY OldId LIMIT 1"),
                 {open.companyId, open.to.addDays(1).toString(Qt::ISODate)});
    if (!q.next()) {
        next.problem = kNotGenerated;
        next.problemTitle = QStringLiteral("Validation Message");
        return next;
    }
    next.yearId = q.value(0).toInt();
    next.from = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
    next.to = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
    // Only a plain file name is taken from the stored name: year files live in the data folder.
    const QString name = QFileInfo(q.value(3).toString().trimmed()).fileName();
    next.path = AppPaths::join(open.dataFolder, name);
    // An empty name is tested by itself, because the path would then name no file of its own. On
    // this return the id, dates and path are already filled, though found() is false.
    if (name.isEmpty() || !QFileInfo::exists(next.path)) {
        next.problem = QString(kFileMissing).arg(name);
        next.problemTitle = QStringLiteral("File search message");
        return next;
    }
    next.cn = db::openDataFile(next.path, db::FileKind::Year);
    return next;
}

} // namespace YearEnd
