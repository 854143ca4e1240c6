// The parts a document form's profile (VariantProfile.h) is made of: how its grid columns read
// and write, its footer charges, its numbering, posting and messages, its header boxes, the
// challan and copy rules, the maker box and what a new document proposes.
#pragma once

#include "AccountLookup.h"
#include "AccountsPosting.h"
#include "DocumentKind.h"
#include "DocumentSave.h"
#include "EntryContext.h"
#include "ItemFooter.h"
#include "Refusal.h"
#include "VariantGridRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Entry {

// How a stored line comes back into its cell.
enum class LoadRule {
    Stored,      // the stored column as the cell's rule writes it
    ProductCode, // the product's code from the masters, by the line's PrdId
    ProductName, // the product's name, by PrdId
    UnitName,    // the unit's short name, by UnitId
    Derived,     // worked out again from the other cells by the line's calculation
    None,        // stays empty
    Stock,       // the product's closing stock on the document's date
    TaxKind,     // the name of the line's tax kind (Profile::lineTaxKinds), by its stored code
};

// A choice stored as its number ("VAT" 1 ...).
struct ProfileChoice
{
    QString text;
    int value = 0;
};

// A column chosen from a list of the masters that keeps its entry's key in another column (a
// line's packing method): the list read as its box opens, its first entry offered in an empty cell;
// a text typed or chosen is looked up for its key and refused when no entry has it (an empty cell
// takes no key); a stored key shows its entry's text again. An empty list is no fault.
struct ProfileMasterList
{
    QString texts;     // select of the entries' texts, in list order
    QString keyOf;     // select of the key of a text; binds the text trimmed, in upper case
    QString textOf;    // select of the text of a key; binds the key
    QString keyColumn; // the key of the column that keeps the entry's key
    QString notFound;  // the refusal of a text no entry has, and its title
    QString notFoundTitle;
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
    // An entry on the line writes this figure even where it stays as it was (a figure every line
    // rule works out again), so the cell shows that it has been worked out.
    bool alwaysWritten = false;
    std::optional<ProfileMasterList> masterList;
};

// A figure of the line and the lines table's column that keeps it.
struct ProfileStoredFigure
{
    double Documents::ItemLine::*figure = nullptr;
    QString stored;
};

// A figure of the line as a column: typed where the line calculation takes it (field), else shown
// only; kept in the stored column, else worked out again from the other cells when read back.
ProfileColumn figureColumn(const char* key, const char* caption, const char* stored,
                           double Documents::ItemLine::*figure,
                           std::optional<Documents::LineCalc::Field> field, int width = 80);

// The columns every product grid starts with: the serial, the product's code (typed) and its name.
QList<ProfileColumn> productColumns(int codeWidth, const char* nameCaption, int nameWidth);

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
inline constexpr QLatin1StringView kDiscRateKey = QLatin1StringView("discRate");
inline constexpr QLatin1StringView kStockKey = QLatin1StringView("stock");
// A line's own tax kind: its name, chosen from Profile::lineTaxKinds, and its code (hidden, stored).
inline constexpr QLatin1StringView kTaxKindKey = QLatin1StringView("taxKind");
inline constexpr QLatin1StringView kTaxCodeKey = QLatin1StringView("taxCode");

// A footer charge: which of the document's charges it is (its header columns and voucher line), its
// caption, the figure its rate is taken on (the gross, or the running total of the charges before
// it) and its sign on the net.
// SecondDiscount: a second discount kept in the less-other columns and posted with the discount;
// Surcharge and Tot: the surcharge on the tax and the turnover tax, each with its own line.
enum class ChargeKind { Discount, Tax, AddOther, LessOther, SecondDiscount, Surcharge, Tot };
// Gross: the lines' gross; Running: the total of the charges before it; AfterFirst: the gross less
// (or plus) the first charge, as every charge after a leading discount is taken on it; Untaxed: the
// lines' gross without their own taxes (a form that taxes each line).
enum class ChargeBase { Gross, Running, AfterFirst, Untaxed };

