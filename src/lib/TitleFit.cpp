#include "TitleFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace TitleFit {

int widthFor(const QString& title)
{
    // Title bars take the window-title font where the platform sets one, the widget font else.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The system icon on the left and three buttons on the right, each about a bar-height square,
    // and a margin of the same on each side of the text.
    return fm.horizontalAdvance(title) + 6 * qMax(bar, fm.height());
}

void widen(QWidget* window, int maxWidth)
{
    int wanted = widthFor(window->windowTitle());
    if (maxWidth > 0)
        wanted = qMin(wanted, maxWidth);
    if (window->width() < wanted)
        window->resize(wanted, window->height());
}

void fitMessageBox(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(widthFor(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace TitleFit
