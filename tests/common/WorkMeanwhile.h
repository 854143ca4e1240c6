// A progress that runs its work once, as the work it watches comes to its first step: another PC's
// doings while a pass over the documents goes on. It never asks the work to stop.
#pragma once

#include "WorkProgress.h"

#include <functional>
#include <utility>

class WorkMeanwhile : public WorkProgress
{
public:
    explicit WorkMeanwhile(std::function<void()> work) : m_work(std::move(work)) {}
    bool step(int, int) override
    {
        if (m_work)
            std::exchange(m_work, {})();
        return true;
    }
    void finish() override {}

private:
    std::function<void()> m_work;
};
