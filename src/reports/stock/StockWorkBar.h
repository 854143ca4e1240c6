// A report window's progress bar as the progress display of its build: shown while the build
// runs, hidden when it ends or fails.
#pragma once

#include "WorkProgress.h"

#include <QProgressBar>

class StockWorkBar : public WorkProgress
{
public:
    explicit StockWorkBar(QProgressBar* bar) : m_bar(bar) { m_bar->show(); }
    ~StockWorkBar() override { m_bar->hide(); }
    bool step(int done, int total) override
    {
        if (m_pace.due(done, total)) {
            m_bar->setMaximum(qMax(total, 1));
            m_bar->setValue(done);
        }
        return true;
    }
    void finish() override { m_bar->hide(); }

private:
    QProgressBar* m_bar;
    ProgressPace m_pace;
};
