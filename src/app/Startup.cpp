#include "Startup.h"

#include "AppPaths.h"
#include "Backup.h"
#include "Globals.h"
#include "Msg.h"
#include "SubMainZntCor11.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlQuery>

namespace Startup {
namespace {

// True when the folder holds a company's or a year's file ("M3.sdb", "T3_17.sdb" ...).
bool holdsCompanyFiles(const QString& folder)
{
    static const QRegularExpression companyFile(QStringLiteral(R"(^([MXSFP]\d+|T\d+_?\d+)\.sdb$)"),
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (companyFile.match(name).hasMatch())
            return true;
    return false;
}

} // namespace

void CheckSystemFile(const QString& sysPath, const QString& dataFolder)
{
    const QFileInfo file(sysPath);
    if (file.exists() && file.size() > 0)
        return;
    if (holdsCompanyFiles(dataFolder))
        throw db::DbError(QString(kDamagedSystemFile).arg(QDir::toNativeSeparators(file.absoluteFilePath())),
                          0, QString(), QStringLiteral("Zentavo"));
    // An empty file in a folder without companies holds nothing: it is made afresh, starting rows too.
    if (file.exists() && !QFile::remove(sysPath))
        throw db::DbError(QStringLiteral("The file '%1' cannot be replaced.").arg(sysPath), 0, QString(),
                          QStringLiteral("Zentavo"));
}

void OpenSystemFiles()
{
    SubMainZntCor11::InitGlobals();
    Globals& s = g();
    using db::FileKind;
    using db::OpenMode;
    // A restore killed while it replaced the files is finished before any of them is read.
    Backup::finishInterruptedRestore(s.strDataPath);
    CheckSystemFile(s.strSysDb, s.strDataPath);
    db::openDataFile(s.strSettingsDb, FileKind::Provision, OpenMode::CreateIfMissing);
    s.cnSys = db::openDataFile(s.strSysDb, FileKind::System, OpenMode::CreateIfMissing);
    s.cnSet1 = db::openDataFile(s.strSet1Db, FileKind::Catalogue, OpenMode::CreateIfMissing);
    s.cnWork = db::openDataFile(s.strWorkDb, FileKind::Work, OpenMode::CreateIfMissing);
}

QString shippedName(const QString& templateName)
{
    return QFileInfo(templateName).completeBaseName() + QStringLiteral(".dist");
}

namespace {

// The stamp written beside a shipped template ("VMDATM1.dist.stamp"): the scripts it was made
// from. The template's own header is left to the schema's marks.
QString shippedStampPath(const QString& templatePath)
{
    return templatePath + QStringLiteral(".stamp");
}

// The stamp beside the template; -1 when either is missing or the template is no SQLite file.
qint64 shippedStamp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(16).startsWith(QByteArrayLiteral("SQLite format 3")))
        return -1;
    QFile stamp(shippedStampPath(path));
    if (!stamp.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 value = stamp.readAll().trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

void WriteShippedTemplates()
{
    using db::FileKind;
    for (const FileKind kind : {FileKind::Masters, FileKind::Settings, FileKind::Security, FileKind::Margins,
                                FileKind::Extra, FileKind::Year}) {
        const QString path =
            AppPaths::join(AppPaths::programFolder(), shippedName(db::templateFileName(kind)));
        // A template made from the same scripts is left as it is: an ordinary start writes nothing.
        const int stamp = db::freshFileStamp(db::schemaKind(kind));
        if (shippedStamp(path) == stamp)
            continue;
        QFile::remove(shippedStampPath(path));
        db::writeFreshFile(path, kind);
        QSaveFile out(shippedStampPath(path));
        if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray::number(stamp)) < 0 || !out.commit())
            throw db::DbError(QStringLiteral("The file '%1' cannot be written.").arg(shippedStampPath(path)),
                              0, QString(), QStringLiteral("Zentavo"));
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

bool OpenAtStart()
{
    try {
        OpenSystemFiles();
        WriteShippedTemplates();
        if (!ProvisionFiles()) {
            Msg::show(kProvisionError, Msg::Icon::Critical, kProvisionErrorTitle);
            return false;
        }
    } catch (const db::DbError& e) {
        if (db::isCollision(e))
            Msg::show(db::kCollisionMessage, Msg::Icon::Information, QStringLiteral("Zentavo"));
        else
            Msg::critical(QStringLiteral("The data files cannot be opened.\n\n%1 %2")
                              .arg(e.number())
                              .arg(e.description()),
                          QStringLiteral("Zentavo"));
        return false;
    }
    return true;
}

} // namespace Startup
