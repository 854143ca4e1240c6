/*
 * One form enters, shows, edits, deletes and prints the KOT, parcel and party bills, with m_type
 * choosing buttons, lists and rules. The boxes hold the text while their "Tag" properties hold the
 * ids behind it, and bill() gathers both into the value that RestBillStore saves. m_shown is the
 * saved bill on display and is empty for a new one, m_typed names the footer box that drives
 * recalc, and m_checking silences the leave handlers while the code itself changes the boxes. A
 * KOT bill normally starts from a table's tickets and closes the form when done; the other two
 * return to an empty form.
 */
#include "RestBillForm.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "KotGrid.h"
#include "KotStore.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberBoxRule.h"
#include "NumberInput.h"
#include "PrdFormSupport.h"
#include "RefusalBox.h"
#include "RestBillPrint.h"
#include "SessionContext.h"
#include "db/Query.h"
#include "frmBillSearch.h"
#include "frmTable_Status.h"
#include "mdlRptFun.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

using RestBillStore::BillType;

namespace {

QLabel* restBillLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QString restBillMoney(double v)
{
    return LibFun01::FormatNumber(v, 2);
}

// Figures are read back from the text on display, so a box or label must be written before a
// calculation or a save can take its value.
double restBillValue(const QString& text)
{
    return Documents::CellText::leadingNumber(text);
}

QComboBox* restBillCombo(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // Typed text is judged by the leave handlers; without this setting Enter would add an unknown
    // name to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setStyleSheet(QStringLiteral("QComboBox { background: #C0FFC0; }"));
    return c;
}

// The table board shows what a KOT bill's save or delete changed: tables freed or engaged again,
// the bill waiting for payment or gone.
void restBillRefreshBoards()
{
    // Searches the widgets of the whole application, since the form holds no pointer to a board.
    // With no board open nothing happens.
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* board = qobject_cast<frmTable_Status*>(w)) {
            board->ShowListViewNew();
            board->fillUnpaidBills();
        }
    }
}

} // namespace

QString RestBillForm::formName(BillType type)
{
    return type == BillType::Kot      ? QStringLiteral("frmBillKot")
           : type == BillType::Parcel ? QStringLiteral("frmBillPrcl")
                                      : QStringLiteral("frmBillParty");
}

// The build steps depend on their order: buildHeader creates the layout and the txtDoc boxes, and
// buildGrid and buildButtons add to them. tblId counts for a KOT bill only.
RestBillForm::RestBillForm(BillType type, qint64 tblId, const QSqlDatabase& masters, const QSqlDatabase& year,
                           QWidget* parent)
    : QWidget(parent), m_type(type), m_masters(masters), m_year(year)
{
    setObjectName(formName(type));
    setWindowTitle(RestBillStore::kind(type).caption);
    resize(740, 470);
    buildHeader();
    buildGrid();
    buildButtons();
    fillLists();
    // Enter moves on as Tab does, in this order.
    const QList<QWidget*> order{txtDoc[0],  txtDoc[1], dtpBillDate, dtpBillTime, txtDoc[2],    cmbPayMode,
                                cmbCrdName, txtDoc[3], dtpExpDate,  txtDoc[4],   cmbPartyName, Fg,
                                txtDoc[5],  txtDoc[6], txtDoc[7],   txtDoc[8]};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    LibFun01::InstallFormKeys(this);
    // Has to run before prepareFromTickets, because it clears the table labels, lines and buttons
    // that the tickets then fill.
    reset();
    if (m_type == BillType::Kot && tblId > 0)
        prepareFromTickets(tblId);
}

