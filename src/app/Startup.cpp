#include "Startup.h"

#include "AppPaths.h"
#include "Globals.h"
#include "SubMainZntCor11.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// The application id an SQLite file keeps in its header (bytes 68 to 71, big-endian), read
// without opening the file as a database; -1 when the file is missing or no SQLite file.
qint64 shippedHeaderStamp(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return -1;
    return (qint64(quint8(head[68])) << 24) | (qint64(quint8(head[69])) << 16) |
           (qint64(quint8(head[70])) << 8) | qint64(quint8(head[71]));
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
        if (shippedHeaderStamp(path) == stamp)
            continue;
        db::writeFreshFile(path, kind);
        // PRAGMA values cannot be bound; the stamp is our own number.
        db::exec(db::open(path), QStringLiteral("PRAGMA application_id = %1").arg(stamp));
        db::close(path);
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
