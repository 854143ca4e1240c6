/*
 * Runs a board of engaged tables and unpaid bills from which ticket entry and billing are started
 * for one table. Choosing a row or leaving the number box turns a number into a table id, kept in
 * the box's "Tag" property, and sets which buttons are enabled. The actions then take the table
 * from the box and its Tag, not from the selected row. When the ticket dialog returns the engaged
 * tables are read again; when a table's bill window has gone, the unpaid bills are too.
 */
#include "frmTable_Status.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "KotStore.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "TableBoardStore.h"
#include "WindowHost.h"
#include "frmKotEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Positions in the table list. They must keep the order of the headers and widths the constructor
// passes to boardList. BoardTableId has width 0, so it is hidden and only carries the key that
// selectTableRow reads back.
enum BoardCol { BoardSection = 0, BoardTable = 1, BoardStatus = 2, BoardJoined = 3, BoardTableId = 4 };
// The same for the unpaid bills; the hidden BillId is the key markBillPaid writes with.
enum BillCol { BillTable = 0, BillNo = 1, BillAmount = 2, BillId = 3 };

// Builds a flat, read-only list owned by its parent. Widths match headers by position, and a width
// of 0 hides the column, which lets a row carry its key as text.
QTreeWidget* boardList(QWidget* parent, const QString& name, const QStringList& headers,
                       const QList<int>& widths)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setAllColumnsShowFocus(true);
    // The labels set the number of columns, so they come before the widths: a column that does not
    // exist yet can be neither sized nor hidden.
    l->setHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i) {
        l->setColumnWidth(i, widths.at(i));
        if (widths.at(i) == 0)
            l->hideColumn(i);
    }
    return l;
}

QPushButton* boardButton(const QString& caption, const QString& name, const QString& colour, QWidget* parent)
{
    QPushButton* b = FormButtons::make(caption, name, parent);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; padding: 4px 10px; }").arg(colour));
    return b;
}

} // namespace