struct ProfileCharge
{
    ChargeKind kind = ChargeKind::Discount;
    QString caption;
    ChargeBase base = ChargeBase::Gross;
    int sign = -1; // -1 taken off the net, +1 added to it
    // The rate and value boxes' object names; "" the window's own (TxtRate1, TxtVal1 ...).
    QString rateName;
    QString valueName;
};

// Who is debited with the net (credited on a mirrored side).
enum class DebitAccount {
    Party, // the party named
    Cash,  // the cash account, the party kept as the named customer (CNTId)
    Fixed, // the profile's fixed account
    // The operator chooses per document: on cash the cash account, the party kept as the named
    // customer (CNTId); on credit the party.
    CashOrCredit,
    // As CashOrCredit, with a third choice: on card the bank of card receipts in force on the
    // document's date, the party kept as the named customer.
    CashCardOrCredit,
};

// How a document is known in its series: the business's own prefix and number.
struct ProfileNumbering
{
    // The question before a new document under a free number typed; "" starts it at once.
    QString askNew;
    QList<int> sharing; // kinds whose documents also take the series' numbers
    // The first step beyond the end of the series shown stays on that document (else it goes to
    // the series' first).
    bool stayAtEnd = false;
    // The numbers run over every prefix of the kind (a form whose prefix is the supplier's bill).
    bool overPrefixes = false;
    // What a typed number held by a document of a sharing kind says (a deleted bill's), with its
    // title; "" the frame's "This number is already used.".
    QString sharedHeld;
    QString sharedHeldTitle;
    // What the series' ends and its empty box name ("Last GRN of the series", "Search GRN"); "" the
    // engine's words.
    QString seriesNoun;
    // No to askNew empties the prefix and number boxes (else the number stays as typed).
    bool emptyOnNo = false;
};

// What a save posts.
struct ProfilePosting
{
    bool stock = false;
    bool accounts = false;
    bool billWise = true;
    Side side = Side::Sale;
    int definitionKind = 0; // the posting definition (TaxSet1.DocId) that gives the charges' accounts
    // The discount ("6") and tax ("7") lines take the lines' discounts and taxes besides the
    // footer's charges (a form with a discount or tax on each line); with a tax kind on each line,
    // each kind posts to its own account.
    bool chargesFromLines = false;
    // The footer's charges post to their own accounts; off, the whole net goes to the main account.
    bool chargeLines = true;
    // When set, the only kinds of accounts lines the form writes: a re-save leaves a stored line of
    // another kind as it is.
    QStringList ownLineKinds;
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
    // "" the form makes no such check.
    QString grossZero;
    QString noMainAccount; // the main account box shown and empty (its title "Message")
    QString dueBeforeDate; // a due date before the document's date
    QString title = QStringLiteral("Validation message");
    QString editLocked = QStringLiteral("This company does not allow its sales bills to be edited.");
    QString deleteLocked = QStringLiteral("This company does not allow its sales bills to be deleted.");
    QString noCardBank = QStringLiteral("Bank account for Credit Card not defined.\nPlease define the Bank");
    // A party name that is no party of the form's, when it offers no new party.
    QString unknownParty = QStringLiteral("There is no account with this name!");
    QString confirmDelete = QStringLiteral("Are you sure to delete this document?");
    // Said once a document is deleted ("" nothing), under its title.
    QString deleted;
    QString deletedTitle;
    // What a delete that failed says (the engine's box unless the form spells its own).
    DeleteFailureBox deleteFailed;
    // The title of the refusal of a save whose document another PC deleted; "" the engine's.
    QString deletedByOtherTitle;
};

