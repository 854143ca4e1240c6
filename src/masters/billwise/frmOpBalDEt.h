// "Bill wise break up of opening balance": the unpaid bills that make up one account's opening
// balance. Edits the break-up in memory (OpBalBreakup::Breakup); the opening-balance save writes
// it. OK and Cancel close only when the bills are absent or add up to the balance on its side.
#pragma once

#include "OpBalBreakup.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
namespace Documents {
class GridRows;
}

class frmOpBalDEt : public QDialog
{
    Q_OBJECT
public:
    explicit frmOpBalDEt(QWidget* parent = nullptr);

    // The caller's hand-over: the account, its opening amount and side, and its break-up so far.
    void setBreakup(const OpBalBreakup::Breakup& breakup, double opAmount, const QString& side,
                    const QString& actName);
    // Fills the grid from the break-up and shows the totals.
    void DispInfo();
    // Recomputes the bills' total and the part on account from the grid.
    void OpDetCalNet();
    // The break-up as the grid now holds it.
    OpBalBreakup::Breakup breakup() const;
    // Sets a cell as typing and confirming it would (tests and scripted runs).
    void enterCell(int row, int col, const QString& text);

    bool cmdOk_Click();     // check, then accept
    bool cmdCancel_Click(); // check, then reject without keeping the edits

    QLabel* lblValActName = nullptr;
    QLabel* lblOpAmt = nullptr;
    QLabel* lblDrCr1 = nullptr;
    QLabel* lblActId = nullptr;
    QLabel* lblOpAmtTot = nullptr;
    QLabel* lblDrCr2 = nullptr;
    QLabel* lblValOnAct = nullptr;
    QLabel* lblDrCr3 = nullptr;
    QTableView* fg = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cellChanged(int row, int col);
    void removeRow(int row);
    bool checkPasses();
    // A bill's cells by column number.
    static QStringList cellsOf(const OpBalBreakup::Bill& bill);
    QString cell(int row, int col) const;
    void setCurrent(int row, int col);

    Documents::GridRows* m_rows = nullptr; // the bills, and the blank row for the next one
    OpBalBreakup::Breakup m_b;
    bool m_filling = false;
    bool m_closing = false;
};