// Copies the two connection handles from the globals, so those must be set before the board is
// built. The widgets come first, then the connections, then the first fill, which already uses
// both.
frmTable_Status::frmTable_Status(QWidget* parent)
    : QWidget(parent), m_masters(g().cnMaster), m_year(g().cnYear)
{
    setObjectName(QStringLiteral("frmTable_Status"));
    setWindowTitle(QStringLiteral("TABLE STATUS"));
    resize(795, 486);

    tablelist = boardList(this, QStringLiteral("tablelist"),
                          {QStringLiteral("Section"), QStringLiteral("Table"), QStringLiteral("Status"),
                           QStringLiteral("Joined To"), QStringLiteral("TableId")},
                          {160, 60, 170, 100, 0});
    auto* unpaid = new QLabel(QStringLiteral(" Unpaid bills"), this);
    unpaid->setObjectName(QStringLiteral("Label2"));
    unpaid->setStyleSheet(QStringLiteral("QLabel { color: white; background: #000080; }"));
    LVBillStts = boardList(this, QStringLiteral("LVBillStts"),
                           {QStringLiteral("Tbl No."), QStringLiteral("Bill No."), QStringLiteral("Amount"),
                            QStringLiteral("Bill1Id")},
                           {67, 67, 80, 0});
    LVBillStts->headerItem()->setTextAlignment(BillNo, Qt::AlignRight);
    LVBillStts->headerItem()->setTextAlignment(BillAmount, Qt::AlignRight);
    auto* tableLabel = new QLabel(QStringLiteral("Table No. :"), this);
    tableLabel->setObjectName(QStringLiteral("Label1"));
    txtTableNo = new QLineEdit(this);
    txtTableNo->setObjectName(QStringLiteral("txtTableNo"));
    // Digits only, at most six of them: a typed number is at most 999999, so it fits the int that
    // openBillWindow passes on.
    txtTableNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtTableNo));
    txtTableNo->setMaxLength(6);
    txtTableNo->setFixedWidth(90);
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(26.25);
    big.setBold(true);
    txtTableNo->setFont(big);
    const QString yellow = QStringLiteral("#FFFF80");
    cmdKotEntry = boardButton(QStringLiteral("&KOT Entry (F5)"), QStringLiteral("Command1_0"), yellow, this);
    cmdEditDelete =
        boardButton(QStringLiteral("&Edit/ Delete (F2)"), QStringLiteral("Command1_1"), yellow, this);
    cmdPrepareBill =
        boardButton(QStringLiteral("&Prepare Bill (F3)"), QStringLiteral("Command1_2"), yellow, this);
    cmdKOTBill = boardButton(QStringLiteral("&Bills KOT (F6)"), QStringLiteral("cmdKOTBill"),
                             QStringLiteral("#C0FFFF"), this);
    cmdClose =
        boardButton(QStringLiteral("C&lose"), QStringLiteral("Command1_3"), QStringLiteral("#8080FF"), this);

    auto* lists = new QGridLayout;
    lists->addWidget(tablelist, 0, 0, 2, 1);
    lists->addWidget(unpaid, 0, 1);
    lists->addWidget(LVBillStts, 1, 1);
    lists->setColumnStretch(0, 2);
    lists->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(tableLabel);
    bottom->addWidget(txtTableNo);
    for (QPushButton* b : {cmdKotEntry, cmdEditDelete, cmdPrepareBill, cmdKOTBill, cmdClose})
        bottom->addWidget(b);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    // The unpaid bills come last, so Tab goes from the number box straight to the buttons.
    setTabOrder(tablelist, txtTableNo);
    setTabOrder(txtTableNo, cmdKotEntry);
    setTabOrder(cmdKotEntry, cmdEditDelete);
    setTabOrder(cmdEditDelete, cmdPrepareBill);
    setTabOrder(cmdPrepareBill, cmdKOTBill);
    setTabOrder(cmdKOTBill, cmdClose);
    setTabOrder(cmdClose, LVBillStts);

    connect(cmdKotEntry, &QPushButton::clicked, this, [this] { kotEntry(false); });
    connect(cmdEditDelete, &QPushButton::clicked, this, [this] { kotEntry(true); });
    connect(cmdPrepareBill, &QPushButton::clicked, this, &frmTable_Status::prepareBill);
    connect(cmdKOTBill, &QPushButton::clicked, this, &frmTable_Status::billsKot);
    connect(cmdClose, &QPushButton::clicked, this, &frmTable_Status::closeBoard);
    // Clearing and refilling the list can move the current row; m_filling keeps those moves from
    // overwriting the number box and the buttons.
    connect(tablelist, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_filling)
            selectTableRow();
    });
    // textEdited reports typing only. The setText and clear calls in this class do not set it off,
    // so a number copied from a row is not handled as a typed one.
    connect(txtTableNo, &QLineEdit::textEdited, this, &frmTable_Status::tableNoChanged);
    // editingFinished comes on Enter as well as on loss of focus. When focusGoesToLeaving says
    // true the lookup is skipped, and with it the message that would hold the user in the box.
    connect(txtTableNo, &QLineEdit::editingFinished, this, [this] {
        if (!FormButtons::focusGoesToLeaving())
            tableNoLeft();
    });
    connect(LVBillStts, &QTreeWidget::itemActivated, this, &frmTable_Status::markBillPaid);
    // The shortcut context limits each key to the time the board or one of its children has the
    // focus, so the same key pressed in another window does not act here.
    const auto key = [this](Qt::Key k, auto action) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, action);
    };
    key(Qt::Key_F5, [this] {
        if (cmdKotEntry->isEnabled())
            kotEntry(false);
    });
    // No test of the button here: kotEntry answers F2 on a disabled button with a message, whereas
    // F5 then does nothing.
    key(Qt::Key_F2, [this] { kotEntry(true); });
    // A shortcut leaves the focus in the box, so a number just typed has not been looked up yet.
    // With table 4 selected and 7 typed, the Tag still holds table 4's id until tableNoLeft
    // replaces it; prepareBill must run after that.
    key(Qt::Key_F3, [this] {
        if (tableNoLeft())
            prepareBill();
    });
    key(Qt::Key_F6, [this] { billsKot(); });

    // Disabled before the first fill, because ShowListViewNew returns without touching the buttons
    // when there are no tables at all.
    for (QPushButton* b : {cmdKotEntry, cmdEditDelete, cmdPrepareBill})
        b->setEnabled(false);
    ShowListViewNew();
    fillUnpaidBills();
    LibFun01::InstallFormKeys(this);
    // The board opens in the table number, its text selected: the number typed first replaces the
    // first engaged table's.
    setFocusProxy(txtTableNo);
    txtTableNo->setFocus();
    txtTableNo->selectAll();
}

