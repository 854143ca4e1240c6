// The sales document window: one window for the sales invoice, delivery challan, sales return,
// proforma, excise manufacturing and labour-charges invoices, lorry receipt and sales order. It
// reads its settings record once when it opens, lays its item grid out from it and applies the
// company's field definitions; the header takes the prefix and number (the door to saved
// documents), date, due days, cash or credit, party, sales account and salesman.
#pragma once

#include "BillParts.h"
#include "DocumentSeries.h"
#include "DocumentState.h"
#include "FormRequest.h"
#include "InvoiceSettings.h"
#include "ItemFooter.h"
#include "ItemLine.h"
#include "LineCalcOptions.h"
#include "SalesHeaderStore.h"
#include "SalesImport.h"
#include "SalesReturnHold.h"
#include "SalesSave.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace Entry {
class DocumentFrame;
class DueDateBoxes;
} // namespace Entry
namespace Documents {
class GridRows;
struct Refusal;
} // namespace Documents
class SalesDispatchBox;
class SalesFooterBox;
class SalesGridEntry;
class SalesLineEntry;
namespace SalesProductLookup {
struct FillContext;
}

class QStandardItemModel;

class FrmSalBilNew : public QWidget
{
    Q_OBJECT
public:
    explicit FrmSalBilNew(const FormRequest& request, QWidget* parent = nullptr);

protected:
    // The quantity break-up rows the window kept in the work file go when it closes.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The window's interface to other windows.
    bool BlnSalOrOrd = true; // false: a sales order
    int lngDocId = Sales::kSalesInvoice;
    int intDecide = 0;
    qint64 lngTrnId = 0;        // document on screen; 0 a new one
    StaleEdit::Loaded m_loaded; // that document as loaded, for the save's stale-edit check
    std::shared_ptr<const SalesSave::Document> m_asShown; // it as its edit began
    StaleEdit::Marks m_challanMarks;                      // each challan taken in, as read then

    // The key of this window's temporary rows in the work file: no other window, on this PC or
    // another sharing the data folder, gets the same one.
    qint64 intTempLanId() const { return m_tempLanId; }

    const Sales::InvoiceSettings& settings() const { return m_settings; }
    Documents::GridRows* rows() const { return m_rows; }
    // The document's lines and footer as figures, as the grid and the footer show them.
    QList<Documents::ItemLine> lines() const;
    Documents::ItemFooter footer() const;
    SalesFooterBox* footerBox() const { return m_footerBox; }
    SalesDispatchBox* dispatchBox() const { return m_dispatchBox; }
    SalesGridEntry* gridEntry() const { return m_gridEntry; }
    QStandardItemModel* productList() const { return m_products; }
    const Documents::LineCalcOptions& calcOptions() const { return m_calcOptions; }

    // Returns the window to its opened state: an empty new document under the latest prefix.
    void SetDefaults();

    // The return attached to the bill being written, as its window last handed it back; the save
    // writes it with the bill. None until "Retur&n" held one; gone on a save, Cancel or close.
    const std::optional<SalesReturnHold::Hold>& heldReturn() const { return m_return; }

private:
    using State = Entry::DocumentState;

    void buildControls();
    void DesignGrid();
    void fitProductColumn();
    void SetKind();
    void ShowBillFields(bool show);
    void PopulateMaster();
    void fillParties();
    void setState(State state);

    void prefixLeft();
    void numberLeft();
    void dateLeft();
    void partyCodeLeft();
    void partyNameLeft();
    void PopulateMasterFromQuotation();
    void pickParty();
    void accountCodeLeft();
    void accountNameLeft();
    void salesmanCodeLeft();
    void salesmanNameLeft();
    void cancel();
    // Save and Save & Print: the document as typed goes to the save; a saved one resets the window.
    void saveDocument(bool andPrint);
    SalesSave::Document documentValue() const;
    // Close asks first; the window's close box does not.
    void closeAsked();

