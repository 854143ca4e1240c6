// "Bill-wise References": the bill-wise rows of the open year checked against their documents
// and postings, and last year's unadjusted bills removed, each after a question, under a progress
// box, with what each step did shown below.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class frmBillWiseRepair : public QWidget
{
    Q_OBJECT
public:
    explicit frmBillWiseRepair(QWidget* parent = nullptr);

    QPushButton* cmdRebuild = nullptr;
    QPushButton* cmdRemAdj = nullptr;
    QPushButton* cmdClose = nullptr;
    QPlainTextEdit* txtReport = nullptr;

    void rebuild();
    void removeLastYear();
};
