// The bill-wise report of one party as on a date: its pending bills with interest, its adjusted
// bills, or its pending bills as a letter. The window owns its run of TmpBW rows: each Ok
// replaces it and closing the window deletes it.
#pragma once

#include "ReportRuns.h"

#include <QWidget>

class BillWiseDestination;
class BillWisePicker;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class rptBWOST : public QWidget
{
    Q_OBJECT
public:
    explicit rptBWOST(QWidget* parent = nullptr);
    qint64 runId() const { return m_runId; }

private:
    void accept();

    BillWisePicker* m_account = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QRadioButton* optPend = nullptr;
    QRadioButton* optAdj = nullptr;
    QRadioButton* optPendLet = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optPur = nullptr;
    QRadioButton* optSal = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    BillWiseDestination* m_destination = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    ReportRuns::Run m_run{QStringList{QStringLiteral("TmpBW")}};
    qint64 m_runId = 0;
};
