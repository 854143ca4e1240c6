// A data management job in a window of its own: what it does, a Run button that asks first, and
// what the run did below. The rate date job and the cheque details copy are such jobs.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class frmDataJob : public QWidget
{
    Q_OBJECT
public:
    enum class Job { RateDates, ChequeDetails };
    explicit frmDataJob(Job job, QWidget* parent = nullptr);

    QPushButton* cmdRun = nullptr;
    QPushButton* cmdClose = nullptr;
    QPlainTextEdit* txtReport = nullptr;

    void run();

private:
    Job m_job;
};
