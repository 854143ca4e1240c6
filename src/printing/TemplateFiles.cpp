// Finding a report template file. A print looks its template up every time (a shop may have put a
// customised one in the program folder meanwhile), so a look-up reads as little as it can: it
// makes no folder, and it lists a folder only when the exact name is not there.
#include "TemplateFiles.h"

#include "AppPaths.h"
#include "SourceTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace Printing {
namespace {

QStringList& templateFilesOverride()
{
    static QStringList folders;
    return folders;
}

// The names of a folder's entries that may be files, unsorted, hidden ones left out; the caller
// checks that a name it wants is a file. On Unix they are read straight from the directory: a
// print lists the program folder every time, and an iterator that makes a file information object
// for each entry takes several times as long as the read.
template <typename Each> void templateFilesEachName(const QString& folder, Each&& each)
{
#ifdef Q_OS_UNIX
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()),
                                                  ::closedir);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get()))
        if (entry->d_name[0] != '.')
            each(QFile::decodeName(entry->d_name));
#else
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext())
        each(it.nextFileInfo().fileName());
#endif
}

} // namespace

QStringList templateFolders()
{
    // Looked in, never written to: a program folder not made yet holds no template.
    QStringList folders{AppPaths::programFolderPath()};
    if (!templateFilesOverride().isEmpty())
        return folders + templateFilesOverride();
    folders << QDir(QCoreApplication::applicationDirPath())
                   .filePath(QStringLiteral("../share/zentavo/templates"));
    if (const QString source = sourceTemplateFolder(); !source.isEmpty())
        folders << source;
    return folders;
}

void setTemplateFolders(const QStringList& folders)
{
    templateFilesOverride() = folders;
}

QString findTemplateIn(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact;
    // Template names come from settings written on another system: match without case, among the
    // files a sorted listing of the folder gives.
    QString found;
    int matches = 0;
    templateFilesEachName(folder, [&](const QString& entry) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0 || !QFileInfo(dir.filePath(entry)).isFile())
            return;
        if (++matches == 1)
            found = dir.filePath(entry);
    });
    if (matches < 2)
        return found;
    // Names that differ only in case (a folder copied from another system twice): the one first in
    // the folder's sorted listing, as ever.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return found;
}

QString findTemplate(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    QFileInfo whole(trimmed);
    if (whole.isAbsolute())
        return whole.isFile() ? whole.filePath() : QString();
    for (const QString& folder : templateFolders())
        if (const QString path = findTemplateIn(folder, trimmed); !path.isEmpty())
            return path;
    return {};
}

} // namespace Printing
