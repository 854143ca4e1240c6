// The yardstick of the start-up benchmark (bench_startup): a bare Qt main window, maximized as the
// program's is, that says when it is first on screen in the same way.
#include "FirstWindowProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstWindowProbe::installIfAsked();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.showMaximized();
    return QApplication::exec();
}
