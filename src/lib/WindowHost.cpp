// The window host: the installed host, or top-level windows.
#include "WindowHost.h"

#include "AreaMnemonics.h"
#include "FormRegistry.h"
#include "TitleFit.h"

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

void placeInArea(QMdiArea* area, QMdiSubWindow* sub)
{
    if (sub->isMaximized() || sub->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty())
        return;
    TitleFit::widen(sub, room.width());
    const QSize size = sub->size().boundedTo(room);
    if (size != sub->size())
        sub->resize(size);
    // Kept whole inside the visible area: the right and bottom edges first, then the left and top,
    // so that a window larger than the area shows its top-left corner with the first controls.
    QPoint pos = sub->pos();
    pos.setX(qMax(0, qMin(pos.x(), room.width() - size.width())));
    pos.setY(qMax(0, qMin(pos.y(), room.height() - size.height())));
    if (pos != sub->pos())
        sub->move(pos);
}

QMdiSubWindow* addToArea(QMdiArea* area, QWidget* window)
{
    const bool maximized = window->isMaximized();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The window shares the main window's menu bar; its own Alt+letters come first.
    AreaMnemonics::install(sub);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        QObject::connect(dialog, &QDialog::finished, sub, &QMdiSubWindow::close);
    } else {
        // The frame cannot close while the window is being deleted; it follows once that is done.
        QObject::connect(window, &QObject::destroyed, sub, [sub] {
            QMetaObject::invokeMethod(
                sub, [sub] { sub->close(); }, Qt::QueuedConnection);
        });
    }
    if (maximized) {
        sub->showMaximized();
    } else {
        sub->show();
        placeInArea(area, sub);
    }
    // The window just handed over is the one the user works in next (a preview over the report
    // window that made it).
    area->setActiveSubWindow(sub);
    sub->raise();
    return sub;
}

} // namespace WindowHost