    // A saved document on screen, to look at, edit or delete (read by SalesLoad).
    void showDocument(qint64 id);
    // PgUp and PgDn in the prefix box: the next or previous document of the series.
    void stepSeries(Entry::Direction direction);
    void searchDocument();
    // An order a bill was made from: its refusal of Edit or Delete shown, and true.
    bool orderTaken(bool deleting);
    void editDocument();
    // A saved sales invoice, purchase voucher or proforma invoice copied into the new document
    // being entered: its party, salesman, lines and footer rates; the new document keeps its own
    // number, date and keys, so its save never touches the source.
    void copyVoucher();
    void deleteDocument();
    // "Retur&n": the return window over the bill; what it holds is kept for the bill's save.
    void openReturn();
    // The challan box: a challan's number typed (its lines copied), or "..." to pick challans.
    void challanNumberLeft();
    void copyChallanHeader(const SalesImport::TypedChallan& challan);
    void pickChallans();
    // The order box: a sales order's number typed copies its party, footer rates and lines.
    void orderNumberLeft();
    void takeChallanLines(const QList<QStringList>& rows);
    // The bill holds lines of challans: a challan typed by number or lines picked.
    bool holdsChallanLines() const;
    SalesImport::Context importContext() const;
    // The reading (whether the rates hold the tax) the bill keeps whatever it imports: a kind that
    // always adds the tax, or the held return's; none while neither, and an import gives the bill
    // its own.
    std::optional<bool> heldReading() const;
    // The order window's save: checked as a bill is, written into SPOrd and SPOrdDet.
    void saveOrder(SalesSave::Document& doc, bool andPrint);

    // The stock checks of a quantity or free quantity; false when refused or not confirmed.
    Documents::Refusal checkIssue(int row, const Documents::ItemLine& line, double qty, double freeQty);
    // What the grid's product fill reads of the document.
    SalesProductLookup::FillContext fillContext() const;

    bool cashSale() const;
    // Works the document on screen out by this tax pick-up: a saved document's from its record, a
    // new one's today's setting. The settings, line options and kind follow it.
    void takeTaxPickUp(int taxPickMode);

    Sales::InvoiceSettings m_settings;
    int m_todayTaxPickMode = 0; // the company's tax pick-up as the window opened: a new document's
    // The window's kind on the engine: its header table, series and numbers (the bill's or the
    // order's).
    Entry::DocumentKind m_kind;
    Documents::LineCalcOptions m_calcOptions;
    qint64 m_tempLanId = 0;
    State m_state = State::Opened;
    bool m_accountAdded = false;
    Entry::Series m_series; // open from the first series press until an action closes it
    std::optional<SalesReturnHold::Hold> m_return;
    // What the bill on show holds that the window has no place for: Edit is refused while any.
    QList<Entry::BillPart> m_partsNotHeld;

    Entry::DocumentFrame* m_frame = nullptr; // the number box and the command buttons
    Entry::DueDateBoxes* m_due = nullptr;    // the credit days and the due date
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* txtDocNo = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLabel* lblDueDays = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QRadioButton* optCash = nullptr;
    QRadioButton* optCredit = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLabel* lblActName = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QLabel* lblSMan = nullptr;
    QLineEdit* txtSMan = nullptr;
    QComboBox* cmbSMan = nullptr;
    QLineEdit* TxtDcNo = nullptr; // Tag: the challan typed (SPId), "" none
    QPushButton* CmdDC = nullptr;
    QLineEdit* TxtOrderNo = nullptr; // Tag: the order typed (SPOrdId), "" none
    QPushButton* cmdCopyVchr = nullptr;
    QPushButton* cmdReturn = nullptr;
    QTableView* Fg = nullptr;
    Documents::GridRows* m_rows = nullptr;
    SalesFooterBox* m_footerBox = nullptr;
    SalesDispatchBox* m_dispatchBox = nullptr;
    SalesGridEntry* m_gridEntry = nullptr;
    SalesLineEntry* m_lineEntry = nullptr;
    QStandardItemModel* m_products = nullptr; // the product list of the grid's name box
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;
};
