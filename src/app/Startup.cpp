#include "Startup.h"

#include "AppPaths.h"
#include "Globals.h"
#include "SubMainZntCor11.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace Startup {

void OpenSystemFiles()
{
    SubMainZntCor11::InitGlobals();
    Globals& s = g();
    using db::FileKind;
    using db::OpenMode;
    db::openDataFile(s.strSettingsDb, FileKind::Provision, OpenMode::CreateIfMissing);
    s.cnSys = db::openDataFile(s.strSysDb, FileKind::System, OpenMode::CreateIfMissing);
    s.cnSet1 = db::openDataFile(s.strSet1Db, FileKind::Catalogue, OpenMode::CreateIfMissing);
    s.cnWork = db::openDataFile(s.strWorkDb, FileKind::Work, OpenMode::CreateIfMissing);
}

QString shippedName(const QString& templateName)
{
    return QFileInfo(templateName).completeBaseName() + QStringLiteral(".dist");
}

void WriteShippedTemplates()
{
    using db::FileKind;
    for (const FileKind kind : {FileKind::Masters, FileKind::Settings, FileKind::Security, FileKind::Margins,
                                FileKind::Extra, FileKind::Year}) {
        db::writeFreshFile(AppPaths::join(AppPaths::programFolder(), shippedName(db::templateFileName(kind))),
                           kind);
    }
}

bool ProvisionFiles()
{
    const QSqlDatabase cn =
        db::openDataFile(g().strSettingsDb, db::FileKind::Provision, db::OpenMode::CreateIfMissing);
    QSqlQuery q = db::exec(
        cn, QStringLiteral("SELECT FrFile, ToFile, Ext1 FROM Files WHERE MdlId = 16 AND FileType = '1'"));
    bool any = false;
    const QString folder = AppPaths::programFolder();
    while (q.next()) {
        any = true;
        if (q.value(2).toString() != QLatin1String("0"))
            continue;
        // Only plain names: the list never reaches outside the program folder.
        const QString from = AppPaths::join(folder, QFileInfo(q.value(0).toString().trimmed()).fileName());
        const QString to = AppPaths::join(folder, QFileInfo(q.value(1).toString().trimmed()).fileName());
        if (QFileInfo::exists(to))
            continue;
        if (!QFile::copy(from, to))
            throw db::DbError(QStringLiteral("The file '%1' cannot be copied to '%2'.").arg(from, to), 0,
                              QString(), QStringLiteral("Zentavo"));
        QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
    }
    return any;
}

} // namespace Startup
