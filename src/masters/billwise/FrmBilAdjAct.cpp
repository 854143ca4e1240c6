/*
 * Shows a party's open debit and credit items and its adjusted bills, and lets the user settle or
 * undo them through BillWiseSettle. The first tick in either open list chooses the bill and sets
 * m_mode; ticks and typed amounts in the opposite list then say what settles it. The list cells
 * are the working store: keys and loaded amounts sit in hidden columns and are read back when a
 * button is clicked. m_filling silences itemTicked() while code changes the rows. After each
 * adjust or remove, loadParty() rereads the database and resets the whole state.
 */
#include "FrmBilAdjAct.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// These positions must agree with the headers in makeList() and the texts in fill(). The last two
// columns are hidden but carry data the button handlers need.
constexpr int kAmountCol = 4;
constexpr int kKeyCol = 5;
constexpr int kOriCol = 6;

const QString kBilAdjActTitle = QStringLiteral("Validation Message");

// The cell text is the only place an edited amount is kept.
double amountOf(const QTreeWidgetItem* item)
{
    return LibFun01::Val(item->text(kAmountCol));
}

} // namespace

FrmBilAdjAct::FrmBilAdjAct(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmBilAdjAct"));
    setWindowTitle(QStringLiteral("Bill Wise Account Adjustment"));
    resize(794, 486);

    TxtParty = new QLineEdit(this);
    TxtParty->setObjectName(QStringLiteral("TxtParty"));
    // The validator keeps apostrophes out of the code.
    TxtParty->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), TxtParty));
    CboParty = new QComboBox(this);
    CboParty->setObjectName(QStringLiteral("CboParty"));
    CboParty->setEditable(true);
    CboParty->setInsertPolicy(QComboBox::NoInsert);
    CboParty->addItems(BillWiseSettle::partyNames(g().cnMaster, g().intCompId));
    // No party is selected at the start, although the combo box is already filled.
    CboParty->setCurrentIndex(-1);
    connect(TxtParty, &QLineEdit::editingFinished, this, [this] { partyCodeEntered(); });
    // The signal comes from the inner line edit, so a typed name is looked up just as a chosen one
    // is.
    connect(CboParty->lineEdit(), &QLineEdit::editingFinished, this, [this] { partyNameEntered(); });

    LUnAdDr = makeList(QStringLiteral("LUnAdDr"));
    LUnAdCr = makeList(QStringLiteral("LUnAdCr"));
    LToAd = makeList(QStringLiteral("LToAd"));
    LAdj = makeList(QStringLiteral("LAdj"));
    // Moving to another bill shows its settlements; ticking it is not needed.
    connect(LToAd, &QTreeWidget::currentItemChanged, this, [this] { showSettlements(); });
    lblTotDr = new QLabel(QStringLiteral("0.00"), this);
    lblTotDr->setObjectName(QStringLiteral("lblTotDr"));
    lblTotCr = new QLabel(QStringLiteral("0.00"), this);
    lblTotCr->setObjectName(QStringLiteral("lblTotCr"));

    // Each box is a child of its list's viewport, so the row rectangle the list reports can be
    // used for its position as it is.
    TxtDr = new QLineEdit(LUnAdDr->viewport());
    TxtDr->setObjectName(QStringLiteral("TxtDr"));
    txtGrid = new QLineEdit(LUnAdCr->viewport());
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    for (QLineEdit* box : {TxtDr, txtGrid}) {
        box->setProperty("Tag", QStringLiteral("NOENTER"));
        NumberInput::apply(box, NumberInput::kAmount);
        box->hide();
        box->installEventFilter(this);
    }

    CmdAdjust = new QPushButton(QStringLiteral("&Adjust"), this);
    CmdAdjust->setObjectName(QStringLiteral("CmdAdjust"));
    CmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
    CmdRemove->setObjectName(QStringLiteral("CmdRemove"));
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    // Both buttons wait for a tick: Adjust for a bill, Remove for a row in one of the lower lists.
    CmdAdjust->setEnabled(false);
    CmdRemove->setEnabled(false);
    connect(CmdAdjust, &QPushButton::clicked, this, &FrmBilAdjAct::CmdAdjust_Click);
    connect(CmdRemove, &QPushButton::clicked, this, &FrmBilAdjAct::CmdRemove_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout;
    auto* party = new QHBoxLayout;
    party->addWidget(new QLabel(QStringLiteral("Account"), this));
    party->addWidget(TxtParty);
    party->addWidget(CboParty, 1);
    grid->addLayout(party, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Unadjusted Debit"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Unadjusted Credit"), this), 1, 1);
    grid->addWidget(LUnAdDr, 2, 0);
    grid->addWidget(LUnAdCr, 2, 1);
    auto* totDr = new QHBoxLayout;
    totDr->addStretch();
    totDr->addWidget(new QLabel(QStringLiteral("Total :"), this));
    totDr->addWidget(lblTotDr);
    auto* totCr = new QHBoxLayout;
    totCr->addStretch();
    totCr->addWidget(new QLabel(QStringLiteral("Total :"), this));
    totCr->addWidget(lblTotCr);
    grid->addLayout(totDr, 3, 0);
    grid->addLayout(totCr, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Adjusted Bills"), this), 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("Adjusted detail"), this), 4, 1);
    grid->addWidget(LToAd, 5, 0);
    grid->addWidget(LAdj, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdAdjust);
    buttons->addWidget(CmdRemove);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    LibFun01::InstallFormKeys(this);
}

