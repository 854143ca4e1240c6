// Progress of long work (stock valuation, imports): the work reports how far it is through a
// small interface, so it runs the same under a progress dialog, in a test, or with no display.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;

class WorkProgress
{
public:
    virtual ~WorkProgress() = default;
    // done of total steps (total 0 = unknown). Returns false when the user asked to stop; work
    // that cannot stop part-way ignores the answer.
    virtual bool step(int done, int total) = 0;
    // What is being done now ("Printing page 3 of 40..."), for a display that shows it.
    virtual void setLabel(const QString& text) { Q_UNUSED(text) }
    // The work is over: the display, if any, goes away.
    virtual void finish() = 0;
};

// When a display of progress is next due: a few times a second, not at every step, so that a
// build of 100,000 rows does not spend its time drawing and processing events.
class ProgressPace
{
public:
    // Milliseconds between two showings.
    static constexpr qint64 kIntervalMs = 200;
    // True for the first step, the last one, and a step kIntervalMs after the last showing.
    bool due(int done, int total)
    {
        if (m_clock.isValid() && m_clock.elapsed() < kIntervalMs && (total <= 0 || done < total))
            return false;
        m_clock.start();
        return true;
    }

private:
    QElapsedTimer m_clock;
};

// A QProgressDialog over the active window. It appears only when the work lasts longer than a
// moment; with cancellable set it has a "&Cancel" button.
class WorkProgressDialog : public WorkProgress
{
public:
    WorkProgressDialog(const QString& title, const QString& label, bool cancellable);
    ~WorkProgressDialog() override;
    bool step(int done, int total) override;
    void setLabel(const QString& text) override;
    void finish() override;

    // For tests that find the dialog among the top-level windows.
    void setObjectName(const QString& name);

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    ProgressPace m_pace;
    bool m_canceled = false;
};
