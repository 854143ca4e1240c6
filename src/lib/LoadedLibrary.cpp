/*
 * Loads shared libraries on demand and finds functions in them; one mutex-guarded table, shared by
 * the whole process, holds a QLibrary per name.
 */
#include "LoadedLibrary.h"

#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace LoadedLibrary {

QLibrary* load(const char* soname)
{
    static QMutex lock;
    static QHash<QByteArray, QLibrary*> loaded; // kept until the process ends, as its calls may be
    const QMutexLocker locked(&lock);
    const QByteArray name(soname);
    if (QLibrary* library = loaded.value(name))
        return library->isLoaded() ? library : nullptr;
    auto* library = new QLibrary(QString::fromLatin1(name));
    library->load();
    // A failed load is stored too, so later calls give nullptr without trying again.
    loaded.insert(name, library);
    return library->isLoaded() ? library : nullptr;
}

Address address(QLibrary* library, const char* name)
{
    return library ? library->resolve(name) : nullptr;
}

} // namespace LoadedLibrary
