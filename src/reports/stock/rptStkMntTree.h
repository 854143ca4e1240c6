// The stock movement report window: the period, the product groups (two-level tree), the product
// source, the closing-stock and movement filters, the report type, the value and its rate basis,
// sales, excess and shortage columns, the location-wise listing and the kinds counted
// ("Transaction Options"). Each Ok replaces the window's run (lngStkMntId) and shows it on a
// screen or through its template; the window stays ready for another run.
#pragma once

#include "StockMovement.h"
#include "StockWindowParts.h"

#include <QPointer>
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

class rptStkMntTree : public QWidget
{
    Q_OBJECT
public:
    explicit rptStkMntTree(QWidget* parent = nullptr) : rptStkMntTree(false, parent) {}

    // The run other code reads the work table by: the window shows its rows from memory, so they
    // go to the table on the first ask.
    qint64 lngStkMntId() { return m_session.tableRunId(); }
    QWidget* lastScreen() const { return m_screen; }
    StockProductTree* productTree() const { return m_tree; }
    // The options as the controls hold them (the kinds counted are the session's lists).
    StockMovement::Options options() const;

protected:
    // selection: the selection window's variant (products also picked with "Advance ...", fixed
    // receipt and issue classes, physical stock; no location, movement, sales or excess options).
    rptStkMntTree(bool selection, QWidget* parent);

private:
    void fillCombos();
    void accept();

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    StockProductTree* m_tree = nullptr;
    QComboBox* cmbSource = nullptr;
    QList<QRadioButton*> optStk;
    StockWindowParts::QuantityFilter m_filter; // CboComp, TxtQty
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptMov = nullptr;
    QRadioButton* OptNonMov = nullptr;
    QRadioButton* optDetail = nullptr;
    QRadioButton* OptSimple = nullptr;
    QCheckBox* chRate = nullptr;
    QGroupBox* FrVal = nullptr;
    QList<QRadioButton*> OptVal;
    QCheckBox* ChkSalQty = nullptr;
    QCheckBox* chkExSh = nullptr;
    QCheckBox* chkChap = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* OptLocAll = nullptr;
    QRadioButton* OptLocSel = nullptr;
    QComboBox* cmbLoc = nullptr;
    QPushButton* CmdTransOpt = nullptr;
    QCheckBox* chkPhyStk = nullptr;
    bool m_selection = false;
    Printing::ReportOutputBox* m_output = nullptr;
    QLabel* Picture1 = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    StockMovement::Session m_session;
    QPointer<QWidget> m_screen;
};

// The stock movement of products chosen in the tree or picked with "Advance ...", with the
// physical stock report.
class rptStkMntTreeSel : public rptStkMntTree
{
    Q_OBJECT
public:
    explicit rptStkMntTreeSel(QWidget* parent = nullptr) : rptStkMntTree(true, parent) {}
};
