// The date-wise stock window: the products ticked in a list ("Select All" ticks or clears every
// one), the date range and the output; Ok builds the window's run (StkMntDtPrd) once and prints
// it through its template, selecting the window's own rows.
#pragma once

#include "StockDateWise.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
namespace Printing {
class ReportOutputBox;
}

class rptStkMntDtPrd : public QWidget
{
    Q_OBJECT
public:
    explicit rptStkMntDtPrd(QWidget* parent = nullptr);

    qint64 runId() const { return m_session.runId(); }
    StockDateWise::Options options() const;

private:
    void accept();

    QTreeWidget* lvwProducts = nullptr;
    QCheckBox* chkSelAll = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    StockDateWise::Session m_session;
};
