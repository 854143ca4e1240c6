// Whether a master row is still named by the documents of any financial year of the company.
//
// A unit, term, field or product may be deleted only when no year of the company uses it: the
// years are the company's rows of OldMst in the system database, each year's file named by
// OldMst.DbName in the data folder. A year file that cannot be opened refuses the delete, since
// its use cannot be ruled out.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace PrdYearUse {

// One place a row can be named: a column of a year-file table.
struct Probe
{
    QString table;
    QString column;
};

struct Result
{
    bool used = false;
    QString missingFile; // the DbName of a year file that could not be read; empty when all were
    bool refused() const { return used || !missingFile.isEmpty(); }
};

// The file names (OldMst.DbName, trimmed) of the company's years, in year order.
QStringList yearFiles(const QSqlDatabase& cnSys, int companyId);

// Looks for key in every probe of every year file of the company. A probe whose table a year file
// lacks is skipped. Stops at the first use or the first file that cannot be opened. Files opened
// here are closed again; the open year's file stays open.
Result findUse(const QSqlDatabase& cnSys, const QString& dataFolder, int companyId,
               const QList<Probe>& probes, qint64 key);

// findUse for the open company (g().cnSys, g().strDataPath, g().intCompId). Without a system
// database (no company open) no year is looked at.
Result findUseInYears(const QList<Probe>& probes, qint64 key);

// The message for a year file that could not be read: "File <name> not found", critical icon,
// caption "validation Message".
void reportMissingFile(const QString& fileName);

} // namespace PrdYearUse
