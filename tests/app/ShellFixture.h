// A data and program folder for each test, with the system files, the shipped templates and the
// provisioned working templates in place, as a first start leaves them.
//
// The folder is made once per test process and copied back for each case (PreparedData): a case
// starts from the same bytes as one made afresh, and nothing a case writes reaches the next. The
// tests of what a first start does make theirs afresh (startFresh).
#pragma once

#include "AppPaths.h"
#include "CompanyStore.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MsgRecorder.h"
#include "PreparedData.h"
#include "Startup.h"
#include "UserStore.h"
#include "YearSession.h"
#include "db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>

namespace ShellFixture {

// The program as a start finds it: no file open, no globals, no settings of the user.
inline void resetProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo"));
    db::closeAll();
    resetGlobals();
    QSettings().clear();
}

// What a start does with the data folder: opens the system files (made when missing) and writes
// the shipped and provisioned templates that are not there yet.
inline void openSystemFiles()
{
    Startup::OpenSystemFiles();
    Startup::WriteShippedTemplates();
    QVERIFY(Startup::ProvisionFiles());
}

// A first start in an empty data folder, every file made in this case.
inline void startFresh()
{
    resetProgram();
    QDir(AppPaths::defaultDataFolder()).removeRecursively();
    openSystemFiles();
}

// The data folder kept under `stage`, then opened as a start opens it. The first case of the
// process makes it: a first start, then `build` (which leaves the program as it likes: its files
// are closed before the folder is kept).
inline void startPrepared(const QString& stage, const std::function<void()>& build = {})
{
    resetProgram();
    const QString folder = AppPaths::defaultDataFolder();
    if (!PreparedData::restore(stage, folder)) {
        openSystemFiles();
        if (build && !QTest::currentTestFailed())
            build();
        if (QTest::currentTestFailed())
            return; // nothing kept: the next case builds it again
        resetProgram();
        PreparedData::keep(stage, folder);
    }
    openSystemFiles();
}

inline void start()
{
    startPrepared(QStringLiteral("shell"));
}

inline void finish()
{
    db::closeAll();
    resetGlobals();
    QSettings().clear();
    // Gone from its place as if removed; the next case's start brings back the prepared folder from it.
    PreparedData::setAside(AppPaths::defaultDataFolder());
}

inline QString dataFile(const QString& name)
{
    return AppPaths::join(g().strDataPath, name);
}

// The main window shown as on a 1366x768 screen (its height less the task bar's); null when it
// was never shown.
// The company "Shree Traders" with the year 1 Apr 2024 to 31 Mar 2025 (company 1, year 1).
inline void makeCompany()
{
    MsgRecorder msgs;
    CompanyStore::createCompany({{QStringLiteral("NewName"), QStringLiteral("Shree Traders")}},
                                QDate(2024, 4, 1), QDate(2025, 3, 31));
}

// That company's year opened, with its users' file, as a login finds it.
inline void openCompany()
{
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    UserStore::OpenSecurity();
}

inline std::unique_ptr<MDIZntCor1> shownOnScreen()
{
    auto w = std::make_unique<MDIZntCor1>();
    w->setGeometry(0, 0, 1366, 740);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

} // namespace ShellFixture
