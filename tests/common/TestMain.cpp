// The main() of every test program: runs one registered test class, or each in turn when no class
// is named (every class in a process of its own, as ctest runs them).
#include "TestMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <map>
#include <memory>
#include <string>

namespace {

std::map<std::string, TestMain::Entry>& registry()
{
    static std::map<std::string, TestMain::Entry> entries;
    return entries;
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
