// The stock ledger of the products chosen in the product tree: the period and the output; Ok
// builds the run and shows it on the screen LVWStkLdg or through its template. The window owns
// its run (lSLID): closing it deletes its rows. Three windows share the form:
// - RptStkLdgTreeSel (the menu's stock ledger): three levels with "Advance ...", the picked list
//   or the ticked products; dates corrected at Ok; an opening stock voucher's party reads
//   "Opening Stock"; "Screen" lists the run, "Print Preview" previews it.
// - RptStkLdgrTreePrd: three levels, the ticked products in tree order; otherwise as above but
//   with the voucher's account as an opening stock voucher's party and no date correction.
// - RptStkLdgrTree: two levels, the products of the ticked sub groups; "&Screen" previews the
//   template and "&Printer" prints it (no list screen); no date correction.
// No menu item opens the last two; they are built for callers in code.
#pragma once

#include "StockLedgerTree.h"

#include <QPointer>
#include <QWidget>

class QDateEdit;
class QProgressBar;
class QPushButton;
class StockProductTree;
namespace Printing {
class ReportOutputBox;
}

class StockLedgerTreeWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Selection, Products, SubGroups };
    StockLedgerTreeWindow(Kind kind, QWidget* parent);

    qint64 lSLID() const { return m_session.runId(); }
    QWidget* lastScreen() const { return m_screen; }
    StockProductTree* productTree() const { return m_tree; }

private:
    void accept();

    Kind m_kind;
    StockProductTree* m_tree = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    Printing::ReportOutputBox* m_output = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    StockLedger::Session m_session;
    QPointer<QWidget> m_screen;
};

class RptStkLdgTreeSel : public StockLedgerTreeWindow
{
    Q_OBJECT
public:
    explicit RptStkLdgTreeSel(QWidget* parent = nullptr) : StockLedgerTreeWindow(Kind::Selection, parent) {}
};

class RptStkLdgrTreePrd : public StockLedgerTreeWindow
{
    Q_OBJECT
public:
    explicit RptStkLdgrTreePrd(QWidget* parent = nullptr) : StockLedgerTreeWindow(Kind::Products, parent) {}
};

class RptStkLdgrTree : public StockLedgerTreeWindow
{
    Q_OBJECT
public:
    explicit RptStkLdgrTree(QWidget* parent = nullptr) : StockLedgerTreeWindow(Kind::SubGroups, parent) {}
};
