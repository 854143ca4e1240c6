#include "DataFiles.h"

#include "DbError.h"
#include "Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace db {
namespace {

QSet<QString>& upgradedFiles()
{
    static QSet<QString> s;
    return s;
}

QString companyLetter(FileKind kind)
{
    switch (kind) {
    case FileKind::Masters:
        return QStringLiteral("M");
    case FileKind::Settings:
        return QStringLiteral("X");
    case FileKind::Security:
        return QStringLiteral("S");
    case FileKind::Margins:
        return QStringLiteral("F");
    case FileKind::Extra:
        return QStringLiteral("P");
    default:
        return QString();
    }
}

} // namespace

QString schemaKind(FileKind kind)
{
    switch (kind) {
    case FileKind::System:
        return QStringLiteral("system");
    case FileKind::Provision:
        return QStringLiteral("provision");
    case FileKind::Catalogue:
        return QStringLiteral("catalogue");
    case FileKind::Work:
        return QStringLiteral("work");
    case FileKind::Masters:
        return QStringLiteral("masters");
    case FileKind::Settings:
        return QStringLiteral("settings");
    case FileKind::Security:
        return QStringLiteral("security");
    case FileKind::Margins:
        return QStringLiteral("margins");
    case FileKind::Extra:
        return QStringLiteral("extra");
    case FileKind::Year:
        return QStringLiteral("year");
    }
    return QString();
}

QString fixedFileName(FileKind kind)
{
    switch (kind) {
    case FileKind::System:
        return QStringLiteral("VMSYSDB.MDB");
    case FileKind::Provision:
        return QStringLiteral("Settings.mdb");
    case FileKind::Catalogue:
        return QStringLiteral("VMDATSet1.mdb");
    case FileKind::Work:
        return QStringLiteral("DataWork.mdb");
    default:
        return QString();
    }
}

QString templateFileName(FileKind kind)
{
    switch (kind) {
    case FileKind::Masters:
        return QStringLiteral("VMDATM1.MDB");
    case FileKind::Settings:
        return QStringLiteral("VMDATS.MDB");
    case FileKind::Security:
        return QStringLiteral("VMDATSEC.MDB");
    case FileKind::Margins:
        return QStringLiteral("VMDATFR.MDB");
    case FileKind::Extra:
        return QStringLiteral("VMDATP.MDB");
    case FileKind::Year:
        return QStringLiteral("VMDATF.MDB");
    default:
        return QString();
    }
}

QString companyFileName(FileKind kind, int companyId)
{
    return companyLetter(kind) + QString::number(companyId) + QStringLiteral(".sdb");
}

QString yearFileName(int companyId, int yearId)
{
    return QStringLiteral("T%1_%2.sdb").arg(companyId).arg(yearId);
}

QSqlDatabase openDataFile(const QString& path, FileKind kind, OpenMode mode)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const bool created = !QFileInfo::exists(path);
    QSqlDatabase cn = open(path, mode);
    if (created || !upgradedFiles().contains(key)) {
        try {
            applySchema(cn, schemaKind(kind), created);
        } catch (const DbError&) {
            if (created) { // leave no empty file behind that a later open would take as made
                close(path);
                QFile::remove(path);
            }
            throw;
        }
        upgradedFiles().insert(key);
    }
    return cn;
}

void writeFreshFile(const QString& path, FileKind kind)
{
    close(path);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw DbError(QStringLiteral("The file '%1' cannot be replaced.").arg(path), 0, QString(),
                      QStringLiteral("Zentavo"));
    upgradedFiles().remove(QFileInfo(path).absoluteFilePath());
    openDataFile(path, kind, OpenMode::CreateIfMissing);
    close(path);
}

} // namespace db
