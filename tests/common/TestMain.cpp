// The main() of every test program: runs one registered test class, or each in turn when no class
// is named (every class in a process of its own, as ctest runs them).
#include "TestMain.h"

#include "Passwords.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

// The tests' SQLite files are written without waiting for the disk: the default file system of
// SQLite is wrapped so that a sync returns at once. A test checks what a save leaves in the file,
// or what a killed process leaves, never what survives a power cut, and the thousands of fsyncs of
// the company files the tests create were most of the test run's time on a busy disk. Everything
// else runs as in the program: journals, super-journals, locks and what other processes see (the
// OS cache is shared). The program itself keeps SQLite's durable default.
sqlite3_vfs g_testMainVfs;
sqlite3_vfs* g_testMainBaseVfs = nullptr;

// Copies of the base file system's method tables with the sync left out, one per table it hands
// out (a handful: the locking styles).
std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>>& testMainMethods()
{
    // Never freed: connections left open are closed during the process's static destruction, and
    // their files still call through these tables then.
    static auto* methods = new std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>>();
    return *methods;
}

int testMainNoSync(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int testMainOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    const int rc = g_testMainBaseVfs->xOpen(g_testMainBaseVfs, name, file, flags, outFlags);
    if (file->pMethods == nullptr)
        return rc;
    static QBasicMutex lock;
    const QMutexLocker locked(&lock);
    auto& copy = testMainMethods()[file->pMethods];
    if (!copy) {
        copy = std::make_unique<sqlite3_io_methods>(*file->pMethods);
        copy->xSync = &testMainNoSync;
    }
    file->pMethods = copy.get();
    return rc;
}

int testMainDelete(sqlite3_vfs*, const char* name, int /*syncDir*/)
{
    return g_testMainBaseVfs->xDelete(g_testMainBaseVfs, name, 0);
}

void useTestMainVfs()
{
    sqlite3_initialize();
    g_testMainBaseVfs = sqlite3_vfs_find(nullptr);
    g_testMainVfs = *g_testMainBaseVfs;
    g_testMainVfs.zName = "zentavo-tests";
    g_testMainVfs.pNext = nullptr;
    g_testMainVfs.xOpen = &testMainOpen;
    g_testMainVfs.xDelete = &testMainDelete;
    sqlite3_vfs_register(&g_testMainVfs, 1);
}

} // namespace

#if defined(__linux__)
// The files the program writes outside SQLite (the shipped templates and their stamps, files
// copied into a new company, print files) go through QSaveFile and QFile::copy, which wait for the
// disk too; every fixture that starts a company wrote dozens of them. For the same reason as the
// file system above, the test programs answer a sync at once: these definitions take the place of
// the C library's for every library of the process (the executable's symbols come first).
extern "C" int fsync(int)
{
    return 0;
}

extern "C" int fdatasync(int)
{
    return 0;
}
#endif

namespace {

std::map<std::string, TestMain::Entry>& registry()
{
    static std::map<std::string, TestMain::Entry> entries;
    return entries;
}

// The tests create, empty and remove the program's data and settings folders. ctest gives each test
// a home of its own (ZENTAVO_TEST_HOME with HOME and the XDG folders under it); a test program run
// by hand gets a fresh temporary one, so it never touches the data of the user who runs it. Its
// children (the tests that start processes of their own) inherit it.
void useOwnHome()
{
    if (!qEnvironmentVariableIsEmpty("ZENTAVO_TEST_HOME"))
        return;
    static QTemporaryDir home; // removed at exit, after every child has ended
    const QByteArray path = home.path().toLocal8Bit();
    qputenv("ZENTAVO_TEST_HOME", path);
    qputenv("HOME", path);
    qputenv("XDG_DATA_HOME", path + "/data");
    qputenv("XDG_CONFIG_HOME", path + "/config");
}

int runEach(const char* program)
{
    QTextStream out(stdout);
    int failed = 0;
    for (const auto& [name, entry] : registry()) {
        const int code = QProcess::execute(QString::fromLocal8Bit(program), {QString::fromStdString(name)});
        if (code != 0) {
            ++failed;
            out << "FAILED: " << QString::fromStdString(name) << Qt::endl;
        }
    }
    out << registry().size() - failed << " passed, " << failed << " failed" << Qt::endl;
    return failed == 0 ? 0 : 1;
}

} // namespace

int TestMain::add(const char* file, std::function<QObject*()> make, bool gui)
{
    const std::string name = QFileInfo(QString::fromLocal8Bit(file)).completeBaseName().toStdString();
    registry()[name] = Entry{std::move(make), gui};
    return 0;
}

int main(int argc, char* argv[])
{
    useOwnHome();
    useTestMainVfs();
    // As the program keeps freed memory, so do the tests: the benchmarks time what it does.
    ProcessMemory::keepFreedForReuse();
    // Hundreds of passwords are hashed across the tests: at the lowest cost, not the program's.
    Passwords::setHashCost(Passwords::lowestHashCost());
    if (argc < 2)
        return runEach(argv[0]);
    const std::string name = argv[1];
    if (name == "--list") {
        for (const auto& entry : registry())
            QTextStream(stdout) << QString::fromStdString(entry.first) << Qt::endl;
        return 0;
    }
    const auto found = registry().find(name);
    if (found == registry().end()) {
        QTextStream(stderr) << "No test class " << argv[1] << "; --list names them." << Qt::endl;
        return 2;
    }
    // The class name is this program's argument, not Qt Test's: pass on the rest.
    argv[1] = argv[0];
    ++argv;
    --argc;
    std::unique_ptr<QCoreApplication> app;
    if (found->second.gui) {
        auto* gui = new QApplication(argc, argv);
        gui->setAttribute(Qt::AA_Use96Dpi, true);
        app.reset(gui);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::unique_ptr<QObject> test(found->second.make());
    return QTest::qExec(test.get(), argc, argv);
}
