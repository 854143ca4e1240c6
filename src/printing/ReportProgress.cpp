// The steps of a long report reported to the program's progress interface.
#include "ReportProgress.h"

#include "ReportError.h"

namespace Printing {

std::unique_ptr<WorkProgressDialog> makeProgressDialog(const QString& title)
{
    auto dialog = std::make_unique<WorkProgressDialog>(title, QString(), true);
    dialog->setObjectName(QStringLiteral("reportProgress"));
    return dialog;
}

void checkedStep(Progress* progress, int done, int total, const QString& what)
{
    if (!progress)
        return;
    progress->setLabel(what);
    if (!progress->step(done, total))
        throw ReportError(QStringLiteral("The report was cancelled."), ReportError::kCancelled);
}

} // namespace Printing
