/*
 * Enters, shows, changes, deletes and prints stock vouchers of the kind that the docId given at
 * construction selects. m_state decides what may be typed: Opened waits for a number, Viewing
 * shows a stored voucher, and Entering and Editing take input until save, cancel or delete brings
 * back Opened through reset. showVoucher loads a voucher with a mark of its stored condition, and
 * save and remove hand that mark to the store. lngSF1Id is the voucher on screen, 0 for none,
 * while lngTemp outlives a reset so that a voucher just saved can be printed.
 */
#include "FrmStockVoucher.h"

#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberBoxRule.h"
#include "OpenStockGrid.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "RptStock.h"
#include "SessionContext.h"
#include "StockVoucherGrid.h"
#include "StockVoucherStore.h"
#include "TypeAhead.h"
#include "db/DbError.h"
#include "frmSearchStk.h"
#include "mdlAddNew.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using namespace StockVoucher;

const QString& stockVoucherInfoTitle()
{
    static const QString title = QStringLiteral("Informative message");
    return title;
}

// Collected from the globals on each call and not kept in the form, so a connection replaced there
// is used from the next operation on.
Entry::Connections stockVoucherConnections()
{
    const Globals& s = g();
    return {s.cnYear, s.cnMaster, s.cnSet};
}

} // namespace

// m_kind is derived from the variant before the controls are built, and reset comes after both
// building steps: it reads the prefix through m_kind and clears the boxes, the rows and m_pick.
FrmStockVoucher::FrmStockVoucher(int docId, QWidget* parent)
    : QWidget(parent), m_variant(StockVoucher::variant(docId))
{
    setObjectName(QString(m_variant.formName));
    setWindowTitle(QString(m_variant.caption));
    m_kind = StockVoucher::documentKind(m_variant, g().cnMaster);
    buildControls();
    designGrid();
    reset();
    LibFun01::InstallFormKeys(this);
    resize(1000, 560);
}

// A box that has the focus can emit editingFinished while the base class destroys the child
// widgets. By then this class's members are gone, so its slots must not run any more.
FrmStockVoucher::~FrmStockVoucher()
{
    for (QObject* box : std::initializer_list<QObject*>{TxtDocPrefix, TxtDocNo, DTPDate})
        box->disconnect(this);
}

void FrmStockVoucher::buildControls()
{
    m_frame = new Entry::DocumentFrame(this);
    TxtDocPrefix = m_frame->prefix;
    TxtDocPrefix->setObjectName(QStringLiteral("TxtDocPrefix"));
    TxtDocNo = m_frame->number;
    TxtDocNo->setObjectName(QStringLiteral("TxtDocNo"));
    DTPDate = Entry::headerDateBox(QStringLiteral("DTPDate"), this);

    auto* header = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        return Entry::headerLabel(text, buddy, this);
    };
    header->addWidget(label(QStringLiteral("Prefix"), TxtDocPrefix), 0, 0);
    header->addWidget(TxtDocPrefix, 0, 1);
    header->addWidget(label(QStringLiteral("No"), TxtDocNo), 0, 2);
    header->addWidget(TxtDocNo, 0, 3);
    header->addWidget(label(QStringLiteral("Date"), DTPDate), 0, 4);
    header->addWidget(DTPDate, 0, 5);
    header->setColumnStretch(6, 1);

    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setFont(QFont(QStringLiteral("Verdana")));

    QHBoxLayout* buttons = m_frame->addButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Fg, 1);
    layout->addLayout(buttons);

    setTabOrder(TxtDocPrefix, TxtDocNo);
    setTabOrder(TxtDocNo, DTPDate);
    setTabOrder(DTPDate, Fg);

    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &FrmStockVoucher::prefixLeft);
    connect(TxtDocNo, &QLineEdit::editingFinished, this, &FrmStockVoucher::numberLeft);
    connect(DTPDate, &QDateEdit::editingFinished, this, &FrmStockVoucher::dateLeft);
    connect(m_frame, &Entry::DocumentFrame::seriesStep, this, &FrmStockVoucher::seriesStep);
    // New starts the voucher at once, so the keys typed after it land in the date; a number typed
    // into the number box that no voucher has still asks first.
    connect(m_frame->newButton, &QPushButton::clicked, this, &FrmStockVoucher::startNew);
    connect(m_frame->edit, &QPushButton::clicked, this, &FrmStockVoucher::edit);
    connect(m_frame->save, &QPushButton::clicked, this, [this] { save(); });
    // Prints only after a successful save. The save has reset the form by then, and print finds
    // the voucher through lngTemp.
    connect(m_frame->savePrint, &QPushButton::clicked, this, [this] {
        if (save())
            print();
    });
    connect(m_frame->remove, &QPushButton::clicked, this, &FrmStockVoucher::remove);
    connect(m_frame->search, &QPushButton::clicked, this, &FrmStockVoucher::search);
    // A number typed over the voucher on screen is put back first, so the boxes and the voucher
    // agree while the print window is open.
    connect(m_frame->print, &QPushButton::clicked, this, [this] {
        restoreNumber();
        print();
    });
    connect(m_frame->cancel, &QPushButton::clicked, this, &FrmStockVoucher::cancel);
    connect(m_frame->close, &QPushButton::clicked, this, &FrmStockVoucher::closeAsked);
}

