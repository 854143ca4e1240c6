#include "FirstWindowProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace FirstWindowProbe {
namespace {

// Watches every expose event and writes its line once, when a window is first exposed.
class FirstWindowProbeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                std::fputs("first window shown\n", stdout);
                std::fflush(stdout);
                // Timed from outside as a whole process: it ends here, without its teardown.
                if (qgetenv("ZENTAVO_REPORT_FIRST_WINDOW") == "exit")
                    std::_Exit(0);
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }
};

} // namespace

void installIfAsked()
{
    if (!qEnvironmentVariableIsSet("ZENTAVO_REPORT_FIRST_WINDOW") || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(
        new FirstWindowProbeFilter(QCoreApplication::instance()));
}

} // namespace FirstWindowProbe
