// A document form as one profile value: what one entry window needs to lay itself out, take the
// keyboard, save, show and delete a document of the kind, with no class of its own. A profile
// names its grid columns by key ("qty", "rate", "total"), never by number: a hook reaches a cell
// by its key, so a form that moves or hides a column changes its table, not its code.
//
// The profile is the data (a few dozen lines a form); what truly differs between forms is a short
// list of hooks, each written once. documentKind() makes the engine's DocumentKind of it, so the
// shared save, load, delete and series runs take a profile's documents as they take any kind's.
#pragma once

#include "AccountLookup.h"
#include "AccountsPosting.h"
#include "DocumentKind.h"
#include "DocumentSave.h"
#include "EntryContext.h"
#include "ItemFooter.h"
#include "Refusal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace Documents {
class GridRows;
}

namespace Entry {

// How a stored line comes back into its cell.
enum class LoadRule {
    Stored,      // the stored column as the cell's rule writes it
    ProductCode, // the product's code from the masters, by the line's PrdId
    ProductName, // the product's name, by PrdId
    UnitName,    // the unit's short name, by UnitId
    Derived,     // worked out again from the other cells by the line's calculation
    None,        // stays empty
};

// One column of the item grid, in screen order: its key, what the operator sees and types, the
// figure of the line record it shows (and the figure typed there), and what is stored of it.
struct ProfileColumn
{
    QString key; // the name hooks and checks use: "code", "name", "prdId", "qty", "rate", ...
    QString caption;
    int width = 80; // pixels; 0 hides the column (its stored value still comes back)
    Documents::EditorKind editor = Documents::EditorKind::None;
    Documents::CellRule rule = Documents::CellRule::Plain;
    int decimals = 2;
    QString stored; // the lines table's column; "" not stored
    LoadRule load = LoadRule::Stored;
    double Documents::ItemLine::*figure = nullptr;
    std::optional<Documents::LineCalc::Field> field;
};

// The keys every profile's grid has: the serial, the product's code and name and its hidden key.
inline constexpr QLatin1StringView kSerialKey = QLatin1StringView("sr");
inline constexpr QLatin1StringView kCodeKey = QLatin1StringView("code");
inline constexpr QLatin1StringView kNameKey = QLatin1StringView("name");
inline constexpr QLatin1StringView kProductKey = QLatin1StringView("prdId");
inline constexpr QLatin1StringView kUnitKey = QLatin1StringView("unitId");
inline constexpr QLatin1StringView kUnitNameKey = QLatin1StringView("unit");
inline constexpr QLatin1StringView kQtyKey = QLatin1StringView("qty");
inline constexpr QLatin1StringView kRateKey = QLatin1StringView("rate");
inline constexpr QLatin1StringView kTotalKey = QLatin1StringView("total");
inline constexpr QLatin1StringView kAmountKey = QLatin1StringView("amount");
inline constexpr QLatin1StringView kStockKey = QLatin1StringView("stock");

// A footer charge: which of the document's charges it is (its header columns and voucher line), its
// caption, the figure its rate is taken on (the gross, or the running total of the charges before
// it) and its sign on the net.
enum class ChargeKind { Discount, Tax, AddOther, LessOther };
// Gross: the lines' gross; Running: the total of the charges before it; AfterFirst: the gross less
// (or plus) the first charge, as every charge after a leading discount is taken on it.
enum class ChargeBase { Gross, Running, AfterFirst };

struct ProfileCharge
{
    ChargeKind kind = ChargeKind::Discount;
    QString caption;
    ChargeBase base = ChargeBase::Gross;
    int sign = -1; // -1 taken off the net, +1 added to it
};

// Who is debited with the net (credited on a mirrored side).
enum class DebitAccount {
    Party, // the party named
    Cash,  // the cash account, the party kept as the named customer (CNTId)
    Fixed, // the profile's fixed account
    // The operator chooses per document: on cash the cash account, the party kept as the named
    // customer (CNTId); on credit the party.
    CashOrCredit,
};

// How a document is known in its series: the business's own prefix and number.
struct ProfileNumbering
{
    // The question before a new document under a free number typed; "" starts it at once.
    QString askNew;
    QList<int> sharing; // kinds whose documents also take the series' numbers
};

// What a save posts.
struct ProfilePosting
{
    bool stock = false;
    bool accounts = false;
    bool billWise = true;
    bool roundOffLine = true; // the rounding posts to its own account when any charge has one
    Side side = Side::Sale;
    int definitionKind = 0; // the posting definition (TaxSet1.DocId) that gives the charges' accounts
    // The discount ("6") and tax ("7") lines take the lines' discounts and taxes besides the
    // footer's charges (a form with a discount or tax on each line).
    bool chargesFromLines = false;
    // The footer's charges post to their own accounts; off, the whole net goes to the main account.
    bool chargeLines = true;
};

// When the document moves stock.
enum class StockSwitch {
    Always,
    Never,
    UnlessTicked, // a "Don't Update Stock" box of the header decides
};

// The texts a profile's window says, in the form's own words.
struct ProfileMessages
{
    QString noParty = QStringLiteral("Please select the party.");
    QString noNumber = QStringLiteral("Please enter the document number.");
    QString noLines = QStringLiteral("Please select at least one product.");
    QString lineZero = QStringLiteral("Total Amount can not be zero.");
    QString netZero = QStringLiteral("The net value is zero.");
    QString title = QStringLiteral("Validation message");
    QString deleteQuestion = QStringLiteral("Are you sure to delete this document?");
    // Empty: not checked. A main account box left empty; a due date before the document's.
    QString noMainAccount;
    QString dueBefore;
    QString noCardBank = QStringLiteral("Bank account for Credit Card not defined.\nPlease define the Bank");
    QString editLocked = QStringLiteral("This company does not allow its sales bills to be edited.");
    QString deleteLocked = QStringLiteral("This company does not allow its sales bills to be deleted.");
    // A party name that is no party of the form's, when it offers no new party.
    QString unknownParty = QStringLiteral("There is no account with this name!");
    // The grid's refusals of a key typed (empty: no such check): a figure of a line without its
    // product, a figure after a zero quantity, a figure after a zero amount; and a product line
    // left with a total of 0 or less.
    QString productFirst;
    QString qtyZero;
    QString amountZero;
    QString rowZero;
};

// A choice of the header stored as its number ("VAT" 1 ...).
struct ProfileChoice
{
    QString text;
    int value = 0;
};

// A header box of the form's own kept as typed in a header column: a text box, a date picker or a
// list of choices, with its label. Named so that the company's entry-form field settings can hide it.
struct ProfileHeaderBox
{
    QString name;    // the box's object name ("TxtBillNo")
    QString label;   // the label's object name ("LblBillNo")
    QString caption; // the label's text, with its Alt letter
    QString stored;  // the header's column
    bool date = false;
    int maxLength = 50;
    QList<ProfileChoice> choices; // a list box of these, its value stored; none: a text or date box
    int initial = 0;              // the choice a new document starts on
};

struct ProfileDefaults
{
    qint64 mainAccount = 0; // the header account (Act2Id) a new document proposes
    QString taxKind;        // the tax kind of the footer's tax ("1" VAT ...)
};

// How the document carried on the second tab meets the first in the footer: its net shown
// beside the first's and taken off what is payable, or taken off the first's gross before the
// first's charges.
enum class AttachedNet {
    Beside,
    OffGross,
};

struct Profile
{
    int docId = 0;
    QString formName; // the entry-form table's name that picks the profile
    QString caption;
    Store store;
    QList<ProfileColumn> columns; // in screen order; the column's number is its place
    QStringList headerFields;     // header boxes shown besides number, date and party: "txtRmk", ...
    // The header's main account as a code box and name list (txtActCode, cmbActName) of these group
    // types, kept as Act2Id; none: the default account is saved.
    QStringList mainAccountTypes;
    QString mainAccountCaption = QStringLiteral("Purchase &Account");
    QList<ProfileChoice> taxKinds; // the tax kind list (CboTax, STaxType), its first entry after a reset
    bool dueDays = false;          // the credit days and due date boxes (DueDays)
    QList<ProfileHeaderBox> headerBoxes;
    // The document kind whose entry-form field settings show or hide the header's boxes; 0 all shown.
    int fieldSettingsKind = 0;
    ProfileDefaults defaults;
    QStringList partyGroupTypes = Entry::partyGroupTypes(); // the group types a party may be of
    qint64 addPartyGroup = 4;   // the group a party added from the name box goes to
    bool offerNewParty = true;  // a name of no party offers to add it; else messages.unknownParty
    bool partyRequired = false; // a document without a party is refused whoever is debited
    // The line calculation's options: the tax in the footer unless a form taxes each line.
    Documents::LineCalcOptions line = [] {
        Documents::LineCalcOptions o;
        o.taxPlace = 1;
        return o;
    }();
    QList<ProfileCharge> footer; // in order
    // The company's footer captions of this kind name the add-other and less-other charges (and,
    // with taxCaptionFromSettings, the tax); 0 the profile's captions stand.
    int captionKind = 0;
    bool taxCaptionFromSettings = false;
    bool roundNet = false; // the net rounded by the company's rule
    DebitAccount debit = DebitAccount::Party;
    qint64 fixedDebit = 0; // with DebitAccount::Fixed
    ProfileNumbering numbering;
    ProfilePosting posting;
    StockSwitch stockSwitch = StockSwitch::Never;
    QString printForm; // the print window Print opens for the document ("" none)
    // Prints the saved document (its key and net) in the family's own way; unset: printForm opens.
    std::function<void(QWidget* parent, qint64 id, double net)> print;
    ProfileMessages messages;
    // The company's sales bill locks (no edit, no delete) hold for the form's documents.
    bool salesBillLocks = false;
    // A product name of no product offers to add it to the master; else it is refused with
    // "The following product not found in master." and the name.
    bool addsProducts = true;
    // A product taken fills its line as a new line: quantity 1, the sale rate of the party on the
    // rate date (and the stock column, when the grid has one, the closing stock on the document's
    // date).
    bool fillsLine = false;
    // A second document carried on the window's second tab and saved with this one (a bill's
    // return), and how its net meets this one's; the tabs' captions.
    std::shared_ptr<const Profile> attached;
    AttachedNet attachedNet = AttachedNet::Beside;
    QString tabCaption;
    // The payment modes offered, when the operator chooses (DebitAccount::CashOrCredit): besides cash
    // and credit a card, and which is chosen on a new document.
    bool cardMode = false;
    bool cashFirst = false;
    // Choosing a mode on a document being typed empties its party and lists the mode's parties.
    bool modeClearsParty = false;
    // A salesman box (code and name) of the accounts of this group, kept as SManId; 0 none.
    qint64 salesmanGroup = 0;