// A header box of the form's own kept as typed in a header column: a text box, a figure, a date
// picker or a list of choices, with its label. Named so that the company's entry-form field settings can hide
// it.
struct ProfileHeaderBox
{
    QString name;    // the box's object name ("TxtBillNo")
    QString label;   // the label's object name ("LblBillNo")
    QString caption; // the label's text, with its Alt letter
    QString stored;  // the header's column
    bool date = false;
    int maxLength = 50;
    bool number = false;          // a figure (two places), stored as a number
    QList<ProfileChoice> choices; // a list to choose from, stored as the choice's number
    int chosen = 0;               // the choice a reset proposes (its place in choices)
    QStringList copies;           // further header columns that hold the same value
    // A header column kept as the box's tag (the key of the order a reference names); "" none.
    QString tagStored;
    // Built, emptied, shown with a document and saved, but never on screen.
    bool hidden = false;
};

// A delivery challan typed into a header box brings the bill its party, papers and lines; the
// challan moved the stock, so the bill then moves none of its own.
struct ProfileChallan
{
    QString box;      // the header box the challan's number is typed into; "" the form takes none
    QString dateBox;  // the header box that takes the challan's date
    QList<int> kinds; // the challan kinds it may name
    QString billed = QStringLiteral("Invoice is already prepared from this DC.");
    // A challan saved with its tax inside its rates (%1 its number): the form's bills add the tax
    // on top, the sales window (%2, as the refusal names it) takes it as it was saved.
    QString holdsTax = QStringLiteral("DC no. %1 was saved with rates inclusive of tax, and this bill adds "
                                      "the tax to its rates. Make its bill in %2.");
    // What the refusal of one another PC deleted calls it.
    QString named = QStringLiteral("challan");
    QString otherParty = QStringLiteral(
        "This DC no. is not of selected party. Do you want to copy and change the party name.");
    QString partyMismatch = QStringLiteral("Party Name of DC and Sales Invoice is not matching.");
    // The challan's party must be the named party whatever the payment; else the account debited
    // (the cash account on cash).
    bool namedParty = false;
    // The rate kind a line saved at rate 0 takes for the party (2 the sale rate, 1 the purchase rate).
    int rateKind = 2;
    // A number of no challan: "" the text stays and the focus moves on; else this is said and the
    // focus stays in the box.
    QString notFound;
    // The header boxes the challan fills besides its number; empty: every box of the form.
    QStringList papers;
};

// A document of another kind named in a header box of the carried document (a return's old bill)
// and, on the operator's word, copied into it: its lines and charges, its accounts and date; the
// first document takes its customer and papers (not its challan, which stays with that bill).
struct ProfileCopy
{
    QString box;      // the header box the reference is typed into; "" the form takes none
    QString dateBox;  // the header box that takes the source's date
    QList<int> kinds; // the kinds it may name
    QString ask = QStringLiteral("Do you want to copy the contents of the bill?");
    QString same = QStringLiteral("OldNo Bill No and current Sales Bill can not be same.");
    QString otherParty = QStringLiteral(
        "This Bill no. is not of selected party. Do you want to copy and change the party name.");
};

// A second account of the header, kept in a column of its own (the goods' maker, CNTId): a code box
// and a name list of the party's group types, hidden while the party is of the kind named (a
// supplier who made the goods himself), the party's label then reading partyCaptionHidden.
struct ProfileMakerBox
{
    QString codeName;
    QString listName;
    QString caption;
    QString stored;
    int hiddenForKind = -1;
    QString partyCaption;       // the party's label while the maker shows
    QString partyCaptionHidden; // and while it is hidden
    QString unknownName;        // the question for a name of no account
};

// How the document carried on the second tab meets the first in the footer: its net shown
// beside the first's and taken off what is payable, or taken off the first's gross before the
// first's charges.
enum class AttachedNet {
    Beside,
    OffGross,
};

struct ProfileDefaults
{
    qint64 mainAccount = 0; // the header account (Act2Id) a new document proposes
    qint64 party = 0;       // the party a new document proposes; 0 none
    QString taxKind;        // the tax kind of the footer's tax ("1" VAT ...)
    bool cash = false;      // a new document starts on the cash option (else credit)
};

} // namespace Entry
