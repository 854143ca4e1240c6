/*
 * Drives a window's own progress bar from a running loop, repainting only when the pace object
 * says an update is due.
 */
#include "RateProgressBar.h"

#include <QCoreApplication>
#include <QProgressBar>

RateProgressBar::RateProgressBar(QProgressBar* bar, bool hideWhenDone) : m_bar(bar), m_hide(hideWhenDone)
{
    m_bar->setMinimum(0);
    m_bar->setValue(0);
    m_bar->setVisible(true);
}

bool RateProgressBar::step(int done, int total)
{
    if (!m_pace.due(done, total))
        return true;
    m_bar->setMaximum(total > 0 ? total : 0);
    m_bar->setValue(done);
    // User input stays queued, so no click can re-enter the window during the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void RateProgressBar::finish()
{
    if (m_hide)
        m_bar->setVisible(false);
}
