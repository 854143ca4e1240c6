/*
 * Joins a relative path onto the folder named by ZENTAVO_SOURCE_DIR; an unset or empty variable
 * aborts.
 */
#include "TestPaths.h"

#include <QDir>
#include <QTest>

QString TestPaths::source(const QString& relative)
{
    const QString root = qEnvironmentVariable("ZENTAVO_SOURCE_DIR");
    if (root.isEmpty())
        qFatal("ZENTAVO_SOURCE_DIR is not set: run the tests through ctest");
    return QDir(root).filePath(relative);
}
