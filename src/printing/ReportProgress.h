// Progress of a long report: preparing pages, then drawing them. A step answers false when the
// user asked to stop; the report then ends with ReportError::kCancelled and writes nothing.
#pragma once

#include <QString>
#include <memory>

class QProgressDialog;

namespace Printing {

class Progress
{
public:
    virtual ~Progress() = default;
    // done of total (total 0 = unknown); false = stop.
    virtual bool step(int done, int total, const QString& what) = 0;
};

// A QProgressDialog that appears when the work lasts longer than a moment and has a Cancel button.
class ProgressDialog : public Progress
{
public:
    explicit ProgressDialog(const QString& title);
    ~ProgressDialog() override;
    bool step(int done, int total, const QString& what) override;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

// Throws ReportError(kCancelled) when the step is refused.
void checkedStep(Progress* progress, int done, int total, const QString& what);

} // namespace Printing