// The child boxes are deleted by the QWidget base destructor, when this class's own members are
// already destroyed; a handler run at that point would use them.
frmTable_Status::~frmTable_Status()
{
    // The boxes lose the focus while the window goes; their leave checks must not run then.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->disconnect(this);
}

// Reads the engaged tables again and selects the first, so the earlier selection and the number in
// the box give way to that row's. After a failed read the error is shown and the method goes on
// with the rows it has; with none, the three table buttons are disabled.
void frmTable_Status::ShowListViewNew()
{
    m_filling = true;
    tablelist->clear();
    try {
        if (TableBoardStore::noTables(m_masters)) {
            // kotEntry and billClosed test this enabled state before they give the list the focus.
            tablelist->setEnabled(false);
            // Each way out of the fill must reset the flag, or the row handler would stay silent
            // from then on. The line after the catch does it for a finished and for a failed read.
            m_filling = false;
            return;
        }
        tablelist->setEnabled(true);
        for (const TableBoardStore::EngagedRow& r : TableBoardStore::engagedRows(m_masters, m_year)) {
            auto* item = new QTreeWidgetItem(tablelist);
            item->setText(BoardSection, r.section);
            item->setText(BoardTable, QString::number(r.tblNo));
            item->setText(BoardStatus, r.status);
            item->setText(BoardJoined, r.joinedTo);
            item->setText(BoardTableId, QString::number(r.tblId));
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Displaying) "));
    }
    m_filling = false;
    if (tablelist->topLevelItemCount() == 0) {
        for (QPushButton* b : {cmdKotEntry, cmdEditDelete, cmdPrepareBill})
            b->setEnabled(false);
        return;
    }
    // The signal comes only if the current row changes. The direct call fills the box in the other
    // case too, and running it twice gives the same result.
    tablelist->setCurrentItem(tablelist->topLevelItem(0));
    selectTableRow();
}

// Copies the current row into the number box and sets the buttons from its status. Whatever is not
// "Free", ignoring case and outer spaces, counts as engaged, an empty status included.
void frmTable_Status::selectTableRow()
{
    const QTreeWidgetItem* item = tablelist->currentItem();
    if (!item)
        return;
    const bool engaged =
        item->text(BoardStatus).trimmed().compare(QStringLiteral("Free"), Qt::CaseInsensitive) != 0;
    cmdEditDelete->setEnabled(engaged);
    cmdPrepareBill->setEnabled(engaged);
    txtTableNo->setText(item->text(BoardTable));
    // The id is set together with the number, since kotEntry and prepareBill take the table from
    // the Tag.
    txtTableNo->setProperty("Tag", item->text(BoardTableId).toLongLong());
    cmdKotEntry->setEnabled(true);
}

// Runs at each change typed, so it reads no database: "12" enables KOT Entry, "0" disables it. The
// Tag is set later, by tableNoLeft.
void frmTable_Status::tableNoChanged()
{
    const QString text = txtTableNo->text();
    if (text.isEmpty()) {
        for (QPushButton* b : {cmdKotEntry, cmdEditDelete, cmdPrepareBill})
            b->setEnabled(false);
        return;
    }
    cmdKotEntry->setEnabled(text.toLongLong() > 0);
}

