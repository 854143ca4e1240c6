// A document form as one profile value: what one entry window needs to lay itself out, take the
// keyboard, save, show and delete a document of the kind, with no class of its own. A profile
// names its grid columns by key ("qty", "rate", "total"), never by number: a hook reaches a cell
// by its key, so a form that moves or hides a column changes its table, not its code.
//
// The profile is the data (a few dozen lines a form); what truly differs between forms is a short
// list of hooks, each written once. documentKind() makes the engine's DocumentKind of it, so the
// shared save, load, delete and series runs take a profile's documents as they take any kind's.
#pragma once

#include "VariantProfileParts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QStandardItemModel;
class QValidator;
class QWidget;

namespace Entry {

struct ProfileFooter;
class ProfilePanel;
struct ProfileDocument;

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
    QString mainAccountCaption = QStringLiteral("Purchase &Account"); // its label
    QList<ProfileChoice> taxKinds; // the tax kind list (CboTax, STaxType), its first entry after a reset
    QString taxKindCaption = QStringLiteral("Ta&x"); // its label
    // The tax kinds by name where the form has no list of them (taxKinds, lineTaxKinds), as the
    // refusals of a source's tax name them.
    QList<ProfileChoice> taxNames;
    bool dueDays = false;      // the credit days and due date boxes (DueDays)
    bool dueDateStays = false; // the due date stays when the document's date moves (else the days do)
    QList<ProfileHeaderBox> headerBoxes;
    // The document kind whose entry-form field settings show or hide the header's boxes; 0 all shown.
    int fieldSettingsKind = 0;
    ProfileDefaults defaults;
    ProfileChallan challan;
    ProfileCopy copy;
    QStringList partyGroupTypes = Entry::partyGroupTypes(); // the group types a party may be of
    qint64 addPartyGroup = 4;   // the group a party added from the name box goes to
    bool offerNewParty = true;  // a name of no party offers to add it; else messages.unknownParty
    bool partyRequired = false; // a document without a party is refused whoever is debited
    // The card's bank and the main account are checked before the number (else after it).
    bool paymentChecksFirst = false;
    // The line calculation's options: the tax in the footer unless a form taxes each line.
    Documents::LineCalcOptions line = [] {
        Documents::LineCalcOptions o;
        o.taxPlace = 1;
        return o;
    }();
    ProfileGridRules grid;                          // the grid's keys, entries, product start and line check
    QList<ProfileCharge> footer;                    // in order
    QString grossCaption = QStringLiteral("Gross"); // "" shows no gross (a footer of the net only)
    // The gross shows as the plain number it is ("145.6"), not at two places.
    bool grossPlain = false;
    // The footer's discount and tax show the lines' totals, read only, and stay out of the net (the
    // lines' totals hold them); the other charges are taken on the lines' amounts less their
    // discounts (a form that taxes each line).
    bool footerShowsLines = false;
    // A line loaded shows its total as the quantity times the rate less its discount, its tax left
    // out, until a cell of the line is edited (then the line's rule gives it, tax and all); the
    // gross holds the tax of such a line all the same.
    bool loadedTotalsUntaxed = false;
    // The line's figures as the document kind stores them, whether the form has a column for them or
    // not: a loaded line's worked-out cells take a figure without a column from the line as stored,
    // so a line is shown as stored (its discount out of its total) on a form with no place for it.
    QList<ProfileStoredFigure> storedLineFigures;
    bool roundNet = false;                               // the net rounded by the company's rule
    QString roundCaption = QStringLiteral("Rounded To"); // the rounding's label
    // The company's footer captions of this kind name the add-other and less-other charges (and,
    // with taxCaptionFromSettings, the tax); 0 the profile's captions stand.
    int captionKind = 0;
    bool taxCaptionFromSettings = false;
    DebitAccount debit = DebitAccount::Party;
    qint64 fixedDebit = 0; // with DebitAccount::Fixed
    ProfileNumbering numbering;
    ProfilePosting posting;
    StockSwitch stockSwitch = StockSwitch::Never;
    // The "Don't Update Stock" box is kept off the screen and out of the Enter walk: unticked for
    // a new document, ticked for one shown that was saved moving no stock, and saved as it stands.
    bool stockSwitchHidden = false;
    QString printForm; // the print window Print opens for the document ("" none)
    // Prints the saved document (its key and net) in the family's own way; unset: printForm opens.
    std::function<void(QWidget* parent, qint64 id, double net)> print;
    // A document that carries another (a bill with its return): Print and Save & Print offer both
    // through this, given the carried document's key (0 none), in place of print.
    std::function<void(QWidget* parent, qint64 id, qint64 attachedId)> printWithAttached;
    ProfileMessages messages;
    // The company's sales bill locks (no edit, no delete) hold for the form's documents.
    bool salesBillLocks = false;
    // The key of the last column Enter walks to on a line before the next line; "" the total.
    QString lastTyped;
    std::optional<ProfileMakerBox> maker;
    // The header column that names the party a document shows (a supplier kept apart from the
    // account the books credit); "Act1Id" the party debited.
    QString partyStored = QStringLiteral("Act1Id");
    // A form without a party: none is asked for and none is posted.
    bool noParty = false;
    // A form whose documents are known by the supplier's bill, kept in this header box of its own
    // (its name), instead of a number of the business's: the number box is hidden and the save
    // numbers the document; New starts one at once, New and Edit put the keyboard in that box, the
    // date reads as the bill's, and PgUp and PgDn walk the series anywhere in the window while no
    // document is typed. "" the form has the number box.
    QString billBox;
    // Search in place of the kind's document list: the key of the document chosen, 0 none (the
    // document shown is then read afresh). Unset: the kind's list.
    std::function<qint64(QWidget* window)> search;

