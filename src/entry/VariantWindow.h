// The one entry window a profile lays out: the frame's number box and buttons, the header's date,
// party and the boxes the profile shows, the item grid and footer of its document (ItemSheet),
// and the save, show, edit, delete, search, series and print of its documents through the
// engine's runs. A profile that carries a second document (a bill's return) gets two tabs, each
// with its header, grid and footer, saved together. A form that is only a profile needs no class
// of its own; a family whose window has boxes of its own builds on it.
#pragma once

#include "BillParts.h"
#include "DocumentSeries.h"
#include "DocumentState.h"
#include "VariantProfile.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShortcut;
class QStandardItemModel;
class QTabWidget;

namespace Documents {
class GridRows;
} // namespace Documents

namespace Entry {

class ChargeBoxes;
class DocumentFrame;
class DueDateBoxes;
class ItemSheet;
class ProfilePanel;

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
    Documents::GridRows* rows() const;
    const ProfileFooter& footer() const;
    // The text the value box of the footer's first charge of that kind shows; "" when none.
    QString chargeValueText(ChargeKind kind) const;
    // The document carried on the second tab; null when the profile carries none.
    ItemSheet* attachedSheet() const { return m_attachedSheet; }
    qint64 shownId() const { return m_id; }
    // The product name column's list (by name, PrdId as item data).
    const QStandardItemModel* productList() const;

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
    // The carried document alone (a bill's return): its delete, after the password and the
    // question, and its print.
    void removeAttached();
    void printAttached();

protected:
    // A profile that asks however the window closes asks here too (Profile::closeAsksAlways).
    void closeEvent(QCloseEvent* event) override;

private:
    // Close pressed: the profile's question, the frame's, or none.
    void closeAsked();
    bool closeConfirmed();
    // The company's captions of the footer's charges, where the profile takes them.
    void takeFooterCaptions();
    void buildControls();
    QLayout* buildHeaderBoxes(QList<QWidget*>& chain);
    // Lays the header boxes out again without the ones hidden since (by the field settings).
    void closeUpHeaderBoxes();
    // What the item sheet of the window's own document asks of it.
    ItemSheet* buildSheet();
    QWidget* buildAttachedTab(QList<QWidget*>& chain);
    void resetAttached();
    // The carried document's number typed: the bill that carries it shown, or a new pair offered.
    void attachedNumberLeft();
    // The carried document's copy box left: the document it names copied in on the operator's word.
    void copyBoxLeft(QLineEdit* box);
    // The bill's footer takes the carried document's net, and its tax where the bill's tax reverses it.
    void attachedFollowed();
    // The carried document's buttons, by the state and whether one is shown.
    void enableAttached();
    void paymentChosen();
    void salesmanCodeLeft();
    void salesmanNameLeft();
    void resetHeaderBoxes();
    // Returns the challan the document names as saved (DCGRN); 0 none or the form takes none.
    qint64 showHeaderBoxes(qint64 id);
    void setBoxValue(int box, const QVariant& value);
    void challanLeft();
    // The stock switch follows the lines: ticked and locked while one of them carries a challan
    // (which moved their stock), free with its tick as it stands when none does.
    void followChallanLines();
    // The lines rows first to last are taken away: the challans they carry are noted, and once
    // they are gone a challan none of the remaining lines carries no longer stands in the
    // challan box (its number emptied; the stock switch as it stands).
    void challanLinesGoing(int first, int last);
    void challanLinesGone();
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
    // Before a save: a party code or name typed and not yet checked (the box still has the keys, as
    // after F12) is checked as leaving its box checks it, so that the document is saved with the
    // party the boxes show or not at all. False when the boxes still name another party than the
    // one keyed (a code refused, a name the operator was asked to add).
    bool partyAsShown();
    // The party's kind for the line rules, of the party now in the party box.
    void readPartyKind();
    // The party's code, name and key in the party boxes, by its account, and its kind read.
    // Throws db::DbError.
    void showParty(qint64 actId);
    // A header box of the profile's own left: what it brings in (an order's lines).
    void sourceBoxLeft(int index);
    void makerCodeLeft();
    void makerNameLeft();
    // The maker's boxes shown or hidden by the party's kind.
    void showMaker();
    ProfileDocument documentOnScreen() const;
    // The return on the second tab as saved with the bill on screen.
    ProfileDocument attachedOnScreen(const ProfileDocument& bill) const;
    void showRefusal(const Documents::Refusal& r);
    // Where the keyboard waits while no document is typed: the prefix box, or the New button of a
    // form known by the supplier's bill.
    QWidget* homeBox() const;
    // A form known by the supplier's bill: its number box hidden, the bill box first in the tab
    // order, the date read as the bill's, PgUp and PgDn on the whole window.
    void buildBillIdentity(QList<QWidget*>& chain);
    // False, with the company's reason, when its locks forbid the change.
    bool changeAllowed(bool deleting);
    // True, with the family's reason (Profile::changeRefusal), when it refuses the change.
    bool refusedChange(bool deleting);
    // True, with the parts named, when the document shown holds a part the form cannot hold.
    bool refusedForParts();

