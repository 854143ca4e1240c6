// The bank stock statement window: the period, the product groups (two-level tree), the product
// source, the closing-stock choice and, on request, the rate of a basis raised or lowered by a
// percentage; Ok builds the window's run (StkMnt) and prints it through its template once.
#pragma once

#include "StockMovement.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class StockProductTree;
namespace Printing {
class ReportOutputBox;
}

class rptBnkStkSt : public QWidget
{
    Q_OBJECT
public:
    explicit rptBnkStkSt(QWidget* parent = nullptr);

    // The run's id, its held rows written to the work table first (for callers that read it).
    qint64 runId() { return m_session.tableRunId(); }
    StockProductTree* productTree() const { return m_tree; }
    StockMovement::Options options() const;

private:
    void accept();

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    StockProductTree* m_tree = nullptr;
    QComboBox* cmbSource = nullptr;
    QList<QRadioButton*> optStk;
    QCheckBox* chRate = nullptr;
    QGroupBox* FrVal = nullptr;
    QList<QRadioButton*> OptVal;
    QLineEdit* txtRate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QLabel* Picture1 = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    StockMovement::Session m_session;
};
