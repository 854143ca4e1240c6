// The credit limit report window: a group and a date; Ok stores the closing balances of the
// group's accounts under the window's run and prints them beside their credit limits to the
// preview, the printer or a text file. Closing the window deletes its run.
#pragma once

#include "ReportRuns.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class RptCrLimit : public QWidget
{
    Q_OBJECT
public:
    explicit RptCrLimit(QWidget* parent = nullptr);
    qint64 runId() const { return m_run.runId(); }

private:
    void groupLeft();
    void destinationChanged();
    void accept();

    QComboBox* CmbGroup = nullptr;
    QDateEdit* DTPAsDt = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLabel* lblFilename = nullptr;
    QLineEdit* TxtFilename = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    ReportRuns::Session m_run{QStringList{QStringLiteral("ActBal")}};
};
