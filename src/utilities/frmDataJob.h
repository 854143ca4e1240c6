// A data management job in a window of its own: what it does, a Run button that asks first, and
// what the run did below. The rate date job, the cheque details copy, the purchases numbered as
// their party's bills and the database update's repairs (which list what they would change before
// they ask) are such jobs.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class frmDataJob : public QWidget
{
    Q_OBJECT
public:
    enum class Job { RateDates, ChequeDetails, Repairs, PurchaseNumbers };
    explicit frmDataJob(Job job, QWidget* parent = nullptr);

    QPushButton* cmdRun = nullptr;
    QPushButton* cmdClose = nullptr;
    QPlainTextEdit* txtReport = nullptr;

    void run();

private:
    void runRepairs();

    Job m_job;
};
