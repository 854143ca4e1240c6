#include "BenchYear.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BenchYear {

int documents()
{
    const int docs = qEnvironmentVariableIntValue("ZENTAVO_BENCH_DOCS");
    return docs > 0 ? docs : kSmallDocuments;
}

Cache::Cache(TestDb& t, const QString& key, int docs, const QStringList& names) : m_t(t), m_names(names)
{
    const QString root = qEnvironmentVariable("ZENTAVO_BENCH_CACHE");
    if (root.isEmpty())
        return;
    m_folder = QDir(root).filePath(QStringLiteral("%1-%2").arg(key).arg(docs));
    m_hit = true;
    for (const QString& n : m_names)
        m_hit = m_hit && QFile::exists(QDir(m_folder).filePath(n));
    if (!m_hit)
        return;
    for (const QString& n : m_names)
        QFile::copy(QDir(m_folder).filePath(n), m_t.path(n));
}

void Cache::keep() const
{
    // Written beside the folder and renamed into place whole: a benchmark started meanwhile in
    // another process finds the year complete or not at all.
    if (m_folder.isEmpty())
        return;
    const QString part = m_folder + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid());
    if (QFileInfo::exists(m_folder)) { // an incomplete year goes aside first
        QDir().rename(m_folder, part + QStringLiteral("-old"));
        QDir(part + QStringLiteral("-old")).removeRecursively();
    }
    if (!QDir().mkpath(part))
        return;
    for (const QString& n : m_names)
        QFile::copy(m_t.path(n), QDir(part).filePath(n));
    if (!QDir().rename(part, m_folder))
        QDir(part).removeRecursively();
}

} // namespace BenchYear