// Child widgets are deleted by the base class after this body, when the form's own members are
// already gone. The search is recursive, so it also reaches the line edits inside the combo boxes.
RestBillForm::~RestBillForm()
{
    // The boxes leave their focus while the widget tears them down: nothing of this form may be
    // called then.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void RestBillForm::buildHeader()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    const bool kot = m_type == BillType::Kot;
    lblTableNo = restBillLabel(QString(), QStringLiteral("lblTableNo"), this);
    auto* tableCaption = restBillLabel(QStringLiteral("Table :"), QStringLiteral("Label1_5"), this);
    auto* joinedCaption = restBillLabel(QStringLiteral("Joined Tables :"), QStringLiteral("Label1_8"), this);
    top->addWidget(tableCaption, 0, 4);
    top->addWidget(lblTableNo, 0, 5);
    top->addWidget(joinedCaption, 0, 6);
    auto* joined = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        lblJn[i] = restBillLabel(QString(), QStringLiteral("lblJn_%1").arg(i), this);
        lblJn[i]->setMinimumWidth(24);
        joined->addWidget(lblJn[i]);
    }
    top->addLayout(joined, 0, 7);
    // Hidden on the other bills but still created, so reset and bill() can read and clear their
    // tags without asking for the type.
    for (QLabel* l : {tableCaption, joinedCaption, lblTableNo})
        l->setVisible(kot);
    for (QLabel* l : lblJn)
        l->setVisible(kot);
    // By index: 0 prefix, 1 bill number, 2 persons, 3 card number, 4 party code, 5 discount rate,
    // 6 discount value, 7 tax rate, 8 tax value. The indexes 5 to 8 are also the values of Typed,
    // which footerEdited and recalc rely on.
    for (int i = 0; i < 9; ++i) {
        txtDoc[i] = new QLineEdit(this);
        txtDoc[i]->setObjectName(QStringLiteral("txtDoc_%1").arg(i));
        PrdFormSupport::refuseQuote(txtDoc[i]);
    }
    txtDoc[0]->setMaxLength(20);
    txtDoc[3]->setMaxLength(20);
    txtDoc[4]->setMaxLength(15);
    // The number box takes digits, '.' and '/' only; the persons and the footer's rates and values
    // take what a number box of the program takes (never a figure past the range, nor persons an
    // int cannot hold).
    txtDoc[1]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), txtDoc[1]));
    NumberInput::apply(txtDoc[2], {0, 9999, 0});
    NumberInput::apply(txtDoc[5], NumberInput::kRate);
    NumberInput::apply(txtDoc[6], NumberInput::kAmount);
    NumberInput::apply(txtDoc[7], NumberInput::kRate);
    NumberInput::apply(txtDoc[8], NumberInput::kAmount);
    for (int i : {5, 6, 7, 8})
        txtDoc[i]->setAlignment(Qt::AlignRight);
    dtpBillDate = new QDateEdit(this);
    dtpBillDate->setObjectName(QStringLiteral("dtpBillDate"));
    dtpBillDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The range is set only when both ends of the year are known; otherwise the box takes the
    // dates it normally allows.
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        dtpBillDate->setDateRange(g().dtYearFrom, g().dtYearTo); // a date outside the year goes to its bound
    dtpBillTime = new QTimeEdit(this);
    dtpBillTime->setObjectName(QStringLiteral("dtpBillTime"));
    dtpBillTime->setDisplayFormat(QStringLiteral("HH:mm"));
    cmbPayMode = restBillCombo(QStringLiteral("cmbPayMode"), this);
    cmbCrdName = restBillCombo(QStringLiteral("cmbCrdName"), this);
    dtpExpDate = new QDateEdit(this);
    dtpExpDate->setObjectName(QStringLiteral("dtpExpDate"));
    dtpExpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbPartyName = restBillCombo(QStringLiteral("cmbPartyName"), this);
    cmbPartyName->setMinimumWidth(260);

    top->addWidget(restBillLabel(QStringLiteral("Bill No:"), QStringLiteral("Label1_0"), this), 1, 0);
    top->addWidget(restBillLabel(QStringLiteral("Prefix"), QStringLiteral("Label1_1"), this), 0, 1);
    top->addWidget(restBillLabel(QStringLiteral("No."), QStringLiteral("Label1_2"), this), 0, 2);
    top->addWidget(txtDoc[0], 1, 1);
    top->addWidget(txtDoc[1], 1, 2);
    top->addWidget(restBillLabel(QStringLiteral("Date :"), QStringLiteral("Label1_3"), this), 1, 3);
    top->addWidget(dtpBillDate, 1, 4);
    top->addWidget(restBillLabel(QStringLiteral("Time :"), QStringLiteral("Label1_4"), this), 1, 5);
    top->addWidget(dtpBillTime, 1, 6);
    top->addWidget(restBillLabel(QStringLiteral("Persons :"), QStringLiteral("Label1_6"), this), 1, 7);
    top->addWidget(txtDoc[2], 1, 8);
    top->addWidget(restBillLabel(QStringLiteral("Payment Mode :"), QStringLiteral("Label1_7"), this), 2, 0);
    top->addWidget(cmbPayMode, 2, 1, 1, 2);
    top->addWidget(restBillLabel(QStringLiteral("Card Name :"), QStringLiteral("Label1_9"), this), 3, 0);
    top->addWidget(cmbCrdName, 3, 1, 1, 2);
    top->addWidget(restBillLabel(QStringLiteral("No. :"), QStringLiteral("Label1_12"), this), 3, 3);
    top->addWidget(txtDoc[3], 3, 4);
    top->addWidget(restBillLabel(QStringLiteral("Expiry Date  :"), QStringLiteral("Label1_13"), this), 3, 5);
    top->addWidget(dtpExpDate, 3, 6);
    top->addWidget(restBillLabel(QStringLiteral("Party Name :"), QStringLiteral("Label1_11"), this), 4, 0);
    top->addWidget(txtDoc[4], 4, 1, 1, 2);
    top->addWidget(cmbPartyName, 4, 3, 1, 4);
    layout->addLayout(top);

    // editingFinished comes on Enter and again when the focus leaves. The handlers for prefix,
    // number and party code therefore test and clear the modified flag, so one entry is checked
    // once.
    connect(txtDoc[0], &QLineEdit::editingFinished, this, &RestBillForm::prefixLeft);
    connect(txtDoc[1], &QLineEdit::editingFinished, this, &RestBillForm::numberLeft);
    connect(cmbPayMode->lineEdit(), &QLineEdit::editingFinished, this, &RestBillForm::payModeLeft);
    connect(cmbCrdName->lineEdit(), &QLineEdit::editingFinished, this, &RestBillForm::cardLeft);
    connect(dtpExpDate, &QDateEdit::editingFinished, this, &RestBillForm::expiryLeft);
    connect(cmbPartyName->lineEdit(), &QLineEdit::editingFinished, this, &RestBillForm::partyNameLeft);
    connect(txtDoc[4], &QLineEdit::editingFinished, this, &RestBillForm::partyCodeLeft);
    for (int i : {5, 6, 7, 8}) {
        // textEdited comes from the operator's typing and not from setText, so the figures recalc
        // writes into these boxes do not call it again.
        connect(txtDoc[i], &QLineEdit::textEdited, this, [this, i] { footerEdited(i); });
        connect(txtDoc[i], &QLineEdit::editingFinished, this, [this, i] { footerLeft(i); });
    }
}

