/*
 * Drives a QProgressDialog from inside the work's own loop: step() asks the pace whether a showing
 * is due, and only then moves the bar, lets events run and reads whether Cancel was pressed.
 */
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
    // With either left on, reaching the maximum would reset or hide the dialog before finish() is
    // called.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
}

WorkProgressDialog::~WorkProgressDialog() = default;

bool WorkProgressDialog::step(int done, int total)
{
    // Between showings the answer is the one the last showing gave.
    if (!m_pace.due(done, total))
        return !m_canceled;
    if (m_dialog->maximum() != total)
        m_dialog->setMaximum(total);
    m_dialog->setValue(total > 0 ? qMin(done, total) : 0);
    // A press of Cancel is noticed only while events run, so this comes before wasCanceled().
    QApplication::processEvents();
    m_canceled = m_dialog->wasCanceled();
    return !m_canceled;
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
