// "Sales and Return": the goods a customer brings back, entered against the sales bill being
// written, in a modal window over the bill. It takes the bill's date, party, salesman and cash or
// credit (shown, not changed here), offers the next return number, and takes lines on the sales
// grid with the return's calculation (SalesReturnKind). "O&K" checks the return and, when it
// passes, hands the bill one value (SalesReturnHold::Hold) and closes; a refusal keeps the window
// and its lines. "C&lose" leaves the return the bill held before as it was.
#pragma once

#include "InvoiceSettings.h"
#include "ItemLine.h"
#include "LineCalcOptions.h"
#include "SalesReturnHold.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class SalesFooterBox;
class SalesGridEntry;
namespace Documents {
class GridRows;
}
namespace Entry {
class DueDateBoxes;
}
namespace SalesProductLookup {
struct FillContext;
}

class FrmSalRet : public QDialog
{
    Q_OBJECT
public:
    // bill: what the return takes of its bill; held: the return the bill holds already (shown
    // again), none on a first visit; windowKey: the bill window's key of its work rows (the
    // lines' quantity break-ups).
    FrmSalRet(const SalesReturnHold::BillSide& bill, const std::optional<SalesReturnHold::Hold>& held,
              qint64 windowKey, QWidget* parent = nullptr);

    // What O&K handed back; none when the window was closed without a hold.
    const std::optional<SalesReturnHold::Hold>& hold() const { return m_hold; }

    const Sales::InvoiceSettings& settings() const { return m_settings; }
    Documents::GridRows* rows() const { return m_rows; }
    SalesFooterBox* footerBox() const { return m_footerBox; }
    SalesGridEntry* gridEntry() const { return m_gridEntry; }

private:
    void buildControls();
    void DesignGrid();
    void ReadFooterCaptions();
    // The header extras a return shows only when the field definitions ask for them.
    void ShowHeaderExtras(bool visible);
    void SetDefault();
    // The header's look-ups, as their boxes are left.
    void partyCodeLeft();
    void accountCodeLeft();
    void accountNameLeft();
    // The order or challan typed into its box, as the box is left: its lines replace the grid's.
    void orderNumberLeft();
    void challanNumberLeft();
    // The stock box: ticked and locked while a challan (which moved the stock) is taken, else the
    // bill's choice.
    void showStockChoice();
    void showBill();
    // The sales account of that key in its code box and name list.
    void showSalesAccount(qint64 actId);
    void showHeld(const SalesReturnHold::Hold& held);
    // The return saved with the bill, when no return is held yet: its number, lines and footer as
    // stored, for the operator to change and hold again. Nothing is written on showing it.
    void showPosted(qint64 returnId, bool toWork = true);
    // Search: a saved return chosen from the list. The bill's own return is shown again to change;
    // another bill's is shown to be looked at only (it can neither be held nor deleted from here).
    void CmdSearch_Click();
    QList<Documents::ItemLine> lines() const;
    SalesReturnHold::Entered entered() const;
    // O&K: the checks, then the hold handed back and the window closed; a refusal keeps it open.
    void HoldReturn();
    // Delete: after the edit/delete password and the question, hands the bill the removal of the
    // saved return (done by the bill's save, with the bill) and leaves emptied.
    void cmdDelete_Click();
    Documents::Refusal checkIssue(const Documents::ItemLine& line, double qty, double freeQty) const;
    SalesProductLookup::FillContext fillContext() const;

    SalesReturnHold::BillSide m_bill;
    qint64 m_windowKey = 0;
    std::optional<SalesReturnHold::Hold> m_hold;
    Sales::InvoiceSettings m_settings;
    Documents::LineCalcOptions m_calcOptions;

    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* txtDocNo = nullptr;
    QDateEdit* dtpDate = nullptr;
    QRadioButton* optCash = nullptr;
    QRadioButton* optCredit = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* txtSMan = nullptr;
    QComboBox* cmbSMan = nullptr;
    QLineEdit* txtRmk = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QLineEdit* TxtOrderNo = nullptr; // "Tag": the order taken
    QDateEdit* DTPOrderDate = nullptr;
    QLineEdit* TxtDcNo = nullptr; // "Tag": the challan taken
    QDateEdit* DTPDCDate = nullptr;
    QCheckBox* ChkUpStk = nullptr;        // "Don't &Update Stock"
    Entry::DueDateBoxes* m_due = nullptr; // the credit days and the due date
    QTableView* Fg = nullptr;
    Documents::GridRows* m_rows = nullptr;
    SalesFooterBox* m_footerBox = nullptr;
    SalesGridEntry* m_gridEntry = nullptr;
    QPushButton* CmdCancel = nullptr; // "O&K"
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
};
