// The stock valuation window and its three twins for fast, slow and non-moving items: the date
// (or the period), all products or one product group, the rate basis and the output; Ok builds
// the window's run (TempTbl1) once and prints it through the valuation template.
#pragma once

#include "StockValuation.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace Printing {
class ReportOutputBox;
}

class RptStkVal : public QWidget
{
    Q_OBJECT
public:
    explicit RptStkVal(QWidget* parent = nullptr) : RptStkVal(StockValuation::Kind::Valuation, parent) {}

    qint64 runId() const { return m_session.runId(); }
    StockValuation::Options options() const;

protected:
    RptStkVal(StockValuation::Kind kind, QWidget* parent);

private:
    void groupLeft();
    void accept();

    StockValuation::Kind m_kind;
    QDateEdit* dtpFrDt = nullptr; // the period's start; not in the valuation window
    QDateEdit* dtpDate = nullptr; // the as-on date, or the period's end (dtpToDt)
    QRadioButton* optAll = nullptr;
    QRadioButton* optSelected = nullptr;
    QComboBox* cmbPrdGrp = nullptr;
    QList<QRadioButton*> OptVal;
    Printing::ReportOutputBox* m_output = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    StockValuation::Session m_session;
};

class RptFstMovItm : public RptStkVal
{
    Q_OBJECT
public:
    explicit RptFstMovItm(QWidget* parent = nullptr) : RptStkVal(StockValuation::Kind::Fast, parent) {}
};

class RptSlwMovItm : public RptStkVal
{
    Q_OBJECT
public:
    explicit RptSlwMovItm(QWidget* parent = nullptr) : RptStkVal(StockValuation::Kind::Slow, parent) {}
};

class RptNonMovItm : public RptStkVal
{
    Q_OBJECT
public:
    explicit RptNonMovItm(QWidget* parent = nullptr) : RptStkVal(StockValuation::Kind::NonMoving, parent) {}
};