void RestBillForm::buildGrid()
{
    QList<Documents::GridColumn> columns = KotGrid::columns();
    if (m_type == BillType::Kot)
        columns[KotGrid::Code].caption = QStringLiteral("Prod. Code");
    // Read from the masters whenever the list is asked for, so a product added meanwhile appears.
    // If the read fails, the error is shown and the names gathered so far are returned.
    columns[KotGrid::Name].entries = [this] {
        QStringList names;
        try {
            for (const RestBillStore::Product& p : RestBillStore::products(m_masters, g().intCompId, m_type))
                names << p.name;
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Populating) "));
        }
        return names;
    };
    rows = new Documents::GridRows(columns, this);
    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setModel(rows);
    Fg->setTabKeyNavigation(false); // Tab leaves the grid for the footer; Enter and the arrows move inside
    if (m_type != BillType::Kot)
        Fg->setFont(QFont(QStringLiteral("Verdana")));
    // The KOT bill takes code and name of a product chosen by hand; the parcel and party bills
    // quantity 1 and the rate picked up for the party too. Special products only on a parcel bill.
    KotGrid::bind(Fg, rows, [this] {
        // The function runs again for each lookup, so the party and the bill date in force at that
        // moment decide the rate; the inner function keeps its own copy of the party.
        const qint64 party = txtDoc[4]->property("Tag").toLongLong();
        KotGrid::ProductLookup p{m_masters, g().intCompId, dtpBillDate->date(), {}};
        p.rate = [party](qint64 prdId, const QDate& date) {
            qint64 actId = party;
            return mdlRptFun::GetProductRate(date, prdId, actId, mdlRptFun::SaleRate, 0);
        };
        p.specials = m_type == BillType::Parcel;
        p.figures = m_type != BillType::Kot;
        return p;
    });
    // Every change of the lines works both footer values out again from the rates.
    const auto linesChanged = [this] {
        // Cleared first: a discount or tax value typed earlier belongs to the old gross and must
        // not drive the new calculation.
        m_typed = RestBillStore::Typed::None;
        recalc();
    };
    // Row insertion is not among these signals, which is why prepareFromTickets calls recalc
    // itself after appending its lines.
    connect(rows, &QAbstractItemModel::dataChanged, this, linesChanged);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, linesChanged);
    connect(rows, &QAbstractItemModel::modelReset, this, linesChanged);
    // The cast relies on the QVBoxLayout made in buildHeader; the stretch of 1 gives the grid the
    // spare height.
    static_cast<QVBoxLayout*>(layout())->addWidget(Fg, 1);

    auto* foot = new QGridLayout;
    lblGross = restBillLabel(QString(), QStringLiteral("lblGross"), this);
    lblNet = restBillLabel(QString(), QStringLiteral("lblNet"), this);
    for (QLabel* l : {lblGross, lblNet}) {
        l->setStyleSheet(QStringLiteral("QLabel { background: #FFFFC0; }"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
    }
    foot->setColumnStretch(0, 1);
    foot->addWidget(restBillLabel(QStringLiteral("Gross :"), QStringLiteral("Label1_10"), this), 0, 1);
    foot->addWidget(lblGross, 0, 3);
    foot->addWidget(restBillLabel(QStringLiteral("Discount :"), QStringLiteral("Label1_14"), this), 1, 1);
    foot->addWidget(txtDoc[5], 1, 2);
    foot->addWidget(txtDoc[6], 1, 3);
    foot->addWidget(restBillLabel(QStringLiteral("Tax :"), QStringLiteral("Label1_15"), this), 2, 1);
    foot->addWidget(txtDoc[7], 2, 2);
    foot->addWidget(txtDoc[8], 2, 3);
    foot->addWidget(restBillLabel(QStringLiteral("Net Amount :"), QStringLiteral("Label1_16"), this), 3, 1);
    foot->addWidget(lblNet, 3, 3);
    static_cast<QVBoxLayout*>(layout())->addLayout(foot);
}

void RestBillForm::buildButtons()
{
    // The KOT bill makes no New and no Cancel button, so code that goes through the buttons has to
    // test these pointers, as setButtons does.
    if (m_type == BillType::Kot) {
        cmdSearch = FormButtons::make(QStringLiteral("Sea&rch (F3)"), QStringLiteral("cmdSearch_4"), this);
        cmdEdit = FormButtons::make(QStringLiteral("&Edit (F2)"), QStringLiteral("Command1_0"), this);
        cmdDelete = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("Command1_5"), this);
        cmdSavePrint =
            FormButtons::make(QStringLiteral("S&ave && Print (F12)"), QStringLiteral("Command1_1"), this);
        cmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("Command1_4"), this);
        cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("Command1_2"), this);
        cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("Command1_3"), this);
        static_cast<QVBoxLayout*>(layout())->addLayout(
            FormButtons::row({cmdSearch, cmdEdit, cmdDelete, cmdSavePrint, cmdPrint, cmdSave, cmdClose}));
        // The shortcut works while the focus is inside this form, so a second bill form open at
        // the same time does not make the key ambiguous.
        const auto key = [this](Qt::Key k, QPushButton* b) {
            connect(new QShortcut(QKeySequence(k), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
                    &QShortcut::activated, this, [b] {
                        if (b->isEnabled())
                            b->click();
                    });
        };
        key(Qt::Key_F2, cmdEdit);
        key(Qt::Key_F3, cmdSearch);
    } else {
        cmdNew = FormButtons::make(QStringLiteral("&New"), QStringLiteral("Command1_0"), this);
        cmdEdit = FormButtons::make(QStringLiteral("&Edit"), QStringLiteral("Command1_1"), this);
        cmdDelete = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("Command1_2"), this);
        cmdSearch = FormButtons::make(QStringLiteral("Sea&rch"), QStringLiteral("Command1_3"), this);
        cmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("Command1_8"), this);
        cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("Command1_5"), this);
        cmdSavePrint =
            FormButtons::make(QStringLiteral("S&ave && Print"), QStringLiteral("Command1_4"), this);
        cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("Command1_6"), this);
        cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("Command1_7"), this);
        // The leave handlers ask focusGoesToLeaving, so a click on Cancel or Close is not held up
        // by a message about a half-typed box.
        FormButtons::markLeaving(cmdCancel);
        FormButtons::markLeaving(cmdClose);
        static_cast<QVBoxLayout*>(layout())->addLayout(FormButtons::row(
            {cmdNew, cmdEdit, cmdDelete, cmdSearch, cmdPrint, cmdSave, cmdSavePrint, cmdCancel, cmdClose}));
        connect(cmdNew, &QPushButton::clicked, this, &RestBillForm::newBill);
        connect(cmdCancel, &QPushButton::clicked, this, [this] {
            reset();
            txtDoc[0]->setFocus();
        });
    }
    connect(cmdEdit, &QPushButton::clicked, this, &RestBillForm::editBill);
    connect(cmdDelete, &QPushButton::clicked, this, &RestBillForm::deleteBill);
    // clicked brings a bool of its own; the lambda keeps it from being taken as the print
    // argument.
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveBill(false); });
    connect(cmdSavePrint, &QPushButton::clicked, this, &RestBillForm::saveAndPrint);
    connect(cmdSearch, &QPushButton::clicked, this, &RestBillForm::searchBill);
    connect(cmdPrint, &QPushButton::clicked, this, &RestBillForm::printShown);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void RestBillForm::fillLists()
{
    // The order of these texts must follow the PayMode values, since payModeLeft picks the entry
    // at mode minus 1.
    cmbPayMode->addItems(RestBillStore::payModeTexts());
    try {
        // The party's id is stored as the entry's data, which is how setParty finds the entry
        // again. A failed read is reported and the form opens with the parties read so far.
        for (const RestBillStore::Party& p :
             RestBillStore::parties(m_masters, g().intCompId, g().intYearId, m_type))
            cmbPartyName->addItem(p.name, p.id);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Populating) "));
    }
}

