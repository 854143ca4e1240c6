// Zentavo's entry point: the fixed state and system files, then the main window.
#include "MDIZntCor1.h"
#include "Msg.h"
#include "Startup.h"
#include "db/DbError.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Zentavo"));

    try {
        Startup::OpenSystemFiles();
    } catch (const db::DbError& e) {
        Msg::critical(QStringLiteral("The data files cannot be opened.\n\n%1 %2").arg(e.number()).arg(e.description()),
                      QStringLiteral("Zentavo"));
        return 1;
    }

    MDIZntCor1 window;
    window.showMaximized();
    return QApplication::exec();
}
