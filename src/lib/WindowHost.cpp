// The window host: the installed host, or top-level windows.
#include "WindowHost.h"

#include "FormRegistry.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace WindowHost {
namespace {

Host*& installedHost()
{
    static Host* h = nullptr;
    return h;
}

void showOnItsOwn(QWidget* window)
{
    window->isMaximized() ? window->showMaximized() : window->show();
}

} // namespace

void setHost(Host* host)
{
    installedHost() = host;
}

Host* host()
{
    return installedHost();
}

QWidget* openForm(const FormRequest& request)
{
    if (Host* h = installedHost())
        return h->openForm(request);
    QWidget* w = request.formName.isEmpty() ? nullptr : FormRegistry::create(request);
    if (!w)
        return nullptr;
    if (!request.caption.isEmpty())
        w->setWindowTitle(request.caption);
    w->setAttribute(Qt::WA_DeleteOnClose);
    showOnItsOwn(w);
    return w;
}

void showWindow(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (Host* h = installedHost())
        h->showWindow(window);
    else
        showOnItsOwn(window);
}

QMdiSubWindow* addToArea(QMdiArea* area, QWidget* window)
{
    const bool maximized = window->isMaximized();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        QObject::connect(dialog, &QDialog::finished, sub, &QMdiSubWindow::close);
    } else {
        // The frame cannot close while the window is being deleted; it follows once that is done.
        QObject::connect(window, &QObject::destroyed, sub, [sub] {
            QMetaObject::invokeMethod(
                sub, [sub] { sub->close(); }, Qt::QueuedConnection);
        });
    }
    maximized ? sub->showMaximized() : sub->show();
    return sub;
}

} // namespace WindowHost
