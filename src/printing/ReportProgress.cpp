#include "ReportProgress.h"

#include "ReportError.h"

#include <QApplication>
#include <QProgressDialog>

namespace Printing {

ProgressDialog::ProgressDialog(const QString& title)
    : m_dialog(std::make_unique<QProgressDialog>(QString(), QStringLiteral("&Cancel"), 0, 0,
                                                 QApplication::activeWindow()))
{
    m_dialog->setObjectName(QStringLiteral("reportProgress"));
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(400);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
}

ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::step(int done, int total, const QString& what)
{
    if (m_dialog->maximum() != total)
        m_dialog->setMaximum(total);
    m_dialog->setLabelText(what);
    m_dialog->setValue(total > 0 ? qMin(done, total) : 0);
    QApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void checkedStep(Progress* progress, int done, int total, const QString& what)
{
    if (progress && !progress->step(done, total, what))
        throw ReportError(QStringLiteral("The report was cancelled."), ReportError::kCancelled);
}

} // namespace Printing
