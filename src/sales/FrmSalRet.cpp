/*
 * Lets the user enter, change or delete the goods return that goes with a sales bill, and hands
 * the result back to the bill window without saving the return itself. The constructor reads the
 * settings, builds the boxes and grid, then fills them from a held return, a saved one or an empty
 * start, with the bill's own party, date and terms laid over last. Typing an order or challan
 * number replaces the lines. The grid feeds the footer through callbacks, and the Tag property of
 * a box carries the id behind its text. OK and Delete both leave their result in m_hold, which the
 * bill window takes once the dialog is accepted.
 */
#include "FrmSalRet.h"

#include "AccountBoxes.h"
#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
#include "FooterCaptions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "InclusiveTax.h"
#include "JZUtil01FieldDefs.h"
#include "LibFun01Keys.h"
#include "LineCalc.h"
#include "LineImports.h"
#include "MdlMisc.h"
#include "Msg.h"
#include "OpeningSettings.h"
#include "PackQtyStore.h"
#include "RefusalBox.h"
#include "SalesAccountBox.h"
#include "SalesChallanBox.h"
#include "SalesFooterBox.h"
#include "SalesGrid.h"
#include "SalesGridEntry.h"
#include "SalesHeaderStore.h"
#include "SalesItemGrid.h"
#include "SalesLineCells.h"
#include "SalesLoad.h"
#include "SalesProductLookup.h"
#include "SalesReturnImport.h"
#include "SalesReturnKind.h"
#include "SavedCharges.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The footer boxes of a bill that a return has not: advance, advance freight, mandi tax, and the
// return and difference of a bill.
constexpr const char* kSalRetBillOnly[] = {"Label6",     "txtAdvance",  "Label4", "txtAdvFright",
                                           "lblMandi",   "txtMandiTax", "Label8", "lblReturn",
                                           "lblDiffCap", "lblDiff"};

// The sales account a return is booked to when none is chosen.
constexpr qint64 kSalRetDefaultAccount = 2;

} // namespace

// The order of the calls matters. The settings come before the controls, because the footer box is
// built with the options worked out from them, and DesignGrid comes before SetDefault, which
// clears the grid's rows. A held return wins over the saved one, so reopening the window before
// the bill is saved shows the latest changes and not what is still in the database.
FrmSalRet::FrmSalRet(const SalesReturnHold::BillSide& bill, const std::optional<SalesReturnHold::Hold>& held,
                     qint64 windowKey, QWidget* parent)
    : QDialog(parent), m_bill(bill), m_windowKey(windowKey)
{
    setObjectName(QStringLiteral("FrmSalRet"));
    setWindowTitle(QStringLiteral("Sales and Return"));
    const Globals& s = g();
    Entry::readOpeningSettings(
        m_settings,
        [&] {
            // The column layout is the bill's and not one of the return's own, so both windows lay
            // out their lines alike.
            return Sales::settingsFrom(Sales::readSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId,
                                                         SalesReturn::kSettingsKind, bill.columnLayout));
        },
        Sales::missingOptionMessages, QStringLiteral("Informative message"), QString(),
        QString(Sales::kMissingOptionTitle));
    // A bill's mode above zero replaces the one just read: with 2 on the bill and 1 in the
    // settings, the return works at 2. Zero leaves the setting as read.
    if (bill.taxPickMode > 0)
        m_settings.intTaxPickMode = bill.taxPickMode;
    // Worked out only after the bill's tax mode is in place, since the options are derived from
    // these settings. The footer, the grid and the imports all take this one copy.
    m_calcOptions = SalesReturn::calcOptions(m_settings);

    buildControls();
    DesignGrid();
    // Hidden before the field definitions are applied, so that a definition which shows one of
    // these boxes has the last word.
    ShowHeaderExtras(false);
    JZUtil01::ApplyFormFieldDefs(this, SalesReturn::kSettingsKind);
    // Runs even when a held or saved return follows: it offers a number and the default account,
    // which stay if nothing replaces them.
    SetDefault();
    ReadFooterCaptions();
    if (held && held->removesSaved)
        m_footerBox->gridEdited(); // the saved return goes with the bill's save: a new one
    else if (held)
        showHeld(*held);
    else if (bill.postedReturnId > 0)
        showPosted(bill.postedReturnId);
    else
        m_footerBox->gridEdited();
    // Shown as held or saved, the return is open to change at once: the next edit renews its footer.
    m_footerBox->setSuspended(false);
    // Comes after the return is shown because the stock choice made in it depends on the challan
    // id that showHeld may have put in TxtDcNo's Tag.
    showBill();
    LibFun01::InstallFormKeys(this);
    resize(1200, 560);
    // The cursor starts on the first line's product.
    Fg->setCurrentIndex(m_rows->index(0, SalesGrid::kProduct));
    Fg->setFocus();
}

