#include "WorkProgress.h"

#include <QApplication>
#include <QProgressDialog>

WorkProgressDialog::WorkProgressDialog(const QString& title, const QString& label, bool cancellable)
    : m_dialog(std::make_unique<QProgressDialog>(label, cancellable ? QStringLiteral("&Cancel") : QString(),
                                                 0, 0, QApplication::activeWindow()))
{
    m_dialog->setObjectName(QStringLiteral("workProgress"));
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(400);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
}

WorkProgressDialog::~WorkProgressDialog() = default;

bool WorkProgressDialog::step(int done, int total)
{
    if (m_dialog->maximum() != total)
        m_dialog->setMaximum(total);
    m_dialog->setValue(total > 0 ? qMin(done, total) : 0);
    QApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void WorkProgressDialog::setLabel(const QString& text)
{
    m_dialog->setLabelText(text);
}

void WorkProgressDialog::setObjectName(const QString& name)
{
    m_dialog->setObjectName(name);
}

void WorkProgressDialog::finish()
{
    m_dialog->hide();
}
