#include "TestDb.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

// A new data file of each kind, made from the schema once per test process: a fixture's file of
// that kind is a copy of it, the same bytes the schema would write again (the scripts are the
// program's own, fixed in the build). Making a masters or year file runs a few hundred statements
// and checking one against the schema nearly as many; copying one takes a fraction of a millisecond.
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
    db::writeFreshFile(path, kind);
    made.insert(int(kind), path);
    return path;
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
    if (QFileInfo::exists(target) || kind == db::FileKind::Work)
        return db::openDataFile(target, kind, db::OpenMode::CreateIfMissing);
    if (!QFile::copy(testDbFreshFile(kind), target))
        qFatal("TestDb: cannot copy a new data file to %s", qPrintable(target));
    // The copy holds what the schema wrote, so it is opened without the schema's check (as long as
    // making it anew would take); the program's own open checks it where it meets the file. The
    // work file is opened by the program's open, which also remakes it when it goes missing.
    return db::open(target, db::OpenMode::CreateIfMissing);
}

QSqlDatabase TestDb::plain(const QString& fileName, const QStringList& statements)
{
    QSqlDatabase cn = db::open(path(fileName), db::OpenMode::CreateIfMissing);
    for (const QString& sql : statements)
        db::exec(cn, sql);
    return cn;
}
