// The day book window ("Day Book"): a period, an optional voucher prefix and a destination. Ok
// builds the period's rows and prints them through the day book template; a period without
// vouchers says so and leaves Ok for another try, a printed run disables Ok until the window is
// opened again. Closing the window deletes its rows.
#pragma once

#include "DayBookBuild.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmDayBookRpt : public QWidget
{
    Q_OBJECT
public:
    explicit frmDayBookRpt(QWidget* parent = nullptr);

    // The run id to read the table by: held rows are written on the first ask.
    qint64 runId() { return m_session.tableRunId(); }

private:
    void destinationChanged();
    void accept();

    QDateEdit* dtpfrom = nullptr;
    QDateEdit* DTPTo = nullptr;
    QCheckBox* ChkPref = nullptr;
    QLineEdit* TxtPref = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    ReportRuns::Session m_session{QStringList{QString(DayBookBuild::kRegisterTable)}};
};
