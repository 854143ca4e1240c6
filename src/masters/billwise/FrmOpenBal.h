// "Account Opening Balance": the opening balance of every account for the open year, the opening
// stock value and the difference that account 13 takes. A thin window over OpBal::Sheet: edits
// stay in memory; Save shows the bill-wise adjustment dialog of each party (no transaction open
// while it waits) and then writes everything in one short transaction. The earlier variant
// FrmOpenBalOld is this window without stock value, difference account or break-up.
#pragma once

#include "OpBalSheet.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
namespace Documents {
class GridRows;
}

class FrmOpenBal : public QWidget
{
    Q_OBJECT
public:
    explicit FrmOpenBal(QWidget* parent = nullptr) : FrmOpenBal(false, parent) {}

    // Sets a grid cell as typing and confirming it would: account code (1), name (2), amount (3),
    // side (4, which opens the break-up of the row's account), remark (5).
    void enterCell(int row, int col, const QString& text);
    // Save: false when refused, cancelled or failed (the form stays open).
    bool CmdSave_Click();
    const OpBal::Sheet& sheet() const { return m_sheet; }
    bool isDirty() const { return m_dirty; }

    QTableView* Fg = nullptr;
    QLineEdit* txtOpStkVal = nullptr;
    QPushButton* cmdGetStkVal = nullptr;
    QLabel* lblDrTotal = nullptr;
    QLabel* lblCrTotal = nullptr;
    QLabel* lblOpDiffAct = nullptr;
    QLabel* lblOpDiff = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    FrmOpenBal(bool older, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGrid();
    void setCurrent(int row, int col);
    void editName(int row, const QString& text);
    void showTotals();
    void cellChanged(int row, int col);
    void openBreakup(int row);
    void moveOnFrom(int row, int col);
    void sideConfirmed(int row);
    bool saveOlder();
    void reportSaveError(const std::exception& e);

    bool m_older;
    OpBal::Sheet m_sheet;
    Documents::GridRows* m_rows = nullptr; // what the grid shows of the sheet, and the blank row
    bool m_dirty = false;
    bool m_filling = false;
    bool m_saved = false;
    bool m_inClose = false;
};