    // Hooks of a family whose window differs beyond the data; each optional.
    // The party's kind as the line rules read it, read whenever the party is set (typed, chosen
    // by name, shown with a document, taken from an imported order); unset: 0.
    std::function<int(const QSqlDatabase& cnMaster, qint64 partyId)> partyKind;
    // The line rules in place of the shared calculation, with the party's kind. An accepted
    // outcome that carries a refusal is a note the window shows once the line is written.
    std::function<Documents::LineCalc::Outcome(
        Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed, int partyKind)>
        enterLine;
    // Whether a cell may be opened for typing (the line's product, quantity and amounts before its
    // figures); unset: a figure waits for the line's product.
    std::function<Documents::Refusal(const QStringList& cells, int column)> canType;
    // A product put on a line: the family fills the rest of the line's cells (quantity, rate,
    // references) from the document as it stands.
    struct LineStart
    {
        Identity identity;
        qint64 partyId = 0;
        qint64 prdId = 0;
        // For takeLine: the saved document being edited (0 a new one), the line's row, the
        // document's lines as they stand, the window to ask over.
        qint64 documentId = 0;
        int row = -1;
        QList<QStringList> lines;
        QWidget* window = nullptr;
    };
    std::function<void(const LineStart& start, QStringList& cells)> startLine;
    // The cells a product chosen fills on its line, by column key, in order, each as if typed: a
    // figure through the line rules (the line and the footer follow; one they refuse is left), the
    // tax kind chosen from its list, any other cell written as given. The family reports its own
    // failures.
    std::function<QList<QPair<QString, QString>>(const LineStart& start)> startTyped;
    // A product found for a line, before it is put there: a refusal keeps the cell open (a product
    // another line holds). byCode: found by its code, else by its name.
    std::function<Documents::Refusal(const QList<QStringList>& lines, int row, qint64 prdId, bool byCode)>
        acceptProduct;
    // After the line started: the family completes it by asking (a picker of what the line is taken
    // out of); false takes the line away.
    std::function<bool(const LineStart& start, QStringList& cells)> takeLine;
    // The lines of a document shown, as the family completes them (cells worked out from other
    // tables). Throws db::DbError.
    std::function<void(const QSqlDatabase& cnYear, qint64 id, const QDate& date, QList<QStringList>& lines)>
        shownLines;
    // Labels under the grid: their captions, and their texts from the lines and the current line (-1
    // none), renewed as the cursor moves and the footer is worked out.
    QStringList noteCaptions;
    QStringList noteNames; // the labels' object names, in the same order; "" lblNote1, lblNote2 ...
    std::function<QStringList(const QList<QStringList>& lines, int current)> notes;
    // What a header box of the form's own brings into the document when it is left with a text (an
    // order's reference): the key kept as its tag, and, when taken, the party, header dates, footer
    // charges and lines it replaces. The family may ask first (window: the parent of its boxes).
    struct SourceTaken
    {
        bool taken = false;
        QString tag;                             // the box's tag: "" none, "0" a reference of no document
        qint64 partyId = 0;                      // 0 keeps the party
        QList<QPair<QString, QDate>> dates;      // header boxes by name
        QList<QPair<int, double>> rates, values; // footer charges by place
        QList<QStringList> lines;
        bool keepLines = false; // the document's lines stay (a source that brings its header only)
    };
    std::function<SourceTaken(const QString& box, const QString& text, const ProfileDocument& doc,
                              QWidget* window)>
        boxLeft;
    // A further check before a save, after the party and number (an imported order's party).
    std::function<Documents::Refusal(const ProfileDocument& doc)> checkMore;
    // The footer in place of calcFooter.
    std::function<void(const QList<Documents::ItemLine>& lines, ProfileFooter& footer)> footerCalc;
    // The save request as the family completes it (its header columns, line rows and rows of its
    // own tables); runs after saveRequest made it.
    std::function<void(const ProfileDocument& doc, const Context& ctx, const Connections& cn,
                       SaveRequest& request)>
        completeSave;
    // Inside a delete's transaction: may the document go (a refusal removes nothing), and what
    // the family removes besides its lines, postings and header.
    std::function<Documents::Refusal(const QSqlDatabase& cnYear, qint64 id)> checkDelete;

