#include "TestDb.h"

#include "db/Connection.h"
#include "db/Query.h"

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
    return db::openDataFile(path(fileName), kind, db::OpenMode::CreateIfMissing);
}

QSqlDatabase TestDb::plain(const QString& fileName, const QStringList& statements)
{
    QSqlDatabase cn = db::open(path(fileName), db::OpenMode::CreateIfMissing);
    for (const QString& sql : statements)
        db::exec(cn, sql);
    return cn;
}