// All four lists share one layout, so the column constants hold for each. A list starts disabled
// and is enabled by fill() once it has rows. The event filter lets digits typed in an open list
// start the editing of an amount.
QTreeWidget* FrmBilAdjAct::makeList(const QString& name)
{
    auto* list = new QTreeWidget(this);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setColumnCount(7);
    list->setHeaderLabels({QStringLiteral("SrNo"), QStringLiteral("Date"), QStringLiteral("Doc No"),
                           QStringLiteral("Type"), QStringLiteral("Amount"), QStringLiteral("AgA1Id"),
                           QStringLiteral("OriAmt")});
    // Rows of this list are settlements, so their key belongs to AgA2 rather than AgA1.
    if (name == QLatin1String("LAdj"))
        list->headerItem()->setText(kKeyCol, QStringLiteral("AgA2Id"));
    list->setColumnHidden(kKeyCol, true);
    list->setColumnHidden(kOriCol, true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEnabled(false);
    list->installEventFilter(this);
    connect(list, &QTreeWidget::itemChanged, this, &FrmBilAdjAct::itemTicked);
    return list;
}

// Appends rows without clearing, so callers empty the list first. They also hold m_filling,
// because setting alignment and check state on a row already in the list emits itemChanged.
void FrmBilAdjAct::fill(QTreeWidget* list, const QList<BillWiseSettle::Entry>& entries)
{
    for (int i = 0; i < entries.size(); ++i) {
        const BillWiseSettle::Entry& e = entries.at(i);
        // The unformatted key and the loaded amount go into the hidden columns; oriAmt must stay
        // unchanged there while the visible amount may be edited.
        auto* item =
            new QTreeWidgetItem(list, {QString::number(i + 1), e.date.toString(QStringLiteral("dd-MM-yyyy")),
                                       e.docText(), e.typeCode(), LibFun01::FormatNumber(e.amount, 2),
                                       QString::number(e.key), LibFun01::FormatNumber(e.oriAmt, 2)});
        item->setTextAlignment(kAmountCol, Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    list->setEnabled(!entries.isEmpty());
}

// Puts the window back to its starting state and fills it for the account; an id of 0 leaves it
// empty. It also runs after a failed write, so that the lists show what is really stored.
void FrmBilAdjAct::loadParty(qint64 actId)
{
    m_actId = actId;
    m_filling = true;
    for (QTreeWidget* l : {LUnAdDr, LUnAdCr, LToAd, LAdj}) {
        l->clear();
        l->setEnabled(false);
    }
    // A box left open would belong to a row that has just been removed.
    TxtDr->hide();
    txtGrid->hide();
    m_mode = Mode::None;
    // Clearing the lists deleted the item this pointed to.
    m_bill = nullptr;
    m_removeBills = m_removeDetails = false;
    CmdAdjust->setEnabled(false);
    CmdRemove->setEnabled(false);
    lblTotDr->setText(LibFun01::FormatNumber(0, 2));
    lblTotCr->setText(LibFun01::FormatNumber(0, 2));
    if (actId != 0) {
        const BillWiseSettle::Party p = BillWiseSettle::load(g().cnYear, g().intCompId, g().intYearId, actId);
        for (const QString& doc : p.negatives)
            Msg::info(QStringLiteral("Negative differnce found for ") + doc, kBilAdjActTitle);
        fill(LUnAdDr, p.debit);
        fill(LUnAdCr, p.credit);
        fill(LToAd, p.adjusted);
    }
    m_filling = false;
    // The totals are taken from the cells, so this has to follow the filling.
    recomputeTotals();
}

// Blank text counts as valid and changes nothing. A known code always reloads the party, even the
// one already shown, so ticks and typed amounts start afresh.
bool FrmBilAdjAct::partyCodeEntered()
{
    const QString code = TxtParty->text();
    if (code.trimmed().isEmpty())
        return true;
    QString name;
    const qint64 id = BillWiseSettle::findPartyByCode(g().cnMaster, g().intCompId, code, &name);
    if (id == 0) {
        Msg::show(QStringLiteral("There is no party with this code."), Msg::Icon::None, QString());
        TxtParty->setProperty("Tag", QVariant());
        CboParty->setEditText(QString());
        TxtParty->setFocus();
        return false;
    }
    TxtParty->setProperty("Tag", id);
    // The index is -1 when the name is not among the entries, which empties the text; the name is
    // therefore written after it.
    CboParty->setCurrentIndex(CboParty->findText(name, Qt::MatchFixedString));
    CboParty->setEditText(name);
    loadParty(id);
    return true;
}

// The counterpart of partyCodeEntered(): a blank name also blanks the code, and an unknown one
// returns the focus to the name box.
bool FrmBilAdjAct::partyNameEntered()
{
    const QString name = CboParty->currentText();
    if (name.trimmed().isEmpty()) {
        TxtParty->clear();
        TxtParty->setProperty("Tag", QVariant());
        return true;
    }
    QString code;
    const qint64 id = BillWiseSettle::findPartyByName(g().cnMaster, g().intCompId, name, &code);
    if (id == 0) {
        Msg::info(QStringLiteral("There is no party with this name."), kBilAdjActTitle);
        TxtParty->clear();
        TxtParty->setProperty("Tag", QVariant());
        CboParty->setFocus();
        return false;
    }
    TxtParty->setText(code);
    TxtParty->setProperty("Tag", id);
    // Leaving the box with the same party keeps the ticks and typed amounts; only another account
    // reloads the lists.
    if (id != m_actId)
        loadParty(id);
    return true;
}

// Returned in row order. The pointers are good only until the list is cleared, so they must not be
// held across loadParty().
QList<QTreeWidgetItem*> FrmBilAdjAct::ticked(QTreeWidget* list) const
{
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            items << list->topLevelItem(i);
    }
    return items;
}

void FrmBilAdjAct::itemTicked(QTreeWidgetItem* item, int column)
{
    // Only the check box column matters. Writing a new amount into a cell also emits itemChanged,
    // with the amount column, and stops here.
    if (m_filling || column != 0)
        return;
    QTreeWidget* list = item->treeWidget();
    const bool on = item->checkState(0) == Qt::Checked;
    if (list == LUnAdDr || list == LUnAdCr) {
        const bool debit = list == LUnAdDr;
        // Taken once per load. Later ticks find m_mode set and only refresh the totals, so the
        // bill stays the first row ticked.
        if (on && m_mode == Mode::None) {
            m_mode = debit ? Mode::DebitBill : Mode::CreditBill;
            m_bill = item;
            // The bill's own list is disabled so that there is one bill, and the opposite list is
            // opened if it has rows. After a debit tick the debit list is off and the credit list
            // on; after a credit tick it is the reverse.
            LUnAdDr->setEnabled(!debit);
            LUnAdCr->setEnabled(debit && LUnAdCr->topLevelItemCount() > 0);
            if (!debit)
                LUnAdDr->setEnabled(LUnAdDr->topLevelItemCount() > 0);
            // Removing is locked out while an adjustment is being prepared; loadParty() opens
            // these lists again.
            LToAd->setEnabled(false);
            LAdj->setEnabled(false);
            CmdAdjust->setEnabled(true);
        }
        recomputeTotals();
        return;
    }
    if (list == LToAd) {
        m_removeBills = !ticked(LToAd).isEmpty();
        CmdRemove->setEnabled(m_removeBills);
        return;
    }
    if (list == LAdj) {
        m_removeDetails = !ticked(LAdj).isEmpty();
        CmdRemove->setEnabled(m_removeDetails);
        // Ticking single settlements switches the window to removing just those: the other lists
        // are locked and the tick in the bill list moves to the bill whose details are shown.
        if (m_removeDetails) {
            LUnAdDr->setEnabled(false);
            LUnAdCr->setEnabled(false);
            LToAd->setEnabled(false);
            // Without this guard the ticks set below would re-enter this handler and mark whole
            // bills for removal.
            m_filling = true;
            QTreeWidgetItem* current = LToAd->currentItem();
            for (QTreeWidgetItem* bill : ticked(LToAd))
                bill->setCheckState(0, Qt::Unchecked);
            if (current)
                current->setCheckState(0, Qt::Checked);
            m_filling = false;
            m_mode = Mode::None;
            // Needed so that CmdRemove_Click() removes only the ticked settlements, although their
            // bill now shows a tick.
            m_removeBills = false;
        }
    }
}

// Reads the settlements from the database on each change of row. With no current row the detail
// list just stays empty.
void FrmBilAdjAct::showSettlements()
{
    LAdj->clear();
    QTreeWidgetItem* bill = LToAd->currentItem();
    if (!bill)
        return;
    m_filling = true;
    fill(LAdj, BillWiseSettle::settlements(g().cnYear, g().intCompId, bill->text(kKeyCol).toLongLong()));
    m_filling = false;
}

// Sums all rows, ticked or not, with their amounts as edited: rows of 100 and 50 show 150, and 130
// once the second is cut to 30.
void FrmBilAdjAct::recomputeTotals()
{
    for (auto [list, label] : {std::pair{LUnAdDr, lblTotDr}, std::pair{LUnAdCr, lblTotCr}}) {
        double sum = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            sum += amountOf(list->topLevelItem(i));
        label->setText(LibFun01::FormatNumber(sum, 2));
    }
}

// Returns false and leaves the cell as it was when there is no such row, no bill is chosen or the
// amount is refused.
bool FrmBilAdjAct::setApplyAmount(QTreeWidget* list, int row, const QString& text)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item || !m_bill)
        return false;
    double others = 0;
    for (QTreeWidgetItem* t : ticked(list)) {
        // The edited row is left out, or its old amount would count beside the new one. With a
        // bill of 100 and ticks of 60 and 40, changing 40 to 30 tests 60 + 30.
        if (t != item)
            others += amountOf(t);
    }
    // The limit is the amount from loading, not the one in the cell, so a row cut from 50 to 20
    // can be raised to 50 again.
    const QString message = BillWiseSettle::checkAmount(
        LibFun01::Val(text), LibFun01::Val(item->text(kOriCol)), others, amountOf(m_bill), list == LUnAdDr);
    if (!message.isEmpty()) {
        Msg::info(message, kBilAdjActTitle);
        return false;
    }
    item->setText(kAmountCol, LibFun01::FormatNumber(LibFun01::Val(text), 2));
    recomputeTotals();
    return true;
}

