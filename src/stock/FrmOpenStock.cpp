/*
 * Loads the saved opening lines of the chosen product groups into an editable grid, takes the
 * operator's entries cell by cell, and writes the lines back in two steps, the stock first and the
 * rates second. The checks and writers set in bindEditors pass typed text to OpenStockGrid, while
 * m_removed gathers the stored ids of lines taken out and m_dirty marks typing that a new load
 * would discard. Saving is enabled only by a completed load, and a save empties the grid again, so
 * the cycle is show, type, save, show.
 */
#include "FrmOpenStock.h"

#include "CompanySettings.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridWalk.h"
#include "JZUtil01Products.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "RptStock.h"
#include "StaleEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Col = OpenStockGrid::Col;

const QString kOpenStockInfoTitle = QStringLiteral("Information Message");

QComboBox* openStockCombo(QWidget* parent, const QString& name, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    // An editable combo box adds typed text to its own list on Enter by default; NoInsert keeps
    // the list to the entries the form put there.
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

// The order of the steps matters: bindEditors needs both Fg and m_rows, the signals are connected
// before the group boxes are filled, and SetDefault comes last because it touches the labels, the
// buttons and the search box.
FrmOpenStock::FrmOpenStock(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmOpenStock"));
    setWindowTitle(QStringLiteral("Opening Stock"));
    resize(1100, 560);

    cboMnGrp = openStockCombo(this, QStringLiteral("cboMnGrp"), false);
    cboSubGrp = openStockCombo(this, QStringLiteral("cboSubGrp"), false);
    cmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("cmdShow"), this);

    // The two functions given to the columns are asked for their lists later, not here. The
    // product names come from m_products, so they follow the last load without binding the grid
    // again; the units are read from the masters file whenever the list is asked for, and a failed
    // read reports the error and gives the names collected so far.
    m_rows = new Documents::GridRows(OpenStockGrid::columns(
                                         [this] {
                                             QStringList names;
                                             for (const OpenStockStore::Product& p : m_products)
                                                 names << p.name;
                                             return names;
                                         },
                                         [] {
                                             QStringList names;
                                             try {
                                                 for (const OpenStockStore::Choice& u :
                                                      OpenStockStore::units(g().cnMaster))
                                                     names << u.name;
                                             } catch (const std::exception& e) {
                                                 FormErrors::report(e, kOpenStockInfoTitle);
                                             }
                                             return names;
                                         }),
                                     this);
    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setFont(QFont(QStringLiteral("Verdana")));
    Fg->setModel(m_rows);
    bindEditors();

    CboSrchPrd = openStockCombo(this, QStringLiteral("CboSrchPrd"), true);
    CmdSearch = FormButtons::make(QStringLiteral("Sea&rch"), QStringLiteral("CmdSearch"), this);
    CmdSearch->setEnabled(false);
    lblTotQty = new QLabel(this);
    lblTotQty->setObjectName(QStringLiteral("lblTotQty"));
    LblTotAmt = new QLabel(this);
    LblTotAmt->setObjectName(QStringLiteral("LblTotAmt"));
    pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("pic"));
    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->setTextVisible(false);
    CmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("CmdSave"), this);
    CmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("CmdPrint"), this);
    CmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"), this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Product Main Group"), this));
    filters->addWidget(cboMnGrp, 1);
    filters->addWidget(new QLabel(QStringLiteral("Product Sub Group"), this));
    filters->addWidget(cboSubGrp, 1);
    filters->addWidget(cmdShow);
    auto* foot = new QHBoxLayout;
    foot->addWidget(CboSrchPrd, 2);
    foot->addWidget(CmdSearch);
    foot->addWidget(new QLabel(QStringLiteral("Total Qty :"), this));
    foot->addWidget(lblTotQty);
    foot->addWidget(LblTotAmt);
    foot->addStretch();
    foot->addWidget(CmdSave);
    foot->addWidget(CmdPrint);
    foot->addWidget(CmdClose);
    auto* status = new QHBoxLayout;
    status->addWidget(pic, 1);
    status->addWidget(pg, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(Fg, 1);
    layout->addLayout(foot);
    layout->addLayout(status);
    setTabOrder(cboMnGrp, cboSubGrp);
    setTabOrder(cboSubGrp, cmdShow);
    setTabOrder(cmdShow, Fg);
    setTabOrder(Fg, CboSrchPrd);
    setTabOrder(CboSrchPrd, CmdSearch);
    setTabOrder(CmdSearch, CmdSave);
    setTabOrder(CmdSave, CmdPrint);
    setTabOrder(CmdPrint, CmdClose);

    connect(cboMnGrp, &QComboBox::currentIndexChanged, this, &FrmOpenStock::fillSubGroups);
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    // The print reads what is saved: lines not yet saved are not printed.
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        RptStock print(StockPrint::kOpeningStock, this);
        print.exec();
    });
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        if (Msg::show(QStringLiteral("Are you sure to Quit?"), Msg::Icon::Question, QStringLiteral("Zentavo"),
                      Msg::Buttons::YesNo) == Msg::Answer::Yes)
            close();
    });
    connect(CboSrchPrd, &QComboBox::editTextChanged, this,
            [this](const QString& text) { CmdSearch->setEnabled(!text.trimmed().isEmpty()); });
    connect(CmdSearch, &QPushButton::clicked, this, &FrmOpenStock::searchProduct);
    // These controls share this window's eventFilter, which gives Enter its meaning on them. The
    // grid gets the same filter at the end of bindEditors.
    for (QWidget* control : std::initializer_list<QWidget*>{cboMnGrp, cboSubGrp, CboSrchPrd, cmdShow,
                                                            CmdSearch, CmdSave, CmdPrint, CmdClose})
        control->installEventFilter(this);

    try {
        // The blank first entry carries the id 0, which cmdShow_Click reads as "no filter". Adding
        // it to the empty box moves the current index from -1 to 0, so fillSubGroups already runs
        // through the signal here.
        cboMnGrp->addItem(QString(), 0);
        for (const OpenStockStore::Choice& c : OpenStockStore::mainGroups(g().cnMaster, g().intCompId))
            cboMnGrp->addItem(c.name, c.id);
    } catch (const std::exception& e) {
        FormErrors::report(e, kOpenStockInfoTitle);
    }
    // Called directly as well, so that the sub group box has its blank entry whatever the signals
    // above did.
    fillSubGroups();
    SetDefault();
}

