// A fresh data and program folder for each test, with the system files, the shipped templates
// and the provisioned working templates in place, as a first start leaves them.
#pragma once

#include "AppPaths.h"
#include "Globals.h"
#include "Startup.h"
#include "db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTest>

namespace ShellFixture {

inline void start()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo"));
    db::closeAll();
    resetGlobals();
    QSettings().clear();
    QDir(AppPaths::defaultDataFolder()).removeRecursively();
    Startup::OpenSystemFiles();
    Startup::WriteShippedTemplates();
    QVERIFY(Startup::ProvisionFiles());
}

inline void finish()
{
    db::closeAll();
    resetGlobals();
    QSettings().clear();
    QDir(AppPaths::defaultDataFolder()).removeRecursively();
}

inline QString dataFile(const QString& name)
{
    return AppPaths::join(g().strDataPath, name);
}

} // namespace ShellFixture
