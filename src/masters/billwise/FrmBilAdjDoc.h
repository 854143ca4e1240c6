// "Bill Wise Adjustment": the dialog through which a document settles its party amount against the
// party's open items of the other side. A thin window over a BillWise::Proposal: it shows the
// proposal, lets the user change the adjusted column, Auto Adjust or keep everything on account,
// and on "Save & Close" hands the proposal back to the caller, who applies it inside its own save
// transaction (BillWise::apply). The dialog writes nothing and holds no transaction.
//
//     BillWise::Proposal p = BillWise::read(cnMaster, cnYear, doc, amount, BillWise::Status::New);
//     if (FrmBilAdjDoc::run(p, this) == BillWise::Outcome::Cancelled)
//         return; // closed without saving: the document is not saved either
//
// Callers that drive it without showing it (batch utilities) use PopGrid, CmdAdjust_Click and
// CmdSaveClose_Click, and must check the result of CmdSaveClose_Click.
#pragma once

#include "BillWise.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
namespace Documents {
class GridDelegate;
class ListedRows;
} // namespace Documents

class FrmBilAdjDoc : public QDialog
{
    Q_OBJECT
public:
    explicit FrmBilAdjDoc(QWidget* parent = nullptr);

    // Loads the proposal into the window (never shows it).
    void PopGrid(const BillWise::Proposal& proposal);
    const BillWise::Proposal& proposal() const { return m_p; }
    BillWise::Outcome outcome() const { return m_outcome; }

    // Auto Adjust: first-in-first-out allocation over the rows.
    void CmdAdjust_Click();
    // Save & Close: validates (its message shown on failure, then false) and closes with the
    // outcome Saved, or OnAccount when nothing is adjusted.
    bool CmdSaveClose_Click();

    // Shows the dialog modally on the proposal; the proposal then holds what the user chose.
    // Cancelled when the window was closed without Save & Close.
    static BillWise::Outcome run(BillWise::Proposal& proposal, QWidget* parent = nullptr);

    QLabel* lblAccount = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblAdjBy = nullptr;
    QLabel* lblAdjust = nullptr;
    QLabel* lblUnAdjust = nullptr;
    QLabel* lblPreAmt = nullptr;
    QTableView* Fg = nullptr;
    QPushButton* CmdAdjust = nullptr;
    QCheckBox* ChZero = nullptr;
    QPushButton* CmdSaveClose = nullptr;

protected:
    void reject() override;

private:
    void fillGrid();
    void showTotals();
    void cellEdited(int row, int col);
    void zeroToggled(bool on);

    Documents::GridDelegate* m_editors = nullptr; // locked while everything stays on account
    // The open items of the proposal (serial, date, document, type, amounts, keys), each cell's
    // text worked out when it is shown: a busy party lists thousands.
    Documents::ListedRows* m_rows = nullptr;
    BillWise::Proposal m_p;
    BillWise::Outcome m_outcome = BillWise::Outcome::Cancelled;
};