    // The column's number by its key; -1 when the grid has none.
    int column(QLatin1StringView key) const;
};

// The engine's kind of the profile: its store, series sharing, item columns with their stored
// columns and load rules, stock columns and posting.
DocumentKind documentKind(const Profile& profile);

// A profile's footer: the gross of the lines, each charge's rate and value (in the profile's
// order), the rounding and the net. typed: the charge whose value the operator typed last (its
// rate then follows from the value); -1 every value follows its rate. held: every rate and value
// stands as stored (a document shown again) until the lines or a charge are typed.
struct ProfileFooter
{
    double gross = 0;
    double lineDiscount = 0; // the lines' discounts and taxes, summed
    double lineTax = 0;
    QList<double> rates;
    QList<double> values;
    double round = 0;
    double net = 0;
    int typed = -1;
    bool held = false;
    // The net of the document carried with this one (a bill's return) and what is then payable:
    // this net less it, or (AttachedNet::OffGross) the gross less it, on which the charges fall.
    double attachedNet = 0;
    double payable = 0;
};

// Works the footer out from the lines (their totals make the gross) and the rates (or the typed
// value); the net rounded by round (when the profile rounds) and the rounding kept. A rate follows
// its typed value only on a base above 0; on another it keeps its figure.
void calcFooter(const Profile& profile, const QList<Documents::ItemLine>& lines, ProfileFooter& footer,
                const std::function<double(double)>& round = {});

// The document's charges as the posting takes them.
Charges charges(const Profile& profile, const ProfileFooter& footer);

// The header's columns of the footer: each charge's rate and value, the rounding.
DocumentWriter::Row footerColumns(const Profile& profile, const ProfileFooter& footer);

// The charges of a stored header back into a footer (rates and values; gross and net are worked
// out again from the lines). Throws db::DbError.
void readFooter(const QSqlDatabase& cnYear, const Profile& profile, qint64 id, ProfileFooter& footer);

// The party's account as the books take it: the party, the cash account or the fixed account, with
// its group. cash: the operator chose cash (a profile that lets the operator choose).
Party debitParty(const Profile& profile, const QSqlDatabase& cnMaster, qint64 partyId, bool cash = false);

// The party a stored document shows: the party debited, or, when the cash account was debited on a
// profile that keeps the customer apart, the named customer (CNTId). cash: the cash account was
// debited. Throws db::DbError.
struct ShownParty
{
    qint64 partyId = 0;
    bool cash = false;
    bool card = false; // another account than the customer's was debited: the card's bank
};
ShownParty shownParty(const QSqlDatabase& cnYear, const Profile& profile, qint64 id, qint64 debited);

// The group types a party may be of: on credit (a profile that lets the operator choose) a cash
// account is no party.
QStringList partyTypes(const Profile& profile, bool cash);

// Why the company refuses to edit (or delete) the form's saved documents; "" when it allows it.
// Throws db::DbError.
QString lockedChange(const Profile& profile, bool deleting, const QSqlDatabase& cnSys, int companyId);

// A document as a profile's window holds it, for the checks and the save.
struct ProfileDocument
{
    qint64 id = 0; // the document being edited; 0 a new one
    StaleEdit::Loaded loaded;
    Identity identity;
    qint64 partyId = 0;
    QString narration;
    QList<QStringList> lines; // cells by column number, without the blank last row
    ProfileFooter footer;
    bool noStockUpdate = false;
    bool cash = false;         // the cash option chosen (DebitAccount::CashOrCredit)
    qint64 mainAccount = 0;    // 0: the profile's default account
    int taxKind = 0;           // the tax kind chosen; 0 the profile's default
    QString dueDays;           // the credit days typed
    QList<QVariant> boxValues; // the header boxes' values, in the profile's order
    qint64 salesmanId = 0;     // Profile::salesmanGroup
    bool card = false;         // paid by card (Profile::cardMode): the card's bank is debited
    qint64 cardBank = 0;       // the bank account of card sales on the document's date; 0 none
};

// The grid's refusal of a key typed on the cell (none: the editor opens), by the profile's messages:
// a read-only column silently; a column after the product name of a line without a product; a
// column after the quantity while it is 0; a column after the amount while it is 0.
Documents::Refusal typingRefusal(const Profile& profile, const Documents::GridRows& rows, int row, int col);

// The refusal of leaving a product line whose total is 0 or less (none when it may be left).
Documents::Refusal rowRefusal(const Profile& profile, const Documents::GridRows& rows, int row);

// The header's columns of the form's own boxes and choices, as a document writes them.
DocumentWriter::Row headerBoxColumns(const Profile& profile, const ProfileDocument& doc);

// The checks before a save, in the form's order: the party, the number, at least one line, each
// line's total above 0 (naming its row), the net above 0. None when it may be saved.
Documents::Refusal check(const Profile& profile, const ProfileDocument& doc, const QString& gridName);

// The save request of the document: header and footer columns, lines by the column table, the
// debited account, the charges and the stock switch.
SaveRequest saveRequest(const Profile& profile, const DocumentKind& kind, const Context& ctx,
                        const Connections& cn, const ProfileDocument& doc);

} // namespace Entry
