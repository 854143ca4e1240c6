#include "PrdYearUse.h"

#include "Globals.h"
#include "Msg.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QDir>
#include <QFileInfo>

namespace PrdYearUse {

QStringList yearFiles(const QSqlDatabase& cnSys, int companyId)
{
    QStringList names;
    QSqlQuery q =
        db::exec(cnSys, QStringLiteral("SELECT DbName FROM OldMst WHERE NewId = ? ORDER BY OldFrDt, OldId"),
                 {companyId});
    while (q.next())
        names << q.value(0).toString().trimmed();
    return names;
}

namespace {

bool tableExists(const QSqlDatabase& cn, const QString& table)
{
    return db::exists(
        cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {table});
}

} // namespace

Result findUse(const QSqlDatabase& cnSys, const QString& dataFolder, int companyId,
               const QList<Probe>& probes, qint64 key)
{
    Result result;
    for (const QString& name : yearFiles(cnSys, companyId)) {
        const QString path = QDir(dataFolder).filePath(name);
        if (name.isEmpty() || !QFileInfo::exists(path)) {
            result.missingFile = name;
            return result;
        }
        const bool wasOpen = db::isOpen(path);
        try {
            const QSqlDatabase cn = db::openDataFile(path, db::FileKind::Year);
            for (const Probe& p : probes) {
                if (!tableExists(cn, p.table))
                    continue;
                // Identifiers come from the probes the code declares, never from input.
                if (db::exists(cn,
                               QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(p.table, p.column),
                               {key})) {
                    result.used = true;
                    break;
                }
            }
        } catch (const db::DbError&) {
            result.missingFile = name;
        }
        if (!wasOpen)
            db::close(path);
        if (result.refused())
            return result;
    }
    return result;
}

Result findUseInYears(const QList<Probe>& probes, qint64 key)
{
    if (!g().cnSys.isValid())
        return {};
    return findUse(g().cnSys, g().strDataPath, g().intCompId, probes, key);
}

void reportMissingFile(const QString& fileName)
{
    Msg::show(QStringLiteral("File ") + fileName + QStringLiteral(" not found"), Msg::Icon::Critical,
              QStringLiteral("validation Message"));
}

} // namespace PrdYearUse
