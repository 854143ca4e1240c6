#include "TestDb.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "db/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cstdio>

namespace {

// Within a test run the processes share these files as well: ctest names a folder
// (ZENTAVO_FRESH_FILES), emptied before the run's first test, where the first process to make a
// kind leaves it and the others copy it. The name holds the stamp of the kind's scripts, and a file
// goes in under a name of the process's own and is then renamed into place, so no process copies
// half of one. A test program run by hand makes its own.
QString testDbSharedName(db::FileKind kind)
{
    const QString shared = qEnvironmentVariable("ZENTAVO_FRESH_FILES");
    if (shared.isEmpty())
        return {};
    return QDir(shared).filePath(
        QStringLiteral("fresh-%1-%2.sdb").arg(int(kind)).arg(db::freshFileStamp(db::schemaKind(kind))));
}

void testDbShare(const QString& made, const QString& shared)
{
    if (shared.isEmpty() || !QDir().mkpath(QFileInfo(shared).path()))
        return;
    const QString mine = shared + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QFile::remove(mine);
    if (!QFile::copy(made, mine) ||
        std::rename(QFile::encodeName(mine).constData(), QFile::encodeName(shared).constData()) != 0)
        QFile::remove(mine);
}

// A new data file of each kind, made from the schema once per test process (or copied from the
// run's shared folder): a fixture's file of that kind is a copy of it, the same bytes the schema
// would write again (the scripts are the program's own, fixed in the build). Making a masters or
// year file runs a few hundred statements and checking one against the schema nearly as many;
// copying one takes a fraction of a millisecond.
QString testDbFreshFile(db::FileKind kind)
{
    static QTemporaryDir folder; // removed when the process ends
    static QHash<int, QString> made;
    const auto found = made.constFind(int(kind));
    if (found != made.constEnd())
        return *found;
    if (!folder.isValid())
        qFatal("TestDb: no temporary folder for the new data files");
    const QString path = folder.filePath(QStringLiteral("fresh-%1.sdb").arg(int(kind)));
    const QString shared = testDbSharedName(kind);
    if (shared.isEmpty() || !QFile::copy(shared, path)) {
        QFile::remove(path);
        db::writeFreshFile(path, kind);
        testDbShare(path, shared);
    }
    made.insert(int(kind), path);
    return path;
}

// stage -> the kept files' names and bytes.
QHash<QString, QList<QPair<QString, QByteArray>>>& testDbKeptStages()
{
    static QHash<QString, QList<QPair<QString, QByteArray>>> stages;
    return stages;
}

} // namespace

TestDb::TestDb()
{
    Q_ASSERT(m_dir.isValid());
}

TestDb::~TestDb()
{
    db::closeAll();
}

QString TestDb::path(const QString& fileName) const
{
    return m_dir.filePath(fileName);
}

QSqlDatabase TestDb::make(const QString& fileName, db::FileKind kind)
{
    const QString target = path(fileName);
    if (kind != db::FileKind::Work && m_restored.removeOne(fileName))
        return db::open(target, db::OpenMode::CreateIfMissing);
    const bool exists = QFileInfo::exists(target);
    if (!exists && !QFile::copy(testDbFreshFile(kind), target))
        qFatal("TestDb: cannot copy a new data file to %s", qPrintable(target));
    // The work file is opened by the program's open, which also remakes it when it goes missing: a
    // copy of a new one is only checked against the schema there, in a tenth of making it anew.
    if (exists || kind == db::FileKind::Work)
        return db::openDataFile(target, kind, db::OpenMode::CreateIfMissing);
    // The copy holds what the schema wrote, so it is opened without the schema's check (as long as
    // making it anew would take); the program's own open checks it where it meets the file.
    return db::open(target, db::OpenMode::CreateIfMissing);
}

QSqlDatabase TestDb::plain(const QString& fileName, const QStringList& statements)
{
    QSqlDatabase cn = db::open(path(fileName), db::OpenMode::CreateIfMissing);
    for (const QString& sql : statements)
        db::exec(cn, sql);
    return cn;
}

bool TestDb::restoreOrMake(const QString& stage, const QList<StageFile>& files)
{
    QStringList fileNames;
    for (const StageFile& file : files)
        fileNames << file.fileName;
    m_stageFiles.insert(stage, fileNames);
    const bool restored = restore(stage, fileNames);
    for (const StageFile& file : files)
        *file.cn = make(file.fileName, file.kind);
    return restored;
}

bool TestDb::restore(const QString& stage, const QStringList& fileNames)
{
    // A case that made one of the files before the fixture builds on it: neither written back nor
    // kept.
    for (const QString& name : fileNames)
        if (QFileInfo::exists(path(name))) {
            m_ownStages << stage;
            return false;
        }
    const auto kept = testDbKeptStages().constFind(stage);
    if (kept == testDbKeptStages().constEnd())
        return false;
    if (kept->size() != fileNames.size())
        qFatal("TestDb: the stage %s keeps other files", qPrintable(stage));
    for (const auto& [name, bytes] : *kept) {
        QFile f(path(name));
        if (!fileNames.contains(name) || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            f.write(bytes) != bytes.size())
            qFatal("TestDb: cannot write %s back", qPrintable(f.fileName()));
        m_restored << name;
    }
    return true;
}

void TestDb::keep(const QString& stage) const
{
    if (m_ownStages.contains(stage))
        return;
    const auto names = m_stageFiles.constFind(stage);
    if (names == m_stageFiles.constEnd())
        qFatal("TestDb: the stage %s was not made by restoreOrMake", qPrintable(stage));
    QList<QPair<QString, QByteArray>> files;
    for (const QString& name : *names) {
        QFile f(path(name));
        if (QFileInfo::exists(f.fileName() + QStringLiteral("-journal")) || !f.open(QIODevice::ReadOnly))
            qFatal("TestDb: cannot keep %s (a journal beside it, or no file)", qPrintable(f.fileName()));
        files.append({name, f.readAll()});
    }
    testDbKeptStages().insert(stage, files);
}