// Gathers what the grid rules need from the open company. It is built afresh on each call and
// reads the company settings every time, so a changed setting counts from the next entry; callers
// keep the call inside their try block because of that read.
OpenStockGrid::Context FrmOpenStock::context() const
{
    OpenStockGrid::Context c;
    c.masters = g().cnMaster;
    c.companyId = g().intCompId;
    c.yearFrom = g().dtYearFrom;
    const CompanySettings::Strings s = CompanySettings::load(g().cnSys, g().intCompId);
    // "0" or a blank position lets a product stand on several lines.
    c.oneLinePerProduct = s.numeric(CompanySettings::DuplicateOpeningStock) != 0;
    c.rate = OpenStockGrid::purchaseRate();
    return c;
}

// Connects the grid's editors to the rules. For the code and the name, a column check judges the
// typed text first and can keep the editor open, and a column writer then puts the accepted text
// into the line. The writers set m_dirty when they change a line, and those that can change a
// quantity or an amount refresh the totals too.
void FrmOpenStock::bindEditors()
{
    Documents::GridDelegate* d = Documents::bindGrid(Fg, m_rows->columns());
    d->setEntryKeys(true);
    d->setGate([this](int row, int col) { return OpenStockGrid::gate(*m_rows, row, col); });
    // Enter on the name of a line without a product leaves the grid for the next control.
    d->setEndsEntry(
        [this](int row, int col) { return col == Col::Name && m_rows->text(row, Col::PrdId).isEmpty(); });

    // A code of no product, or a product already on another line, keeps the editor open.
    d->setColumnCheck(Col::Code, [this](int row, int, const QString& typed) {
        try {
            return OpenStockGrid::checkCode(*m_rows, row, typed, context());
        } catch (const std::exception& e) {
            // The error has been shown by now, so the refusal is silent: it only keeps the editor
            // open, without a second message.
            FormErrors::report(e, kOpenStockInfoTitle);
            return Documents::Refusal::silent();
        }
    });
    d->setColumnWriter(Col::Code, [this](int row, int, const QString& typed) {
        try {
            // An emptied code can take the whole line out and add its stored id to m_removed, so
            // the totals are refreshed whatever the result. The writer reports success only for a
            // code that was accepted and is not blank.
            const Documents::Refusal r = OpenStockGrid::enterCode(*m_rows, row, typed, context(), m_removed);
            m_dirty = true;
            refreshTotals();
            return r.ok() && !typed.trimmed().isEmpty();
        } catch (const std::exception& e) {
            FormErrors::report(e, kOpenStockInfoTitle);
            return false;
        }
    });
    // A name of no product asks to add it to the master; No keeps the editor open with the name.
    d->setColumnCheck(Col::Name, [this](int, int, const QString& typed) {
        // A blank name passes the check, because emptying the name is a valid entry that
        // productNameEntered handles.
        if (typed.trimmed().isEmpty())
            return Documents::Refusal{};
        try {
            const OpenStockGrid::Context c = context();
            if (OpenStockGrid::productByName(c, typed))
                return Documents::Refusal{};
            if (Msg::show(QStringLiteral("The following product not found in master.\r\n") + typed +
                              QStringLiteral("\r\n\r\nDo you want to add in master?"),
                          Msg::Icon::Question, QStringLiteral("Confirmation question"),
                          Msg::Buttons::YesNo) != Msg::Answer::Yes)
                return Documents::Refusal::silent();
            // The product must be in the masters file before the check passes: the writer looks
            // the name up again and takes nothing when it finds no product.
            if (JZUtil01::FindOrAddProduct(typed.trimmed(), c.companyId, g().intYearId, c.masters) <= 0)
                return Documents::Refusal::silent();
            return Documents::Refusal{};
        } catch (const std::exception& e) {
            FormErrors::report(e, kOpenStockInfoTitle);
            return Documents::Refusal::silent();
        }
    });
    // Enter and leaving the box mean different things for an emptied name, so the delegate's flag
    // is handed on with the text.
    d->setColumnWriter(Col::Name, [this, d](int row, int, const QString& typed) {
        return productNameEntered(row, typed, d->writingByEnter());
    });
    d->setColumnWriter(Col::Unit, [this](int row, int, const QString& typed) {
        try {
            const Documents::Refusal r = OpenStockGrid::enterUnit(*m_rows, row, typed, g().cnMaster);
            // A Refusal tests true when it holds a refusal, the reverse of ok(). The line then
            // stays clean for m_dirty, as the unit was not taken.
            if (r) {
                RefusalBox::show(r);
                return false;
            }
            m_dirty = true;
            return true;
        } catch (const std::exception& e) {
            FormErrors::report(e, kOpenStockInfoTitle);
            return false;
        }
    });
    d->setColumnWriter(Col::TaxType, [this](int row, int, const QString& typed) {
        OpenStockGrid::enterTaxType(*m_rows, row, typed);
        m_dirty = true;
        return true;
    });
    // The figure columns are taken as the range from Qty to Amount, so this depends on the order
    // of Col. Unit and TaxType lie in that range but have writers of their own above; another
    // column that is not a figure would have to be left out here too.
    for (int col = Col::Qty; col <= Col::Amount; ++col) {
        if (col == Col::Unit || col == Col::TaxType)
            continue;
        d->setColumnWriter(col, [this](int row, int c, const QString& typed) {
            OpenStockGrid::enterFigure(*m_rows, row, c, typed);
            m_dirty = true;
            refreshTotals();
            return true;
        });
    }
    // Enter on an entry normally moves the cursor on; an entry that was just emptied can hold it
    // on the same cell instead.
    connect(d, &Documents::GridDelegate::entered, this, [this](int row, int col) {
        if (Entry::emptiedKeepsCursor(*m_rows, {row, col}))
            setCurrent(row, col);
        else
            moveOn(row, col);
    });
    connect(d, &Documents::GridDelegate::passed, this, &FrmOpenStock::moveOn);
    Fg->installEventFilter(this);
}

