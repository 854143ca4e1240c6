// "Update Next Year Balances": the next year's opening figures brought up to date after late
// entries in the open year, each step on request; what each step did is shown below.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RateChoice;

class frmUpBalStk : public QWidget
{
    Q_OBJECT
public:
    explicit frmUpBalStk(QWidget* parent = nullptr);

    QCheckBox* chActBal = nullptr;
    QCheckBox* chPrdStk = nullptr;
    QCheckBox* chAgA = nullptr;
    QCheckBox* chkUpEx = nullptr;
    RateChoice* rates = nullptr;
    QLabel* lblMessage = nullptr;
    QPlainTextEdit* txtReport = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdClose = nullptr;

    void update();
};
