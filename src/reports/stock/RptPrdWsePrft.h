// The product-wise profit window: the period, the product groups (two-level tree), the mode and,
// for sales, the purchase-rate basis, and the output; Ok builds the window's run (PrdPrft) once
// and shows it on the screen LVWPrdPrft or through its template.
#pragma once

#include "StockProfit.h"

#include <QPointer>
#include <QWidget>

class QDateEdit;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class StockProductTree;
namespace Printing {
class ReportOutputBox;
}

class RptPrdWsePrft : public QWidget
{
    Q_OBJECT
public:
    explicit RptPrdWsePrft(QWidget* parent = nullptr);

    qint64 lSLID() const { return m_session.runId(); }
    QWidget* lastScreen() const { return m_screen; }
    StockProductTree* productTree() const { return m_tree; }
    StockProfit::Options options() const;

private:
    void accept();

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    StockProductTree* m_tree = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* OptSale = nullptr;
    QGroupBox* FrRate = nullptr;
    QRadioButton* OptRvsRate = nullptr;
    QRadioButton* OptMstRate = nullptr;
    QRadioButton* OptPurRate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    StockProfit::Session m_session;
    QPointer<QWidget> m_screen;
};