// Turns the number in the box into the Tag. An empty box gives true and changes nothing, so a
// caller that needs a table must test for it as kotEntry does. An unknown number empties the box
// and the Tag and gives false; a failed read gives false but leaves the number standing.
bool frmTable_Status::tableNoLeft()
{
    const QString text = txtTableNo->text();
    if (text.isEmpty())
        return true;
    try {
        if (const auto id = TableBoardStore::tableIdOfNumber(m_masters, text.toLongLong())) {
            txtTableNo->setProperty("Tag", *id);
            cmdKotEntry->setEnabled(true);
            // The box may name a table that is not in the list, so whether it is engaged is read
            // from the year's data. A free table gets KOT Entry only.
            const bool engaged = KotStore::occupationOf(m_year, *id).has_value();
            cmdEditDelete->setEnabled(engaged);
            cmdPrepareBill->setEnabled(engaged);
            return true;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
        return false;
    }
    Msg::show(QStringLiteral("This table number is not with us."), Msg::Icon::Warning,
              QStringLiteral("Table not with us"));
    txtTableNo->clear();
    // An empty QVariant reads back as 0, which prepareBill takes as no table.
    txtTableNo->setProperty("Tag", QVariant());
    // clear() does not emit textEdited, so tableNoChanged will not do this.
    for (QPushButton* b : {cmdKotEntry, cmdEditDelete, cmdPrepareBill})
        b->setEnabled(false);
    txtTableNo->setFocus();
    return false;
}

// Serves both the buttons and the keys, which is why it tests the button states itself.
void frmTable_Status::kotEntry(bool edit)
{
    if (edit && !cmdEditDelete->isEnabled()) {
        Msg::show(QStringLiteral("Please select the engaged table."), Msg::Icon::Information,
                  QStringLiteral("Select engaged table"));
        tablelist->setFocus();
        return;
    }
    if (!edit && !cmdKotEntry->isEnabled())
        return;
    // Looks the number up again, because F2 and F5 can arrive while it is still being typed.
    if (!tableNoLeft() || txtTableNo->text().isEmpty())
        return;
    frmKotEntry entry(edit ? frmKotEntry::Mode::Edit : frmKotEntry::Mode::New,
                      txtTableNo->property("Tag").toLongLong(), txtTableNo->text().toLongLong(), m_masters,
                      m_year, this);
    Dialogs::exec(entry);
    ShowListViewNew();
    activateWindow(); // the keyboard comes back to the board
    if (tablelist->isEnabled())
        tablelist->setFocus();
}

// A tblId above 0 opens the window for that table and follows it to its end; billsKot passes -1
// for no table, and the board is then not refilled afterwards.
void frmTable_Status::openBillWindow(qint64 tblId, qint64 tblNo)
{
    // The KOT bill window is opened through the program's dispatch, so its rights are checked.
    const FormRequest rq{.formName = QStringLiteral("frmBillKot"), .variant = int(tblNo), .recordId = tblId};
    if (!FormRegistry::has(rq.formName)) {
        FormRegistry::sayNotAvailable(tblId > 0 ? QStringLiteral("Prepare Bill")
                                                : QStringLiteral("Bills KOT"));
        return;
    }
    QWidget* bill = WindowHost::openForm(rq);
    if (!bill || tblId <= 0)
        return;
    // The table's bill done (saved, deleted or closed): its window gone, the board shows what it
    // changed and takes the keys back on its table list. Once its frame in the work area has gone
    // too, so that no window the area chooses then takes them instead.
    auto* frame = qobject_cast<QMdiSubWindow*>(bill->parentWidget());
    // destroyed is emitted while the object is still being torn down; the queued call lets
    // billClosed run from the event loop, after that. Having the board as context drops the call
    // if the board goes first.
    connect(frame ? static_cast<QObject*>(frame) : bill, &QObject::destroyed, this,
            [this] { QMetaObject::invokeMethod(this, &frmTable_Status::billClosed, Qt::QueuedConnection); });
}

// The refill can disable the table list, so the focus is decided after it.
void frmTable_Status::billClosed()
{
    fillUnpaidBills();
    ShowListViewNew();
    WindowHost::activate(this);
    if (tablelist->isEnabled())
        tablelist->setFocus();
}

// The pending test comes before the button test, so F3 on a table with a pending bill gives that
// message even when Prepare Bill is disabled. If the read fails nothing is opened, as the answer
// is not known.
void frmTable_Status::prepareBill()
{
    // The pending test is of the table about to be billed (the number box), whichever row the
    // list shows selected.
    const qint64 tblId = txtTableNo->property("Tag").toLongLong();
    if (tblId > 0) {
        try {
            if (TableBoardStore::billPending(m_year, tblId)) {
                Msg::show(
                    QStringLiteral("One Bill for this Table is Already Pending for Payment \rSo New Bill for "
                                   "this Table cannot be Issued."),
                    Msg::Icon::None, QString());
                return;
            }
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
            return;
        }
    }
    if (!cmdPrepareBill->isEnabled()) {
        Msg::show(QStringLiteral("Please select the engaged table."), Msg::Icon::Information,
                  QStringLiteral("Select engaged table"));
        tablelist->setFocus();
        return;
    }
    openBillWindow(txtTableNo->property("Tag").toLongLong(), txtTableNo->text().toLongLong());
}

void frmTable_Status::billsKot()
{
    openBillWindow(-1, 0);
}

// Lists the bills of the current company and year. The list is emptied first, so a failed read
// leaves no outdated bill to be marked paid.
void frmTable_Status::fillUnpaidBills()
{
    LVBillStts->clear();
    try {
        for (const TableBoardStore::UnpaidBill& b :
             TableBoardStore::unpaidBills(m_masters, m_year, g().intCompId, g().intYearId)) {
            auto* item = new QTreeWidgetItem(LVBillStts);
            item->setText(BillTable, QString::number(b.tblNo));
            item->setText(BillNo, b.billNo);
            item->setText(BillAmount, LibFun01::FormatNumber(b.netAmt, 2));
            item->setText(BillId, QString::number(b.bill1Id));
            item->setTextAlignment(BillNo, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(BillAmount, Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative Message"), QStringLiteral("(Populating) "));
    }
}

// Asks about the current row, then marks its bill by the hidden id. If the write fails the list
// stays as it was, with the bill still in it.
void frmTable_Status::markBillPaid()
{
    const QTreeWidgetItem* item = LVBillStts->currentItem();
    if (!item)
        return;
    // No is the default: a stray Enter on the list marks nothing paid.
    if (Msg::show(QStringLiteral("Is bill No. %1 of table No. %2 of amount %3 paid ?")
                      .arg(item->text(BillNo), item->text(BillTable), item->text(BillAmount)),
                  Msg::Icon::Question, QString(), Msg::Buttons::YesNoDefaultNo) != Msg::Answer::Yes)
        return;
    try {
        TableBoardStore::markBillPaid(m_year, item->text(BillId).toLongLong());
    } catch (const std::exception& e) {
        // The right side runs only when reportCommon returns false. The comma ending in true just
        // gives || its operand; the answer of the message is not used.
        FormErrors::reportCommon(e, QStringLiteral("Help message - Save bill after some time")) ||
            (Msg::show(FormErrors::describe(e), Msg::Icon::Warning, QStringLiteral("Informative message")),
             true);
        return;
    }
    // The refill deletes the rows, so item must not be used after it.
    fillUnpaidBills();
}

// Only a true answer keeps the board open: a failed check is reported and the board closes. The
// test is made here alone, so a close() from elsewhere does not meet it.
void frmTable_Status::closeBoard()
{
    try {
        if (TableBoardStore::hasUnbilledOccupation(m_year)) {
            Msg::show(QStringLiteral("There is table whose bill is not made."), Msg::Icon::Critical,
                      QStringLiteral("Validation message"));
            return;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
    }
    close();
}
