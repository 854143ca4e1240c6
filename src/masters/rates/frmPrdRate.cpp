/*
 * Shows and edits one item's rates a date at a time: the general values in boxes, the party lines
 * in a grid. The window is either browsing, with the date open and the fields locked, or editing,
 * with the date locked and Save enabled; no variable holds this mode, it is read from the enabled
 * state of dtpDate and cmdSave. A date goes through commitDate to RateStore and the loaded set
 * returns through showSet. pressSave gathers the controls into a set, stores it and resets to
 * browsing. m_busy stops the date handlers from answering changes that commitDate makes itself.
 */
#include "frmPrdRate.h"

#include "Dialogs.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "JZUtil01.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "TypeAhead.h"
#include "VMChkRgtEditPass.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmSearchRate.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr QLatin1StringView kDiscardRates =
    QLatin1StringView("The rates typed are not saved. Close without saving them?");

// Columns of the rate grid.
struct RateCol
{
    // The numbers are positions in the captions of prdRateColumns and in the cells showSet builds,
    // so a new column has to go into all of them. Code and Name stand before Pur because the
    // grid's gate treats everything from Pur on as needing a party.
    enum : int {
        Sr = 0,
        Code = 1,
        Name = 2,
        Pur = 3,
        Sal = 4,
        ActId = 5,
        Disc = 6,
        Mfee = 7,
        Pota = 8,
        Hamali = 9,
        Count = 10
    };
};

// The rates that the form writes into boxes and cells pass through here, so loaded and typed
// figures look alike.
QString two(double v)
{
    return LibFun01::FormatNumber(v, 0);
}

// The party grid's columns: a code box, the party drop-down and number boxes. Enter stores the
// text and moves on; leaving a code or number box other than by Enter stores nothing; leaving the
// party drop-down stores its choice.
QList<Documents::GridColumn> prdRateColumns(std::function<QStringList()> partyNames)
{
    // Listed by RateCol number; the empty text belongs to the hidden ActId column.
    const char* captions[] = {"Sr.", "Party Code", "Party Name", "Purchase rate", "Sales Rate",
                              "",    "Disc %age",  "MFee Val",   "Pota",          "Hamali"};
    QList<Documents::GridColumn> columns;
    for (int c = 0; c < RateCol::Count; ++c) {
        Documents::GridColumn col;
        col.caption = QString::fromLatin1(captions[c]);
        col.width = 100;
        // The account id is not typed: fillParty sets it when a code or name is found.
        col.editable = c != RateCol::Sr && c != RateCol::ActId;
        // Amount is the general case; Code and Name get their own editors below.
        col.editor = col.editable ? Documents::EditorKind::Amount : Documents::EditorKind::None;
        col.decimals = 4; // rates and their levies are typed to four places
        col.keepOnLeave = false;
        columns << col;
    }
    columns[RateCol::Sr].width = 40;
    columns[RateCol::Sr].rule = Documents::CellRule::Serial;
    for (int c = RateCol::Pur; c < RateCol::Count; ++c)
        columns[c].rightAligned = true;
    // No width hides the column but leaves the id in the row, where lineHasParty and
    // setFromControls read it.
    columns[RateCol::ActId].width = 0;
    columns[RateCol::Code].editor = Documents::EditorKind::Text;
    Documents::GridColumn& party = columns[RateCol::Name];
    party.width = 260;
    party.objectName = QStringLiteral("cmbAct");
    party.editor = Documents::EditorKind::List;
    party.listTyped = true;
    party.keepOnLeave = true;
    // Handed over as a function, so the names are queried when the list is wanted and not while
    // the columns are built.
    party.entries = std::move(partyNames);
    return columns;
}

} // namespace

