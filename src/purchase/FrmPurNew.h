// The purchase document window: one window for the purchase, purchase return, excise
// manufacturing and labour-charges purchases and the purchase order. It reads its settings record
// once when it opens and lays its item grid out from it; the header takes the prefix and number,
// dates, due days, cash or credit, party, purchase account, the supplier's bill, the goods received
// note and order references, "Don't Update Stock" and the dispatch particulars. Several windows of
// one kind may be open at once, each with its own key for its temporary rows.
#pragma once

#include "DocumentKind.h"
#include "DocumentSeries.h"
#include "DocumentState.h"
#include "FormRequest.h"
#include "PurchaseImport.h"
#include "PurchaseProductStore.h"
#include "PurchaseSave.h"
#include "PurchaseSettings.h"
#include "StaleEdit.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class PurchaseFooterBox;

namespace Entry {
class DocumentFrame;
class DueDateBoxes;
class GridEntry;
class ProductPick;
} // namespace Entry
namespace Documents {
class GridDelegate;
class GridRows;
struct Refusal;
} // namespace Documents

class FrmPurNew : public QWidget
{
    Q_OBJECT
public:
    explicit FrmPurNew(const FormRequest& request, QWidget* parent = nullptr);

    bool BlnPurOrOrd = true; // false: the purchase order
    int lngDocId = 8;
    qint64 lngTrnId = 0; // document on screen; 0 a new one

    // The key of this window's temporary rows in the work file: never given to another window.
    qint64 tempKey() const { return m_tempKey; }
    const Purchase::PurchaseSettings& settings() const { return m_settings; }
    Documents::GridRows* rows() const { return m_rows; }
    PurchaseFooterBox* footerBox() const { return m_footerBox; }
    Entry::DocumentState state() const { return m_state; }

    // Returns the window to its opened state: no document, the latest prefix, the default account.
    void SetDefaults();

private:
    using State = Entry::DocumentState;

    // The title of the window's information and error messages.
    static const QString& infoTitle();

    void buildControls();
    void designGrid();
    void showVoucherFields(bool show);
    void populateLists();
    void setState(State state);

    void prefixLeft();
    void numberLeft();
    // The number box left during an edit: a free number typed is taken on the save when the
    // operator agrees; otherwise the number the edit started with comes back and the edit goes on.
    void editedNumberLeft();
    void restoreNumber();
    void dateLeft();
    void partyCodeLeft();
    void partyNameLeft();
    void accountCodeLeft();
    void accountNameLeft();
    void billNumberLeft();
    // The imports: a goods received note typed by its number, notes picked from the party's pending
    // ones ("..."), an order of the order form typed by its number. Each replaces the lines.
    void grnLeft();
    void pickNotes();
    void orderLeft();
    PurchaseImport::Context importContext() const;
    void takeLines(const QList<QStringList>& lines);
    // The party of a note or order taken over into the header.
    void takeParty(qint64 actId);
    // "Don't Update Stock" ticked and locked while the lines come from goods received notes (the
    // notes moved the stock).
    void lockStockBox();
    void cancel();
    void closeAsked();

    // The document as the window holds it, for the checks and the save.
    PurchaseSave::Document documentValue() const;
    // Save, and Save & Print (print): the purchase's print dialog on the saved document; a refused
    // or failed save prints nothing.
    void saveDocument(bool print = false);
    // Print: the print dialog on the purchase shown.
    void printDocument();
    // "Print La&bel": the label window on the saved purchase shown or being edited.
    void printLabels();
    // The code dialog of a company that chooses products by code range, on the line at row: the
    // product found fills the line (by code range), a removal agreed to takes the line away, Esc
    // and anything else leave it; the grid keeps the focus.
    void codeByRange(int row);
    // A saved purchase on screen, read-only until Edit.
    void showDocument(qint64 id);
    // PgUp/PgDn in the prefix box: the next or previous document of the prefix's series (every
    // prefix when the box is empty). During an edit, only once the changes are given up.
    void stepSeries(Entry::Direction direction);
    // Moving to another document while one is being typed: asks whether the changes are given up.
    bool discardAgreed();
    void searchDocument();
    // An order a purchase was made from: its refusal of Edit or Delete shown, and true.
    bool orderTaken(bool deleting);
    void editDocument();
    void deleteDocument();

    // The product of a line by name (column 2) or code (column 1): the check on Enter looks it up
    // (a name may be added to the master on request), the writer fills the line.
    Documents::Refusal checkUnit(int row, const QString& typed);
    bool writeUnit(int row, const QString& typed);
    bool writeTaxType(int row, const QString& typed);
    // The line filled for the product chosen by its code (col 1, kept as typed) or by name.
    void fillProduct(int row, int col, qint64 prdId, const QString& typed);

    bool leaving() const;

    // What a product fill and the stock checks read: the document date, the party, the footer rates.
    PurchaseProductStore::Context productContext() const;
    // The stock check of an entry on a line holding a stock entry (a database error refuses it).
    Documents::Refusal stockRefusal(int row, int col, const QString& typed);

    Purchase::PurchaseSettings m_settings;
    Entry::DocumentKind m_kind;
    qint64 m_tempKey = 0;
    State m_state = State::Opened;
    StaleEdit::Loaded m_loaded; // the saved document on screen as it was read
    // The prefix and number of the document when Edit was pressed, and whether the operator agreed
    // to save it under the prefix and number typed since.
    QString m_editPrefix;
    qint64 m_editNumber = 0;
    bool m_renumber = false;
    Entry::Series m_series; // open from the first PgUp/PgDn until another way to a document
    bool m_addingParty = false;
    bool m_linked = false;    // lines picked from goods received notes
    bool m_resetting = false; // SetDefaults at work
    struct Found
    {
        int row = -1;
        qint64 id = 0;
    } m_unit;

    Entry::DocumentFrame* m_frame = nullptr;
    Entry::DueDateBoxes* m_due = nullptr; // the credit days and the due date
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QRadioButton* optCash = nullptr;
    QRadioButton* optCredit = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLabel* LblDocAct = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QLineEdit* TxtBillNo = nullptr;
    QDateEdit* DTPBillDate = nullptr;
    QLineEdit* txtGRNNo = nullptr;
    QPushButton* CmdGRN = nullptr;
    QDateEdit* DTPGRNDate = nullptr;
    QLineEdit* TxtOrderNo = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QCheckBox* ChkUpStk = nullptr;
    QLineEdit* TxtDispTrue = nullptr;
    QLineEdit* TxtDispDocNo = nullptr;
    QLineEdit* txtRmk = nullptr;
    QList<QWidget*> m_voucherOnly; // the boxes and labels the order does not have
    QTableView* Fg = nullptr;
    QTableWidget* fgExt = nullptr; // the document's extra fields
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    Entry::GridEntry* m_gridEntry = nullptr;
    Entry::ProductPick* m_pick = nullptr;
    QStandardItemModel* m_products = nullptr;
    PurchaseFooterBox* m_footerBox = nullptr;
    QPushButton* cmdLabel = nullptr;
};
