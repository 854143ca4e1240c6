// "Generate Year": a further financial year of the open company, next or previous, with the open
// year's balances and stock carried into the next one when asked. The work is done by
// YearGeneration and YearEndRun; the window reads its boxes, asks its questions and shows the
// report of what each step did.
#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class RateChoice;

class frmGenYear : public QWidget
{
    Q_OBJECT
public:
    explicit frmGenYear(QWidget* parent = nullptr);

    QLabel* lblCompName = nullptr;
    QLabel* lblCurDate = nullptr;
    QLabel* lblNextDate = nullptr;
    QRadioButton* optYear0 = nullptr; // next
    QRadioButton* optYear1 = nullptr; // previous
    QCheckBox* ChOvrWrt = nullptr;
    QCheckBox* ChClD = nullptr;
    QDateEdit* DTPClDate = nullptr;
    QCheckBox* chActBal = nullptr;
    QCheckBox* chPrdStk = nullptr;
    RateChoice* rates = nullptr;
    QPlainTextEdit* PicPrg = nullptr; // what the run did
    QPushButton* cmdGenerate = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* CmdHelp = nullptr;

    void generate();

private:
    void refreshPeriod();
};