// Takes a name into a line and returns true only when a product was filled in. A blank name, an
// unknown name, a refused duplicate and an error all give false. The name is resolved to an id
// first, since both the duplicate test and the filling work on the id.
bool FrmOpenStock::productNameEntered(int row, const QString& typed, bool byEnter)
{
    try {
        if (typed.trimmed().isEmpty()) {
            // An emptied name: Enter empties the line's product; leaving the box removes the line.
            if (row < m_rows->lineCount()) {
                if (byEnter) {
                    for (int col : {int(Col::PrdId), int(Col::Name), int(Col::Code)})
                        m_rows->setText(row, col, QString());
                } else {
                    OpenStockGrid::removeLine(*m_rows, row, m_removed);
                }
                m_dirty = true;
            }
            refreshTotals();
            return false;
        }
        const OpenStockGrid::Context c = context();
        const std::optional<qint64> id = OpenStockGrid::productByName(c, typed);
        if (!id)
            return false; // left with a name of no product: nothing taken
        // The duplicate test comes before fillProduct, so a refused product leaves the line as it
        // was.
        const Documents::Refusal dup = OpenStockGrid::duplicate(*m_rows, row, *id, c);
        if (dup) {
            RefusalBox::show(dup);
            return false;
        }
        OpenStockGrid::fillProduct(*m_rows, row, *id, typed.trimmed(), c);
        m_dirty = true;
        refreshTotals();
        if (!byEnter)
            rebuildSearchList();
        return true;
    } catch (const std::exception& e) {
        FormErrors::report(e, kOpenStockInfoTitle);
        return false;
    }
}

