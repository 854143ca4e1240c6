#include "BenchYear.h"

#include <QDir>
#include <QFile>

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
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return;
    for (const QString& n : m_names) {
        QFile::remove(QDir(m_folder).filePath(n));
        QFile::copy(m_t.path(n), QDir(m_folder).filePath(n));
    }
}

} // namespace BenchYear