// Lays the list's edit box over the amount cell and opens it with the given text instead of the
// full cell.
void FrmBilAdjAct::openEditBox(QTreeWidget* list, QTreeWidgetItem* item, const QString& start)
{
    QLineEdit* box = list == LUnAdDr ? TxtDr : txtGrid;
    const QRect r = list->visualItemRect(item);
    box->setGeometry(list->header()->sectionPosition(kAmountCol), r.top(),
                     list->header()->sectionSize(kAmountCol), r.height());
    box->setText(start);
    box->show();
    box->setFocus();
    // The caret goes behind the text so that typing continues it: the key 5 opens the box with
    // "5", and a following 0 makes it "50".
    box->setCursorPosition(start.size());
}

// The amount goes to the list's current row. A refused amount leaves the box open with its text
// for correction; an accepted one closes it and returns the focus to the list.
void FrmBilAdjAct::editBoxEnter(QLineEdit* box)
{
    QTreeWidget* list = box == TxtDr ? LUnAdDr : LUnAdCr;
    QTreeWidgetItem* item = list->currentItem();
    if (!item)
        return;
    if (!setApplyAmount(list, list->indexOfTopLevelItem(item), box->text())) {
        box->setFocus();
        return;
    }
    box->clear();
    box->hide();
    list->setFocus();
}