// The row is held within the grid, so callers may ask for one past the end: with 5 rows, a request
// for row 5 lands on row 4.
void FrmOpenStock::setCurrent(int row, int col)
{
    Fg->setCurrentIndex(m_rows->index(qBound(0, row, m_rows->rowCount() - 1), col));
    Fg->setFocus();
}

// Steps to the next cell in reading order: from a figure in row 2 to the next column of row 2, and
// from Amount in row 2 to Code in row 3.
void FrmOpenStock::moveOn(int row, int col)
{
    // A line emptied by its code is gone: the cursor stays on the line now in its place.
    if (col <= Col::Name && m_rows->text(row, Col::PrdId).isEmpty()) {
        setCurrent(row, Col::Code);
        return;
    }
    if (col >= Col::Amount)
        setCurrent(row + 1, Col::Code);
    else
        setCurrent(row, col + 1);
}

// Returning true swallows the key, so a handled Enter does not also reach the control. The grid is
// watched as well, but its Enter is left to its own editors; only its FocusIn matters here, and
// that event is passed on after the cursor has been placed.
bool FrmOpenStock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter presses a button; the group boxes and the search box move on with it as with Tab.
        if (auto* button = qobject_cast<QPushButton*>(watched); enter && button) {
            button->click();
            return true;
        }
        // With text in the search box Enter searches; with the box empty CmdSearch is disabled and
        // Enter moves on as in the group boxes.
        if (enter && watched != Fg) {
            if (watched == CboSrchPrd && CmdSearch->isEnabled()) {
                searchProduct();
                return true;
            }
            focusNextChild();
            return true;
        }
        // An apostrophe typed into the search box is dropped.
        if (watched == CboSrchPrd && key->text() == QStringLiteral("'"))
            return true;
    }
    // The grid is entered on the code of its current line (the serial is never typed).
    if (watched == Fg && event->type() == QEvent::FocusIn &&
        (!Fg->currentIndex().isValid() || Fg->currentIndex().column() == Col::Sr))
        Fg->setCurrentIndex(m_rows->index(qMax(0, Fg->currentIndex().row()), Col::Code));
    return QWidget::eventFilter(watched, event);
}