    // A locked Edit or Delete is not shown at all (the routine refuses it still).
    bool hideLockedButtons = false;
    // The window opens on a new document under the next number of the latest prefix.
    bool opensNew = false;
    // The Save & Print button's caption ("" the frame's own): one with "(F12)" is pressed by F12
    // anywhere in the window while it is enabled.
    QString savePrintCaption;
    bool newAfterPrint = false; // after Save & Print a new document starts at once

    // A form that taxes each line: the tax kinds of the line's kind cell (kTaxKindKey), its code
    // kept in kTaxCodeKey; a product chosen takes the kind last chosen, the first at the start.
    QList<ProfileChoice> lineTaxKinds;
    // The line's tax kind is only ever the operator's choice: a product chosen leaves it empty, and
    // emptying it empties its code too.
    bool lineTaxKindBlank = false;
    // The line's tax kind list is also the document's one tax kind: the kind last chosen on any
    // line (the first after a reset, the last line's after a load) is shown by a product chosen by
    // its name (one chosen by its code shows none), every line is saved under it, and the lines'
    // whole tax goes to its tax account.
    bool documentTaxKind = false;
    // A product chosen fills its line with quantity 1, the rate of this kind that the company's
    // rate pick-up gives for the party on the date (2 the sale rate) and the stock cell; 0 only
    // names the product.
    int fillRateKind = 0;
    // The header date box (ProfileHeaderBox::name) whose date that rate is taken on; "" the
    // document's date.
    QString fillRateDateBox;
    // What a delete, or a save of the document again, removes besides the document's own rows,
    // inside its transaction (vouchers another form tied to it). Throws db::DbError.
    std::function<void(const QSqlDatabase& cnYear, qint64 id)> removeInside;
    // What a delete alone removes besides, inside its transaction, after removeInside and the
    // carried document (a save again keeps it): rows of the document's kind that another form
    // wrote under its key, sources it marked taken. Throws db::DbError.
    std::function<void(const Connections& cn, const Context& ctx, const Stored& stored, qint64 id)>
        removeOnDelete;
    // F3 on the rate or discount rate cell offers the product's dated rate or discount levels.
    bool levelLists = false;
    // F3 on a product without levels writes "0.00" into the cell and works nothing out.
    bool levelsNoneWritesZero = false;
    // The footer shows the lines' amounts, discounts and taxes summed, and the gross as a plain
    // number (the total of the lines, taxes included).
    bool lineTotals = false;

