// A progress that keeps the steps a piece of work tells it, as "done/total", so that a test can
// compare them exactly. It never asks the work to stop.
#pragma once

#include "WorkProgress.h"

#include <QString>
#include <QStringList>

class StepsSeen : public WorkProgress
{
public:
    bool step(int done, int total) override
    {
        steps << QStringLiteral("%1/%2").arg(done).arg(total);
        return true;
    }
    void finish() override {}

    // "1/n" to "n/n": a step for each of n parts.
    static QStringList everyStep(int n)
    {
        QStringList list;
        for (int i = 1; i <= n; ++i)
            list << QStringLiteral("%1/%2").arg(i).arg(n);
        return list;
    }

    QStringList steps;
};
