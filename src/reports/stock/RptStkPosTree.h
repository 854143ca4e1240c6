// The stock position window: the stock condition, the product source, the product groups in a
// two-level tree, the as-on date and the output; Ok builds the run and shows it on the screen
// LVWStkPos or through its template. The window owns its run (lngStkPosId).
#pragma once

#include "StockPosition.h"
#include "StockWindowParts.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class StockProductTree;
namespace Printing {
class ReportOutputBox;
}

class RptStkPosTree : public QWidget
{
    Q_OBJECT
public:
    explicit RptStkPosTree(QWidget* parent = nullptr);

    // The run other code reads the work table by: the window shows its rows from memory, so they
    // go to the table on the first ask.
    qint64 lngStkPosId() { return m_session.tableRunId(); }
    QWidget* lastScreen() const { return m_screen; }
    StockProductTree* productTree() const { return m_tree; }

private:
    void conditionChosen();
    void accept();

    QList<QRadioButton*> optStk;
    StockWindowParts::QuantityFilter m_filter; // CboComp, TxtQty
    QComboBox* cmbSource = nullptr;
    StockProductTree* m_tree = nullptr;
    QDateEdit* dtpDate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QLabel* Picture1 = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    StockPosition::Session m_session;
    QPointer<QWidget> m_screen;
};
