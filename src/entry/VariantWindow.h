// The one entry window a profile lays out: the frame's number box and buttons, the header's date,
// party and the boxes the profile shows, the item grid of its column table with the shared grid
// walk and product pick, the footer of its charges, and the save, show, edit, delete, search,
// series and print of its documents through the engine's runs. A form that is only a profile
// needs no class of its own; a family whose window has boxes of its own builds on it.
#pragma once

#include "DocumentSeries.h"
#include "DocumentState.h"
#include "VariantProfile.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

namespace Entry {

class ChargeBoxes;
class DocumentFrame;
class DueDateBoxes;
class GridEntry;
class LineEntry;
class ProductPick;

class VariantWindow : public QWidget
{
    Q_OBJECT
public:
    // showId: a saved document to open on (a drill-down); 0 none.
    explicit VariantWindow(Profile profile, qint64 showId = 0, QWidget* parent = nullptr);
    ~VariantWindow() override;

    const Profile& profile() const { return m_profile; }
    const DocumentKind& kind() const { return m_kind; }
    DocumentState state() const { return m_state; }
    Documents::GridRows* rows() const { return m_rows; }
    const ProfileFooter& footer() const { return m_footer; }
    qint64 shownId() const { return m_id; }

    // The idle state: no document, the latest prefix proposed, the work date.
    void reset();
    // A new document under the next number of the prefix shown, as New starts it.
    void startNew();
    // Shows the saved document; false when it is gone or of another kind.
    bool showDocument(qint64 id);
    // The checks, then the save; true when saved (the window is idle again).
    bool save();
    void edit();
    void remove();
    void search();
    void print();

private:
    void buildControls();
    QLayout* buildHeaderBoxes(QList<QWidget*>& chain);
    void buildGrid();
    void resetHeaderBoxes();
    void showHeaderBoxes(qint64 id);
    void setBoxValue(int box, const QVariant& value);
    void challanLeft();
    void mainAccountCodeLeft();
    void mainAccountNameLeft();
    void setState(DocumentState state);
    void prefixLeft();
    void numberLeft();
    // The typing of a new document begins under the number shown.
    void enterNew();
    void stepSeries(Direction direction);
    void partyCodeLeft();
    void partyNameLeft();
    // The party's kind for the line rules, of the party now in the party box.
    void readPartyKind();
    // The party's code, name and key in the party boxes, by its account, and its kind read.
    // Throws db::DbError.
    void showParty(qint64 actId);
    // The quantity, rate and stock of a product just chosen, the line worked out from them.
    void fillFigures(int row, qint64 prdId);
    QStringList cellsOf(int row) const;
    // The line's tax kind chosen in its cell (its code beside it); false when it is none of the list.
    bool chooseTaxKind(int row, const QString& typed);
    // F3 on a rate or discount rate cell: the product's levels offered, the one chosen entered.
    void showLevels(int row, int col);
    // The product a typed name names, asked to be added where the profile offers it; 0 none.
    qint64 productNamed(const QString& typed);
    void fillProduct(int row, qint64 prdId, bool byCode);
    // The unit cell as a list: a unit typed is found by its short name or refused, its key kept.
    void bindUnitColumn(int unit);
    // The balance stock of each line's product at the close of the document's date.
    void showBalances();
    // A header box of the profile's own left: what it brings in (an order's lines).
    void sourceBoxLeft(int index);
    void makerCodeLeft();
    void makerNameLeft();
    // The maker's boxes shown or hidden by the party's kind.
    void showMaker();
    void recalcFooter();
    void showFooter();
    void chargeTyped(int code, const QString& text);
    ProfileDocument documentOnScreen() const;
    void showRefusal(const Documents::Refusal& r);
    // False, with the company's reason, when its locks forbid the change.
    bool changeAllowed(bool deleting);

    Profile m_profile;
    DocumentKind m_kind;
    DocumentState m_state = DocumentState::Opened;
    qint64 m_id = 0;      // the document on screen; 0 none
    qint64 m_printId = 0; // the document last shown or saved: what Print prints
    double m_printNet = 0;
    bool m_editLocked = false; // the company's locks, read when the window opens (hideLockedButtons)
    bool m_deleteLocked = false;
    StaleEdit::Loaded m_loaded;
    Series m_series;
    ProfileFooter m_footer;
    int m_partyKind = 0;
    Documents::Refusal m_lineNote; // a note of the line rules, shown once the line is written
    ProfileChoice m_lastTaxKind;   // the tax kind a new line takes (lineTaxKinds)

    DocumentFrame* m_frame = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_partyCode = nullptr;
    QComboBox* m_partyName = nullptr;
    QLineEdit* m_narration = nullptr;
    QCheckBox* m_noStock = nullptr;
    QRadioButton* m_cash = nullptr; // the cash and credit options (DebitAccount::CashOrCredit)
    QRadioButton* m_credit = nullptr;
    QRadioButton* m_card = nullptr; // DebitAccount::CashCardOrCredit
    qint64 m_shownCardBank = 0;     // the bank a card document shown debited: a re-save keeps it
    QLineEdit* m_actCode = nullptr;
    QComboBox* m_actName = nullptr;
    QLineEdit* m_makerCode = nullptr;
    QComboBox* m_makerName = nullptr;
    QLabel* m_makerLabel = nullptr;
    QComboBox* m_taxKind = nullptr;
    QLineEdit* m_dueDays = nullptr;
    QDateEdit* m_dueDate = nullptr;
    DueDateBoxes* m_due = nullptr;
    QList<QWidget*> m_boxes; // the profile's own header boxes, in its order
    QLineEdit* m_challanBox = nullptr;
    qint64 m_challanId = 0; // the challan the document is made from (DCGRN); 0 none
    QTableView* m_grid = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    GridEntry* m_gridEntry = nullptr;
    LineEntry* m_lineEntry = nullptr;
    ProductPick* m_pick = nullptr;
    QStandardItemModel* m_products = nullptr;
    qint64 m_unitFound = 0; // the unit the unit cell's check found, until the cell is written
    ChargeBoxes* m_charges = nullptr;
    QLabel* m_gross = nullptr;
    QLabel* m_lineAmount = nullptr; // the lines' sums (Profile::lineTotals)
    QLabel* m_lineDiscount = nullptr;
    QLabel* m_lineTax = nullptr;
    QLabel* m_round = nullptr;
    QLabel* m_net = nullptr;
};

// Registers the profile's window under its form name, so the entry-form table and the menus that
// name the form open it (a drill-down on the document of the request's showId).
void registerProfile(const Profile& profile);

} // namespace Entry