// Creates the widgets, lays them out and connects them. The object names are more than labels:
// ShowHeaderExtras, ReadFooterCaptions and the hiding of the bill's footer boxes find widgets by
// name, so a renamed widget is silently passed over.
void FrmSalRet::buildControls()
{
    auto* header = new QGridLayout;
    // A caption for its box; a named one is shown or hidden with the box by the field definitions.
    auto label = [this](const QString& text, QWidget* buddy, const char* name = nullptr) {
        auto* l = new QLabel(text, this);
        // The buddy is what makes the letter after an ampersand in the caption move the cursor to
        // the box.
        l->setBuddy(buddy);
        if (name)
            l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto* frame = new Entry::DocumentFrame(this);
    TxtDocPrefix = frame->prefix;
    txtDocNo = frame->number;
    dtpDate = Entry::headerDateBox(QStringLiteral("dtpDate"), this);
    optCash = new QRadioButton(QStringLiteral("Cash"), this);
    optCash->setObjectName(QStringLiteral("optCash"));
    optCredit = new QRadioButton(QStringLiteral("Credit"), this);
    optCredit->setObjectName(QStringLiteral("optCredit"));
    TxtParty = Entry::headerTextBox(QStringLiteral("TxtParty"), 50, this);
    CmbParty = Entry::headerListBox(QStringLiteral("CmbParty"), this);
    txtSMan = Entry::headerTextBox(QStringLiteral("txtSMan"), 50, this);
    cmbSMan = Entry::headerListBox(QStringLiteral("cmbSMan"), this);
    txtRmk = Entry::headerTextBox(QStringLiteral("txtRmk"), 250, this);
    TxtDueDays = Entry::dueDaysBox(this);
    TxtDueDays->setMaxLength(4);
    DTPDueDate = Entry::headerDateBox(QStringLiteral("DTPDueDate"), this);
    txtActCode = Entry::headerTextBox(QStringLiteral("txtActCode"), 50, this);
    cmbActName = Entry::headerListBox(QStringLiteral("cmbActName"), this);

    header->addWidget(label(QStringLiteral("Doc"), TxtDocPrefix), 0, 0);
    header->addWidget(TxtDocPrefix, 0, 1);
    header->addWidget(txtDocNo, 0, 2);
    header->addWidget(label(QStringLiteral("Da&te"), dtpDate), 0, 3);
    header->addWidget(dtpDate, 0, 4);
    header->addWidget(optCash, 0, 5);
    header->addWidget(optCredit, 0, 6);
    header->addWidget(label(QStringLiteral("Part&y"), TxtParty), 1, 0);
    header->addWidget(TxtParty, 1, 1, 1, 2);
    header->addWidget(CmbParty, 1, 3, 1, 2);
    header->addWidget(label(QStringLiteral("Salesman"), txtSMan, "lblSMan"), 1, 5);
    header->addWidget(txtSMan, 1, 6);
    header->addWidget(cmbSMan, 1, 7);
    header->addWidget(label(QStringLiteral("Due Days"), TxtDueDays, "LblDueDay"), 2, 0);
    header->addWidget(TxtDueDays, 2, 1);
    header->addWidget(label(QStringLiteral("Due Date"), DTPDueDate, "LblDueDt"), 2, 2);
    header->addWidget(DTPDueDate, 2, 3);
    header->addWidget(label(QStringLiteral("Sales Account :"), txtActCode, "LblDocAct"), 2, 5);
    header->addWidget(txtActCode, 2, 6);
    header->addWidget(cmbActName, 2, 7);
    TxtOrderNo = Entry::headerTextBox(QStringLiteral("TxtOrderNo"), 20, this);
    DTPOrderDate = Entry::headerDateBox(QStringLiteral("DTPOrderDate"), this);
    TxtDcNo = Entry::headerTextBox(QStringLiteral("TxtDcNo"), 20, this);
    DTPDCDate = Entry::headerDateBox(QStringLiteral("DTPDCDate"), this);
    ChkUpStk = new QCheckBox(QStringLiteral("Don't &Update Stock"), this);
    ChkUpStk->setObjectName(QStringLiteral("ChkUpStk"));
    header->addWidget(label(QStringLiteral("&Order No"), TxtOrderNo, "LblOrdNo"), 3, 0);
    header->addWidget(TxtOrderNo, 3, 1);
    header->addWidget(DTPOrderDate, 3, 2);
    header->addWidget(label(QStringLiteral("D&C No"), TxtDcNo, "LblDcNo"), 3, 3);
    header->addWidget(TxtDcNo, 3, 4);
    header->addWidget(DTPDCDate, 3, 5);
    header->addWidget(ChkUpStk, 3, 6);
    header->setColumnStretch(4, 1);
    header->setColumnStretch(7, 1);

    Fg = Documents::gridView(QStringLiteral("Fg"), this);

    m_footerBox = new SalesFooterBox(false, m_calcOptions, this);
    // The footer box asks for the lines whenever it needs them instead of keeping a copy. The
    // callback reads m_rows, which is set only in DesignGrid, so the footer must not be made to
    // work out its totals before that.
    m_footerBox->setSource(
        [this] { return lines(); },
        [](double net) { return MdlMisc::RoundAmount(g().cnSys, g().intCompId, net, -1); });
    for (const char* name : kSalRetBillOnly)
        if (QWidget* w = m_footerBox->findChild<QWidget*>(QString::fromLatin1(name)))
            w->hide();

    auto* narration = new QHBoxLayout;
    narration->addWidget(label(QStringLiteral("&Narration"), txtRmk, "LblRmk"));
    narration->addWidget(txtRmk, 1);

    // Despite its name, CmdCancel is the OK button: it runs HoldReturn. Leaving without keeping
    // anything is cmdClose.
    CmdCancel = FormButtons::make(QStringLiteral("O&K"), QStringLiteral("CmdCancel"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    cmdDelete = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("cmdDelete"), this);
    CmdSearch = FormButtons::make(QStringLiteral("Sea&rch"), QStringLiteral("CmdSearch"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdSearch);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(CmdCancel);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Fg, 1);
    layout->addWidget(m_footerBox);
    layout->addLayout(narration);
    layout->addLayout(buttons);

    setTabOrder(Fg, m_footerBox);
    setTabOrder(m_footerBox, txtRmk);
    setTabOrder(txtRmk, CmdCancel);
    setTabOrder(CmdCancel, cmdClose);
    setTabOrder(cmdClose, CmdSearch);
    setTabOrder(CmdSearch, cmdDelete);

    // Qt sends editingFinished when the user leaves the box or presses Enter, but not on setText
    // or clear. The handlers below can therefore fill each other's boxes without starting another
    // lookup or import.
    connect(TxtParty, &QLineEdit::editingFinished, this, &FrmSalRet::partyCodeLeft);
    connect(txtActCode, &QLineEdit::editingFinished, this, &FrmSalRet::accountCodeLeft);
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &FrmSalRet::accountNameLeft);
    connect(TxtOrderNo, &QLineEdit::editingFinished, this, &FrmSalRet::orderNumberLeft);
    connect(TxtDcNo, &QLineEdit::editingFinished, this, &FrmSalRet::challanNumberLeft);
    // The return's date is the bill's and never moves here.
    m_due = new Entry::DueDateBoxes(dtpDate, TxtDueDays, DTPDueDate, Entry::DueOnDateMove::KeepDueDate, this);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmSalRet::HoldReturn);
    // Close discards this visit: the return the bill held before stays as it was.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmSalRet::cmdDelete_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &FrmSalRet::CmdSearch_Click);
}