// Refills the sub groups for the chosen main group. The box is emptied before the read, so a
// failed read cannot leave the sub groups of another main group on offer; the blank entry with id
// 0 remains and means "no sub group chosen".
void FrmOpenStock::fillSubGroups()
{
    cboSubGrp->clear();
    cboSubGrp->addItem(QString(), 0);
    const qint64 main = cboMnGrp->currentData().toLongLong();
    if (main <= 0)
        return;
    try {
        for (const OpenStockStore::Choice& c : OpenStockStore::subGroups(g().cnMaster, main))
            cboSubGrp->addItem(c.name, c.id);
    } catch (const std::exception& e) {
        FormErrors::report(e, kOpenStockInfoTitle);
    }
}

// Shared by the load, the save and the constructor. The lines and m_removed have to go together:
// ids kept from a discarded grid would be handed to the next save. m_products is left alone, so
// the product list stays that of the last load.
void FrmOpenStock::SetDefault()
{
    CmdSave->setEnabled(false);
    CmdClose->setEnabled(true);
    m_removed.clear();
    m_rows->clearLines();
    m_dirty = false;
    pic->clear();
    pg->reset();
    refreshTotals();
    rebuildSearchList();
}

bool FrmOpenStock::cmdShow_Click()
{
    // The question is asked before anything is cleared, so answering No leaves the grid, the
    // removed ids and the messages untouched. Removing the ampersand turns the button caption in
    // the text into "Show".
    if (m_dirty &&
        Msg::show(
            QStringLiteral("The lines typed since the last S&how are not saved. Do you want to discard them?")
                .remove(QLatin1Char('&')),
            Msg::Icon::Question, QStringLiteral("Confirmation question"),
            Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return false;
    // The reset comes before the reads: if one of them fails, the operator is left with an empty
    // grid and a disabled save, not with old lines under new filters.
    SetDefault();
    try {
        pic->setText(QStringLiteral("Now loading products..."));
        m_products =
            OpenStockStore::products(g().cnMaster, g().intCompId, cboMnGrp->currentData().toLongLong(),
                                     cboSubGrp->currentData().toLongLong());
        // Without a filter an empty product list does not stop here: the load goes on and enables
        // the save, so lines can be typed for a company that has no products yet.
        const bool filtered =
            cboMnGrp->currentData().toLongLong() > 0 || cboSubGrp->currentData().toLongLong() > 0;
        // A group without a product has no opening stock to show or save.
        if (filtered && m_products.isEmpty()) {
            pic->clear();
            return true;
        }
        pic->setText(QStringLiteral("Displaying op stock..."));
        // A progress bar with the range 0 to 0 shows a busy animation, so an empty product list
        // still gets a maximum of 1.
        pg->setRange(0, qMax(1, int(m_products.size())));
        const QList<OpenStockStore::Line> lines =
            OpenStockStore::load(g().cnYear, g().cnMaster, g().intCompId, g().intYearId, m_products);
        OpenStockGrid::show(*m_rows, lines);
        pg->setValue(pg->maximum());
        refreshTotals();
        rebuildSearchList();
        pic->setText(QStringLiteral("Display stock completed."));
        // Reached only when the products and the lines were both read, which is what permits a
        // save. An exception above leaves the button disabled by SetDefault.
        CmdSave->setEnabled(true);
        m_dirty = false;
        setCurrent(0, Col::Code);
        return true;
    } catch (const std::exception& e) {
        pic->clear();
        FormErrors::report(e, kOpenStockInfoTitle, QStringLiteral("The opening stock could not be shown."));
        return false;
    }
}

// Saves in a fixed order: close the open editor, collect the lines, check them, write the stock,
// then write the rates. Up to the stock write, a refusal or an error leaves the grid as typed, so
// the operator can correct it and save again.
bool FrmOpenStock::CmdSave_Click()
{
    // A box still open on a cell is taken as if Enter had been pressed: nothing typed is lost. A
    // box that refuses its entry stays open and the save waits for it.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != Fg && Fg->isAncestorOf(focus)) {
        // sendEvent delivers the key at once, but closing the editor and moving the focus may be
        // queued; processEvents lets that finish before the focus is asked for again. An editor
        // that still has the focus has refused its text.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &enter);
        QCoreApplication::processEvents();
        if (QWidget* still = QApplication::focusWidget(); still && still != Fg && Fg->isAncestorOf(still))
            return false;
    }

    // Collected only after the open editor has been dealt with, or its last entry would be missing
    // from the list.
    const QList<OpenStockStore::Line> lines = OpenStockGrid::lines(*m_rows);
    if (const Documents::Refusal r = OpenStockStore::check(lines)) {
        RefusalBox::show(r, this);
        return false;
    }
    try {
        if (const Documents::Refusal r = OpenStockStore::save(g().cnYear, g().cnMaster, g().intCompId,
                                                              g().intYearId, lines, m_removed)) {
            RefusalBox::show(r, this);
            return false;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, kOpenStockInfoTitle, QStringLiteral("The opening stock was not saved."));
        return false;
    }
    // A second write after the stock has been stored, in a try block of its own: a failure here
    // cannot take the stock back, so it needs a different message and a reset.
    try {
        OpenStockStore::saveRates(g().cnMaster, g().intCompId, g().dtYearFrom, lines);
    } catch (const std::exception& e) {
        // The stock itself is saved: the grid no longer matches the file, so it is reset; a new
        // "S&how" and "&Save" writes the rates.
        SetDefault();
        FormErrors::report(
            e, kOpenStockInfoTitle,
            QStringLiteral("The opening stock was saved, but the opening rates of its products were "
                           "not. Show and save it again to write them."));
        return false;
    }
    Msg::show(QStringLiteral("Records Saved."), Msg::Icon::Information, QStringLiteral("Zentavo"));
    // The reset also drops m_removed, whose rows this save has dealt with, and makes the operator
    // load the lines again before the next save.
    SetDefault();
    return true;
}

// Both totals are computed from the whole grid each time, so no running sum can drift from the
// lines when one is changed, cleared or removed.
void FrmOpenStock::refreshTotals()
{
    const OpenStockGrid::Totals t = OpenStockGrid::totals(*m_rows);
    lblTotQty->setText(LibFun01::FormatNumber(t.qty, 2));
    LblTotAmt->setText(LibFun01::FormatNumber(t.amount, 2));
}

// Offers each product of the grid once, even when it stands on several lines. Filling the box
// changes its edit text, which would enable CmdSearch through editTextChanged; the signals are
// therefore blocked, and the button is disabled by hand at the end to match the empty text.
void FrmOpenStock::rebuildSearchList()
{
    CboSrchPrd->blockSignals(true);
    CboSrchPrd->clear();
    QList<qint64> seen;
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        const qint64 id = m_rows->text(r, Col::PrdId).toLongLong();
        if (id > 0 && !seen.contains(id)) {
            seen << id;
            CboSrchPrd->addItem(m_rows->text(r, Col::Name), id);
        }
    }
    // The first item added to an empty box becomes the current one; -1 undoes that, so the box
    // opens blank.
    CboSrchPrd->setCurrentIndex(-1);
    CboSrchPrd->setEditText(QString());
    CboSrchPrd->blockSignals(false);
    CmdSearch->setEnabled(false);
}

