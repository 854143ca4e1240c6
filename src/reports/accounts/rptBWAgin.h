// The ageing analysis of the open bill-wise items of one party or of the parties of one group as
// on a date, over four columns of age set by three limits in days. The window owns its run of
// TmpBW rows: each Ok replaces it and closing the window deletes it.
#pragma once

#include "BillWiseReport.h"
#include "ReportRuns.h"

#include <QWidget>

class BillWiseDestination;
class BillWisePicker;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class rptBWAgin : public QWidget
{
    Q_OBJECT
public:
    explicit rptBWAgin(QWidget* parent = nullptr);
    qint64 runId() const { return m_runId; }

private:
    void selectionChanged();
    Documents::Refusal validateOptions() const;
    void accept();

    QRadioButton* optSelAct = nullptr;
    QRadioButton* optSelActGrp = nullptr;
    BillWisePicker* m_account = nullptr;
    BillWisePicker* m_group = nullptr;
    QRadioButton* optRec = nullptr;
    QRadioButton* optPay = nullptr;
    QRadioButton* optBoth = nullptr;
    QLineEdit* txtAge1 = nullptr;
    QLineEdit* txtAge2 = nullptr;
    QLineEdit* txtAge3 = nullptr;
    QRadioButton* optDetail = nullptr;
    QRadioButton* optSummary = nullptr;
    QDateEdit* DTPToDt = nullptr;
    BillWiseDestination* m_destination = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    ReportRuns::Run m_run{QStringList{QStringLiteral("TmpBW")}};
    qint64 m_runId = 0;
};
