// "Print Label": labels for the goods of one saved purchase. Lists the purchase's lines with the
// number of labels each (editable, ticked), some empty labels first, and the stationery; "&Print"
// writes the run's label rows (PrdLabels::fill) and prints the stationery's template on them.
// The rows belong to the window's run id and go when it closes.
//
// The purchase window opens it on its saved purchase: open(spId), or the form registry with the
// purchase's SpId as the request's showId.
#pragma once

#include "PrdLabels.h"
#include "ReportRuns.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmLabel : public QDialog
{
    Q_OBJECT
public:
    explicit frmLabel(qint64 spId, QWidget* parent = nullptr);

    // Shows the window modally on the purchase.
    static void open(qint64 spId, QWidget* parent = nullptr);

    // The list's lines as the operator left them.
    QList<PrdLabels::Line> lines() const;
    // "&Print": fills the run's rows and prints; false when nothing could be written.
    bool print();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 m_spId = 0;
    ReportRuns::Run m_run{{QStringLiteral("TblPrintLbl")}};
    QTreeWidget* lvwPrd = nullptr;
    QCheckBox* ChkAll = nullptr;
    QLineEdit* txtBlnkLbl = nullptr;
    QList<QRadioButton*> m_stationery; // optPrMode(0..5), optLblWSRate
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};