// Binds the grid to its columns and gives it the return's own rules as callbacks. They capture
// this and read the window's members when they run, so they see the challan and the party as they
// stand at that moment and not as they were when the grid was built.
void FrmSalRet::DesignGrid()
{
    SalesItemGrid::Hooks hooks;
    hooks.issue = [this](int, const Documents::ItemLine& line, double qty, double freeQty) {
        return checkIssue(line, qty, freeQty);
    };
    hooks.context = [this] { return fillContext(); };
    // The return's own line check when the cursor leaves a row.
    hooks.rowCheck = [this](int row) {
        // The first argument says whether the row is a line at all: it must not be blank and must
        // have a product id above zero. Text typed without a product being picked does not count
        // as one.
        return SalesReturn::lineCheck(
            !m_rows->isBlankRow(row) && m_rows->number(row, SalesGrid::kProductId) > 0,
            m_rows->number(row, SalesGrid::kQty), m_rows->number(row, SalesGrid::kFreeQty));
    };
    hooks.edited = [this] { m_footerBox->gridEdited(); };
    const SalesItemGrid::Bound grid = SalesItemGrid::bind(Fg, SalesReturn::gridColumns(m_settings),
                                                          m_settings, m_calcOptions, std::move(hooks), this);
    // Both pointers come from the binding, and m_rows is used without a null check throughout the
    // class, so no method that touches the lines may run before this.
    m_rows = grid.rows;
    m_gridEntry = grid.gridEntry;
}