// Returns the form to the state before a bill. It forgets m_shown first, so that whatever is
// entered next counts as a new bill and not as a change of the last one.
void RestBillForm::reset()
{
    m_shown.reset();
    m_typed = RestBillStore::Typed::None;
    for (QLineEdit* box : txtDoc)
        box->clear();
    for (int i : {5, 6, 7, 8})
        txtDoc[i]->setText(QStringLiteral("0"));
    txtDoc[4]->setProperty("Tag", 0);
    lblTableNo->clear();
    lblTableNo->setProperty("Tag", 0);
    for (QLabel* l : lblJn) {
        l->clear();
        l->setProperty("Tag", 0);
    }
    const QDate today = QDate::currentDate();
    // After the year's end the bill date falls back to the last day of the year, as today would
    // lie outside the books.
    dtpBillDate->setDate(g().dtYearTo.isValid() && today > g().dtYearTo ? g().dtYearTo : today);
    dtpBillTime->setTime(QTime::currentTime());
    dtpExpDate->setDate(today);
    cmbPayMode->setCurrentIndex(0); // "Cash"
    // The tag is set by hand because choosing the entry from code does not run payModeLeft, and
    // bill() reads the mode from the tag.
    cmbPayMode->setProperty("Tag", int(RestBillStore::Cash));
    cmbCrdName->clear();
    cmbCrdName->setEditText(QString());
    cmbCrdName->setProperty("Tag", 0);
    cmbPartyName->setCurrentIndex(-1);
    cmbPartyName->setEditText(QString());
    rows->clearLines();
    // Run after the lines and the four footer boxes are emptied, so gross and net show the figures
    // of an empty bill.
    recalc();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbCrdName, txtDoc[3], dtpExpDate})
        w->setEnabled(false);
    // A KOT bill is open for entry at once, while parcel and party bills wait for New or a typed
    // number.
    if (m_type == BillType::Kot) {
        setEntryOpen(true);
        setButtons({cmdClose, cmdSearch, cmdDelete});
        cmdDelete->setEnabled(false);
    } else {
        setEntryOpen(false);
        setButtons({cmdNew, cmdSearch, cmdCancel, cmdClose});
    }
}

void RestBillForm::setEntryOpen(bool open)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{dtpBillDate, dtpBillTime, txtDoc[2], cmbPayMode, txtDoc[4],
                                         cmbPartyName, Fg, txtDoc[5], txtDoc[6], txtDoc[7], txtDoc[8]})
        w->setEnabled(open);
    // The card boxes open only when entry is open and the text names a credit or debit card; the
    // text is asked here, not the tag.
    const bool card =
        open && (RestBillStore::payModeOf(cmbPayMode->currentText()) == RestBillStore::CreditCard ||
                 RestBillStore::payModeOf(cmbPayMode->currentText()) == RestBillStore::DebitCard);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbCrdName, txtDoc[3], dtpExpDate})
        w->setEnabled(card);
    // Prefix and number are typed while no bill is being entered.
    txtDoc[0]->setEnabled(!open || m_type == BillType::Kot);
    txtDoc[1]->setEnabled(!open || m_type == BillType::Kot);
}

// Switches everything off and then on what is named, so a call states the complete set. This is
// more than looks: saveBill, searchBill and printShown test their button before they act, so the
// set also decides what the form allows.
void RestBillForm::setButtons(std::initializer_list<QPushButton*> on)
{
    for (QPushButton* b :
         {cmdNew, cmdEdit, cmdDelete, cmdSearch, cmdPrint, cmdSave, cmdSavePrint, cmdCancel, cmdClose})
        if (b)
            b->setEnabled(false);
    for (QPushButton* b : on)
        if (b)
            b->setEnabled(true);
}

// Fills a new KOT bill from what the table's tickets still owe. Nothing is written: the tickets
// are not marked here, and leaving the form unsaved loses only the screen.
void RestBillForm::prepareFromTickets(qint64 tblId)
{
    try {
        const std::optional<RestBillStore::FromTickets> t =
            RestBillStore::fromTickets(m_year, m_masters, tblId);
        // Kept as the fallback that numberLeft puts back when the box is emptied or the typed
        // number is taken.
        m_defBillNo = RestBillStore::nextBillNo(m_year, m_type, g().intCompId, g().intYearId, QString());
        txtDoc[1]->setText(QString::number(m_defBillNo));
        // The table's id stays on the label, but the buttons remain as reset left them, so Save is
        // off.
        if (!t) {
            Msg::show(QStringLiteral("No general products to prepare bill."), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            lblTableNo->setProperty("Tag", tblId);
            return;
        }
        // The main table comes from the tickets and not from tblId, so the form can open from one
        // table and show another as the main one.
        lblTableNo->setProperty("Tag", t->tables[0]);
        lblTableNo->setText(tableNoOf(t->tables[0]));
        for (int i = 0; i < 4; ++i) {
            lblJn[i]->setProperty("Tag", t->tables[i + 1]);
            lblJn[i]->setText(tableNoOf(t->tables[i + 1]));
        }
        if (const auto c = KotStore::captainById(m_masters, t->captainId))
            m_captain = c->name;
        txtDoc[2]->setText(QString::number(t->persons));
        // The cells follow the grid's columns, with the product id last; bill() reads the lines
        // back by the same columns.
        for (const RestBillStore::Line& l : t->lines)
            rows->appendLine({QString(), l.code, l.name, QString::number(l.qty), restBillMoney(l.rate),
                              restBillMoney(l.amount), QString::number(l.prdId)});
        m_typed = RestBillStore::Typed::None;
        recalc();
        // A bill made from a table is settled in cash unless the operator says otherwise.
        payModeLeft();
        // Print stays off because there is no saved bill yet to read back; Save and Print saves
        // first.
        setButtons({cmdSavePrint, cmdSave, cmdClose, cmdSearch});
        cmbPayMode->setFocus();
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Displaying) "));
    }
}

