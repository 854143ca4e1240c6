// Zentavo's entry point: the fixed state and system files, the program folder's provisioning,
// then the main window and its first dialog.
#include "FirstWindowProbe.h"
#include "FontConfigWarmUp.h"
#include "MDIZntCor1.h"
#include "ProcessMemory.h"
#include "ProgramForms.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ProcessMemory::keepFreedForReuse();
    ProcessMemory::prefaultHeap(ProcessMemory::kStartHeapBytes);
    // The menus stay in the main window on every desktop, where the keys walk them. A menu bar
    // handed to the desktop's global menu is looked for over the session bus, which starts a bus
    // of its own where none runs: a tenth of the start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Zentavo"));
    FirstWindowProbe::installIfAsked();
    // Started once Qt's platform is loaded: beside the platform's own loading it only slows both.
    FontConfigWarmUp fonts;

    if (!Startup::OpenAtStart())
        return 1;

    // Each subsystem adds its windows to the form registry.
    ProgramForms::registerAll();

    // The main window is the window host: forms, report windows and previews open inside it. Its
    // menus are built while the font configuration may still be being read.
    MDIZntCor1 window(nullptr, [&fonts] { fonts.wait(); });
    window.showMaximized();
    window.load();
    return QApplication::exec();
}