// Finds a line by product name. The name is resolved through the masters file and not through the
// box's list, so a name that is typed in full works as well as one that is picked.
void FrmOpenStock::searchProduct()
{
    const QString name = CboSrchPrd->currentText().trimmed();
    qint64 id = 0;
    try {
        if (const std::optional<qint64> found = OpenStockGrid::productByName(context(), name))
            id = *found;
    } catch (const std::exception& e) {
        FormErrors::report(e, kOpenStockInfoTitle);
        return;
    }
    if (id <= 0) {
        Msg::show(QStringLiteral("Product Name not found."), Msg::Icon::Information,
                  QStringLiteral("message"));
        CboSrchPrd->setFocus();
        return;
    }
    // The next line of the product below the current one, then from the top.
    const int current = qMax(0, Fg->currentIndex().row());
    const int count = m_rows->lineCount();
    // With 5 lines and the cursor on row 3, the rows are tried in the order 4, 0, 1, 2, 3. The
    // current row comes last, so repeated searches go round the lines of a product. A product on
    // no line leaves the cursor where it is.
    for (int step = 1; step <= count; ++step) {
        const int r = (current + step) % qMax(1, count);
        if (m_rows->text(r, Col::PrdId).toLongLong() == id) {
            setCurrent(r, Col::Name);
            return;
        }
    }
}