// A failed read is reported and the window still opens, with the captions the footer box was built
// with.
void FrmSalRet::ReadFooterCaptions()
{
    try {
        const FooterCaptions::FooterLabels labels =
            FooterCaptions::footerLabels(g().cnSet, g().intCompId, SalesReturn::kSettingsKind);
        if (auto* ao = m_footerBox->findChild<QLabel*>(QStringLiteral("LblAO")))
            ao->setText(labels.addOther);
        if (auto* lo = m_footerBox->findChild<QLabel*>(QStringLiteral("LblLO")))
            lo->setText(labels.lessOther);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Shows or hides the due date, cash or credit and sales account boxes together with their
// captions. Whether txtActCode is hidden also matters later: entered() passes it on to the check
// of the return.
void FrmSalRet::ShowHeaderExtras(bool visible)
{
    for (const char* name : {"LblDueDay", "TxtDueDays", "LblDueDt", "DTPDueDate", "optCash", "optCredit",
                             "LblDocAct", "txtActCode", "cmbActName"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(visible);
}

void FrmSalRet::partyCodeLeft()
{
    // The party is the bill's: the box takes typing only when the window was opened for it.
    if (!TxtParty->isEnabled() || Entry::focusLeft(this))
        return;
    const Globals& s = g();
    try {
        // The cash choice goes into the lookup with the code, so which party a code finds can
        // depend on it.
        Entry::applyCodeCheck(
            SalesHeaderStore::partyByCode(s.cnMaster, s.intCompId, TxtParty->text(), optCash->isChecked()),
            TxtParty, CmbParty);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void FrmSalRet::accountCodeLeft()
{
    if (Entry::focusLeft(this))
        return;
    SalesAccountBox::codeLeft(txtActCode, cmbActName);
}

void FrmSalRet::accountNameLeft()
{
    if (Entry::focusLeft(this))
        return;
    SalesAccountBox::nameLeft(txtActCode, cmbActName);
}

// Puts the window into the state of a new, empty return. The number is only an offer: showHeld and
// showPosted write their own over it.
void FrmSalRet::SetDefault()
{
    m_rows->clearLines();
    m_footerBox->reset();
    txtRmk->clear();
    TxtDocPrefix->clear();
    // Stays 1 if the proposed number cannot be read, so the box still gets a number after the
    // error is reported.
    qint64 number = 1;
    try {
        number = SalesReturnHold::proposedNumber(g().cnYear, g().intCompId, g().intYearId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Set default "));
    }
    txtDocNo->setText(QString::number(number));
    showSalesAccount(kSalRetDefaultAccount);
    // A new return's break-up rows go under the bill window's key and the return's temporary kind.
    m_gridEntry->setBreakUpKey(m_windowKey, 0, 2);
}

// Fills the code, the name and the id of an account together, so the three cannot disagree. If the
// read fails, the boxes keep what they had.
void FrmSalRet::showSalesAccount(qint64 actId)
{
    try {
        const Entry::FoundAccount a = Entry::accountById(g().cnMaster, g().intCompId, actId, {});
        txtActCode->setText(a.code);
        // The id is kept as text here, and toLongLong reads it back: account 2 is stored as "2"
        // and returns as 2. An account not found leaves an empty Tag, which reads as 0.
        txtActCode->setProperty("Tag", a.actId > 0 ? QVariant(QString::number(a.actId)) : QVariant());
        cmbActName->setEditText(a.name);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Set default "));
    }
}

// Lays the bill's side over whatever return is shown and locks it. The return's number, narration,
// lines and charges are left alone, which is why this can follow showHeld or showPosted without
// losing anything.
void FrmSalRet::showBill()
{
    // Set without running what a click on the choice does: the party stays the bill's.
    {
        const QSignalBlocker cash(optCash);
        const QSignalBlocker credit(optCredit);
        (m_bill.cash ? optCash : optCredit)->setChecked(true);
    }
    dtpDate->setDate(m_bill.date);
    TxtParty->setText(m_bill.party.code);
    TxtParty->setProperty("Tag", m_bill.party.id > 0 ? QVariant(m_bill.party.id) : QVariant());
    CmbParty->setEditText(m_bill.party.name);
    txtSMan->setText(m_bill.salesman.code);
    txtSMan->setProperty("Tag", m_bill.salesman.id > 0 ? QVariant(m_bill.salesman.id) : QVariant());
    cmbSMan->setEditText(m_bill.salesman.name);
    // The date is set further up, before the days. The due date boxes were created with
    // KeepDueDate, so a date set after the days would not take the due date along.
    m_due->takeDays(m_bill.dueDays);
    showStockChoice();
    // Only a new return takes a challan by its number.
    TxtDcNo->setEnabled(m_bill.postedReturnId <= 0);
    // Party, salesman, date and the cash choice are the bill's; the prefix and number stay as
    // offered or held.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocPrefix, txtDocNo, dtpDate, optCash, optCredit,
                                                      TxtParty, CmbParty, txtSMan, cmbSMan})
        w->setEnabled(false);
}

// Puts back a return that was held earlier in this bill window. Unlike showPosted it copies no
// quantity break-ups, as nothing here has come from the database: those typed before are kept in
// the work file under the same window key.
void FrmSalRet::showHeld(const SalesReturnHold::Hold& held)
{
    const SalesSave::AttachedReturn& r = held.value;
    TxtDocPrefix->setText(r.header.prefix);
    txtDocNo->setText(QString::number(r.header.docNo));
    txtRmk->setText(r.header.narration);
    TxtOrderNo->setText(r.header.poNo);
    TxtDcNo->setText(r.header.dcNo);
    TxtDcNo->setProperty("Tag", r.header.challanId > 0 ? QVariant(r.header.challanId) : QVariant());
    // Replaces the default account that SetDefault showed, so an account chosen on the earlier
    // visit is not lost.
    showSalesAccount(r.header.salesAccountId);
    m_rows->clearLines();
    for (const QStringList& line : r.lines)
        m_rows->appendLine(line);
    // The charges as held: their rates and typed values, then the footer follows the lines.
    Documents::ItemFooter f;
    Entry::takeSavedCharges(r.footer, f);
    // Text that is empty, not a number, zero or negative gives 1, so the footer always gets a tax
    // type above zero: "3" stays 3, while "" and "0" become 1.
    f.taxType = r.footer.taxKind.toInt() > 0 ? r.footer.taxKind.toInt() : 1;
    m_footerBox->showSaved(f);
}

// Shows a return saved in the database. Everything is read before any box is changed, so a failed
// read or a document of another kind leaves the window as it was. With toWork false the return is
// only looked at, and the break-ups in the work file stay those of the return being edited.
void FrmSalRet::showPosted(qint64 returnId, bool toWork)
{
    const Globals& s = g();
    SalesLoad::Loaded doc;
    try {
        doc = SalesLoad::read(s.cnYear, s.cnMaster, m_settings, false, returnId, s.intCompId, s.intYearId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Displaying) "));
        return;
    }
    const QVariantMap& h = doc.header;
    if (!doc.found || h.value(QStringLiteral("DocId")).toInt() != Sales::kSalesReturn)
        return; // the number offered stays: a new return
    TxtDocPrefix->setText(h.value(QStringLiteral("DocPref")).toString());
    txtDocNo->setText(h.value(QStringLiteral("DocNo")).toString());
    txtRmk->setText(SalesSave::narrationOf(h.value(QStringLiteral("DocRmk")).toString()));
    showSalesAccount(h.value(QStringLiteral("Act2Id")).toLongLong());
    m_rows->clearLines();
    for (const QStringList& line : doc.lines)
        m_rows->appendLine(line);
    // Shown as saved and not worked out again, so the figures match the stored document until an
    // edit. The last argument says this is not a lorry receipt.
    m_footerBox->showSaved(SalesLoad::savedFooter(h, m_settings, false));
    // A second discount the settings no longer show is told before the return can be held.
    if (doc.oldSetting)
        Msg::show(SalesLoad::oldSettingMessage(), Msg::Icon::Information, QStringLiteral("Help message"));
    if (!toWork)
        return;
    try {
        // Its quantity break-ups as the return's rows of the bill window, which the bill's save
        // writes again with the return.
        SalesLoad::copyBreakUpsToWork(s.cnYear, s.cnWork, returnId, m_windowKey, 2);
    } catch (const db::DbError& e) {
        // The return is already on the window by now; a failed copy is reported but does not take
        // it off again.
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("PopTempQty "));
    }
}

QList<Documents::ItemLine> FrmSalRet::lines() const
{
    return SalesLineCells::readAll(*m_rows);
}

// Takes one snapshot of the window for the check and the hold, so both judge the same values. Ids
// come from the Tags and not from the visible text, and an empty Tag reads as 0, meaning none was
// picked.
SalesReturnHold::Entered FrmSalRet::entered() const
{
    SalesReturnHold::Entered e;
    e.prefix = TxtDocPrefix->text();
    // Text that is not a whole number becomes 0 here; no error is raised at this point.
    e.docNo = txtDocNo->text().trimmed().toLongLong();
    e.narration = txtRmk->text();
    e.lines = SalesLineCells::documentRows(*m_rows);
    e.footer = m_footerBox->footer();
    e.partyId = TxtParty->property("Tag").toLongLong();
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // whenever the window is not on screen.
    e.salesAccountShown = !txtActCode->isHidden();
    e.salesAccountId = txtActCode->property("Tag").toLongLong();
    e.date = dtpDate->date();
    e.dueDate = DTPDueDate->date();
    e.batchWise = m_settings.intExumRateOption == 1;
    e.challanId = TxtDcNo->property("Tag").toLongLong();
    e.dcNo = TxtDcNo->text().trimmed();
    e.poNo = TxtOrderNo->text().trimmed();
    e.payment = optCash->isChecked()     ? SalesReturnHold::Entered::Payment::Cash
                : optCredit->isChecked() ? SalesReturnHold::Entered::Payment::Credit
                                         : SalesReturnHold::Entered::Payment::Neither;
    return e;
}

// Checks the return and, if it passes, keeps it in m_hold and closes the window as accepted.
// Nothing is written to the database here; the return is saved with the bill.
void FrmSalRet::HoldReturn()
{
    // A figure typed into the grid's editor counts.
    Fg->setFocus();
    // Read after the focus has moved, so a figure still open in the grid's editor is already in
    // its row.
    const SalesReturnHold::Entered e = entered();
    const qint64 postedId = m_bill.postedReturnId;
    const auto balance = [&e, postedId](qint64 batch) {
        try {
            return SalesReturnHold::batchBalance(g().cnYear, batch, e.date, postedId);
        } catch (const db::DbError& err) {
            FormErrors::report(err, QStringLiteral("Informative message"),
                               QStringLiteral("Form validation "));
            // A balance that could not be read goes into the check as zero, after the error has
            // been shown.
            return 0.0;
        }
    };
    const auto challanParty = [](qint64 challanId) {
        try {
            return SalesReturnHold::challanParty(g().cnYear, challanId);
        } catch (const db::DbError& err) {
            FormErrors::report(err, QStringLiteral("Informative message"),
                               QStringLiteral("Form validation "));
            return qint64(-1); // unread: refused rather than taken on trust
        }
    };
    if (const Documents::Refusal refusal = SalesReturnHold::check(e, balance, challanParty)) {
        RefusalBox::show(refusal, this);
        return; // the window stays, with what was typed
    }
    // Set only once the check has passed. The bill window needs both an accepted dialog and a
    // hold, so a refusal or Close leaves its earlier return in place.
    m_hold = SalesReturnHold::hold(m_bill, e);
    accept();
}

// Finds a saved return and shows it. Only the bill's own return may be changed here; another one
// is shown for reading.
void FrmSalRet::CmdSearch_Click()
{
    const Globals& s = g();
    // No document on the screen is handed over: a cancelled search leaves the return shown as it
    // is, and a picked id is taken only while it is still a return of this company and year.
    const Entry::Search search{
        DocumentSearch::Table::Documents, false, Sales::kSalesReturn, s.intCompId, s.intYearId, 0};
    qint64 chosen = 0;
    // The callback notes the picked id and reports success when it is above zero. A cancelled
    // search never sets it, so chosen stays 0.
    Entry::searchDocument(
        s.cnYear, s.cnMaster, search, [&chosen](qint64 id) { return (chosen = id) > 0; }, this);
    if (chosen <= 0)
        return; // cancelled: the return on the window stays
    // With 57 saved for this bill, picking 57 opens it for change and picking 60 only displays it.
    // A bill with no saved return has 0 here, which no picked id can equal, so whatever is picked
    // is read only.
    const bool own = chosen == m_bill.postedReturnId;
    showPosted(chosen, own);
    // For another bill's return the footer is held still, so its saved totals are not worked out
    // again under this window's settings.
    m_footerBox->setSuspended(!own);
    // Enables as well as disables, so picking the bill's own return after looking at another gives
    // the controls back. Search and Close are left out, which keeps a way on from a return that is
    // read only. The focus moves afterwards because a disabled grid cannot take it.
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, m_footerBox, txtRmk, CmdCancel, cmdDelete})
        w->setEnabled(own);
    (own ? static_cast<QWidget*>(Fg) : cmdClose)->setFocus();
}

// Deletes nothing from the saved documents at once. It holds a removal that names the saved
// return, and the bill's save carries it out, so the saved return stays until then.
void FrmSalRet::cmdDelete_Click()
{
    if (!Entry::confirmChange(Entry::Change::Delete, QString(SalesReturnHold::kConfirmDelete), windowTitle(),
                              dtpDate->date(), true))
        return;
    SalesReturnHold::Hold removal;
    removal.removesSaved = true;
    removal.replacesId = m_bill.postedReturnId;
    m_hold = removal;
    // The window empties: nothing of the deleted return is held or shown again, its break-ups too.
    m_rows->clearLines();
    m_footerBox->reset();
    txtRmk->clear();
    try {
        // Kind 2 marks the return's rows under the shared window key, the same kind showPosted
        // copies into, so the bill's own break-ups are kept. If clearing fails, the error is shown
        // and the removal is still held.
        PackQtyStore::clearKind(g().cnWork, m_windowKey, 2);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    accept();
}

Documents::Refusal FrmSalRet::checkIssue(const Documents::ItemLine& line, double qty, double freeQty) const
{
    // The goods come back into stock: only a picked batch's balance limits them.
    Documents::LineCalc::StockPosition stock;
    stock.receipt = true;
    // Stock is otherwise left at its default position, with only the receipt flag set.
    const Documents::LineCalc::IssueCheck check =
        Documents::LineCalc::checkIssue(line, qty, freeQty, m_calcOptions, stock);
    // Any verdict other than Pass hands back the refusal that came with it, so the grid shows the
    // reason the check gave.
    return check.verdict == Documents::LineCalc::IssueCheck::Verdict::Pass ? Documents::Refusal::none()
                                                                           : check.refusal;
}

// Made anew for each request, so a challan taken or dropped since the last lookup counts at once.
// Date, party and salesman come from the bill itself and not from the boxes.
SalesProductLookup::FillContext FrmSalRet::fillContext() const
{
    // The return looks its products up as the sales invoice does, its batches too.
    SalesProductLookup::FillContext ctx = SalesGridEntry::context(
        m_settings, m_calcOptions, m_bill.date, m_bill.party.id, m_bill.salesman.id, Sales::kSalesInvoice);
    // The lines of a challan taken keep its product, quantity and unit.
    ctx.typedChallanId = TxtDcNo->property("Tag").toLongLong();
    ctx.typedChallanNo = TxtDcNo->text();
    return ctx;
}

// Must be called again whenever TxtDcNo's Tag changes, as the import methods do. The tick only
// informs the user: entered() does not read it and passes on the challan id instead.
void FrmSalRet::showStockChoice()
{
    const bool challan = TxtDcNo->property("Tag").toLongLong() > 0;
    // A challan ticks the box whatever the bill says. Without one, the tick follows the bill:
    // noStockUpdate true gives a tick, false gives none.
    ChkUpStk->setChecked(challan || m_bill.noStockUpdate);
    // Otherwise the bill's choice: the return moves stock as its bill does.
    ChkUpStk->setEnabled(false);
}

// Replaces the return's lines with those of the order whose number was typed. When nothing is
// taken it returns before any change, so the lines already entered survive.
void FrmSalRet::orderNumberLeft()
{
    if (!TxtOrderNo->isEnabled() || Entry::focusLeft(this) || FormButtons::focusGoesToLeaving())
        return;
    const Globals& s = g();
    const SalesImport::Context ctx =
        SalesReturnImport::context(m_settings, m_calcOptions, dtpDate->date(), m_bill.party.id,
                                   SalesReturnImport::Source::Order, s.intCompId, s.intYearId);
    // The import is also told whether a challan is already taken, and which tax mode this window
    // holds, so it judges the order against the return as it stands.
    const std::optional<Entry::TakenOrder> taken = Entry::importOrder(SalesImport::orderImport(
        s.cnYear, s.cnMaster, s.intCompId, s.intYearId, ctx, TxtOrderNo,
        TxtParty->property("Tag").toLongLong(), TxtDcNo->property("Tag").toLongLong() > 0, windowTitle(),
        Sales::kSalesReturn, InclusiveTax::heldAt(m_settings.intTaxPickMode)));
    if (!taken)
        return;
    // The return's party stays its bill's: the order gives its date, lines and footer.
    DTPOrderDate->setDate(taken->order.date);
    m_rows->clearLines();
    for (const QStringList& line : taken->lines)
        m_rows->appendLine(line);
    // The challan is forgotten, its number too: leaving its box again must not take it back.
    TxtDcNo->clear();
    // Emptied before showStockChoice, which reads it; the other way round the stock box would stay
    // ticked for a challan that is gone.
    TxtDcNo->setProperty("Tag", QVariant());
    showStockChoice();
    // The present footer goes in along with the order, so the new one is built on what the window
    // holds and not from nothing.
    m_footerBox->showSaved(
        SalesImport::orderFooter(taken->order, m_footerBox->footer(), m_settings.intTaxPlace));
    // The hold on the footer is lifted first so that the gridEdited call after it can work the
    // totals out from the new lines.
    m_footerBox->setSuspended(false);
    m_footerBox->gridEdited();
}

// Takes the lines of the challan whose number was typed. The rows and the header are both read
// before the first box is changed, so a database error on the way cannot leave half a challan on
// the window.
void FrmSalRet::challanNumberLeft()
{
    if (!TxtDcNo->isEnabled() || Entry::focusLeft(this) || FormButtons::focusGoesToLeaving())
        return;
    const Globals& s = g();
    using Outcome = SalesChallanBox::Typed::Outcome;
    try {
        const SalesChallanBox::Typed typed = SalesChallanBox::typedLeft(
            TxtDcNo, Sales::kSalesInvoice, 0, TxtParty->property("Tag").toLongLong(),
            SalesReturnImport::context(m_settings, m_calcOptions, dtpDate->date(), m_bill.party.id,
                                       SalesReturnImport::Source::Challan, s.intCompId, s.intYearId),
            windowTitle(), InclusiveTax::heldAt(m_settings.intTaxPickMode));
        // With the number emptied or not found, the old challan id must go too, or the return
        // would still be tied to a challan its box no longer shows. The lines stay. Outcomes other
        // than these and Taken change nothing here.
        if (typed.outcome == Outcome::Empty || typed.outcome == Outcome::NotFound) {
            TxtDcNo->setProperty("Tag", QVariant());
            showStockChoice();
        }
        if (typed.outcome != Outcome::Taken)
            return;
        const SalesImport::TypedChallan& c = typed.challan;
        const QList<QStringList> rows = SalesImport::typedChallanRows(typed.rows);
        const QVariantMap h = SalesLoad::readHeader(s.cnYear, false, c.challanId);
        // Only the first ten characters are parsed, the year, month and day, so a stored time
        // after them does no harm.
        DTPDCDate->setDate(
            QDate::fromString(h.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate));
        TxtOrderNo->setText(h.value(QStringLiteral("PONo")).toString());
        // The order number here is just text copied from the challan, so the Tag is emptied and
        // names no order.
        TxtOrderNo->setProperty("Tag", QVariant());
        // A challan without a readable order date leaves the date box as it was instead of setting
        // an invalid date.
        if (const QDate po =
                QDate::fromString(h.value(QStringLiteral("PODate")).toString().left(10), Qt::ISODate);
            po.isValid())
            DTPOrderDate->setDate(po);
        txtRmk->setText(h.value(QStringLiteral("DocRmk")).toString());
        // Set before the stock choice is shown again, and from here on the lookups in fillContext
        // work with this challan.
        TxtDcNo->setProperty("Tag", c.challanId);
        m_rows->clearLines();
        for (const QStringList& line : rows)
            m_rows->appendLine(line);
        showStockChoice();
        // Starts from the footer as it stands and changes only the discount rate, so other charges
        // already typed are kept while the totals are renewed from the challan's lines.
        Documents::ItemFooter f = m_footerBox->footer();
        f.discRate = h.value(QStringLiteral("DiscRate")).toDouble();
        m_footerBox->showSaved(f);
        m_footerBox->setSuspended(false);
        m_footerBox->gridEdited();
    } catch (const db::DbError& e) {
        // Nothing taken: the lines stay as they were and the window stays open.
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}
