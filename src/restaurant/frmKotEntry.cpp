/*
 * Runs the entry window for one kitchen ticket: resetKot() brings it to its starting state, the
 * leave checks turn typed numbers and names into ids, and ticket() collects the result for
 * KotStore. The ids live in the "Tag" property of the boxes, apart from the text the user sees. In
 * edit mode a ticket must first be fetched through kotNoLeft(), which sets m_kot1Id, and it stays
 * locked until editKot() opens the input. m_checking is shared by the code that fills boxes or
 * shows messages, so that focus changes caused there don't start another leave check.
 */
#include "frmKotEntry.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "KotGrid.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdFormSupport.h"
#include "RefusalBox.h"
#include "TableBoardStore.h"
#include "TypeAhead.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmKotSearch.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString kKotMsgTitle = QStringLiteral("KOT Validation Message");

QLabel* kotLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The pattern also accepts an empty box, so readers must expect a number of 0: toLongLong() gives
// 0 for empty text and for digits too long for 64 bits.
void kotDigitsOnly(QLineEdit* box)
{
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

// A widget whose Tag was never set yields 0, which this window uses for "no table" and "no
// captain".
qint64 kotTag(const QWidget* w)
{
    return w->property("Tag").toLongLong();
}

} // namespace

// Builds the widgets and connections first and calls resetKot() last, since that fills the boxes,
// the grid rows and the buttons and needs them all to exist. tblId and tblNo are only the starting
// table: loadOccupation() may replace both with the occupation's main table.
frmKotEntry::frmKotEntry(Mode mode, qint64 tblId, qint64 tblNo, const QSqlDatabase& masters,
                         const QSqlDatabase& year, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_masters(masters), m_year(year), m_mainTblId(tblId), m_mainTblNo(tblNo)
{
    setObjectName(QStringLiteral("frmKotEntry"));
    setWindowTitle(QStringLiteral("KOT ENTRY"));
    setModal(true);
    resize(760, 429);

    QFont big = font();
    big.setPointSizeF(18);
    big.setBold(true);
    auto* tableLabel = kotLabel(QStringLiteral("Table No"), QStringLiteral("Label1_0"), this);
    tableLabel->setFont(big);
    lblTableNo = kotLabel(QString(), QStringLiteral("lblTableNo"), this);
    lblTableNo->setFont(big);
    txtPersons = new QLineEdit(this);
    txtPersons->setObjectName(QStringLiteral("Text1_0"));
    kotDigitsOnly(txtPersons);
    txtKotNo = new QLineEdit(this);
    txtKotNo->setObjectName(QStringLiteral("Text1_1"));
    kotDigitsOnly(txtKotNo);
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtp_0"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        dtpDate->setDateRange(g().dtYearFrom, g().dtYearTo); // a date outside the year goes to its bound
    dtpTime = new QTimeEdit(this);
    dtpTime->setObjectName(QStringLiteral("dtp_1"));
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm"));
    txtCapCode = new QLineEdit(this);
    txtCapCode->setObjectName(QStringLiteral("Text1_2"));
    txtCapCode->setMaxLength(20);
    cmbCap = new QComboBox(this);
    cmbCap->setObjectName(QStringLiteral("cmbCap"));
    cmbCap->setEditable(true);
    // Typed text must not become a list entry; the leave check decides whether it names a captain.
    cmbCap->setInsertPolicy(QComboBox::NoInsert);
    const QString listBack = QStringLiteral("QComboBox { background: #C0FFC0; }");
    cmbCap->setStyleSheet(listBack);

    auto* top = new QGridLayout;
    top->addWidget(tableLabel, 0, 0);
    top->addWidget(lblTableNo, 0, 1);
    top->addWidget(kotLabel(QStringLiteral("Persons :"), QStringLiteral("Label1_2"), this), 0, 2);
    top->addWidget(txtPersons, 0, 3);
    for (int i = 0; i < 4; ++i) {
        cmbTbl[i] = new QComboBox(this);
        cmbTbl[i]->setObjectName(QStringLiteral("cmbTbl_%1").arg(i));
        cmbTbl[i]->setEditable(true);
        cmbTbl[i]->setInsertPolicy(QComboBox::NoInsert);
        cmbTbl[i]->setStyleSheet(listBack);
        cmbTbl[i]->setMinimumWidth(70);
        kotDigitsOnly(cmbTbl[i]->lineEdit());
        top->addWidget(kotLabel(QStringLiteral("Join Table%1 :").arg(i + 1),
                                QStringLiteral("Label1_%1").arg(i + 3), this),
                       1, i * 2);
        top->addWidget(cmbTbl[i], 1, i * 2 + 1);
        // The index is captured by value, so each box reports its own position after the loop has
        // ended.
        connect(cmbTbl[i]->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { joinLeft(i); });
    }
    top->addWidget(kotLabel(QStringLiteral("KOT No. :"), QStringLiteral("Label1_7"), this), 2, 0);
    top->addWidget(txtKotNo, 2, 1);
    top->addWidget(kotLabel(QStringLiteral("Date :"), QStringLiteral("Label1_1"), this), 2, 2);
    top->addWidget(dtpDate, 2, 3);
    top->addWidget(kotLabel(QStringLiteral("Time :"), QStringLiteral("Label1_8"), this), 2, 4);
    top->addWidget(dtpTime, 2, 5);
    top->addWidget(kotLabel(QStringLiteral("Captain :"), QStringLiteral("Label1_9"), this), 3, 0);
    top->addWidget(txtCapCode, 3, 1);
    top->addWidget(cmbCap, 3, 2, 1, 4);

    buildGrid();

    cmdEdit = FormButtons::make(QStringLiteral("&Edit"), QStringLiteral("Command1_0"), this);
    cmdDelete = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("Command1_1"), this);
    cmdSearch = FormButtons::make(QStringLiteral("Sea&rch (F3)"), QStringLiteral("Command1_2"), this);
    cmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("cmdPrint_6"), this);
    cmdSave = FormButtons::make(QStringLiteral("&Save (F11)"), QStringLiteral("cmdSave_0"), this);
    cmdPrintSave =
        FormButtons::make(QStringLiteral("Print && &Save (F12)"), QStringLiteral("Command1_3"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("Command1_4"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("Command1_5"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Fg, 1);
    layout->addLayout(FormButtons::row(
        {cmdEdit, cmdDelete, cmdSearch, cmdPrint, cmdSave, cmdPrintSave, cmdCancel, cmdClose}));

    connect(cmdEdit, &QPushButton::clicked, this, &frmKotEntry::editKot);
    connect(cmdDelete, &QPushButton::clicked, this, &frmKotEntry::deleteKot);
    connect(cmdSearch, &QPushButton::clicked, this, &frmKotEntry::searchKot);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { MdlKOTPrint::PrintKot(printTicket()); });
    connect(cmdSave, &QPushButton::clicked, this, &frmKotEntry::saveKot);
    connect(cmdPrintSave, &QPushButton::clicked, this, &frmKotEntry::printAndSave);
    connect(cmdCancel, &QPushButton::clicked, this, &frmKotEntry::resetKot);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in this box raises both signals. They don't complain twice: kotNoEnter() speaks only
    // when the number is 0, and kotNoLeft() ignores exactly that case.
    connect(txtKotNo, &QLineEdit::editingFinished, this, &frmKotEntry::kotNoLeft);
    connect(txtKotNo, &QLineEdit::returnPressed, this, &frmKotEntry::kotNoEnter);
    connect(txtCapCode, &QLineEdit::editingFinished, this, &frmKotEntry::capCodeLeft);
    connect(cmbCap->lineEdit(), &QLineEdit::editingFinished, this, &frmKotEntry::capNameLeft);
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, [this] {
        if (cmdSave->isEnabled())
            saveKot();
    });
    // The shortcut doesn't go through the button, so it has to respect the button's state itself:
    // in new mode Search is disabled and F3 does nothing.
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, [this] {
        if (cmdSearch->isEnabled())
            searchKot();
    });

    setTabOrder(txtPersons, cmbTbl[0]);
    setTabOrder(cmbTbl[0], cmbTbl[1]);
    setTabOrder(cmbTbl[1], cmbTbl[2]);
    setTabOrder(cmbTbl[2], cmbTbl[3]);
    setTabOrder(cmbTbl[3], txtKotNo);
    setTabOrder(txtKotNo, dtpDate);
    setTabOrder(dtpDate, dtpTime);
    setTabOrder(dtpTime, txtCapCode);
    setTabOrder(txtCapCode, cmbCap);
    setTabOrder(cmbCap, Fg);

    // In new mode resetKot() doesn't touch Cancel and Print, so the two lines after it set their
    // starting state. In edit mode it has disabled them already.
    resetKot();
    cmdCancel->setEnabled(false);
    cmdPrint->setEnabled(false);
    LibFun01::InstallFormKeys(this);

    // The first box depends on what resetKot() could fill in. An engaged table brings its guests
    // and a new ticket its number, so the user can start in the grid; a free table has no guests
    // yet, so the focus goes to Persons.
    TypeAhead::later(this, this, [this] {
        if (m_mode == Mode::Edit)
            txtKotNo->setFocus();
        else if (txtPersons->text().isEmpty() || txtKotNo->text().isEmpty())
            txtPersons->setFocus();
        else
            Fg->setFocus();
    });
}

