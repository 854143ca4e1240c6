// Work progress shown in a window's own progress bar (the rate utilities and reports keep theirs
// on the window): the bar appears while the work runs and the window is repainted as it goes.
#pragma once

#include "WorkProgress.h"

class QProgressBar;

class RateProgressBar : public WorkProgress
{
public:
    // hideWhenDone: the bar is hidden again when the work finishes.
    RateProgressBar(QProgressBar* bar, bool hideWhenDone);
    bool step(int done, int total) override;
    void finish() override;

private:
    QProgressBar* m_bar;
    bool m_hide;
    ProgressPace m_pace;
};