    // A second document carried on the window's second tab and saved with this one (a bill's
    // return), and how its net meets this one's; the tabs' captions.
    std::shared_ptr<const Profile> attached;
    AttachedNet attachedNet = AttachedNet::Beside;
    QString tabCaption;
    // Choosing a payment mode on a document being typed empties its party and lists the mode's
    // parties.
    bool modeClearsParty = false;
    // A cash account named as the party (by code or name) is taken whatever the mode, though the
    // party list offers it on cash only.
    bool cashPartyInAnyMode = false;
    // A salesman box (code and name) of the accounts of this group, kept as SManId; 0 none.
    qint64 salesmanGroup = 0;

    // A family whose documents its own store already reads and writes (the orders) gives its kind
    // (store, grid columns with their load rules and stored columns), its checks and its save; the
    // column table then only names the kind's columns by key. Each optional.
    std::shared_ptr<const DocumentKind> kind;
    // The checks before a save in place of check().
    std::function<Documents::Refusal(const Profile& profile, const ProfileDocument& doc)> checkSave;
    // The save in place of the engine's request made by saveRequest().
    std::function<SaveResult(const Profile& profile, const Connections& cn, const Context& ctx,
                             const DocumentKind& kind, const ProfileDocument& doc)>
        saveDocument;
    // Why a saved document may not be changed (an order a bill was made from): Edit says so before
    // the password, Delete after the password and before its question. Throws db::DbError.
    std::function<Documents::Refusal(const QSqlDatabase& cnYear, qint64 id, bool deleting)> changeRefusal;
    // What the footer's charge boxes let through in place of their number ranges ("1/2" reads as 1).
    std::function<QValidator*(QObject* box)> chargeFilter;

    // What closing the window asks, with its title: "" the frame's "Are you sure to Quit?" under
    // the window's title.
    QString closeQuestion;
    QString closeTitle;
    // Close closes at once, asking nothing; while a document is typed Escape then closes nothing,
    // so that one stray key does not throw the typing away.
    bool closeAsksNothing = false;
    // The close question is asked however the window closes (its title bar too), not only by Close.
    bool closeAsksAlways = false;
    // Enter on the close question answers No (else Yes), so that a stray Enter keeps the window.
    bool closeNoIsDefault = false;
    // The idle state keeps the prefix box as it stands (else the latest prefix of the kind).
    bool keepPrefix = false;
    // A search that shows nothing empties the prefix box with the number.
    bool searchMissEmptiesPrefix = false;
    // Edit and Delete ask the password even when the company turned it off.
    bool alwaysAskPassword = false;
    // A sales bill holding a part the form has no place for (BillParts.h) is shown with its stored
    // tax and net, and Edit refuses it, naming what the form cannot hold and where it can be edited.
    bool refusesPartsNotHeld = false;
    // A party accepted by its name brings its credit days into the due days.
    bool dueDaysFromParty = false;
    // A party accepted by its name: the family may narrow the product list (the products of the
    // party's quotation), reporting its own failures.
    std::function<void(qint64 partyId, QStandardItemModel& products)> partyNamed;
    // A panel of the form's own under the grid (a quotation's terms), made for each window as a
    // child of it; typing: whether the window takes typing. Null: none.
    std::function<ProfilePanel*(QWidget* window, std::function<bool()> typing)> panel;

    // The column's number by its key; -1 when the grid has none.
    int column(QLatin1StringView key) const;
};