bool FrmBilAdjAct::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == TxtDr || watched == txtGrid) {
            // Enter and Escape are consumed here, so neither the box nor the window acts on them
            // further.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                editBoxEnter(static_cast<QLineEdit*>(watched));
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                static_cast<QLineEdit*>(watched)->hide();
                return true;
            }
        }
        auto* list = qobject_cast<QTreeWidget*>(watched);
        // Amounts can be typed only in the list opposite the bill, and below only on a ticked row.
        // For a watched edit box the cast gives null and this is false, which protects the use of
        // list that follows.
        const bool applying =
            (list == LUnAdCr && m_mode == Mode::DebitBill) || (list == LUnAdDr && m_mode == Mode::CreditBill);
        if (applying && list->currentItem() && list->currentItem()->checkState(0) == Qt::Checked) {
            QTreeWidgetItem* item = list->currentItem();
            const QString text = key->text();
            if (key->key() == Qt::Key_Backspace) {
                // Backspace starts from the present amount less its last character: "120.00" opens
                // as "120.0". A digit replaces the amount instead.
                if (!item->text(kAmountCol).isEmpty())
                    openEditBox(list, item, item->text(kAmountCol).chopped(1));
                return true;
            }
            if (text.size() == 1 && text.at(0).isDigit()) {
                openEditBox(list, item, text);
                return true;
            }
        }
    }
    // Leaving the box without Enter drops the typed text and the cell keeps its amount. The event
    // is still passed on, so the box handles its loss of focus as usual.
    if (event->type() == QEvent::FocusOut && (watched == TxtDr || watched == txtGrid))
        static_cast<QWidget*>(watched)->hide();
    return QWidget::eventFilter(watched, event);
}