// findChildren() searches all levels, so the line edits inside the combo boxes are reached too.
// Only their connections to this window are cut.
frmKotEntry::~frmKotEntry()
{
    // The boxes lose the focus while the window goes; their leave checks must not run then.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->disconnect(this);
}

void frmKotEntry::buildGrid()
{
    QList<Documents::GridColumn> columns = KotGrid::columns();
    // The product names are queried when the entries are asked for, not when the grid is built. If
    // the read fails, the error is shown and the names collected so far are returned.
    columns[KotGrid::Name].entries = [this] {
        QStringList names;
        try {
            QSqlQuery q = db::exec(
                m_masters, QStringLiteral("SELECT PrdName FROM PrdMst WHERE NewId = ? ORDER BY PrdName"),
                {g().intCompId});
            while (q.next())
                names << q.value(0).toString();
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
        return names;
    };
    rows = new Documents::GridRows(columns, this);
    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setModel(rows);
    Fg->setFont(QFont(QStringLiteral("Verdana")));
    // The lookup is put together on each call, so it uses the date standing in dtpDate at that
    // moment. A date changed after the grid was built is therefore taken into account.
    KotGrid::bind(Fg, rows, [this] {
        return KotGrid::ProductLookup{m_masters, g().intCompId, dtpDate->date(), KotGrid::saleRate()};
    });
}

// Empties the join boxes and the captain box as well as filling their lists. It must run before
// loadOccupation() or showTicket() writes into them, or their values would be lost.
void frmKotEntry::fillLists()
{
    try {
        const QList<qint64> free = TableBoardStore::freeTableNumbers(m_masters, m_year, m_mainTblId);
        for (QComboBox* c : cmbTbl) {
            c->clear();
            for (qint64 no : free)
                c->addItem(QString::number(no));
            // Adding the first item to an empty combo box makes it current, which would show a
            // table nobody chose. Index -1 and the empty text undo that, and Tag 0 says the same
            // to ticket().
            c->setCurrentIndex(-1);
            c->setEditText(QString());
            c->setProperty("Tag", 0);
        }
        cmbCap->clear();
        cmbCap->addItems(KotStore::captainNames(m_masters));
        cmbCap->setCurrentIndex(-1);
        cmbCap->setEditText(QString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Leaves txtKotNo out on purpose, because its state differs: resetKot() keeps it open while the
// rest is closed in edit mode, and editKot() closes it while the rest opens.
void frmKotEntry::setInputOpen(bool open)
{
    txtPersons->setEnabled(open);
    // A new ticket for an engaged table takes over the tables already joined, so these boxes stay
    // closed then. On the first reset m_engaged is still false and they open here;
    // loadOccupation() closes them once it finds the occupation.
    for (QComboBox* c : cmbTbl)
        c->setEnabled(open && !(m_mode == Mode::New && m_engaged));
    dtpDate->setEnabled(open);
    dtpTime->setEnabled(open);
    txtCapCode->setEnabled(open);
    cmbCap->setEnabled(open);
    Fg->setEnabled(open);
}

// Serves as the first fill and as Cancel, and also runs after a delete. The order matters: the
// lists are emptied and filled first, then loadOccupation() puts the occupation's tables, guests
// and captain on top.
void frmKotEntry::resetKot()
{
    // Disabling a box that has the focus moves the focus on and can fire its leave check; the flag
    // keeps such checks quiet until the window is filled.
    m_checking = true;
    lblTableNo->setText(QString::number(m_mainTblNo));
    lblTableNo->setProperty("Tag", m_mainTblId);
    m_kot1Id = 0;
    txtPersons->clear();
    txtCapCode->clear();
    txtCapCode->setProperty("Tag", 0);
    rows->clearLines();
    if (m_mode == Mode::Edit) {
        m_engaged = true;
        // Save is not in this list; until a ticket is fetched, checkedSave() turns a save down
        // because m_kot1Id is 0.
        for (QPushButton* b : {cmdEdit, cmdDelete, cmdPrintSave, cmdCancel, cmdPrint})
            b->setEnabled(false);
        cmdSearch->setEnabled(true);
        setInputOpen(false);
        txtKotNo->setEnabled(true);
    } else {
        QDate today = QDate::currentDate();
        dtpDate->setDate(today); // the picker keeps it inside the year
        dtpTime->setTime(QTime::currentTime());
        for (QPushButton* b : {cmdEdit, cmdDelete, cmdSearch})
            b->setEnabled(false);
        cmdPrintSave->setEnabled(true);
        setInputOpen(true);
        txtKotNo->setEnabled(true);
    }
    fillLists();
    // A new ticket is offered the next number; in edit mode the box waits for the number of an
    // open ticket (typed or searched), so leaving it empty checks nothing.
    txtKotNo->clear();
    try {
        if (m_mode == Mode::New)
            txtKotNo->setText(QString::number(KotStore::nextKotNo(m_year, g().intCompId, g().intYearId)));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // The ticket goes to the occupation's main table, whichever of its tables the board chose.
    loadOccupation();
    m_checking = false;
}

// Looks up the occupation the table belongs to and moves the window to its main table. If the
// board opened table 7 and 7 is joined to main table 5, m_mainTblId becomes the id of table 5, and
// ticket(), the search and the number checks use that id from then on. For a free table the boxes
// keep what resetKot() left in them. After a failed read m_engaged keeps its former value.
void frmKotEntry::loadOccupation()
{
    std::optional<KotStore::Occupation> occ;
    try {
        occ = KotStore::occupationOf(m_year, m_mainTblId);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    m_engaged = occ.has_value();
    if (!occ)
        return;
    m_mainTblId = occ->tables[0];
    m_mainTblNo = TableBoardStore::tableNumberOf(m_masters, m_mainTblId);
    lblTableNo->setText(m_mainTblNo > 0 ? QString::number(m_mainTblNo) : QString());
    lblTableNo->setProperty("Tag", m_mainTblId);
    for (int i = 0; i < 4; ++i) {
        // tables[0] is the main table, so join box 0 takes tables[1] and box 3 takes tables[4]. An
        // id of 0 is an unused place and leaves its box empty.
        const qint64 id = occ->tables[i + 1];
        const qint64 no = id > 0 ? TableBoardStore::tableNumberOf(m_masters, id) : 0;
        cmbTbl[i]->setEditText(no > 0 ? QString::number(no) : QString());
        cmbTbl[i]->setProperty("Tag", id);
        cmbTbl[i]->setEnabled(false);
    }
    txtPersons->setText(QString::number(occ->persons));
    if (const auto cap = KotStore::captainById(m_masters, occ->captainId)) {
        txtCapCode->setText(cap->code);
        txtCapCode->setProperty("Tag", cap->id);
        cmbCap->setEditText(cap->name);
    }
}

// Writes the stored ids straight into the Tags, so ticket() returns the same tables and captain
// without any leave check having run. The input stays as open or closed as it was; editKot() opens
// it.
void frmKotEntry::showTicket(const KotStore::Ticket& t)
{
    m_checking = true;
    m_kot1Id = t.kot1Id;
    txtKotNo->setText(QString::number(t.kotNo));
    dtpDate->setDate(t.date);
    dtpTime->setTime(QTime::fromString(t.time, QStringLiteral("hh:mm")));
    txtPersons->setText(QString::number(t.persons));
    for (int i = 0; i < 4; ++i) {
        const qint64 no = t.joined[i] > 0 ? TableBoardStore::tableNumberOf(m_masters, t.joined[i]) : 0;
        cmbTbl[i]->setEditText(no > 0 ? QString::number(no) : QString());
        cmbTbl[i]->setProperty("Tag", t.joined[i]);
    }
    txtCapCode->clear();
    // Set before the captain is looked up: if the lookup finds nobody, code and name are blank but
    // the stored id is still there for ticket().
    txtCapCode->setProperty("Tag", t.captainId);
    cmbCap->setEditText(QString());
    if (const auto cap = KotStore::captainById(m_masters, t.captainId)) {
        txtCapCode->setText(cap->code);
        cmbCap->setEditText(cap->name);
    }
    KotGrid::load(*rows, m_masters, t.lines);
    m_checking = false;
}

// Takes tables and captain from the Tags, not from the visible text, so it relies on the leave
// checks having kept the Tags in step with what was typed.
KotStore::Ticket frmKotEntry::ticket() const
{
    KotStore::Ticket t;
    // Id 0 marks a ticket that isn't stored yet; in edit mode the id of the fetched ticket goes
    // along, so the save knows which one it concerns.
    t.kot1Id = m_mode == Mode::Edit ? m_kot1Id : 0;
    t.kotNo = txtKotNo->text().toLongLong();
    t.date = dtpDate->date();
    t.time = dtpTime->time().toString(QStringLiteral("hh:mm"));
    t.persons = txtPersons->text().toInt();
    t.mainTblId = m_mainTblId;
    // The text is asked first: an emptied box means no table, even while its Tag still holds an
    // id.
    for (int i = 0; i < 4; ++i)
        t.joined[i] = cmbTbl[i]->currentText().trimmed().isEmpty() ? 0 : kotTag(cmbTbl[i]);
    t.captainId = kotTag(txtCapCode);
    t.lines = KotGrid::lines(*rows);
    return t;
}

// Unlike ticket(), this copies the texts as shown, such as the captain's name and the table
// number, since paper has no use for ids.
MdlKOTPrint::PrintTicket frmKotEntry::printTicket() const
{
    MdlKOTPrint::PrintTicket p;
    p.kotNo = txtKotNo->text();
    p.date = dtpDate->date();
    p.time = dtpTime->time().toString(QStringLiteral("hh:mm"));
    p.persons = txtPersons->text();
    p.tableNo = lblTableNo->text();
    p.captain = cmbCap->currentText();
    p.lines = KotGrid::printLines(*rows);
    return p;
}

// reportCommon() returns true when it has dealt with the error itself; the general saving message
// appears only for the others.
void frmKotEntry::reportSaveError(const std::exception& e)
{
    if (FormErrors::reportCommon(e, QStringLiteral("Help message - Save bill after some time")))
        return;
    Msg::show(FormErrors::saveFailureText(QStringLiteral("(Saving): "), e), Msg::Icon::Warning,
              QStringLiteral("Informative message"));
}

// The shared part of both save buttons. An exception and a refusal each show their message and
// return false, leaving the window and its entries as they are to be corrected; true is returned
// only after KotStore::save() went through without a refusal. Closing the window is left to the
// caller.
bool frmKotEntry::checkedSave()
{
    if (m_mode == Mode::Edit && m_kot1Id <= 0) {
        // Nothing fetched: the first check refuses, as for an empty ticket.
        RefusalBox::show(KotStore::validate(KotStore::Ticket{}), this);
        return false;
    }
    KotStore::SaveResult r;
    try {
        r = KotStore::save(m_year, m_masters, ticket(), g().intCompId, g().intYearId,
                           QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        reportSaveError(e);
        return false;
    }
    if (r.refusal) {
        // The message takes the focus from the box being edited, whose leave check could then put
        // up a second message on top of this one.
        m_checking = true;
        RefusalBox::show(r.refusal, this);
        m_checking = false;
        return false;
    }
    Msg::show(QStringLiteral("KOT Saved."), Msg::Icon::Information, QString());
    return true;
}

bool frmKotEntry::saveKot()
{
    if (!checkedSave())
        return false;
    accept();
    return true;
}

void frmKotEntry::printAndSave()
{
    // The kitchen gets the ticket only once it is checked and saved.
    const MdlKOTPrint::PrintTicket p = printTicket();
    // The print copy was collected before this call, so the paper carries what the window held
    // when it was saved. If the save fails, nothing is printed and the window stays open.
    if (!checkedSave())
        return;
    MdlKOTPrint::PrintKot(p);
    accept();
}

// Works only on a fetched ticket. The button's state is tested as well because the method is
// public and editKot() disables Delete, so a ticket being edited can't be removed halfway.
// Password and question both come before the first write. After a failure the ticket stays on
// screen; after success resetKot() makes the window ready for another number.
void frmKotEntry::deleteKot()
{
    if (m_kot1Id <= 0 || !cmdDelete->isEnabled())
        return;
    if (!PrdFormSupport::askEditDeletePassword())
        return;
    if (Msg::show(QStringLiteral("Are you sure, you want to delete this KOT?"), Msg::Icon::Question,
                  QStringLiteral("Delete KOT"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    try {
        KotStore::remove(m_year, m_kot1Id);
    } catch (const std::exception& e) {
        if (!FormErrors::reportCommon(e, QStringLiteral("Help message - Save bill after some time")))
            Msg::show(QStringLiteral("(Deleting): ") + FormErrors::describe(e), Msg::Icon::Warning,
                      QStringLiteral("Informative message"));
        return;
    }
    Msg::show(QStringLiteral("KOT Deleted."), Msg::Icon::Information, QString());
    resetKot();
}

void frmKotEntry::editKot()
{
    if (!PrdFormSupport::askEditDeletePassword())
        return;
    // Cancel is closed along with the others, so an edit started here ends by saving or by closing
    // the window.
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdSearch, cmdPrint, cmdCancel})
        b->setEnabled(false);
    cmdPrintSave->setEnabled(true);
    cmdClose->setEnabled(true);
    setInputOpen(true);
    // With the number locked, kotNoLeft() can't fetch another ticket over the changes, and the
    // text stays with the ticket in m_kot1Id.
    txtKotNo->setEnabled(false);
    txtPersons->setFocus();
}

void frmKotEntry::searchKot()
{
    frmKotSearch search(m_year, m_mainTblId, this);
    Dialogs::exec(search);
    if (!search.chosen().isEmpty())
        txtKotNo->setText(search.chosen());
    // Setting the text from code doesn't raise editingFinished, so the fetch is started by hand.
    // When the search was cancelled, this runs with whatever number the box already held; an empty
    // box does nothing.
    kotNoLeft();
}

void frmKotEntry::kotNoEnter()
{
    // An empty box, "0" and a number too long for 64 bits all read as 0 and are refused here.
    if (txtKotNo->text().toLongLong() != 0)
        return;
    txtKotNo->clear();
    Msg::show(QStringLiteral("Enter proper KotNo!"), Msg::Icon::Warning, kKotMsgTitle);
    txtKotNo->setFocus();
}

// The same box has two meanings. In new mode the number must not be taken by an open ticket of the
// main table; in edit mode it must belong to one, which is then fetched and shown. A wrong number
// brings the focus back to the box.
void frmKotEntry::kotNoLeft()
{
    const qint64 no = txtKotNo->text().toLongLong();
    // Leaving with an empty box is allowed, and no check runs when the focus goes to a button that
    // leaves the window, so the user isn't held back by a wrong number.
    if (m_checking || no == 0 || FormButtons::focusGoesToLeaving())
        return;
    m_checking = true;
    try {
        if (m_mode == Mode::New) {
            if (KotStore::openNumberTaken(m_year, m_mainTblId, no)) {
                Msg::show(QStringLiteral("This KOT No. already exist"), Msg::Icon::Information, kKotMsgTitle);
                txtKotNo->setFocus();
            }
        } else if (const std::optional<KotStore::Ticket> t = KotStore::findOpen(m_year, m_mainTblId, no)) {
            showTicket(*t);
            // From here the ticket can be printed, deleted or opened for editing. Cancel becomes
            // useful too, since there is now something to clear.
            for (QPushButton* b : {cmdEdit, cmdDelete, cmdSearch, cmdPrintSave, cmdPrint, cmdCancel})
                b->setEnabled(true);
        } else {
            Msg::show(QStringLiteral("There is no such KOT No. for this table."), Msg::Icon::Information,
                      kKotMsgTitle);
            txtKotNo->clear();
            txtKotNo->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, kKotMsgTitle);
    }
    m_checking = false;
}

void frmKotEntry::capCodeLeft()
{
    // An empty code changes nothing; a captain is taken off the ticket by emptying the name box,
    // which capNameLeft() handles.
    if (m_checking || txtCapCode->text().trimmed().isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    m_checking = true;
    try {
        if (const auto cap = KotStore::captainByCode(m_masters, txtCapCode->text())) {
            cmbCap->setEditText(cap->name);
            txtCapCode->setProperty("Tag", cap->id);
        } else {
            Msg::show(QStringLiteral("Captain code doesn't found."), Msg::Icon::Warning,
                      QStringLiteral("Validation Message"));
            txtCapCode->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Validation Message"));
    }
    m_checking = false;
}

// Counterpart of capCodeLeft(): a known name fills in code and id, so the two boxes and the Tag
// name the same captain.
void frmKotEntry::capNameLeft()
{
    if (m_checking || FormButtons::focusGoesToLeaving())
        return;
    m_checking = true;
    try {
        if (cmbCap->currentText().trimmed().isEmpty()) {
            // Clearing the code together with the Tag matters, because ticket() reads only the Tag
            // and would otherwise still save the former captain.
            txtCapCode->clear();
            txtCapCode->setProperty("Tag", 0);
        } else if (const auto cap = KotStore::captainByName(m_masters, cmbCap->currentText())) {
            txtCapCode->setText(cap->code);
            txtCapCode->setProperty("Tag", cap->id);
        } else {
            Msg::show(QStringLiteral("Captain Name doesn't found."), Msg::Icon::Warning,
                      QStringLiteral("Search message"));
            cmbCap->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Search message"));
    }
    m_checking = false;
}

// Turns the typed table number into the table's id and keeps it in the box's Tag. Typing 5 stores
// the id of the table numbered 5, not the 5 itself; an empty box stores 0.
void frmKotEntry::joinLeft(int i)
{
    if (m_checking || FormButtons::focusGoesToLeaving())
        return;
    QComboBox* c = cmbTbl[i];
    // Both the message and setFocus() below move the focus, which could call this check again
    // while it is still running.
    m_checking = true;
    try {
        if (c->currentText().trimmed().isEmpty()) {
            c->setProperty("Tag", 0);
        } else if (const auto id =
                       TableBoardStore::tableIdOfNumber(m_masters, c->currentText().toLongLong())) {
            c->setProperty("Tag", *id);
        } else {
            Msg::show(QStringLiteral("There is no such table no!"), Msg::Icon::Warning,
                      QStringLiteral("Search message"));
            c->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Search message"));
    }
    m_checking = false;
}