    Profile m_profile;
    DocumentKind m_kind;
    DocumentState m_state = DocumentState::Opened;
    qint64 m_id = 0;      // the document on screen; 0 none
    qint64 m_printId = 0; // the document last shown or saved: what Print prints
    double m_printNet = 0;
    qint64 m_printAttachedId = 0; // the document carried by the one Print prints; 0 none
    bool m_editLocked = false;    // the company's locks, read when the window opens (hideLockedButtons)
    bool m_deleteLocked = false;
    StaleEdit::Loaded m_loaded;
    bool m_numberPutBack = false; // a No to a new document put back the number box's number
    Series m_series;
    int m_partyKind = 0;
    DocumentKind m_attachedKind; // the carried document's kind, when the profile carries one
    qint64 m_attachedId = 0;     // the carried document shown; 0 none
    StaleEdit::Loaded m_attachedLoaded;
    // The document and the one it carries as they stood when the edit began: what the save would
    // have written of them then is written back as stored (KeptAsStored.h).
    std::optional<ProfileDocument> m_asShown;
    std::optional<ProfileDocument> m_attachedAsShown;

    DocumentFrame* m_frame = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_partyCode = nullptr;
    QComboBox* m_partyName = nullptr;
    QCheckBox* m_noStock = nullptr;
    QRadioButton* m_cash = nullptr; // the cash and credit options (DebitAccount::CashOrCredit)
    QRadioButton* m_credit = nullptr;
    QRadioButton* m_card = nullptr;   // DebitAccount::CashCardOrCredit
    qint64 m_shownCardBank = 0;       // the bank a card document shown debited: a re-save keeps it
    QLineEdit* m_salesCode = nullptr; // the salesman (Profile::salesmanGroup)
    QComboBox* m_salesName = nullptr;
    QLineEdit* m_actCode = nullptr;
    QComboBox* m_actName = nullptr;
    QLineEdit* m_makerCode = nullptr;
    QComboBox* m_makerName = nullptr;
    QLabel* m_makerLabel = nullptr;
    QComboBox* m_taxKind = nullptr;
    QLineEdit* m_dueDays = nullptr;
    QDateEdit* m_dueDate = nullptr;
    DueDateBoxes* m_due = nullptr;
    QList<QWidget*> m_boxes;          // the profile's own header boxes, in its order
    QLayout* m_headerBoxes = nullptr; // the grid buildHeaderBoxes laid them out in
    QLineEdit* m_challanBox = nullptr;
    QLineEdit* m_billBox = nullptr; // Profile::billBox
    QList<QShortcut*> m_seriesKeys; // PgUp and PgDn of a form known by the supplier's bill
    // The challans of the lines the document shown does not name in its header (the main window
    // names picked challans on their lines only): its save keeps them so.
    QList<qint64> m_unnamedChallans;
    QList<BillPart> m_partsNotHeld;          // of the document shown (Profile::refusesPartsNotHeld)
    QHash<qint64, QString> m_challanNumbers; // the challans' prefixes and numbers, as the refusals name them
    StaleEdit::Marks m_challanMarks;         // each challan taken in, as read then
    QList<qint64> m_challansGoing;           // the challans of the lines being taken away
    ItemSheet* m_sheet = nullptr;
    ProfilePanel* m_panel = nullptr; // Profile::panel, a child of the window
    bool m_closing = false;          // Close asked already: the window goes without asking again
    // The carried document's tab: its number, date, own boxes, the party shown, lines and footer.
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_attachedPrefix = nullptr;
    QLineEdit* m_attachedNumber = nullptr;
    QDateEdit* m_attachedDate = nullptr;
    QLabel* m_attachedParty = nullptr;
    QList<QWidget*> m_attachedBoxes;
    ItemSheet* m_attachedSheet = nullptr;
    QPushButton* m_attachedRemove = nullptr;
    QPushButton* m_attachedPrint = nullptr;
    // The accounts the carried document keeps of its own (copied from an old bill): the account it
    // credits as the source debited it, its main account and tax kind; unset: the first's.
    struct AttachedAccounts
    {
        bool set = false;
        bool cash = false;
        bool card = false;
        qint64 cardBank = 0;
        qint64 mainAccount = 0;
        int taxKind = 0;
    };
    AttachedAccounts m_attachedAccounts;
    // The carried document's tax was taken over from the bill it was made of at the bill's own kind
    // and rate (or, shown as stored, its bill's figures were worked out so): the bill's tax at that
    // rate reverses it, the charges falling on the gross less the carried document before its tax.
    bool m_attachedTaxReversed = false;
    int m_attachedTaxKind = 0;
};

} // namespace Entry