// Puts a saved bill on the form read-only; editBill opens it for changes.
void RestBillForm::showBill(const RestBillStore::Bill& b)
{
    // Filling the boxes must not set off the checks meant for typing, such as the search for a
    // bill with the number just written.
    m_checking = true;
    reset();
    // Must come after reset, which empties m_shown.
    m_shown = b;
    if (m_type == BillType::Kot) {
        lblTableNo->setProperty("Tag", b.tables[0]);
        lblTableNo->setText(tableNoOf(b.tables[0]));
        for (int i = 0; i < 4; ++i) {
            lblJn[i]->setProperty("Tag", b.tables[i + 1]);
            lblJn[i]->setText(tableNoOf(b.tables[i + 1]));
        }
    }
    txtDoc[0]->setText(b.prefix);
    txtDoc[1]->setText(QString::number(b.billNo));
    txtDoc[2]->setText(QString::number(b.persons));
    dtpBillDate->setDate(b.date);
    dtpBillTime->setTime(QTime::fromString(b.time, QStringLiteral("HH:mm")));
    // The list's own entry is chosen, not only its text written: the box falls back to the chosen
    // entry when the keyboard passes through it, and a credit bill must not come back as cash.
    if (const int payIndex = cmbPayMode->findText(b.payText, Qt::MatchFixedString); payIndex >= 0)
        cmbPayMode->setCurrentIndex(payIndex);
    else
        cmbPayMode->setEditText(b.payText);
    cmbPayMode->setProperty("Tag", int(b.payMode));
    cmbCrdName->setEditText(b.cardName);
    cmbCrdName->setProperty("Tag", b.cardId);
    txtDoc[3]->setText(b.cardNo);
    // A bill without a card, or with a date that can not be read, shows today, as the date box has
    // no empty state.
    dtpExpDate->setDate(b.cardName.isEmpty() || !b.cardExpiry.isValid() ? QDate::currentDate()
                                                                        : b.cardExpiry);
    txtDoc[4]->setProperty("Tag", b.partyId);
    // Code and name come from the party's present record, while the id on the tag is the bill's
    // own and stays even when no record is found.
    if (const auto p = RestBillStore::partyById(m_masters, b.partyId)) {
        txtDoc[4]->setText(p->code);
        cmbPartyName->setEditText(p->name);
    }
    for (const RestBillStore::Line& l : b.lines)
        rows->appendLine({QString(), l.code, l.name, QString::number(l.qty), restBillMoney(l.rate),
                          restBillMoney(l.amount), QString::number(l.prdId)});
    // The stored footer is written after the lines, because a change of the lines runs recalc,
    // which would replace the saved figures with new ones.
    txtDoc[5]->setText(restBillMoney(b.footer.discRate));
    txtDoc[6]->setText(restBillMoney(b.footer.discVal));
    txtDoc[7]->setText(restBillMoney(b.footer.taxRate));
    txtDoc[8]->setText(restBillMoney(b.footer.taxVal));
    lblGross->setText(restBillMoney(b.footer.gross));
    lblNet->setText(restBillMoney(b.footer.net));
    setEntryOpen(false);
    // Prefix and number stay open so that another bill can be called up from here.
    txtDoc[0]->setEnabled(true);
    txtDoc[1]->setEnabled(true);
    if (m_type == BillType::Kot)
        setButtons({cmdEdit, cmdClose, cmdPrint, cmdSearch, cmdDelete});
    else
        setButtons({cmdNew, cmdEdit, cmdDelete, cmdSearch, cmdPrint, cmdCancel, cmdClose});
    m_checking = false;
}

// Takes the bill from the screen as it stands, without checks; a refusal comes from
// RestBillStore::save.
RestBillStore::Bill RestBillForm::bill() const
{
    RestBillStore::Bill b;
    // The key and the loaded mark come from the bill on display, so an edited bill keeps its
    // identity; without one both keep their defaults and the bill is new.
    if (m_shown) {
        b.bill1Id = m_shown->bill1Id;
        b.loaded = m_shown->loaded;
    }
    b.type = m_type;
    b.prefix = txtDoc[0]->text().trimmed();
    b.billNo = txtDoc[1]->text().toLongLong();
    b.date = dtpBillDate->date();
    b.time = dtpBillTime->time().toString(QStringLiteral("HH:mm"));
    b.persons = int(restBillValue(txtDoc[2]->text()));
    // Table, card, party and payment mode are taken from the tags, that is from the last value a
    // handler accepted or the code set, and not from the text of the box.
    b.tables[0] = lblTableNo->property("Tag").toLongLong();
    for (int i = 0; i < 4; ++i)
        b.tables[i + 1] = lblJn[i]->property("Tag").toLongLong();
    b.payText = cmbPayMode->currentText();
    b.payMode = RestBillStore::PayMode(cmbPayMode->property("Tag").toInt());
    b.cardId = cmbCrdName->property("Tag").toLongLong();
    b.cardName = cmbCrdName->currentText().trimmed();
    b.cardNo = txtDoc[3]->text().trimmed();
    b.cardExpiry = dtpExpDate->date();
    b.partyId = txtDoc[4]->property("Tag").toLongLong();
    for (int r = 0; r < rows->lineCount(); ++r)
        b.lines << RestBillStore::Line{rows->text(r, KotGrid::PrdId).toLongLong(),
                                       rows->text(r, KotGrid::Code),
                                       rows->text(r, KotGrid::Name),
                                       rows->number(r, KotGrid::Qty),
                                       rows->number(r, KotGrid::Rate),
                                       rows->number(r, KotGrid::Amount)};
    b.footer.discRate = restBillValue(txtDoc[5]->text());
    b.footer.discVal = restBillValue(txtDoc[6]->text());
    b.footer.taxRate = restBillValue(txtDoc[7]->text());
    b.footer.taxVal = restBillValue(txtDoc[8]->text());
    b.footer.gross = restBillValue(lblGross->text());
    b.footer.net = restBillValue(lblNet->text());
    return b;
}

// Sums up the lines and works out the footer from the boxes. m_typed tells totals which figure the
// operator gave, so that the matching one can be derived from it.
void RestBillForm::recalc()
{
    QList<double> amounts;
    for (int r = 0; r < rows->lineCount(); ++r)
        amounts << rows->number(r, KotGrid::Amount);
    RestBillStore::Footer f;
    f.discRate = restBillValue(txtDoc[5]->text());
    f.discVal = restBillValue(txtDoc[6]->text());
    f.taxRate = restBillValue(txtDoc[7]->text());
    f.taxVal = restBillValue(txtDoc[8]->text());
    f = RestBillStore::totals(amounts, f, m_typed);
    // The box being typed keeps its text; the others show their figures.
    const std::array<double, 4> values{f.discRate, f.discVal, f.taxRate, f.taxVal};
    for (int i = 0; i < 4; ++i) {
        // i + 5 turns the position in values into the box index. While box 6 is typed, position 1
        // is skipped and boxes 5, 7 and 8 are rewritten; overwriting the typed box would move the
        // cursor under the operator's hands. With nothing typed, a footer box that has the focus
        // is spared too.
        if (int(m_typed) != i + 5 && !(m_typed == RestBillStore::Typed::None && txtDoc[i + 5]->hasFocus()))
            txtDoc[i + 5]->setText(restBillMoney(values[i]));
    }
    lblGross->setText(restBillMoney(f.gross));
    lblNet->setText(restBillMoney(f.net));
}