// Collects the ticked rows opposite the bill, checks their total and applies them. The loaded
// amount of each row goes along so that adjust() can tell whether the item has changed since.
void FrmBilAdjAct::CmdAdjust_Click()
{
    if (m_mode == Mode::None || !m_bill)
        return;
    const bool debitBill = m_mode == Mode::DebitBill;
    QTreeWidget* applying = debitBill ? LUnAdCr : LUnAdDr;
    QList<BillWiseSettle::Applied> items;
    for (QTreeWidgetItem* t : ticked(applying))
        items << BillWiseSettle::Applied{t->text(kKeyCol).toLongLong(), amountOf(t),
                                         LibFun01::Val(t->text(kOriCol))};
    const QString message =
        BillWiseSettle::checkAdjust(applying->topLevelItemCount(), items, amountOf(m_bill), debitBill);
    if (!message.isEmpty()) {
        Msg::info(message, kBilAdjActTitle);
        return;
    }
    try {
        BillWiseSettle::adjust(g().cnYear, g().intCompId, g().intLocId, m_bill->text(kKeyCol).toLongLong(),
                               amountOf(m_bill), debitBill, items);
    } catch (const db::DbError& e) {
        report(e);
    }
    // Runs after success and failure alike: the item keys, the open amounts and m_bill are out of
    // date in both cases.
    loadParty(m_actId);
}

// The flags kept by itemTicked() decide which list is read, and each removal is a transaction of
// its own.
void FrmBilAdjAct::CmdRemove_Click()
{
    try {
        if (m_removeBills) {
            QList<qint64> ids;
            for (QTreeWidgetItem* t : ticked(LToAd))
                ids << t->text(kKeyCol).toLongLong();
            BillWiseSettle::removeBills(g().cnYear, ids);
        }
        if (m_removeDetails) {
            QList<qint64> ids;
            for (QTreeWidgetItem* t : ticked(LAdj))
                ids << t->text(kKeyCol).toLongLong();
            BillWiseSettle::removeSettlements(g().cnYear, ids);
        }
    } catch (const db::DbError& e) {
        report(e);
    }
    loadParty(m_actId);
}

// Failures that reportCommon() has dealt with end there; the rest are shown as a general message
// about saving.
void FrmBilAdjAct::report(const db::DbError& e)
{
    if (FormErrors::reportCommon(e, QStringLiteral("Help message - Save bill after some time")))
        return;
    Msg::show(FormErrors::saveFailureText(QStringLiteral("(Saving bill wise): "), e), Msg::Icon::Warning,
              QStringLiteral("Informative message"));
}