// The engine's kind of the profile: its store, series sharing, item columns with their stored
// columns and load rules, stock columns and posting.
DocumentKind documentKind(const Profile& profile);

// A profile's footer: the gross of the lines, each charge's rate and value (in the profile's
// order), the rounding and the net. typed: the charge whose value the operator typed last (its
// rate then follows from the value, over a base above nothing; else the rate stays); -1 every value
// follows its rate. held: every rate and value stands as stored (a document shown again) until the
// lines or a charge are typed.
struct ProfileFooter
{
    double gross = 0;
    double lineAmount = 0;   // the lines' amounts before their discounts and taxes, summed
    double lineDiscount = 0; // the lines' discounts and taxes, summed
    double lineTax = 0;
    QList<double> rates;
    QList<double> values;
    double round = 0;
    double net = 0;
    int typed = -1;
    // The base each charge's value was typed on (-1 none): such a value stands while its base does,
    // until the lines are edited.
    QList<double> typedOn;
    bool held = false;
    int lastCode =
        -1; // the box typed last (a charge's rate 2 x charge, its value 2 x charge + 1); -1 the lines
    // The net of the document carried with this one (a bill's return) and what is then payable:
    // this net less it, or (AttachedNet::OffGross) the gross less it, on which the charges fall.
    double attachedNet = 0;
    double payable = 0;
    // The carried document's tax that this document's tax reverses, and its rate (none: 0): taken
    // off the gross (AttachedNet::OffGross) at this document's tax rate, the carried document comes
    // off before that tax, which this document's tax then charges once on what is left.
    double attachedTax = 0;
    double attachedTaxRate = 0;
    // The carried document was saved beside this one, posting its own voucher: this net stands
    // whole and only what is payable drops by it, whatever the profile nets.
    bool attachedBeside = false;
};

// Works the footer out from the lines (their totals make the gross) and the rates (or the typed
// value); the net rounded by round (when the profile rounds) and the rounding kept.
void calcFooter(const Profile& profile, const QList<Documents::ItemLine>& lines, ProfileFooter& footer,
                const std::function<double(double)>& round = {});

// The carried document's net, and where reversed (its tax taken over from what it was made of, of
// this document's tax kind) its tax and rate as this one's footer takes them. The footer is not
// worked out again.
void takeAttached(const Profile& profile, ProfileFooter& footer, const ProfileFooter& carried, bool reversed);

// Whether a stored footer (its rates and values as saved, with the carried document's tax taken)
// was worked out on the gross less the carried document before its tax: that base gives its values
// and the base of the carried whole net does not. A footer both give was saved on the whole net.
bool attachedTaxReversed(const Profile& profile, const QList<Documents::ItemLine>& lines,
                         const ProfileFooter& stored, const std::function<double(double)>& round = {});

// A charge's box typed into (code: a charge's rate 2 x charge, its value 2 x charge + 1): the box's
// leading number rules the charge from now on (a value typed keeps its figure and gives the rate).
// The footer is then worked out again.
void typeCharge(ProfileFooter& footer, int code, const QString& text);

// The lines were edited: every charge's value follows its rate again.
void chargesFollowRates(ProfileFooter& footer);

// The document's charges as the posting takes them.
Charges charges(const Profile& profile, const ProfileFooter& footer);

// The header's columns of the footer: each charge's rate and value, the rounding.
DocumentWriter::Row footerColumns(const Profile& profile, const ProfileFooter& footer);

// The charges of a stored header back into a footer (rates and values; gross and net are worked
// out again from the lines). Throws db::DbError.
void readFooter(const QSqlDatabase& cnYear, const Profile& profile, qint64 id, ProfileFooter& footer);

// The party's account as the books take it: the party, the cash account, the card bank or the fixed
// account, with its group. cash: the operator chose cash; cardBank: the bank of a card payment (0
// none), both on a profile that lets the operator choose.
Party debitParty(const Profile& profile, const QSqlDatabase& cnMaster, qint64 partyId, bool cash = false,
                 qint64 cardBank = 0);

