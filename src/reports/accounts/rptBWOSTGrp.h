// The pending bills of the parties of one account group as on a date: receivables, payables or
// both, of all documents or of sales and purchase bills only, in detail or summed per party. The
// window owns its run of TmpBW rows: each Ok replaces it and closing the window deletes it.
#pragma once

#include "ReportRuns.h"

#include <QWidget>

class BillWiseDestination;
class BillWisePicker;
class QDateEdit;
class QPushButton;
class QRadioButton;

class rptBWOSTGrp : public QWidget
{
    Q_OBJECT
public:
    explicit rptBWOSTGrp(QWidget* parent = nullptr);
    qint64 runId() const { return m_runId; }

private:
    void accept();

    BillWisePicker* m_group = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QRadioButton* optRec = nullptr;
    QRadioButton* optPay = nullptr;
    QRadioButton* optAllTrn = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optSalPur = nullptr;
    QRadioButton* optDet = nullptr;
    QRadioButton* optSumm = nullptr;
    BillWiseDestination* m_destination = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    ReportRuns::Run m_run{QStringList{QStringLiteral("TmpBW")}};
    qint64 m_runId = 0;
};
