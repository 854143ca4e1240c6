// The entry window of the challan family: one window for the delivery challans (kinds 10 and 171)
// and the quotation (77); the sales and purchase orders and the goods received note are profiles
// of the one entry window (OrderProfiles.h). The kind's variant says which header boxes it shows,
// its grid, its line rules and its footer; the window itself only places them and hands each key
// and entry to the family's rules. Several windows may be open at once, one per form.
#pragma once

#include "ChallanSettings.h"
#include "ChallanStore.h"
#include "DocumentKind.h"
#include "DocumentSeries.h"
#include "DocumentState.h"
#include "FormRequest.h"
#include "LineCalcOptions.h"
#include "OrderFooterCalc.h"
#include "OrderKind.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace Entry {
class ChargeBoxes;
class DocumentFrame;
class DueDateBoxes;
class GridEntry;
class LineEntry;
class ProductPick;
} // namespace Entry
namespace Documents {
class GridDelegate;
class GridRows;
struct Refusal;
} // namespace Documents

class FrmOrder : public QWidget
{
    Q_OBJECT
public:
    // The form is the request's form name (frmDC, frmDC171, frmQuatation), or
    // its kind when the name is none of them.
    explicit FrmOrder(const FormRequest& request, QWidget* parent = nullptr);
    ~FrmOrder() override;

    int lngDocId = Orders::kChallan171;
    qint64 lngTrnId = 0; // document on screen; 0 none

    const Orders::Variant& variant() const { return *m_variant; }
    Documents::GridRows* rows() const { return m_rows; }
    Entry::DocumentState state() const { return m_state; }
    const Documents::ItemFooter& footer() const { return m_footer; }
    // The product box's list (by name, PrdId as item data).
    const QStandardItemModel* productList() const { return m_products; }

    // The idle state: no document, no party, the proposed prefix, the work date.
    void ResetForm();

    // The challans (the forms this window saves).
    qint64 lngTemp = 0; // the document last shown or saved: what Print prints
    // Shows the saved document; false when it is gone or of another kind.
    bool showDocument(qint64 id);
    // Save: the checks, then the save; true when saved (the window is then idle again).
    bool save();
    void edit();
    void remove();
    void search();
    void print();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using State = Entry::DocumentState;

    void buildControls();
    void buildFooter(class QGridLayout* foot);
    void designGrid();
    void setState(State state);

    void prefixLeft();
    void numberLeft();
    // PgUp/PgDn in the prefix box or a series button: the next or previous saved document of the
    // kind under the prefix, in the order entered; at either end the kind's message and the end
    // document again (FrmOrderSeries.cpp).
    void stepSeries(Entry::Direction direction);
    // A free number typed: the kind's question before a new document under it (none on frmDC).
    // No puts the number boxes back (the quotation keeps them as typed) and keeps the keyboard in
    // the number box. True when the new document may start.
    bool newUnderTypedNumber();
    // Puts the product list of frmDC in quotation mode to the products of the party's latest
    // quotation, after the party is accepted by name (FrmOrderSeries.cpp).
    void offerQuotedProducts();
    void newDocument();
    void dateLeft();
    void partyCodeLeft();
    void partyNameLeft();
    void cancel();
    bool closeConfirmed();

    void fillProduct(int row, qint64 prdId);

    // The lines of the grid (the blank last row left out) as the calculation reads them.
    QList<Documents::ItemLine> linesOnScreen() const;
    // The footer from the lines and its boxes; the boxes and the net shown again.
    void recalcFooter();
    void showFooter();
    void footerTyped(int box, const QString& text);
    void footerLeft(int box, const QString& text);

    bool leaving() const;

    // The unit cell: a short name of the master, kept as typed, its UnitId in the hidden column.
    Documents::Refusal checkUnit(int row, const QString& typed);
    bool writeUnit(int row, const QString& typed);
    // F3 on frmDC's rate or discount cell: the product's dated levels; the value chosen is taken
    // in full as if typed. No level to offer writes "0.00" and recalculates nothing.
    void showLevels(int row, int col);

    // The product a typed name names: a name not in the master is offered for adding (No keeps
    // the cell open). 0 none.
    qint64 productByName(const QString& typed);
    // A line just given its product: the balance stock on the document's date, less the quantities
    // of the product on the other lines (the challan of kind 10, the only form with a stock column).
    void fillStock(int row, qint64 prdId);

    // A line just given its product: quantity 1 and the party's sale rate on the document's date,
    // each entered as if typed, so the line's figures and the footer follow.
    void fillFigures(int row, qint64 prdId);
    // The tax class cell (frmDC, the quotation): the class's name, its code in the hidden column.
    bool writeTaxClass(int row, const QString& typed);

    // True for the forms whose documents this window saves, shows and deletes.
    bool savesHere() const;
    // The quotation (OrderStore); else the challans.
    bool quotation() const;
    // The quotation's save after its checks; true when saved.
    bool saveOrder(const ChallanStore::Challan& c);
    // The quotation's edit/delete password, unless the company lets edits go without.
    bool orderPasswordGiven() const;
    // After a quotation is saved or deleted: the prefix box, else New.
    void focusAfterChange();
    // A refusal's focus: the box it names, or the grid on its row.
    void focusRefusal(const Documents::Refusal& r);
    // The document as the window holds it: the boxes and the lines without the blank last row.
    ChallanStore::Challan challanOnScreen() const;
    // The number boxes show the stored prefix and number of the document on screen again.
    void restoreNumber();
    // The challans' password (always asked), then the used check.
    bool passwordGiven() const;
    bool refusedAsUsed(ChallanStore::Change change);
    // The refusal read shown (true), or none (false); a failed read is reported and refuses.
    bool refusedBy(const std::function<Documents::Refusal()>& read);

    const Orders::Variant* m_variant = nullptr;
    Orders::ChallanSettings m_settings;
    Entry::DocumentKind m_kind;
    State m_state = State::Opened;
    StaleEdit::Loaded m_loaded; // the document on screen as it was read
    Entry::Series m_series;     // the series the keys walk, while open
    bool m_closing = false;
    qint64 m_unitFound = 0; // the unit the check found for the cell being written
    Documents::ItemFooter m_footer;
    Documents::NetRounding m_roundNet;
    int m_unitColumn = -1; // the grid's unit column; -1 none
    OrderFooterCalc::Boxes m_footerBoxes;

    Entry::DocumentFrame* m_frame = nullptr;
    Entry::DueDateBoxes* m_due = nullptr; // the credit days and the due date (boxes of some kinds)
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* txtDocNo = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* LblGross = nullptr;
    QLineEdit* TxtRound = nullptr;
    Entry::ChargeBoxes* m_charges = nullptr; // the footer's rate and value boxes, by FooterEdited
    QTableView* Fg = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    Entry::GridEntry* m_gridEntry = nullptr;
    Entry::LineEntry* m_lineEntry = nullptr; // a figure typed into the grid, through the family's line rules
    Entry::ProductPick* m_pick = nullptr;
    QStandardItemModel* m_products = nullptr;
    QTableView* fgTerm = nullptr;            // the quotation's terms
    class OrderTermsGrid* m_terms = nullptr; // the quotation's terms grid
};