frmPrdRate::frmPrdRate(qint64 itemId, const QString& itemType, QWidget* parent)
    : QDialog(parent), m_itemId(itemId)
{
    setObjectName(QStringLiteral("frmPrdRate"));
    setWindowTitle(QStringLiteral("Product Rate"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    lblItemType = new QLabel(itemType, this);
    lblItemType->setObjectName(QStringLiteral("lblItemType"));
    lblPrdName = new QLabel(this);
    lblPrdName->setObjectName(QStringLiteral("lblPrdName"));
    head->addWidget(new QLabel(QStringLiteral("Item Type"), this), 0, 0);
    head->addWidget(lblItemType, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Item Name :"), this), 0, 2);
    head->addWidget(lblPrdName, 0, 3, 1, 3);
    dtpDate = new QDateEdit(QDate::currentDate(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    // Enter in the date box is taken by eventFilter, which commits the date, and is not meant to
    // step to the next field.
    dtpDate->setProperty("Tag", LibFun01::kNoEnterTag);
    auto* dateLabel = new QLabel(QStringLiteral("&Date :"), this);
    dateLabel->setBuddy(dtpDate);
    head->addWidget(dateLabel, 1, 0);
    head->addWidget(dtpDate, 1, 1);
    top->addLayout(head);

    auto* fields = new QGridLayout;
    txtPurRate = FormLayout::addLineEdit(this, fields, 0, QStringLiteral("txtPurRate"),
                                         QStringLiteral("Purchase Rate :"));
    txtSalRate = FormLayout::addLineEdit(this, fields, 1, QStringLiteral("txtSalRate"),
                                         QStringLiteral("Sales Rate :"));
    txtMRP = FormLayout::addLineEdit(this, fields, 2, QStringLiteral("txtMRP"), QStringLiteral("MRP"));
    cmbTaxType = new QComboBox(this);
    cmbTaxType->setObjectName(QStringLiteral("cmbTaxType"));
    // The code travels as item data; setFromControls reads it from there, and showSet selects by
    // it.
    for (const RateStore::TaxKind& k : RateStore::TaxKinds())
        cmbTaxType->addItem(k.text, k.code);
    cmbTaxType->setCurrentIndex(0);
    auto* taxLabel = new QLabel(QStringLiteral("Tax Type"), this);
    taxLabel->setBuddy(cmbTaxType);
    fields->addWidget(taxLabel, 3, 0);
    fields->addWidget(cmbTaxType, 3, 1);
    txtTaxRate =
        FormLayout::addLineEdit(this, fields, 4, QStringLiteral("txtTaxRate"), QStringLiteral("Tax % age"));
    txtDiscRate = FormLayout::addLineEdit(this, fields, 5, QStringLiteral("txtDiscRate"),
                                          QStringLiteral("Discount % age"));
    const QString letters = QStringLiteral("ABCDE");
    // The index ties box, array and column together: i = 0 is txtRateA, levelRates[0] and RateA.
    for (int i = 0; i < 5; ++i)
        txtRate[i] = FormLayout::addLineEdit(this, fields, i, QStringLiteral("txtRate") + letters[i],
                                             QStringLiteral("Rate ") + letters[i], 0, 2);
    for (int i = 0; i < 4; ++i)
        txtDiscRateL[i] = FormLayout::addLineEdit(this, fields, i, QStringLiteral("txtDiscRate") + letters[i],
                                                  QStringLiteral("Disc %age ") + letters[i], 0, 4);
    txtHamali =
        FormLayout::addLineEdit(this, fields, 5, QStringLiteral("txtHamali"), QStringLiteral("Hamali"), 0, 2);
    txtMfeeVal = FormLayout::addLineEdit(this, fields, 4, QStringLiteral("txtMfeeVal"),
                                         QStringLiteral("M Fee Rate"), 0, 4);
    txtPota =
        FormLayout::addLineEdit(this, fields, 5, QStringLiteral("txtPota"), QStringLiteral("Pota"), 0, 4);
    top->addLayout(fields);
    // textBoxes returns the member pointers, so this loop can run only after all the boxes above
    // exist.
    for (QLineEdit* box : textBoxes()) {
        NumberInput::apply(box, NumberInput::kRate);
        // Only these two are rewritten in the common format on leaving. An empty box stays empty
        // and does not turn into a zero.
        if (box == txtPurRate || box == txtSalRate)
            connect(box, &QLineEdit::editingFinished, this, [box] {
                if (!box->text().isEmpty())
                    box->setText(two(LibFun01::Val(box->text())));
            });
    }

    // Errors are caught inside, because the function is called from the grid's editor, where no
    // handler of this form stands around it. The names read up to then are still returned.
    const QList<Documents::GridColumn> columns = prdRateColumns([] {
        QStringList names;
        try {
            QSqlQuery q = db::exec(
                g().cnMaster, QStringLiteral("select ActName from ActMst where NewId = ? order by ActName"),
                {g().intCompId});
            while (q.next())
                names << q.value(0).toString();
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Product Rate"));
        }
        return names;
    });
    // The same column list goes to the model and to the editors, so both agree on which column is
    // which.
    m_rows = new Documents::GridRows(columns, this);
    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setModel(m_rows);
    Fg->setSelectionMode(QAbstractItemView::SingleSelection);
    Fg->setSelectionBehavior(QAbstractItemView::SelectItems);
    Documents::GridDelegate* editors = Documents::bindGrid(Fg, columns);
    // Figures are refused until the row has a party. setFromControls skips rows without an
    // account, so they would otherwise vanish on saving.
    editors->setGate([this](int row, int col) {
        if (col >= RateCol::Pur && !lineHasParty(row))
            return Documents::Refusal::info(QStringLiteral("Please select the party first."),
                                            QStringLiteral("Validation message"));
        return Documents::Refusal::none();
    });
    // The form looks up what was typed itself; a refused party or code does not move on.
    editors->setWriter([this](int row, int col, const QString& typed) {
        if (col == RateCol::Name)
            return setPartyByName(row, typed);
        if (col == RateCol::Code)
            return setPartyByCode(row, typed);
        // An empty entry leaves the cell as it was; to clear a figure, 0 has to be typed.
        if (!typed.isEmpty())
            setNumber(row, col, typed);
        return true;
    });
    // Enter inside an open editor arrives here; Enter on a cell without one arrives in
    // eventFilter. Both end in moveNext.
    connect(editors, &Documents::GridDelegate::entered, this, [this] { moveNext(); });
    Fg->setStyleSheet(QStringLiteral("QTableView::item:focus { background-color: rgb(192, 255, 255); }"));
    Fg->installEventFilter(this);
    top->addWidget(Fg, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // A push button in a dialog is auto-default unless told otherwise, and Enter in a field
        // could then press it.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch();
    cmdEdit = button("cmdEdit", QStringLiteral("&Edit"));
    cmdDelete = button("cmdDelete", QStringLiteral("&Delete"));
    cmdSave = button("cmdSave", QStringLiteral("&Save"));
    CmdSearch = button("CmdSearch", QStringLiteral("Sea&rch"));
    cmdCancel = button("cmdCancel", QStringLiteral("C&lose"));
    top->addLayout(buttons);

    connect(cmdEdit, &QPushButton::clicked, this, &frmPrdRate::pressEdit);
    connect(cmdSave, &QPushButton::clicked, this, &frmPrdRate::pressSave);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPrdRate::pressDelete);
    connect(CmdSearch, &QPushButton::clicked, this, &frmPrdRate::pressSearch);
    // Goes through reject, as Escape does, so the question about unsaved rates is asked on either
    // way out.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // While browsing, a date that has rows is shown at once. One without rows changes nothing yet:
    // the date may still be half typed, and commitDate decides when it is entered or left. In edit
    // mode the date box is disabled and the handler does nothing.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (m_busy || !dtpDate->isEnabled())
            return;
        try {
            refreshKind();
            if (RateStore::HasRows(g().cnMaster, g().intCompId, m_itemId, intDefType, date))
                showDate();
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Display data)"));
        }
    });
    dtpDate->installEventFilter(this);

    resize(880, 600);
    // Gives commitDate a date to return to even before any set has been shown.
    m_lastShown = dtpDate->date();
    LibFun01::InstallFormKeys(this);
    // Comes last, because it uses the buttons, the boxes and the grid and loads the first set.
    reset();
}

// The boxes that are cleared and locked together. The tax type is no line edit, so
// setFieldsEnabled handles it separately and clearing the boxes leaves its choice as it is.
QList<QLineEdit*> frmPrdRate::textBoxes() const
{
    QList<QLineEdit*> boxes{txtPurRate, txtSalRate, txtMRP, txtTaxRate, txtDiscRate};
    for (QLineEdit* b : txtRate)
        boxes << b;
    for (QLineEdit* b : txtDiscRateL)
        boxes << b;
    boxes << txtHamali << txtMfeeVal << txtPota;
    return boxes;
}

bool frmPrdRate::refreshKind()
{
    // The label on the form decides the kind; a text that is none of the three keeps the kind
    // already set. The display, save and delete paths call this before going to the store, since
    // the same id under another kind is another item.
    intDefType = RateStore::KindFromLabel(lblItemType->text(), intDefType);
    return true;
}

void frmPrdRate::setFieldsEnabled(bool on)
{
    for (QLineEdit* b : textBoxes())
        b->setEnabled(on);
    cmbTaxType->setEnabled(on);
    Fg->setEnabled(on);
}

void frmPrdRate::clearGrid()
{
    m_rows->clearLines();
}

// Back to browsing, at the start and after a save or delete. Everything is switched off first and
// ShowData then enables Edit and Delete only if the day has rows, so after an error or without an
// item type they stay off.
void frmPrdRate::reset()
{
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    cmdSave->setEnabled(false);
    setFieldsEnabled(false);
    dtpDate->setEnabled(true);
    clearGrid();
    if (!lblItemType->text().isEmpty())
        ShowData();
}

// With `found` true the fields keep what showSet has just put there; with false they are emptied,
// so that no rates of another day remain next to a date that has none.
void frmPrdRate::setBrowse(bool found)
{
    cmdEdit->setEnabled(found);
    cmdDelete->setEnabled(found);
    cmdSave->setEnabled(false);
    setFieldsEnabled(false);
    dtpDate->setEnabled(true);
    if (!found) {
        for (QLineEdit* b : textBoxes())
            b->clear();
        clearGrid();
    }
}

void frmPrdRate::ShowData()
{
    refreshKind();
    try {
        lblPrdName->setText(RateStore::ItemName(g().cnMaster, m_itemId, intDefType));
        // A day without rows is not remembered in m_lastShown, which therefore keeps the date to
        // fall back on.
        if (!RateStore::HasRows(g().cnMaster, g().intCompId, m_itemId, intDefType, dtpDate->date())) {
            setBrowse(false);
            return;
        }
        m_lastShown = dtpDate->date();
        showSet(RateStore::LoadSet(g().cnMaster, g().intCompId, m_itemId, intDefType, dtpDate->date()));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Show data)"));
    }
}

// Has no handler of its own. Its callers have checked with HasRows that the day has a set, and
// they catch what the load throws.
void frmPrdRate::showDate()
{
    m_lastShown = dtpDate->date();
    showSet(RateStore::LoadSet(g().cnMaster, g().intCompId, m_itemId, intDefType, dtpDate->date()));
}

void frmPrdRate::showSet(const RateStore::RateSet& set)
{
    const RateStore::GeneralValues& v = set.general;
    // A day that has only party rows shows empty boxes and not zeros, and the tax type keeps its
    // former choice.
    if (set.hasGeneral) {
        txtPurRate->setText(two(v.purRate));
        txtSalRate->setText(two(v.salRate));
        txtMRP->setText(two(v.mrp));
        txtTaxRate->setText(two(v.taxRate));
        txtDiscRate->setText(two(v.discRate));
        for (int i = 0; i < 5; ++i)
            txtRate[i]->setText(two(v.levelRates[i]));
        for (int i = 0; i < 4; ++i)
            txtDiscRateL[i]->setText(two(v.levelDiscounts[i]));
        txtHamali->setText(two(v.hamali));
        txtMfeeVal->setText(two(v.marketFee));
        txtPota->setText(two(v.pota));
        // A row without a tax kind shows "None", so that saving it again keeps it without one.
        JZUtil01::SelectComboItem(cmbTaxType, v.taxType, QString());
    } else {
        for (QLineEdit* b : textBoxes())
            b->clear();
    }
    // Without this the parties of the day shown before would stay above the new ones.
    m_rows->clearLines();
    for (const RateStore::PartyLine& line : set.parties) {
        // One text for each column. Sr stays empty, as its column has the serial rule.
        QStringList cells(RateCol::Count);
        cells[RateCol::ActId] = QString::number(line.actId);
        cells[RateCol::Code] = line.code;
        cells[RateCol::Name] = line.name;
        cells[RateCol::Pur] = two(line.purRate);
        cells[RateCol::Sal] = two(line.salRate);
        cells[RateCol::Disc] = two(line.discRate);
        cells[RateCol::Mfee] = two(line.marketFee);
        cells[RateCol::Pota] = two(line.pota);
        cells[RateCol::Hamali] = two(line.hamali);
        m_rows->appendLine(cells);
    }
    // Last step, once the fields are filled: it locks them and enables Edit and Delete.
    setBrowse(true);
}

// clearAll empties all boxes, clearRates only the purchase and sales rate, and clearAll goes
// before clearRates. pressEdit passes neither, so the stored values stay for editing.
void frmPrdRate::setEditing(bool clearAll, bool clearRates)
{
    setFieldsEnabled(true);
    cmdSave->setEnabled(true);
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    // The set being edited belongs to this date. Locking it keeps pressSave from writing to
    // another day and makes commitDate and the date handler return at once.
    dtpDate->setEnabled(false);
    if (clearAll) {
        for (QLineEdit* b : textBoxes())
            b->clear();
    } else if (clearRates) {
        txtPurRate->clear();
        txtSalRate->clear();
    }
    // Has to follow the enabling above, since a disabled box cannot take the focus.
    txtPurRate->setFocus();
}

// Decides what a date entered or left means: show its set, refuse it, or start a new set. byEnter
// tells the two ways in apart, which matters only for what a new set starts with.
void frmPrdRate::commitDate(bool byEnter)
{
    // Starting a new set disables the date box, which takes its focus away and can bring a second
    // call; that call ends here.
    if (m_busy || !dtpDate->isEnabled())
        return;
    // Set before anything below, because setDate raises dateChanged and a question on the screen
    // moves the focus; either could lead back to the same work.
    m_busy = true;
    try {
        refreshKind();
        const QDate date = dtpDate->date();
        // Comes before the year test, so a set stored outside the year can still be looked at;
        // only adding one there is refused.
        if (RateStore::HasRows(g().cnMaster, g().intCompId, m_itemId, intDefType, date)) {
            showDate();
        } else if (date < g().dtYearFrom || date > g().dtYearTo) {
            // A new set can only be saved within the year: said now, while the date can change.
            Msg::validation(RateStore::kOutOfYear);
            dtpDate->setDate(m_lastShown);
            dtpDate->setFocus();
        } else if (Msg::show(QStringLiteral("Do you want to add rate entries for this date?"),
                             Msg::Icon::Question, QStringLiteral("Question"),
                             Msg::Buttons::YesNo) == Msg::Answer::Yes) {
            clearGrid();
            // The grid starts empty either way. After Enter all boxes are cleared; after leaving
            // the date by other means only the purchase and sales rate are, and the other values
            // on the screen carry over as a start for the new set.
            setEditing(byEnter, !byEnter);
        } else {
            // The user declined, so the date goes back to the last one shown and matches the
            // values on the screen again.
            dtpDate->setDate(m_lastShown);
            dtpDate->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Display data)"));
    }
    // Reached after a caught exception too, as the handler does not return; otherwise the date box
    // would stop reacting.
    m_busy = false;
}

void frmPrdRate::reject()
{
    // Save is enabled only while editing, so this doubles as the test for unsaved rates. It does
    // not compare values: the question comes even if nothing was typed.
    if (cmdSave->isEnabled() && Msg::show(kDiscardRates, Msg::Icon::Question, QStringLiteral("Question"),
                                          Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    QDialog::reject();
}

void frmPrdRate::pressEdit()
{
    // The password is asked only when intNoEditPass is 0; with another value the second test is
    // not reached.
    if (g().intNoEditPass == 0 && !VMChkRgt::CheckEditDeletePassword(g().intUserId, dtpDate->date()))
        return;
    setEditing(false, false);
}

RateStore::RateSet frmPrdRate::setFromControls() const
{
    // Builds a complete set from the screen, as SaveSet replaces the whole day and drops what is
    // not in it. hasGeneral is true because the boxes stand for a general row even when they are
    // empty.
    RateStore::RateSet set;
    set.hasGeneral = true;
    RateStore::GeneralValues& v = set.general;
    const auto num = [](const QLineEdit* b) { return LibFun01::Val(b->text()); };
    v.purRate = num(txtPurRate);
    v.salRate = num(txtSalRate);
    v.mrp = num(txtMRP);
    v.taxType = cmbTaxType->currentData().toInt();
    v.taxRate = num(txtTaxRate);
    v.discRate = num(txtDiscRate);
    for (int i = 0; i < 5; ++i)
        v.levelRates[i] = num(txtRate[i]);
    for (int i = 0; i < 4; ++i)
        v.levelDiscounts[i] = num(txtDiscRateL[i]);
    v.hamali = num(txtHamali);
    v.marketFee = num(txtMfeeVal);
    v.pota = num(txtPota);
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        const qint64 id = static_cast<qint64>(m_rows->number(r, RateCol::ActId));
        // A row without an account is passed over here, so the set holds only lines that SaveSet
        // will store.
        if (id <= 0)
            continue;
        RateStore::PartyLine line;
        line.actId = id;
        line.purRate = m_rows->number(r, RateCol::Pur);
        line.salRate = m_rows->number(r, RateCol::Sal);
        line.discRate = m_rows->number(r, RateCol::Disc);
        line.marketFee = m_rows->number(r, RateCol::Mfee);
        line.pota = m_rows->number(r, RateCol::Pota);
        line.hamali = m_rows->number(r, RateCol::Hamali);
        set.parties << line;
    }
    return set;
}

bool frmPrdRate::pressSave()
{
    refreshKind();
    try {
        // False means the date lies outside the year and the user has been told. The form stays in
        // edit mode then, as it does after an error, so what was typed is kept.
        if (!RateStore::SaveSet(g().cnMaster, g().intCompId, m_itemId, intDefType, dtpDate->date(),
                                setFromControls(), g().dtYearFrom, g().dtYearTo))
            return false;
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Product Rate"), QStringLiteral("The rates were not saved."));
        return false;
    }
    // Reloads the day from the database, so the form shows what was stored, and returns to
    // browsing.
    reset();
    return true;
}

void frmPrdRate::pressDelete()
{
    // The order is question, password, delete; a "no" or a failed password check leaves the rows
    // alone.
    if (Msg::show(QStringLiteral("Are you sure to Delete the Rate Entries?"), Msg::Icon::Question,
                  QStringLiteral("Confirmation Message"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    if (g().intNoEditPass == 0 && !VMChkRgt::CheckEditDeletePassword(g().intUserId, dtpDate->date()))
        return;
    refreshKind();
    try {
        RateStore::DeleteSet(g().cnMaster, g().intCompId, m_itemId, intDefType, dtpDate->date());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Product Rate"), QStringLiteral("The rates were not deleted."));
        return;
    }
    // The day has no rows of this item any more, so the reload ends in an empty form with Edit and
    // Delete off.
    reset();
}

void frmPrdRate::pressSearch()
{
    frmSearchRate search(this);
    // The list is filled for this item before the dialog runs, because Dialogs::exec returns only
    // once it is closed.
    search.PopListView(m_itemId);
    Dialogs::exec(search);
    try {
        // Whatever date stands in dtpDate after the search is shown if it has rows; if not, the
        // screen stays as it is.
        if (RateStore::HasRows(g().cnMaster, g().intCompId, m_itemId, intDefType, dtpDate->date()))
            showDate();
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Display data)"));
    }
}

bool frmPrdRate::lineHasParty(int row) const
{
    // The range tests come first, so the cell is read only for an existing line. The blank row
    // after the last line counts as having no party.
    return row >= 0 && row < m_rows->lineCount() && m_rows->number(row, RateCol::ActId) > 0;
}

void frmPrdRate::clearParty(int row)
{
    // A party line emptied goes; the blank row for the next party has nothing to clear.
    m_rows->removeLine(row);
}

void frmPrdRate::fillParty(int row, qint64 actId)
{
    QSqlQuery q = db::exec(
        g().cnMaster, QStringLiteral("select ActUsrCode1, ActName from ActMst where ActId = ?"), {actId});
    // The id comes from a look-up made just before by the caller, so the row is expected to exist.
    q.next();
    // Writing into the blank row makes it a line, and a new blank row follows.
    m_rows->setText(row, RateCol::ActId, QString::number(actId));
    // Code and name are written along with the id, so the three cells describe the same account
    // whichever of them was typed.
    m_rows->setText(row, RateCol::Code, q.value(0).toString());
    m_rows->setText(row, RateCol::Name, q.value(1).toString());
}

// False tells the grid to stay on the cell, true lets it move on. An empty code counts as accepted
// and removes the whole line with its figures, not just the code.
bool frmPrdRate::setPartyByCode(int row, const QString& code)
{
    if (code.trimmed().isEmpty()) {
        clearParty(row);
        return true;
    }
    try {
        const qint64 id = RateStore::PartyIdByCode(g().cnMaster, g().intCompId, code);
        if (id <= 0) {
            Msg::show(QStringLiteral("There is no party with this code!"), Msg::Icon::Information,
                      QStringLiteral("Validation message"));
            return false;
        }
        fillParty(row, id);
        // Puts the code back as it was typed over the stored spelling that fillParty wrote. Saving
        // goes by the id, so a reload shows the stored code again.
        m_rows->setText(row, RateCol::Code, code);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Product Rate"));
        return false;
    }
    return true;
}

// Same rules as setPartyByCode, but the stored spelling of the name stays in the cell: " oil mill
// " becomes the name as ActMst has it.
bool frmPrdRate::setPartyByName(int row, const QString& name)
{
    if (name.trimmed().isEmpty()) {
        clearParty(row);
        return true;
    }
    try {
        const qint64 id = RateStore::PartyIdByName(g().cnMaster, g().intCompId, name);
        if (id <= 0) {
            Msg::show(QStringLiteral("The following party not found in master.\n") + name,
                      Msg::Icon::Information, QStringLiteral("Informative message"));
            return false;
        }
        fillParty(row, id);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Product Rate"));
        return false;
    }
    return true;
}

void frmPrdRate::setNumber(int row, int column, const QString& text)
{
    // Formatted when stored, so a typed figure looks like one that showSet loaded.
    m_rows->setText(row, column, two(LibFun01::Val(text)));
}

void frmPrdRate::moveNext()
{
    const int row = Fg->currentIndex().row();
    const int col = Fg->currentIndex().column();
    // Without a current cell the index has row -1 and there is nowhere to go from.
    if (row < 0)
        return;
    int nextCol = col + 1;
    int nextRow = row;
    // Steps over the hidden account id: from Sales Rate, column 4, the next would be 5, so the
    // cursor lands on Disc, column 6.
    if (nextCol == RateCol::ActId)
        ++nextCol;
    // From Hamali, column 9, the next is 10, equal to Count, so it goes on to the party code of
    // the next row.
    if (nextCol >= RateCol::Count) {
        nextCol = RateCol::Code;
        // On the last row the cursor stays there: with 5 rows, row 4 gives the smaller of 5 and 4.
        nextRow = qMin(row + 1, m_rows->rowCount() - 1);
    }
    Fg->setCurrentIndex(m_rows->index(nextRow, nextCol));
    Fg->setFocus();
}

bool frmPrdRate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dtpDate) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitDate(true);
                // The key is used up here; passed on, it could also act on the dialog.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Losing the focus to another window, or to a popup such as the calendar, does not
            // mean the user is done with the date, so neither commits it.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Closing the window does not ask about the date.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                QApplication::focusWidget() != cmdCancel)
                TypeAhead::later(this, this, [this] { commitDate(false); });
        }
    } else if (watched == Fg && event->type() == QEvent::KeyPress) {
        // Covers Enter on a selected cell with no editor open; it moves on just as it does after
        // an entry.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            moveNext();
            return true;
        }
    }
    // Everything not used up above still needs its normal handling, including the focus change
    // that was only observed.
    return QDialog::eventFilter(watched, event);
}
