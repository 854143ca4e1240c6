/*
 * Checks printed bytes against a stored file, or writes them out when an environment variable
 * names a folder; an empty result means success in both cases, and any other text is the message
 * to show.
 */
#include "GoldenFile.h"

#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GoldenFile {

QString difference(const QByteArray& got, const QString& relative)
{
    const QString out = qEnvironmentVariable("ZENTAVO_GOLDEN_OUT");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        // Just the file name is kept, so prints written to one folder need names that differ.
        QFile file(QDir(out).filePath(QFileInfo(relative).fileName()));
        if (!file.open(QIODevice::WriteOnly) || file.write(got) != got.size())
            return QStringLiteral("cannot write %1").arg(file.fileName());
        return {};
    }
    QFile stored(TestPaths::source(relative));
    if (!stored.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(stored.fileName());
    const QByteArray want = stored.readAll();
    if (got == want)
        return {};
    const QList<QByteArray> wantLines = want.split('\n');
    const QList<QByteArray> gotLines = got.split('\n');
    for (qsizetype i = 0; i < qMax(wantLines.size(), gotLines.size()); ++i) {
        if (wantLines.value(i) != gotLines.value(i) || i >= wantLines.size() || i >= gotLines.size())
            return QStringLiteral("%1, line %2 of %3 stored, %4 now:\n  stored: %5\n  now:    %6")
                .arg(relative)
                .arg(i + 1)
                .arg(wantLines.size())
                .arg(gotLines.size())
                .arg(QString::fromLatin1(wantLines.value(i)), QString::fromLatin1(gotLines.value(i)));
    }
    return QStringLiteral("%1 differs").arg(relative);
}

} // namespace GoldenFile