void RestBillForm::footerEdited(int box)
{
    // Works because the Typed values equal the box indexes 5 to 8.
    m_typed = RestBillStore::Typed(box);
    // With a gross of 0 there is nothing to take a rate of, so the typed text simply stays until
    // lines arrive.
    if (restBillValue(lblGross->text()) != 0)
        recalc();
}

void RestBillForm::footerLeft(int box)
{
    // Recalculates only when this box was the last one typed in; passing through another footer
    // box must not change which figure is the given one.
    if (restBillValue(lblGross->text()) != 0 && int(m_typed) == box)
        recalc();
    // Written back in the money format last, after the calculation has used the text as typed; an
    // empty box gets a figure too.
    txtDoc[box]->setText(restBillMoney(restBillValue(txtDoc[box]->text())));
}

void RestBillForm::prefixLeft()
{
    // Unchanged text asks nothing, so passing through the box with Tab leaves the number alone.
    if (m_checking || FormButtons::focusGoesToLeaving() || !txtDoc[0]->isModified())
        return;
    txtDoc[0]->setModified(false);
    try {
        // Numbers run separately for each prefix, so a new prefix brings its own next number.
        txtDoc[1]->setText(QString::number(
            RestBillStore::nextBillNo(m_year, m_type, g().intCompId, g().intYearId, txtDoc[0]->text())));
        // setText clears the modified flag. Setting it again makes numberLeft check the proposed
        // number as if it had been typed.
        txtDoc[1]->setModified(true);
        // A fresh number of the KOT bill starts a new bill, even over a saved one shown.
        if (m_type == BillType::Kot && m_shown) {
            m_shown.reset();
            setButtons({cmdSavePrint, cmdSave, cmdClose, cmdSearch});
            setEntryOpen(true);
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
    }
}

// Decides what a typed bill number means. On a KOT bill it must be unused; on the other bills a
// used number calls up its bill and an unused one can start a new one.
void RestBillForm::numberLeft()
{
    // The number box left for New asks nothing: New starts the bill itself.
    if (m_checking || FormButtons::focusGoesToLeaving() || !txtDoc[1]->isModified() ||
        FormButtons::focusGoesToNew())
        return;
    txtDoc[1]->setModified(false);
    // A message box takes the focus from the number box, which would send editingFinished again
    // and start this check a second time.
    m_checking = true;
    const QString prefix = txtDoc[0]->text().trimmed();
    const qint64 number = txtDoc[1]->text().toLongLong();
    try {
        if (m_type == BillType::Kot) {
            // Three ways out: an empty box gets the proposed number back, a used number is
            // reported and replaced by it, and a free number locks both boxes.
            if (txtDoc[1]->text().trimmed().isEmpty()) {
                txtDoc[0]->clear();
                txtDoc[1]->setText(QString::number(m_defBillNo));
            } else if (RestBillStore::findBill(m_year, m_type, g().intCompId, g().intYearId, prefix, number) >
                       0) {
                Msg::show(QStringLiteral("Bill No already exist"), Msg::Icon::Information, QString());
                txtDoc[0]->clear();
                txtDoc[1]->setText(QString::number(m_defBillNo));
                txtDoc[0]->setReadOnly(false);
                txtDoc[1]->setReadOnly(false);
            } else {
                txtDoc[0]->setReadOnly(true);
                txtDoc[1]->setReadOnly(true);
            }
        } else if (txtDoc[1]->text().trimmed().isEmpty()) {
            reset();
        } else {
            // The store is asked through state, show fills the form, and startNew or putBack
            // follows the operator's answer. The functions use prefix and number of this call,
            // taken before reset can empty the boxes.
            Entry::takeTypedNumber(
                {.state =
                     [&](qint64* id) {
                         *id = RestBillStore::findBill(m_year, m_type, g().intCompId, g().intYearId, prefix,
                                                       number);
                         return *id > 0 ? Entry::NumberState::Used : Entry::NumberState::Free;
                     },
                 // A bill that can no longer be read is not asked about either.
                 .show =
                     [this](qint64 id) {
                         if (const auto b = RestBillStore::load(m_year, m_masters, id))
                             showBill(*b);
                         return true;
                     },
                 .refuse = {},
                 .question = m_type == BillType::Parcel
                                 ? QStringLiteral("Do you want to add new Parcel Bill?")
                                 : QStringLiteral("Do you want to add new Party Bill?"),
                 .startNew =
                     [&] {
                         // The checks are turned on again before the new bill opens and the focus
                         // moves to its date.
                         m_checking = false;
                         openNewBill(prefix, number);
                     },
                 .putBack =
                     [this] {
                         // Brings back the number of the bill still on display, or empties the
                         // boxes when there is none. setText leaves the modified flag off, so
                         // leaving the box again asks nothing.
                         txtDoc[0]->setText(m_shown ? m_shown->prefix : QString());
                         txtDoc[1]->setText(m_shown ? QString::number(m_shown->billNo) : QString());
                         txtDoc[1]->setFocus();
                     },
                 .errorTitle = QStringLiteral("Information Message"),
                 .errorLead = QStringLiteral("(Validating) ")});
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
    }
    m_checking = false;
}

// Also called directly by prepareFromTickets, to give a bill made from a table its cash party.
void RestBillForm::payModeLeft()
{
    if (m_checking || FormButtons::focusGoesToLeaving())
        return;
    const RestBillStore::PayMode mode = RestBillStore::payModeOf(cmbPayMode->currentText());
    // An unknown text returns the focus and leaves the tag at the last accepted mode.
    if (mode == RestBillStore::NoPayMode) {
        Msg::show(QStringLiteral("Payment Mode is not acceptable."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        cmbPayMode->setFocus();
        return;
    }
    m_checking = true;
    // The modes count from 1 and the list from 0: Cash, the first entry, is mode 1 at index 0.
    // Choosing the entry also replaces typed text by the list's own wording.
    cmbPayMode->setCurrentIndex(int(mode) - 1);
    cmbPayMode->setProperty("Tag", int(mode));
    const bool card = mode == RestBillStore::CreditCard || mode == RestBillStore::DebitCard;
    try {
        // The card list depends on the type of card, so it is filled anew for the mode chosen;
        // another mode leaves it empty.
        cmbCrdName->clear();
        if (card)
            cmbCrdName->addItems(RestBillStore::cardNames(m_masters, RestBillStore::cardTypeOf(mode)));
        cmbCrdName->setCurrentIndex(-1);
        cmbCrdName->setEditText(QString());
        // A bill no longer paid by card must not keep the card's id, number or expiry date, which
        // bill() would still gather from the disabled boxes.
        if (!card) {
            cmbCrdName->setProperty("Tag", 0);
            txtDoc[3]->clear();
            dtpExpDate->setDate(QDate::currentDate());
        }
        for (QWidget* w : std::initializer_list<QWidget*>{cmbCrdName, txtDoc[3], dtpExpDate})
            w->setEnabled(card);
        // On the KOT bill a cash bill is the cash account's.
        if (m_type == BillType::Kot && mode == RestBillStore::Cash) {
            // If the cash account has no record, the party stays as it was.
            if (const auto cash = RestBillStore::partyById(m_masters, RestBillStore::kCashAccount))
                setParty(*cash);
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
    }
    m_checking = false;
}

void RestBillForm::cardLeft()
{
    // The box is disabled unless the mode is a card, and then there is no name to check.
    if (m_checking || FormButtons::focusGoesToLeaving() || !cmbCrdName->isEnabled())
        return;
    const RestBillStore::PayMode mode = RestBillStore::PayMode(cmbPayMode->property("Tag").toInt());
    try {
        const qint64 id =
            RestBillStore::cardId(m_masters, cmbCrdName->currentText(), RestBillStore::cardTypeOf(mode));
        // Stored before the test, so an unknown name replaces the id of the card chosen before
        // instead of leaving it behind the new text.
        cmbCrdName->setProperty("Tag", id);
        if (id <= 0 && (m_type == BillType::Kot || mode == RestBillStore::CreditCard ||
                        mode == RestBillStore::DebitCard)) {
            Msg::show(QStringLiteral("Card Name is not Valid."), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            cmbCrdName->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
    }
}

void RestBillForm::expiryLeft()
{
    if (m_checking || FormButtons::focusGoesToLeaving())
        return;
    // Measured against the bill's date and not today's, so a bill entered late is judged by its
    // own day. A card expiring on the bill date passes.
    if (dtpBillDate->date() > dtpExpDate->date()) {
        Msg::show(QStringLiteral("Card is expired."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        dtpExpDate->setFocus();
    }
}

// The one place that sets code, id and name together, so that the three can not drift apart.
void RestBillForm::setParty(const RestBillStore::Party& p)
{
    txtDoc[4]->setText(p.code);
    txtDoc[4]->setProperty("Tag", p.id);
    const int i = cmbPartyName->findData(p.id);
    if (i >= 0)
        cmbPartyName->setCurrentIndex(i);
    // Written after the entry is chosen, because choosing one puts the entry's own text in the
    // box. A party missing from the list still shows its name this way.
    cmbPartyName->setEditText(p.name);
}

// Has no test for changed text, so the name is looked up whenever the box is left, even if nothing
// was typed.
void RestBillForm::partyNameLeft()
{
    if (m_checking || FormButtons::focusGoesToLeaving())
        return;
    m_checking = true;
    const QString name = cmbPartyName->currentText();
    try {
        RestBillStore::Party p;
        // An emptied name removes the party: code and id go with it.
        if (name.trimmed().isEmpty()) {
            txtDoc[4]->clear();
            txtDoc[4]->setProperty("Tag", 0);
        } else {
            // A missing name stays in the box to be corrected, while a party of the wrong group is
            // cleared from both boxes along with its id.
            switch (RestBillStore::partyByName(m_masters, g().intCompId, g().intYearId, m_type, name, p)) {
            case RestBillStore::PartyFound::Found:
                setParty(p);
                break;
            case RestBillStore::PartyFound::Missing:
                Msg::show(QStringLiteral("There is no account with this name!"), Msg::Icon::Warning,
                          QStringLiteral("Search message"));
                cmbPartyName->setFocus();
                break;
            case RestBillStore::PartyFound::WrongGroup:
                Msg::show(QStringLiteral("Party Code is incorrect"), Msg::Icon::Information,
                          QStringLiteral("Validation Message"));
                txtDoc[4]->clear();
                txtDoc[4]->setProperty("Tag", 0);
                cmbPartyName->setEditText(QString());
                cmbPartyName->setFocus();
                break;
            }
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
    }
    m_checking = false;
}

void RestBillForm::partyCodeLeft()
{
    if (m_checking || FormButtons::focusGoesToLeaving() || txtDoc[4]->text().trimmed().isEmpty() ||
        !txtDoc[4]->isModified())
        return;
    // Cleared before the lookup, so the message below and the return of the focus do not check the
    // same code twice.
    txtDoc[4]->setModified(false);
    m_checking = true;
    try {
        RestBillStore::Party p;
        // An unknown code and a party of the wrong group get the same message here, unlike in
        // partyNameLeft. In both cases code, id and name are cleared together.
        if (RestBillStore::partyByCode(m_masters, g().intCompId, g().intYearId, m_type, txtDoc[4]->text(),
                                       p) == RestBillStore::PartyFound::Found) {
            setParty(p);
        } else {
            Msg::show(QStringLiteral("There is no party with this code."), Msg::Icon::None, QString());
            txtDoc[4]->clear();
            txtDoc[4]->setProperty("Tag", 0);
            cmbPartyName->setEditText(QString());
            txtDoc[4]->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
    }
    m_checking = false;
}

void RestBillForm::newBill()
{
    try {
        txtDoc[1]->setText(QString::number(
            RestBillStore::nextBillNo(m_year, m_type, g().intCompId, g().intYearId, txtDoc[0]->text())));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Validating) "));
        // Without a number no bill is opened, and the form keeps what it showed.
        return;
    }
    // New is the operator's own word for a new bill, so no question comes between it and the keys
    // typed after it: they belong in the date. A number typed into the number box that no bill has
    // still asks first.
    if (m_type != BillType::Kot) {
        // With the flag off, the number box does not check the proposed number when the focus
        // moves on to the date.
        txtDoc[1]->setModified(false);
        openNewBill(txtDoc[0]->text().trimmed(), txtDoc[1]->text().toLongLong());
        return;
    }
    txtDoc[1]->setModified(true);
    numberLeft();
}

// Prefix and number come as arguments because reset empties the boxes they were read from. reset
// also drops m_shown, so the save that follows adds a bill.
void RestBillForm::openNewBill(const QString& prefix, qint64 number)
{
    reset();
    txtDoc[0]->setText(prefix);
    txtDoc[1]->setText(QString::number(number));
    // On parcel and party bills this also disables prefix and number, so an accepted number can
    // not change during entry.
    setEntryOpen(true);
    setButtons({cmdSave, cmdSavePrint, cmdCancel, cmdClose});
    dtpBillDate->setFocus();
}

void RestBillForm::editBill()
{
    // Tested in this order so that the password is not asked for when there is no bill to edit.
    // m_shown is kept, and through it bill() carries the key of the bill being changed.
    if (!m_shown || !PrdFormSupport::askEditDeletePassword())
        return;
    setEntryOpen(true);
    // Needed for the KOT bill, where setEntryOpen leaves these two boxes open.
    txtDoc[0]->setEnabled(false);
    txtDoc[1]->setEnabled(false);
    // The operator may have typed over them while the bill was on display; the edited bill goes
    // back to its own number.
    txtDoc[0]->setText(m_shown->prefix);
    txtDoc[1]->setText(QString::number(m_shown->billNo));
    if (m_type == BillType::Kot)
        setButtons({cmdSavePrint, cmdSave, cmdSearch});
    else
        setButtons({cmdSave, cmdSavePrint, cmdCancel, cmdClose});
    dtpBillDate->setFocus();
}

void RestBillForm::deleteBill()
{
    if (!m_shown || !PrdFormSupport::askEditDeletePassword())
        return;
    // Parcel and party bills ask once more by name of the bill; on a KOT bill the password is the
    // one question.
    if (m_type != BillType::Kot &&
        !Msg::askYesNo(m_type == BillType::Parcel ? QStringLiteral("Are you sure to delete the Parcel Bill?")
                                                  : QStringLiteral("Are you sure to delete the Party Bill?"),
                       QString()))
        return;
    // Passes the bill as it was loaded, not what the boxes say, so text typed since then plays no
    // part in the delete.
    const Documents::Refusal r = RestBillStore::remove(
        {m_year, m_masters, g().cnSet}, Entry::sessionContext(), *m_shown, QDateTime::currentDateTime());
    // A refused delete leaves the bill on display with its buttons unchanged.
    if (r) {
        RefusalBox::show(r, this);
        return;
    }
    if (m_type == BillType::Kot) {
        Msg::show(QStringLiteral("Bill deleted."), Msg::Icon::Information,
                  QStringLiteral("Informative message"));
        restBillRefreshBoards(); // the bill gone from the unpaid list, its table engaged again
        reset();
        close();
        return;
    }
    reset();
    txtDoc[0]->setFocus();
}

// Returns true once the bill is in the books. The result of printing is not looked at, so a failed
// print does not turn a saved bill into a failed save.
bool RestBillForm::saveBill(bool print)
{
    if (!cmdSave->isEnabled())
        return false;
    const RestBillStore::SaveResult r =
        RestBillStore::save({m_year, m_masters, g().cnSet}, Entry::sessionContext(), bill());
    if (!r.saved) {
        // A refused or failed save keeps what was typed, on every bill.
        RefusalBox::show(r.refusal, this);
        return false;
    }
    Msg::show(QStringLiteral("Bill Saved"), Msg::Icon::Information, QString());
    // Goes by the key the save returned, because m_shown is empty for a new bill. It must also
    // come before reset and close.
    if (print) // the bill as saved, before the form lets it go
        printSaved(r.bill1Id, true);
    if (m_type == BillType::Kot) {
        // The save may have freed the table and added an unpaid bill, so open boards are redrawn
        // before the form closes.
        restBillRefreshBoards();
        reset();
        close();
    } else {
        reset();
        txtDoc[0]->setFocus();
    }
    return true;
}

void RestBillForm::saveAndPrint()
{
    if (cmdSavePrint->isEnabled())
        saveBill(true);
}

QString RestBillForm::tableNoOf(qint64 tblId) const
{
    // 0 stands for no table and gives an empty text without a query; an id without a row gives an
    // empty text as well.
    return tblId > 0
               ? db::scalar(m_masters, QStringLiteral("select TblNo from TblMst where TblId = ?"), {tblId})
                     .toString()
               : QString();
}

// The dialog blocks until it is closed, and the choice is read afterwards. A bill that can not be
// loaded any more leaves the form unchanged.
void RestBillForm::searchBill()
{
    if (!cmdSearch->isEnabled())
        return;
    frmBillSearch search(m_year, m_type, this);
    search.exec();
    if (search.chosen() <= 0)
        return; // nothing chosen: the form keeps what it shows
    try {
        if (const auto b = RestBillStore::load(m_year, m_masters, search.chosen())) {
            m_captain.clear(); // a bill found again was not prepared from its tickets here
            showBill(*b);
            (m_type == BillType::Kot ? static_cast<QWidget*>(cmdEdit) : txtDoc[1])->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Display Bill) "));
    }
}

// Reads the bill from the files again, so the print shows what was stored and not what the form
// holds. The ways to Failed within this function show a message first, which printShown counts on
// when it stays silent.
RestBillPrint::Outcome RestBillForm::printSaved(qint64 bill1Id, bool afterSave)
{
    std::optional<RestBillStore::Bill> b;
    try {
        b = RestBillStore::load(m_year, m_masters, bill1Id);
        if (!b) {
            Msg::show(QStringLiteral("The bill is no longer in the books; nothing was printed."),
                      Msg::Icon::Information, QStringLiteral("Information Message"));
            return RestBillPrint::Outcome::Failed;
        }
        // The two variants tell the printing code whether this follows a save or reprints a bill
        // on display.
        return RestBillPrint::print(RestBillPrint::fromBill(*b, m_masters, m_captain), m_type,
                                    afterSave ? RestBillPrint::KotVariant::SaveAndPrint
                                              : RestBillPrint::KotVariant::Print);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Printing) "));
    }
    return RestBillPrint::Outcome::Failed;
}

void RestBillForm::printShown()
{
    // Only a saved bill prints, read back from the files: never the boxes of a bill being typed.
    if (!cmdPrint->isEnabled() || !m_shown)
        return;
    const RestBillPrint::Outcome out = printSaved(m_shown->bill1Id, false);
    // A parcel or party bill stays on the form after printing, so it can be printed again or
    // edited.
    if (m_type != BillType::Kot)
        return;
    if (out == RestBillPrint::Outcome::Failed)
        return; // the failure was shown; the bill stays on the form to be printed again
    // Comes after the test for failure, since it forgets the bill that a second attempt would
    // need.
    reset();
    // An outcome that is neither Failed nor Printed closes the form without claiming that
    // something was printed.
    if (out == RestBillPrint::Outcome::Printed)
        Msg::show(QStringLiteral("Bill printed"), Msg::Icon::Information,
                  QStringLiteral("Informative message"));
    close();
}