// Builds the grid from the columns outward: the lists are attached to the columns, the columns are
// bound to the view, and only then are the writers, the cursor walk and the product pick set on
// the rows and the delegate that the binding returns.
void FrmStockVoucher::designGrid()
{
    QList<Documents::GridColumn> columns = StockVoucher::columns({}, {});
    m_products =
        Entry::ItemLists::attachLists(columns,
                                      {Name, Unit, -1, stockVoucherInfoTitle(),
                                       QStringLiteral("(Populating combo) "), QStringLiteral("(Unit) ")},
                                      this);
    // Here the unit box left other than by Enter takes its unit as Enter does.
    columns[Unit].keepOnLeave = true;
    // Both functions read the form's members when they are called, so the grid follows m_state
    // without being told of a change. m_rows gets its value only from the result of this call.
    const Entry::ItemGrid grid = Entry::bindItemGrid(
        Fg, columns, [this] { return Entry::takesTyping(m_state); },
        [this](int row, int col) { return StockVoucherGrid::gate(*m_rows, row, col); }, this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    m_delegate->setCheck(
        [](int, int col, const QString& typed) { return StockVoucherGrid::entryCheck(col, typed); });
    m_delegate->setColumnWriter(Unit, [this](int row, int, const QString& typed) {
        // The unit box also writes when it is merely left, so passing through an empty row has to
        // be accepted without looking a unit up.
        if (m_rows->isBlankRow(row))
            return true;
        try {
            // The unit rule is shared with the opening stock grid; the column numbers are passed
            // because this grid has its own layout.
            const Documents::Refusal r =
                OpenStockGrid::enterUnit(*m_rows, row, typed, g().cnMaster, Unit, UnitId);
            if (r) {
                RefusalBox::show(r);
                return false;
            }
            return true;
        } catch (const db::DbError& e) {
            FormErrors::report(e, stockVoucherInfoTitle(), QStringLiteral("(Unit) "));
            return false;
        }
    });
    m_delegate->setRowCheck([this](int row) { return StockVoucherGrid::rowCheck(*m_rows, row); });
    // A change of the quantity, the rate or the amount touches the other figures of the line, so
    // it is followed up once the entry is committed.
    connect(m_delegate, &Documents::GridDelegate::committed, this, [this](int row, int col) {
        if (col == Qty || col == Rate || col == Amount)
            StockVoucherGrid::afterEntry(*m_rows, row, col);
    });
    Entry::GridWalk walk;
    walk.firstColumn = Code;
    walk.lastColumn = Amount;
    walk.endColumn = Name;
    walk.keyColumn = PrdId;
    m_gridEntry = new Entry::GridEntry(Fg, m_rows, m_delegate, walk, this);
    Entry::ProductPick::Rules pick;
    pick.codeColumn = Code;
    pick.nameColumn = Name;
    pick.codeNotFound = Documents::Refusal::info(QStringLiteral("There is no product with this code!"),
                                                 QStringLiteral("Validation message"));
    pick.byName = [this](const QString& typed) { return productByName(typed); };
    // Fills a line for a product found by code or by name; col tells which of the two was typed,
    // and the other is passed empty. The rate is fetched first, so a failed read leaves the line
    // unfilled. It is proposed for the voucher date as it stands now: a later change of the date
    // does not price the line again.
    pick.fill = [this](int row, int col, qint64 prdId, const QString& typed) {
        try {
            const double rate = StockVoucherGrid::proposedRate(m_variant, prdId, DTPDate->date());
            StockVoucherGrid::fillProduct(*m_rows, row, prdId, col == Code ? typed : QString(),
                                          col == Name ? typed : QString(), m_variant, rate, g().cnMaster);
        } catch (const db::DbError& e) {
            FormErrors::report(e, stockVoucherInfoTitle(), QStringLiteral("(Selecting product) "));
        }
    };
    pick.errorTitle = stockVoucherInfoTitle();
    pick.codeStep = QStringLiteral("(Selecting product) ");
    pick.nameStep = pick.codeStep;
    m_pick = new Entry::ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
}

// The one place where m_state changes, so that the buttons, the date box and the grid are enabled
// to match it every time.
void FrmStockVoucher::setState(State state)
{
    m_state = state;
    const Entry::FrameControls c = Entry::frameControls(state, {true, true, true});
    m_frame->apply(c);
    DTPDate->setEnabled(c.boxes);
    Fg->setEnabled(c.grid);
}

// Empties the form and returns to Opened. lngTemp is kept for printing and m_series is left to the
// callers. If the prefix cannot be read, the error is shown and the form still opens for entry.
void FrmStockVoucher::reset()
{
    lngSF1Id = 0;
    m_loaded = {};
    m_pick->clear();
    m_rows->clearLines();
    TxtDocNo->clear();
    DTPDate->setDate(Entry::workDate());
    try {
        TxtDocPrefix->setText(Entry::latestPrefix(g().cnYear, m_kind, g().intCompId, g().intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, stockVoucherInfoTitle());
    }
    setState(State::Opened);
}

// The stored voucher is read again, so whatever was typed over its prefix or number is discarded.
void FrmStockVoucher::restoreNumber()
{
    // The boxes show the voucher on screen again (empty when none).
    const Entry::Stored stored = Entry::readStored(g().cnYear, m_kind.store, lngSF1Id);
    TxtDocPrefix->setText(stored.found ? stored.identity.prefix : QString());
    TxtDocNo->setText(stored.found ? QString::number(stored.identity.docNo) : QString());
}

// A new number is proposed only while no voucher is open; otherwise leaving the box would replace
// the number of the voucher on screen.
void FrmStockVoucher::prefixLeft()
{
    if (m_state != State::Opened || Entry::focusLeft(this))
        return;
    proposeNumber();
}

void FrmStockVoucher::proposeNumber()
{
    // The series held for stepping belongs to one prefix, so it is dropped before a number for
    // another prefix may be offered.
    m_series = {};
    m_frame->proposeNumber(
        [this](const QString& prefix) {
            return Entry::nextNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, prefix);
        },
        stockVoucherInfoTitle());
}

// Acts on a typed number: an existing voucher is shown, and an unknown number asks whether to
// start a new one. It stays quiet during entry, and also when the focus goes to a leaving button
// or to New, which would otherwise be preceded by that question.
void FrmStockVoucher::numberLeft()
{
    if (m_state == State::Entering || m_state == State::Editing || FormButtons::focusGoesToLeaving() ||
        Entry::focusLeft(this) || FormButtons::focusGoesToNew())
        return;
    // An emptied number box means "no voucher", so the form goes back to its opening state.
    if (TxtDocNo->text().trimmed().isEmpty()) {
        reset();
        return;
    }
    Entry::takeTypedNumber({.state =
                                [this](qint64* id) {
                                    const Globals& s = g();
                                    return Entry::numberState(s.cnYear, m_kind, s.intCompId, s.intYearId,
                                                              TxtDocPrefix->text(),
                                                              TxtDocNo->text().toLongLong(), id);
                                },
                            // The voucher on screen typed again stays as it is.
                            .show = [this](qint64 id) { return showVoucher(id) || lngSF1Id == id; },
                            .refuse = {},
                            .question = QStringLiteral("Do you want to add new record?"),
                            .startNew = [this] { enterNew(); },
                            .putBack =
                                [this] {
                                    restoreNumber();
                                    Entry::stayIn(TxtDocNo);
                                },
                            .errorTitle = stockVoucherInfoTitle(),
                            .errorLead = {}});
}

void FrmStockVoucher::startNew()
{
    if (m_state != State::Opened)
        return;
    // The number is proposed first because enterNew carries over what the boxes show.
    proposeNumber();
    enterNew();
}

// Starts a voucher with the prefix and number in the boxes. Both are read before reset, which
// clears the number and puts the latest prefix in place of the typed one; Entering is set after
// it, since reset ends in Opened.
void FrmStockVoucher::enterNew()
{
    const QString prefix = TxtDocPrefix->text();
    const qint64 number = TxtDocNo->text().toLongLong();
    m_series = {};
    reset();
    TxtDocPrefix->setText(prefix);
    // The text goes through a number and back, so "007" becomes "7".
    TxtDocNo->setText(QString::number(number));
    setState(State::Entering);
    m_gridEntry->toFirstLine();
    TypeAhead::focusLater(DTPDate);
}

void FrmStockVoucher::dateLeft()
{
    Entry::keepInYear(DTPDate, this);
}

// Puts a stored voucher on screen and returns false when it is not found, is of another kind or
// cannot be read. The members and boxes are changed only after the load has succeeded, so a
// failure keeps the voucher shown before.
bool FrmStockVoucher::showVoucher(qint64 id)
{
    try {
        const Entry::Connections cn = stockVoucherConnections();
        // The mark is read before the voucher. A change made between the two reads then differs
        // from the mark and can be noticed on saving; in the reverse order the mark would already
        // include a change that the screen does not show.
        const StaleEdit::Loaded mark = StaleEdit::read(cn.cnYear, m_kind.store.staleTables(), id);
        const Entry::Loaded loaded = StockVoucherStore::load(cn, m_kind, id);
        if (!loaded.header.found || loaded.header.docId != m_variant.docId)
            return false;
        m_loaded = mark;
        lngSF1Id = id;
        lngTemp = id;
        TxtDocPrefix->setText(loaded.header.identity.prefix);
        TxtDocNo->setText(QString::number(loaded.header.identity.docNo));
        DTPDate->setDate(loaded.header.identity.date);
        m_rows->clearLines();
        for (const QStringList& line : loaded.lines)
            m_rows->appendLine(line);
        setState(State::Viewing);
        return true;
    } catch (const db::DbError& e) {
        FormErrors::report(e, stockVoucherInfoTitle());
        return false;
    }
}

// Steps to a neighbouring voucher of the prefix. Stepping is barred during entry, as showing
// another voucher would overwrite what was typed.
void FrmStockVoucher::seriesStep(Entry::Direction direction)
{
    if (m_state == State::Entering || m_state == State::Editing)
        return;
    const Globals& s = g();
    try {
        // The series is read when stepping starts; while m_series is open the steps use what it
        // already holds. Edit, save, delete, cancel and a new voucher clear it, so the next step
        // reads again.
        const Entry::Series rows = m_series.open ? Entry::Series{}
                                                 : Entry::readSeries(s.cnYear, m_kind, s.intCompId,
                                                                     s.intYearId, TxtDocPrefix->text());
        const Entry::Step step = Entry::step(m_series, direction, TxtDocNo->text().toLongLong(), rows);
        if (step.key <= 0) {
            Msg::show(QString(Entry::kNoDocuments), Msg::Icon::Information, QStringLiteral("Search Record"));
            // Both keys empty the boxes; PgDn then offers the latest voucher's prefix again.
            reset();
            if (direction == Entry::Direction::Next)
                TxtDocPrefix->clear();
            return;
        }
        // At either end the message is shown and the voucher is still loaded, because step.key is
        // valid there too.
        if (step.message == QString(Entry::kLastOfSeries))
            Msg::show(QStringLiteral("Last record of the series"), Msg::Icon::Information, windowTitle());
        else if (step.message == QString(Entry::kFirstOfSeries))
            Msg::show(QStringLiteral("First record of the series"), Msg::Icon::Information, windowTitle());
        showVoucher(step.key);
    } catch (const db::DbError& e) {
        FormErrors::report(e, stockVoucherInfoTitle());
    }
}

void FrmStockVoucher::edit()
{
    // The id is tested first, so without a voucher on screen no question is asked.
    if (lngSF1Id <= 0 ||
        !Entry::confirmChange(Entry::Change::Edit, QString(), windowTitle(), DTPDate->date()))
        return;
    m_series = {};
    restoreNumber();
    setState(State::Editing);
    DTPDate->setFocus();
}

void FrmStockVoucher::remove()
{
    if (lngSF1Id <= 0)
        return;
    restoreNumber();
    if (!Entry::confirmChange(Entry::Change::Delete, QString(m_variant.deleteQuestion), windowTitle(),
                              DTPDate->date()))
        return;
    // m_loaded lets the store compare the voucher with what was shown. On a refusal the form stays
    // as it is, with the voucher still on screen.
    const Entry::DeleteResult r = StockVoucherStore::remove(
        stockVoucherConnections(), Entry::sessionContext(), m_kind, lngSF1Id, m_loaded);
    if (!r.deleted) {
        RefusalBox::show(r.refusal, this);
        return;
    }
    m_series = {};
    reset();
    TxtDocPrefix->setFocus();
}

// Returns true only when the voucher was written. Every earlier exit leaves the typed lines and
// the state alone.
bool FrmStockVoucher::save()
{
    if (!Entry::takesTyping(m_state))
        return false;
    // A save started from the keyboard may not take the focus from the date box, so the date is
    // held to the year here as well.
    dateLeft();
    const QList<QStringList> lines = StockVoucherGrid::lines(*m_rows);
    if (const Documents::Refusal r = StockVoucherStore::check(lines)) {
        RefusalBox::show(r, this);
        return false;
    }
    StockVoucherStore::Voucher v;
    // The id 0 with an empty mark stands for a new voucher; an edited one carries its own id and
    // the mark taken when it was loaded.
    v.id = m_state == State::Editing ? lngSF1Id : 0;
    v.loaded = m_state == State::Editing ? m_loaded : StaleEdit::Loaded{};
    v.identity.prefix = TxtDocPrefix->text();
    v.identity.docNo = TxtDocNo->text().toLongLong();
    v.identity.date = DTPDate->date();
    v.lines = lines;
    const Entry::SaveResult r =
        StockVoucherStore::save(stockVoucherConnections(), Entry::sessionContext(), m_kind, v);
    if (r.outcome != Entry::Outcome::Saved) {
        // The form keeps what was typed for another try.
        RefusalBox::show(r.refusal, this);
        return false;
    }
    // Kept before reset sets lngSF1Id to 0, so that print can still reach the voucher just saved.
    lngTemp = r.written.id;
    Msg::show(QStringLiteral("Record Saved."), Msg::Icon::Information, windowTitle());
    m_series = {};
    reset();
    TxtDocPrefix->setFocus();
    return true;
}

void FrmStockVoucher::search()
{
    if (lngSF1Id > 0)
        restoreNumber();
    frmSearchStk dialog(m_variant.docId, this);
    // A cancelled search leaves lngSF1Id alone, so the voucher that was on screen is simply loaded
    // again below.
    if (dialog.exec() == QDialog::Accepted && dialog.chosen() > 0)
        lngSF1Id = dialog.chosen();
    if (lngSF1Id > 0 && showVoucher(lngSF1Id)) {
        m_series = {};
        return;
    }
    TxtDocNo->clear();
    TxtDocPrefix->setFocus();
}

// Takes lngTemp, the voucher last shown or saved, and not lngSF1Id, which is 0 again after a save.
void FrmStockVoucher::print()
{
    RptStock window(m_variant.docId, this, lngTemp);
    window.exec();
}

// Discards what was typed without asking and reads nothing back: the form returns to Opened, not
// to the voucher that was being edited.
void FrmStockVoucher::cancel()
{
    m_series = {};
    reset();
    TxtDocPrefix->setFocus();
}

void FrmStockVoucher::closeAsked()
{
    m_frame->closeWhenConfirmed();
}

// Finds the id for a typed name, possibly adding the product on the way. In the excess window an
// unknown name goes to the add prompt first; an id that is still 0 after it goes through the same
// lookup as in the other kinds.
qint64 FrmStockVoucher::productByName(const QString& typed)
{
    const Globals& s = g();
    const QString text = typed.trimmed();
    qint64 id = 0;
    // The excess window offers the shared add-product prompt first.
    if (m_variant.docId == kExcess && JZUtil01::FindProductIdByName(s.cnMaster, s.intCompId, text) <= 0) {
        id = mdlAddNew::AddProductPrompt(s.cnMaster, s.intCompId, QString(), text, nullptr);
        // A product just added is put into the name editor's list in upper case, so it can be
        // picked on the next line without reading the list again.
        if (id > 0)
            Entry::ItemLists::addProduct(*m_products, id, text.toUpper());
    }
    if (id <= 0)
        id = Entry::ItemLists::productByNameOrAdded(s.cnMaster, s.intCompId, s.intYearId, typed, *m_products);
    return id;
}