// The party a stored document shows: the party debited, or, when the cash account was debited on a
// profile that keeps the customer apart, the named customer (CNTId). cash: the cash account was
// debited. On a form where the operator chooses the mode, the mode is the one of the group the
// header names (Grp1Id: a cash group's cash, a bank group's card) and the party is the customer
// named, else the account debited. Throws db::DbError.
struct ShownParty
{
    qint64 partyId = 0;
    bool cash = false;
    bool card = false; // another account than the named customer was debited: the card's bank
};
ShownParty shownParty(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Profile& profile,
                      qint64 id, qint64 debited);

// The group types a party may be of: on credit (a profile that lets the operator choose) a cash
// account is no party.
QStringList partyTypes(const Profile& profile, bool cash);
// The group types a party named by code or name may be of: the listed ones, a cash account too on a
// profile that takes it in any mode.
QStringList acceptedPartyTypes(const Profile& profile, bool cash);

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
    qint64 makerId = 0; // the maker box's account; 0 none
    QString narration;
    QList<QStringList> lines; // cells by column number, without the blank last row
    QList<qint64> lineKeys;   // per line, the key of the stored row it was read from; 0 a line typed
    ProfileFooter footer;
    bool noStockUpdate = false;
    bool cash = false;            // the cash option chosen (DebitAccount::CashOrCredit)
    bool card = false;            // the card option chosen (DebitAccount::CashCardOrCredit)
    qint64 cardBank = 0;          // the bank a card payment debits; 0 none in force
    qint64 mainAccount = 0;       // 0: the profile's default account
    bool mainAccountShown = true; // the main account box is shown (not hidden by the field settings)
    int taxKind = 0;              // the tax kind chosen; 0 the profile's default
    // Profile::documentTaxKind: the kind every line is saved under; 0 each line its own.
    int lineTaxKind = 0;
    QString dueDays;                       // the credit days typed
    bool dueDateShown = true;              // the due date box is shown (not hidden by the field settings)
    QList<QVariant> boxValues;             // the header boxes' values, in the profile's order
    qint64 challanId = 0;                  // the challan the header names (DCGRN); 0 none
    qint64 challanParty = 0;               // that challan's party (Act1Id) as it was read; 0 when it is gone
    QList<qint64> lineChallans;            // per line: the challan it came from (LnkTrnId); 0 the bill's own
    QHash<qint64, QString> challanNumbers; // the challans' prefixes and numbers, as the refusals name them
    StaleEdit::Marks challanMarks;         // each challan taken in, as read then (the save compares it)
    QList<qint64> boxTags;                 // their tags (the keys of tagStored), in the same order
    qint64 salesmanId = 0;                 // Profile::salesmanGroup
    QList<QStringList> panelRows;          // the rows of the profile's panel (ProfilePanel::savedRows)
};

// The lines' tax summed by each line's own tax kind (its code in kTaxCodeKey), in the order the
// kinds first appear; empty when the form keeps no kind on its lines.
QList<ClassTax> lineTaxByKind(const Profile& profile, const QList<QStringList>& lines);

// The header's columns of the form's own boxes and choices, as a document writes them.
DocumentWriter::Row headerBoxColumns(const Profile& profile, const ProfileDocument& doc);

// The checks before a save, in the form's order: the party, the number, at least one line, each
// line's total above 0 (naming its row), the net above 0. None when it may be saved.
Documents::Refusal check(const Profile& profile, const ProfileDocument& doc, const QString& gridName);

// The party (Act1Id) of the challan the document is made from; 0 when none. Throws db::DbError.
qint64 challanParty(const QSqlDatabase& cnYear, qint64 challanId);

// The save request of the document: header and footer columns, lines by the column table, the
// debited account, the charges and the stock switch.
SaveRequest saveRequest(const Profile& profile, const DocumentKind& kind, const Context& ctx,
                        const Connections& cn, const ProfileDocument& doc);

} // namespace Entry
